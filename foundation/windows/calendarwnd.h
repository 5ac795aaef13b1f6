#pragma once
// The modal date picker of qm's date fields.
#include "foundation/windows/baseform.h"
#include "foundation/datetime.h"

namespace Vcl {
class TButton;
class TEdit;
class TMonthCalendar;
class TPanel;
} // namespace Vcl

class TCalendarWnd : public TBaseForm {
    VCL_CLASS(TCalendarWnd)
public:
    explicit TCalendarWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    TDateTime GetDate() const;
    void SetDate(TDateTime date);
    // Shows the picker on the date; after OK the date and the field (in the short date
    // form of the regional settings) take the chosen day and the result is true. Otherwise
    // neither changes.
    bool PickDateToEditField(TDateTime& date, Vcl::TEdit* edit);

    Vcl::TMonthCalendar* Calendar;
    Vcl::TPanel* Panel;
    Vcl::TButton* BOK;
    Vcl::TButton* BCancel;
};
