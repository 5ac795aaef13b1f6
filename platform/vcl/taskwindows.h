#pragma once
// The windows a running ShowModal disables, the platform's way: every window shown when the
// modal window starts refuses the user's input (mouse, keys, the close box; a click or an
// activation brings the modal window forward instead) until it ends, and keeps its look.
// Windows made or shown while it runs, a progress window or a dialog it opens, take input.
// Modal runs nest: while an inner one runs, the windows shown when it started are disabled
// as well, the outer modal window among them.
//
// The toolkit's own modality cannot say this: an application-modal window blocks every
// window that is not its child, the progress window it opens included, and disabling a
// window greys all its controls. The toolkit's own dialogs (message boxes, file choosers)
// keep their modality.
#include <QList>
#include <QPointer>
#include <QWidget>

namespace Vcl {

class TDisabledTaskWindows {
public:
    // Disables every window shown now but the modal one.
    explicit TDisabledTaskWindows(QWidget* modal);
    // Enables them again, unless a modal run still going disabled them too.
    ~TDisabledTaskWindows();
    TDisabledTaskWindows(const TDisabledTaskWindows&) = delete;
    TDisabledTaskWindows& operator=(const TDisabledTaskWindows&) = delete;

    QWidget* Modal() const { return FModal; }
    bool Holds(const QWidget* window) const;

private:
    QPointer<QWidget> FModal;
    QList<QPointer<QWidget>> FWindows;
};

// Whether a running ShowModal disabled the window (a top-level window).
bool DisabledByModal(const QWidget* window);

} // namespace Vcl
