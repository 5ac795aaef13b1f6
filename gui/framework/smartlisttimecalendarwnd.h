/*
 * Declares a modal window for choosing a date with hours and minutes, reached through a function
 * that hands out a shared instance. A caller passes its value to PickDateTimeToEditField, which
 * shows the window and reports whether the value was replaced.
 */
#pragma once
// The shared date-and-time picker of the list's date-time cells.
#include "foundation/datetime.h"
#include "platform/vcl/form.h"

namespace Vcl {
class TButton;
class TLabel;
class TMemo;
class TMonthCalendar;
class TPanel;
class TUpDown;
} // namespace Vcl

class TSmartListTimeCalendarWnd : public Vcl::TForm {
    VCL_CLASS(TSmartListTimeCalendarWnd)
public:
    explicit TSmartListTimeCalendarWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    // The panel may be null; otherwise its caption receives the chosen date and time.
    bool PickDateTimeToEditField(TDateTime& value, Vcl::TPanel* panel);
    void SetHours(int hours);
    void SetMinutes(int minutes);
    // Two digits below ten: the minutes read "07", not "7".
    static QString IntToStrEx(int value);
    void BOKClick();

    Vcl::TMonthCalendar* Calendar;
    Vcl::TLabel* Label1;
    Vcl::TMemo* MHours;
    Vcl::TUpDown* UDHours;
    Vcl::TLabel* Label2;
    Vcl::TMemo* MMinutes;
    Vcl::TUpDown* UDMinutes;
    Vcl::TPanel* Panel;
    Vcl::TButton* BOK;
    Vcl::TButton* BCancel;

protected:
    void DoShow() override;
};

TSmartListTimeCalendarWnd* SmartListTimeCalendarWnd();
