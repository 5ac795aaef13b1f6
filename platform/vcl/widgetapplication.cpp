#include "platform/vcl/widgetapplication.h"

#include "platform/vcl/application.h"
#include "platform/vcl/classicfonts.h"

namespace Vcl {

TWidgetApplication::TWidgetApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    RegisterClassicFonts();
}

bool TWidgetApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // Caught where the event was delivered, also inside a nested delivery (a close sent
        // from a click): the rest of the outer event's handling goes on as the platform's does.
        Application()->HandleException();
    }
    return false;
}

} // namespace Vcl
