/*
 * Extends the month filter so that the same box can list quarters, with PeriodType 0 for months
 * and 1 for quarters. FillPeriods builds the entries of the current type, and the box's index then
 * points into Months or Quarters accordingly. Changing the type goes through SwitchPeriodType,
 * which does not refill the box itself but tells the owner through OnPeriodTypeChange.
 * PrevPeriodType records the type of the last fill or switch, so that a choice is not carried over
 * from one type to the other.
 */
#include "gui/lists/filters/listperiodfilterwnd.h"

#include "foundation/numbers.h"
#include "gui/lists/filters/filterwndparts.h"
#include "platform/vcl/stdctrls.h"

#include <algorithm>

VCL_DEFINE_CLASS(TListPeriodFilterWnd, TListMonthFilterWnd::StaticClass())

TListPeriodFilterWnd::TListPeriodFilterWnd(Vcl::TComponent* owner, QWidget* parent) : TListMonthFilterWnd(owner, parent)
{
    SetCaption(QStringLiteral("ListPeriodFilterWnd"));
    // The on/off button moves left and the box shrinks to 269, which frees the place at 298 for
    // the period type button.
    SBCheck->move(270, SBCheck->y());
    CBMonths->resize(269, CBMonths->height());
    SBPeriodType = Filterwndparts::NewPeriodTypeButton(this, 298, 19, 28);
    connect(SBPeriodType, &QToolButton::clicked, this, [this] { SBPeriodTypeClick(); });
}

// With the second quarter of 2024 chosen, index 0 gives 1 April and index 1 gives 30 June 2024. No
// choice, or an index other than 0 and 1, gives a null string.
QString TListPeriodFilterWnd::GetValue(int index)
{
    if (PeriodType == 0)
        return TListMonthFilterWnd::GetValue(index);
    const int chosen = CBMonths->currentIndex();
    if (chosen < 0 || size_t(chosen) >= Quarters.size() || index < 0 || index > 1)
        return QString();
    const TQuarter& quarter = Quarters[size_t(chosen)];
    return DateToDBStr(index == 0 ? quarter.DateFrom : quarter.DateTo);
}

void TListPeriodFilterWnd::SetLocked(bool locked)
{
    TListMonthFilterWnd::SetLocked(locked);
    SBPeriodType->setEnabled(!locked);
}

// The same date finds a different entry by type: 20 May 2024 chooses May in a list of months and
// the second quarter in a list of quarters. A period not listed leaves the choice alone and does
// not notify.
void TListPeriodFilterWnd::SetValue(const QString& value)
{
    int year, month, day;
    DecodeDate(DBStrToDate(value), year, month, day);
    const int quarter = Filterwndparts::QuarterOfMonth(month);
    const int found = PeriodType == 0 ? MonthIndex(month, year) : QuarterIndex(quarter, year);
    if (found < 0)
        return;
    CBMonths->setCurrentIndex(found);
    DoChange();
}

