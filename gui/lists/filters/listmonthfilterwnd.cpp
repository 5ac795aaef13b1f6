/*
 * Offers a drop-down of calendar months and hands the chosen one out as a pair of dates.
 * LoadValues gathers date texts through PeriodDates, and FillPeriods turns them into the sorted
 * Months vector and, in the same order, the entries of CBMonths. That shared order is the central
 * rule: ChosenMonth uses the box's index directly as an index into Months, so both must be rebuilt
 * together. Choices made in code call DoChange themselves where they are meant to notify, because
 * the signals connected here react only to the user.
 */
#include "gui/lists/filters/listmonthfilterwnd.h"

#include "foundation/numbers.h"
#include "gui/framework/formfonts.h"
#include "gui/lists/filters/filterwndparts.h"
#include "platform/os/clock.h"
#include "platform/vcl/anchors.h"
#include "platform/vcl/stdctrls.h"

#include <algorithm>

VCL_DEFINE_CLASS(TListMonthFilterWnd, TListFilterBaseFrame::StaticClass())

TListMonthFilterWnd::TListMonthFilterWnd(Vcl::TComponent* owner, QWidget* parent) : TListFilterBaseFrame(owner, parent)
{
    ExclusionTest = false;
    Formfonts::UseFormFont(*this, "Arial");
    SetClientSize(327, 52);
    LDescription = Filterwndparts::NewDescription(this, 265, 17);
    CBMonths = new Vcl::TComboBox(this);
    CBMonths->SetName(QStringLiteral("CBMonths"));
    CBMonths->setGeometry(0, 19, 297, 24);
    CBMonths->setMaxVisibleItems(16);
    Formfonts::UseNavyArial(*CBMonths);
    Vcl::SetAnchors(CBMonths, Vcl::akLeft | Vcl::akTop | Vcl::akRight);
    SBCheck = Filterwndparts::NewCheckButton(this, 298, 19, 28);
    // Both ends start at the present moment, so with DatesFromData switched off and no range
    // given, PeriodDates yields just the current month.
    RangeFrom = RangeTo = QDateTimeToDateTime(Platform::CurrentDateTime());
    connect(SBCheck, &QToolButton::clicked, this, [this] { SBCheckClick(); });
    // Qt emits activated only for a choice by the user, and clicked is likewise not emitted by
    // setChecked. FillPeriods, ClearValue and SetActive can therefore change the controls without
    // reaching these handlers.
    connect(CBMonths, &QComboBox::activated, this, [this] { CBMonthsSelect(); });
}

bool TListMonthFilterWnd::IsActive()
{
    return SBCheck->isChecked();
}

void TListMonthFilterWnd::SetActive(bool active)
{
    SBCheck->setChecked(active);
}

// The count is fixed at first and last day, even when no month is chosen; GetValue then returns a
// null string for both.
int TListMonthFilterWnd::GetValueCount()
{
    return 2;
}

// The pointer leads into Months, so it is valid only until the next fill clears that vector. An
// empty box has index -1, which gives null.
const TListMonthFilterWnd::TMonth* TListMonthFilterWnd::ChosenMonth()
{
    const int index = CBMonths->currentIndex();
    return index >= 0 && size_t(index) < Months.size() ? &Months[size_t(index)] : nullptr;
}

// With March 2024 chosen, index 0 gives the text of 1 March and index 1 that of 31 March 2024.
QString TListMonthFilterWnd::GetValue(int index)
{
    const TMonth* month = ChosenMonth();
    if (!month || index < 0 || index > 1)
        return QString();
    return DateToDBStr(index == 0 ? month->DateFrom : month->DateTo);
}

int TListMonthFilterWnd::GetSelectedCount()
{
    return 0;
}

QString TListMonthFilterWnd::GetSelectedValue(int)
{
    return QString();
}

void TListMonthFilterWnd::SetLocked(bool locked)
{
    Locked = locked;
    Filterwndparts::SetEnabled({LDescription, CBMonths, SBCheck}, !locked);
}

QString TListMonthFilterWnd::GetDescription()
{
    return LDescription->Caption();
}

void TListMonthFilterWnd::SetDescription(const QString& description)
{
    LDescription->SetCaption(description);
}

QStringList TListMonthFilterWnd::PeriodDates(TSelectResult* result, int column)
{
    QStringList dates;
    if (DatesFromData) {
        // The column's texts are passed on as they are, with days and duplicates; FillPeriods
        // reduces them to months.
        GetColumnValues(result, column, dates);
    } else if (RangeFrom <= RangeTo && RangeFrom != 0 && RangeTo != 0) {
        int year, month, day, lastYear, lastMonth;
        DecodeDate(RangeFrom, year, month, day);
        DecodeDate(RangeTo, lastYear, lastMonth, day);
        // Adds the first day of each month touched by the range, both ends included. From 15
        // November 2023 to 2 February 2024 it adds 1 November, 1 December, 1 January and 1
        // February: after December the month becomes 13, so it is set to 1 and the year goes up.
        // The days of the range ends play no part.
        while (year < lastYear || (year == lastYear && month <= lastMonth)) {
            dates.append(DateToDBStr(Filterwndparts::MonthFirstDay(year, month)));
            if (++month > 12)
                month = 1, ++year;
        }
    }
    return dates;
}

