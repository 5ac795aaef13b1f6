#pragma once
// The program's one calendar dialog, shared by every date field; made on first use and owned
// by the application object.
class TCalendarWnd;

TCalendarWnd* CalendarWnd();
