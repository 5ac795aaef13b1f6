#pragma once
// A window's popup parent (explicit popup mode): while the link lives, the window stands over
// the owner's window; however the link ends, the window forgets the owner again. Windows that
// are made once and reused by every opener take the link for one showing or one run.
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace Vcl {

class TPopupParentLink {
public:
    // No owner: the window keeps standing on its own.
    TPopupParentLink(QWidget* window, QWidget* owner) : FWindow(window)
    {
        if (!window || !owner)
            return;
        QWidget* over = owner->window();
        window->winId();
        over->winId();
        if (QWindow* handle = window->windowHandle())
            handle->setTransientParent(over->windowHandle());
    }
    ~TPopupParentLink()
    {
        if (FWindow)
            if (QWindow* handle = FWindow->windowHandle())
                handle->setTransientParent(nullptr);
    }
    TPopupParentLink(const TPopupParentLink&) = delete;
    TPopupParentLink& operator=(const TPopupParentLink&) = delete;

private:
    QPointer<QWidget> FWindow;
};

} // namespace Vcl