void TListPeriodFilterWnd::FillPeriods(QStringList& dates)
{
    // 1. The choice is remembered only while the type stays.
    const int chosen = CBMonths->currentIndex();
    bool remembered = false;
    uint16_t rememberedNumber = 0, rememberedYear = 0;
    // Number and year alone cannot tell the types apart: 2 with 2024 may be February or the second
    // quarter. After a change of type nothing is remembered, so the default choice below applies.
    if (chosen >= 0 && PeriodType == PrevPeriodType) {
        if (PeriodType == 0 && size_t(chosen) < Months.size()) {
            remembered = true;
            rememberedNumber = Months[size_t(chosen)].Month;
            rememberedYear = Months[size_t(chosen)].Year;
        } else if (PeriodType == 1 && size_t(chosen) < Quarters.size()) {
            remembered = true;
            rememberedNumber = Quarters[size_t(chosen)].Quarter;
            rememberedYear = Quarters[size_t(chosen)].Year;
        }
    }
    Months.clear();
    Quarters.clear();
    // Taken from the column's dates, only the type on show is built; taken from the range, both
    // are.
    const bool fillMonths = PeriodType == 0 || !DatesFromData;
    const bool fillQuarters = PeriodType == 1 || !DatesFromData;
    // As in the month window, today is lent to the caller's list and taken off again after the
    // loop.
    if (AddToday)
        dates.append(DateToDBStr(Filterwndparts::Today()));
    if (AddAll) {
        if (fillMonths)
            Months.push_back({0, 1899, Filterwndparts::kAllFirstDay, Filterwndparts::AllLastDay()});
        if (fillQuarters)
            Quarters.push_back({0, 1899, Filterwndparts::kAllFirstDay, Filterwndparts::AllLastDay()});
    }
    for (const QString& text : dates) {
        const TDateTime date = DBStrToDate(text);
        if (date == 0)
            continue;
        int year, month, day;
        DecodeDate(date, year, month, day);
        const int quarter = Filterwndparts::QuarterOfMonth(month);
        if (fillMonths && MonthIndex(month, year) < 0)
            Months.push_back({uint16_t(month), uint16_t(year), Filterwndparts::MonthFirstDay(year, month),
                              Filterwndparts::MonthLastDay(year, month)});
        // Up to three months fall into one quarter, so January, February and March 2024 add a
        // single entry here, while the month branch adds three.
        if (fillQuarters && QuarterIndex(quarter, year) < 0)
            Quarters.push_back({uint16_t(quarter), uint16_t(year), Filterwndparts::QuarterFirstDay(year, quarter),
                                Filterwndparts::QuarterLastDay(year, quarter)});
    }
    if (AddToday)
        dates.removeLast();
    // Generic, as it has to compare entries of both types by their first day. Only the vector
    // about to be shown is sorted, and this must happen before its positions become box indexes.
    const auto byFirstDay = [](const auto& a, const auto& b) { return a.DateFrom < b.DateFrom; };
    if (PeriodType == 0)
        std::stable_sort(Months.begin(), Months.end(), byFirstDay);
    else
        std::stable_sort(Quarters.begin(), Quarters.end(), byFirstDay);
    CBMonths->clear();
    int choose = -1;
    // Adds one entry to the box and notes its index if it is the remembered period. Number 0 marks
    // the entry for all dates, which gets no year.
    const auto addItem = [&](int index, uint16_t number, uint16_t year, TDateTime first, const QString& name) {
        QString text = name;
        if (number != 0)
            text += u' ' + QString::number(YearOf(first)).rightJustified(4, u'0');
        CBMonths->addItem(text);
        if (remembered && choose < 0 && number == rememberedNumber && year == rememberedYear)
            choose = index;
    };
    if (PeriodType == 0) {
        for (size_t i = 0; i < Months.size(); ++i)
            addItem(int(i), Months[i].Month, Months[i].Year, Months[i].DateFrom, Filterwndparts::MonthName(Months[i].Month));
    } else {
        for (size_t i = 0; i < Quarters.size(); ++i)
            addItem(int(i), Quarters[i].Quarter, Quarters[i].Year, Quarters[i].DateFrom,
                    Filterwndparts::QuarterName(Quarters[i].Quarter));
    }
    // With AddAll, the entry at 1 is preferred to the one at 0, so the filter starts on a single
    // period rather than on all dates. If there is just one entry, that one is taken; an empty box
    // keeps -1.
    if (choose < 0) {
        if (AddAll && CBMonths->count() > 1)
            choose = 1;
        else if (CBMonths->count() > 0)
            choose = 0;
    }
    CBMonths->setCurrentIndex(choose);
    // From now on the types agree, so the next fill of the same type can keep the user's choice.
    PrevPeriodType = PeriodType;
}

// Months are left to the base class, which searches Months; for quarters the same steps are done
// on Quarters. Here too a notice goes out only while the filter is on.
void TListPeriodFilterWnd::SelectCurrentPeriod()
{
    if (PeriodType == 0) {
        TListMonthFilterWnd::SelectCurrentPeriod();
        return;
    }
    if (PeriodType != 1)
        return;
    int year, month, day;
    DecodeDate(Filterwndparts::Today(), year, month, day);
    const int index = QuarterIndex(Filterwndparts::QuarterOfMonth(month), year);
    if (index < 0)
        return;
    CBMonths->setCurrentIndex(index);
    if (IsActive())
        DoChange();
}

int TListPeriodFilterWnd::QuarterIndex(int quarter, int year) const
{
    for (size_t i = 0; i < Quarters.size(); ++i)
        if (Quarters[i].Quarter == quarter && Quarters[i].Year == year)
            return int(i);
    return -1;
}

// Follows the same preference as the default choice in FillPeriods; an empty box is left
// untouched.
void TListPeriodFilterWnd::ChooseFirstPeriod()
{
    if (AddAll && CBMonths->count() > 1)
        CBMonths->setCurrentIndex(1);
    else if (CBMonths->count() > 0)
        CBMonths->setCurrentIndex(0);
}

// The old type is saved first, so a fill that follows sees two different types and drops the old
// choice. The handler is called last and finds the new type, the button state and the box index
// already set. setChecked does not emit clicked, so SBPeriodTypeClick is not entered again.
void TListPeriodFilterWnd::SwitchPeriodType(uint8_t type)
{
    PrevPeriodType = PeriodType;
    PeriodType = type;
    SBPeriodType->setChecked(type == 1);
    ChooseFirstPeriod();
    if (OnPeriodTypeChange)
        OnPeriodTypeChange(this);
}

// Setting the current type again does nothing, so the choice stays and OnPeriodTypeChange is not
// called.
void TListPeriodFilterWnd::SetPeriodType(uint8_t type)
{
    if (type != PeriodType)
        SwitchPeriodType(type);
}

// By the time clicked arrives, the button already has its new state, so pressed means quarters and
// released means months.
void TListPeriodFilterWnd::SBPeriodTypeClick()
{
    SwitchPeriodType(SBPeriodType->isChecked() ? 1 : 0);
}
