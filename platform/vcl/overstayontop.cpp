/*
 * Gives a hidden window the stay-on-top flag while another visible window of the program has it,
 * and takes the flag back at the end. FWindow is set only when the flag was added here, so the
 * destructor leaves alone a window that had it already.
 */
#include "platform/vcl/overstayontop.h"

#include <QApplication>

namespace Vcl {
namespace {

bool AnotherStaysOnTop(const QWidget* window)
{
    for (const QWidget* top : QApplication::topLevelWidgets()) {
        const Qt::WindowType kind = top->windowType();
        if (top != window && top->isVisible() && kind != Qt::Popup && kind != Qt::ToolTip
            && top->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
            return true;
    }
    return false;
}

} // namespace

TOverStayOnTop::TOverStayOnTop(QWidget* window)
{
    if (!window || !window->isWindow() || window->isVisible() || window->windowFlags().testFlag(Qt::WindowStaysOnTopHint)
        || !AnotherStaysOnTop(window))
        return;
    FWindow = window;
    window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

TOverStayOnTop::~TOverStayOnTop()
{
    // Changing window flags hides a showing window, so the flag is dropped only once it is hidden.
    if (FWindow && !FWindow->isVisible())
        FWindow->setWindowFlag(Qt::WindowStaysOnTopHint, false);
}

} // namespace Vcl
