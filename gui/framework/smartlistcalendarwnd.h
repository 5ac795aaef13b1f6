#pragma once
// The shared date picker of the list's date cells.
#include "foundation/datetime.h"
#include "platform/vcl/form.h"

namespace Vcl {
class TButton;
class TMonthCalendar;
class TPanel;
} // namespace Vcl

class TSmartListCalendarWnd : public Vcl::TForm {
    VCL_CLASS(TSmartListCalendarWnd)
public:
    explicit TSmartListCalendarWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    // Shows the calendar on the date; after OK the date (its day only) and the panel take
    // the choice and the result is true, otherwise nothing changes.
    bool PickDateToEditField(TDateTime& date, Vcl::TPanel* panel);

    Vcl::TMonthCalendar* Calendar;
    Vcl::TPanel* Panel;
    Vcl::TButton* BOK;
    Vcl::TButton* BCancel;

protected:
    void DoShow() override;
};

// The OK and Anuluj buttons at the foot of both pickers, on their panel; Anuluj is the
// form's cancel button.
void SmartListPickerButtons(Vcl::TForm* form, Vcl::TPanel* panel, Vcl::TButton*& ok, Vcl::TButton*& cancel);

// The one picker every date cell uses, made on first use.
TSmartListCalendarWnd* SmartListCalendarWnd();
