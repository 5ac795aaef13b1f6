#pragma once
// A filter of one calendar month: a drop-down list of the months in which the column's dates
// lie (or of a span of months the list window gives), optionally with today's month and an
// entry "Wszystkie", and an on/off button. Its two values are the chosen month's first and
// last day as store date texts.
#include "foundation/datetime.h"
#include "gui/lists/filters/listfilterbaseframe.h"

#include <cstdint>
#include <vector>

namespace Vcl {
class TComboBox;
class TLabel;
class TSpeedButton;
} // namespace Vcl

class TListMonthFilterWnd : public TListFilterBaseFrame {
    VCL_CLASS(TListMonthFilterWnd)
public:
    // One entry of the list; "Wszystkie" has month 0 and year 1899.
    struct TMonth {
        uint16_t Month;
        uint16_t Year;
        TDateTime DateFrom;
        TDateTime DateTo;
    };

    explicit TListMonthFilterWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    bool IsActive() override;
    void SetActive(bool active) override;
    int GetValueCount() override;
    QString GetValue(int index) override;
    int GetSelectedCount() override;
    QString GetSelectedValue(int index) override;
    void SetLocked(bool locked) override;
    QString GetDescription() override;
    void SetDescription(const QString& description) override;
    void LoadValues(TSelectResult* result, int column) override;
    // Chooses the month of the date and fires OnChange; a month not listed changes nothing.
    void SetValue(const QString& value) override;
    void ClearValue() override;

    // Rebuilds the list from date texts, keeping the chosen month when it is still listed;
    // never fires OnChange. The caller's list is left as it was.
    virtual void FillPeriods(QStringList& dates);
    // The flags take effect at the next fill; both fire OnChange.
    virtual void SetAddToday(bool add);
    virtual void SetAddAll(bool add);
    // Chooses today's month when listed; fires OnChange then if the filter is on.
    virtual void SelectCurrentPeriod();
    // A fill without dates: only the entries AddAll and AddToday ask for.
    virtual void RebuildPeriods();

    void CBMonthsSelect();
    void SBCheckClick();

    Vcl::TLabel* LDescription;
    Vcl::TComboBox* CBMonths;
    Vcl::TSpeedButton* SBCheck;
    std::vector<TMonth> Months;
    // LoadValues takes the months from the column's dates; false: from RangeFrom to RangeTo.
    bool DatesFromData = true;
    TDateTime RangeFrom;
    TDateTime RangeTo;
    // The list always has an entry for today's month.
    bool AddToday = false;
    // The list has an entry "Wszystkie" spanning every date.
    bool AddAll = false;

protected:
    // The dates the list is built from at a load.
    QStringList PeriodDates(TSelectResult* result, int column);
    // The entry at the index when the list has one, else null.
    const TMonth* ChosenMonth();
    // The position of the month's entry, -1 when it is not listed.
    int MonthIndex(int month, int year) const;
};
