/*
 * Gets the calendar from WindowMadeOnce, so its callers share one window.
 */
#include "gui/framework/sharedcalendar.h"

#include "foundation/windows/calendarwnd.h"
#include "gui/framework/windowmadeonce.h"
#include "platform/vcl/application.h"

TCalendarWnd* CalendarWnd()
{
    return WindowMadeOnce<TCalendarWnd>();
}
