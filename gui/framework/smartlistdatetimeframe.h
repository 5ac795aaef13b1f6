#pragma once
// The editor of a list's date-time cells: the moment as text with a button that opens the
// shared date-and-time picker.
#include "gui/framework/smartlistdateframe.h"

class TSmartListDateTimeFrame : public Vcl::TFrame {
    VCL_CLASS(TSmartListDateTimeFrame)
public:
    explicit TSmartListDateTimeFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    TDateTime Date() const { return FDate; }
    void SetDate(TDateTime value);
    int Alignment() const { return FAlignment; }
    void SetAlignment(int alignment);
    void Enable(bool flag);
    static QString Format(TDateTime value);
    void SBDateClick();

    TOnDateChange OnDateChange;
    Vcl::TPanel* DatePanel;
    Vcl::TSpeedButton* SBDate;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    TDateTime FDate;
    int FAlignment = 0;
};