void TListMonthFilterWnd::LoadValues(TSelectResult* result, int column)
{
    QStringList dates = PeriodDates(result, column);
    FillPeriods(dates);
}

void TListMonthFilterWnd::FillPeriods(QStringList& dates)
{
    const TMonth* chosen = ChosenMonth();
    const bool remembered = chosen != nullptr;
    // Month and year are copied before Months is cleared, because the pointer from ChosenMonth
    // would be left dangling by it.
    const uint16_t rememberedMonth = chosen ? chosen->Month : 0;
    const uint16_t rememberedYear = chosen ? chosen->Year : 0;
    Months.clear();
    // Today goes through the same loop as the other dates, so it gets an entry only if its month
    // is not already there. It is appended last so that removeLast can take exactly this text off
    // the caller's list again.
    if (AddToday)
        dates.append(DateToDBStr(Filterwndparts::Today()));
    if (AddAll)
        Months.push_back({0, 1899, Filterwndparts::kAllFirstDay, Filterwndparts::AllLastDay()});
    for (const QString& text : dates) {
        const TDateTime date = DBStrToDate(text);
        // A text that converts to 0 counts as no date and gets no entry.
        if (date == 0)
            continue;
        int year, month, day;
        DecodeDate(date, year, month, day);
        // One entry per month and year: 3 and 28 May 2024 share one, while May 2023 gets its own.
        if (MonthIndex(month, year) < 0)
            Months.push_back({uint16_t(month), uint16_t(year), Filterwndparts::MonthFirstDay(year, month), Filterwndparts::MonthLastDay(year, month)});
    }
    if (AddToday)
        dates.removeLast();
    // Sorting must come before the box is filled, since the positions in Months become the indexes
    // in the box.
    std::stable_sort(Months.begin(), Months.end(),
                     [](const TMonth& a, const TMonth& b) { return a.DateFrom < b.DateFrom; });
    CBMonths->clear();
    int choose = -1;
    for (size_t i = 0; i < Months.size(); ++i) {
        const TMonth& entry = Months[i];
        QString text = Filterwndparts::MonthName(entry.Month);
        // The entry with month 0 shows its name alone; the others get the year, padded to four
        // digits.
        if (entry.Month != 0)
            text += u' ' + QString::number(entry.Year).rightJustified(4, u'0');
        CBMonths->addItem(text);
        if (remembered && choose < 0 && entry.Month == rememberedMonth && entry.Year == rememberedYear)
            choose = int(i);
    }
    // Without a remembered month still in the list, the first entry is chosen. An empty list
    // leaves -1, so nothing is chosen.
    if (choose < 0 && CBMonths->count() > 0)
        choose = 0;
    CBMonths->setCurrentIndex(choose);
}

void TListMonthFilterWnd::SetValue(const QString& value)
{
    int year, month, day;
    DecodeDate(DBStrToDate(value), year, month, day);
    const int index = MonthIndex(month, year);
    if (index < 0)
        return;
    CBMonths->setCurrentIndex(index);
    DoChange();
}

int TListMonthFilterWnd::MonthIndex(int month, int year) const
{
    for (size_t i = 0; i < Months.size(); ++i)
        if (Months[i].Month == month && Months[i].Year == year)
            return int(i);
    return -1;
}

// Afterwards GetValue returns null strings. The on/off button keeps its state and DoChange is not
// called.
void TListMonthFilterWnd::ClearValue()
{
    CBMonths->setCurrentIndex(-1);
}

void TListMonthFilterWnd::SetAddToday(bool add)
{
    AddToday = add;
    DoChange();
}

void TListMonthFilterWnd::SetAddAll(bool add)
{
    AddAll = add;
    DoChange();
}

// Unlike SetValue, which notifies in either state, this stays quiet while the filter is off.
void TListMonthFilterWnd::SelectCurrentPeriod()
{
    int year, month, day;
    DecodeDate(Filterwndparts::Today(), year, month, day);
    const int index = MonthIndex(month, year);
    if (index < 0)
        return;
    CBMonths->setCurrentIndex(index);
    if (IsActive())
        DoChange();
}

// The call is virtual, so a derived window rebuilds its own kinds of period here too. The local
// list is needed because FillPeriods takes a changeable reference and may append today's date for
// a while.
void TListMonthFilterWnd::RebuildPeriods()
{
    QStringList none;
    FillPeriods(none);
}

// While the filter is off, a new choice is only kept in the box; it is reported once the button
// switches the filter on.
void TListMonthFilterWnd::CBMonthsSelect()
{
    if (IsActive())
        DoChange();
}

// Notifies in both directions, as switching off changes the filter's effect just as switching on
// does.
void TListMonthFilterWnd::SBCheckClick()
{
    DoChange();
}
