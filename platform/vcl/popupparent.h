#pragma once
// A window's popup parent for a while: while the link lives the window stands over the
// parent's window (explicit popup mode); however the link ends, the window's former popup
// mode and parent come back. Windows that are made once and reused by every opener take the
// link for one showing or one run.
#include "platform/vcl/form.h"

#include <QPointer>

namespace Vcl {

class TPopupParentLink {
public:
    // No parent: the window stands over none while the link lives.
    TPopupParentLink(TForm* window, QWidget* parent)
        : FWindow(window), FFormerMode(window ? window->PopupMode() : pmNone),
          FFormerParent(window ? window->PopupParent() : nullptr)
    {
        if (window)
            window->SetPopup(pmExplicit, parent);
    }
    ~TPopupParentLink()
    {
        if (FWindow)
            FWindow->SetPopup(FFormerMode, FFormerParent);
    }
    TPopupParentLink(const TPopupParentLink&) = delete;
    TPopupParentLink& operator=(const TPopupParentLink&) = delete;

private:
    QPointer<TForm> FWindow;
    TPopupMode FFormerMode;
    QPointer<QWidget> FFormerParent;
};

// Shows the window modally over the parent's window (the caller's, as a rule) and lets go
// of that parent however the showing ends.
inline int ShowModalOver(TForm& window, QWidget* parent)
{
    const TPopupParentLink link(&window, parent);
    return window.ShowModal();
}

} // namespace Vcl
