#pragma once
// The month filter widened to quarters: a button switches the list between months and
// quarters. Its two values are the chosen period's first and last day.
#include "gui/lists/filters/listmonthfilterwnd.h"

#include <functional>

class TListPeriodFilterWnd : public TListMonthFilterWnd {
    VCL_CLASS(TListPeriodFilterWnd)
public:
    // One entry of the quarter list; "Wszystkie" has quarter 0 and year 1899.
    struct TQuarter {
        uint16_t Quarter;
        uint16_t Year;
        TDateTime DateFrom;
        TDateTime DateTo;
    };
    using TPeriodTypeEvent = std::function<void(TListPeriodFilterWnd* sender)>;

    explicit TListPeriodFilterWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    QString GetValue(int index) override;
    void SetLocked(bool locked) override;
    // Chooses the month (or quarter) of the date and fires OnChange; when the list lacks it,
    // nothing changes.
    void SetValue(const QString& value) override;
    // With the list of dates at hand both lists are filled when the months come from a span,
    // otherwise only the list shown. The choice is kept only when the type did not change
    // since the last fill.
    void FillPeriods(QStringList& dates) override;
    void SelectCurrentPeriod() override;
    // 0 months, 1 quarters; fires OnPeriodTypeChange (not OnChange), whose handler refills.
    virtual void SetPeriodType(uint8_t type);

    void SBPeriodTypeClick();

    Vcl::TSpeedButton* SBPeriodType;
    std::vector<TQuarter> Quarters;
    uint8_t PeriodType = 0;
    // The type the list was last filled for.
    uint8_t PrevPeriodType = 0;
    TPeriodTypeEvent OnPeriodTypeChange;

protected:
    // The first period after "Wszystkie", or the first one; before the owner refills.
    void ChooseFirstPeriod();
    void SwitchPeriodType(uint8_t type);
    // The position of the quarter's entry, -1 when it is not listed.
    int QuarterIndex(int quarter, int year) const;
};
