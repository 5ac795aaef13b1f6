#include "gui/framework/sharedcalendar.h"

#include "foundation/windows/calendarwnd.h"
#include "platform/vcl/application.h"

TCalendarWnd* CalendarWnd()
{
    static TCalendarWnd* window = new TCalendarWnd(Vcl::Application());
    return window;
}
