#pragma once
// A box, a chooser or a modal window shown while a window of the program stays on top (a run's
// progress window) takes the keyboard: standing under that window, its text and buttons would
// be hidden while the user answers it blind. So for its showing it stays on top as well, and,
// shown after, stands over the other.
#include "platform/vcl/vclexport.h"

#include <QPointer>
#include <QWidget>

namespace Vcl {

class VCL_EXPORT TOverStayOnTop {
public:
    // The window (a window on its own, hidden) is about to show; it stays on top while the
    // object lives, when another window of the program that stays on top is shown now.
    explicit TOverStayOnTop(QWidget* window);
    // Hidden again by then, the window no longer stays on top.
    ~TOverStayOnTop();
    TOverStayOnTop(const TOverStayOnTop&) = delete;
    TOverStayOnTop& operator=(const TOverStayOnTop&) = delete;

private:
    QPointer<QWidget> FWindow;
};

} // namespace Vcl
