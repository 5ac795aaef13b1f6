#include "platform/vcl/widgetapplication.h"

#include "platform/vcl/application.h"
#include "platform/vcl/classicfonts.h"
#include "platform/vcl/control.h"

#include <QKeyEvent>
#include <QWidget>

namespace Vcl {
namespace {

// A disabled control draws its text in the system's grey whatever its font colour, as the
// platform's controls do. A window gives a control (or a panel of them) its font colour through
// the palette, which sets the colour for every state, the disabled one included: that one is
// let go again here, so the widget takes the style's grey from its parent or the application.
// The colours of the enabled states and every background stay as the window set them.
void KeepDisabledTextGrey(QWidget* widget)
{
    const QPalette own = widget->palette();
    QPalette::ResolveMask disabledText = 0;
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        if (!own.isBrushSet(QPalette::Disabled, role))
            continue;
        QPalette single;
        single.setResolveMask(0);
        single.setBrush(QPalette::Disabled, role, own.brush(QPalette::Disabled, role));
        disabledText |= single.resolveMask();
    }
    if (!disabledText)
        return;
    QPalette kept = own;
    kept.setResolveMask(own.resolveMask() & ~disabledText);
    widget->setPalette(kept);
}

} // namespace

TWidgetApplication::TWidgetApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    RegisterClassicFonts();
}

bool TWidgetApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        // Before the widget hears of its new palette, so that it reads the kept one.
        if (event->type() == QEvent::PaletteChange && receiver->isWidgetType())
            KeepDisabledTextGrey(static_cast<QWidget*>(receiver));
        // The control the key is for hears its character first; the toolkit hands a key the
        // control leaves on to the control's parents, which the platform's character never is.
        // A disabled control takes no keys.
        if (event->type() == QEvent::KeyPress && receiver->isWidgetType() &&
            static_cast<QWidget*>(receiver)->isEnabled())
            if (auto* control = dynamic_cast<TWinControl*>(receiver))
                if (!control->DoKeyPress(static_cast<QKeyEvent*>(event))) {
                    event->accept();
                    return true;
                }
        return QApplication::notify(receiver, event);
    } catch (...) {
        // Caught where the event was delivered, also inside a nested delivery (a close sent
        // from a click): the rest of the outer event's handling goes on as the platform's does.
        Application()->HandleException();
    }
    return false;
}

} // namespace Vcl
