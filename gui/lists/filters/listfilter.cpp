/*
 * Decides whether a result row passes one filter. Matches fetches the cell through CellText,
 * TestText lower-cases it, and TestLowerText compares it by Kind with the values the window
 * supplies. Whole-text filters may be answered by one set look-up; the others try the values in
 * turn through Match and Equal. The lower-casing buffers are members reused between calls, so one
 * filter object must not test rows on two threads at once.
 */
#include "gui/lists/filters/listfilter.h"

#include "datacore/selectresult.h"
#include "foundation/numbers.h"
#include "gui/lists/filters/listfilterbaseframe.h"

#include <utility>

bool TListFilter::Matches(TSelectRecord* row)
{
    if (ColumnIndex < 0 || !row)
        return true;
    return TestText(CellText(row));
}

const QString& TListFilter::CellText(TSelectRecord* row) const
{
    // The function returns a reference, so the empty answer needs a string that outlives the call.
    static const QString none;
    TSelectField* field = ColumnIndex >= 0 && row ? row->GetField(unsigned(ColumnIndex)) : nullptr;
    if (!field)
        return none;
    bool display = Kind == fkText && !field->DisplayText.isEmpty();
    if (display) {
        if (TSelectResult* result = row->GetResult()) {
            const uint32_t type = result->GetColumnType(unsigned(ColumnIndex));
            // For these column types the stored text is tested even when a shown text exists.
            display = type != 7 && type != 8 && type != 9;
        }
    }
    return display ? field->DisplayText : field->GetValue();
}

const QSet<QString>* TListFilter::LookupSet(bool& passWhenFound)
{
    TListFilterBaseFrame* window = Window;
    if (!window || Kind != fkText || window->PartialMatch)
        return nullptr;
    const int count = window->GetValueCount();
    // The exclusion test walks the excluded values when they are the fewer.
    const bool exclusion = window->MultiValue && window->ExclusionTest && window->GetSelectedCount() < count;
    // A hit in the set of excluded values means the row fails, so the meaning of "found" is turned
    // round.
    passWhenFound = !exclusion;
    return window->GetLowerValueSet(exclusion);
}

// Texts are lower-cased and compared in Unicode: a name outside the 8-bit code page keeps
// its letters instead of turning into question marks that would make unlike names equal.
// The Polish letters fold the same way in both.
bool TListFilter::TestText(const QString& text)
{
    if (!Window)
        return true;
    // The row has its own buffer because Equal and Match overwrite FValueLower while they still
    // read the row's text.
    LowerText(text, FRowLower);
    return TestLowerText(FRowLower);
}

bool TListFilter::TestLowerText(const QString& row)
{
    TListFilterBaseFrame* window = Window;
    if (!window)
        return true;
    const int count = window->GetValueCount();
    // A range needs both ends; with fewer than two values these kinds fall through to Equal, which
    // matches nothing for them.
    if (count >= 2 && Kind >= 21 && Kind <= 25) {
        if (Kind != fkDateRange)
            return false;
        TDateTime from = DBStrToDate(window->GetValue(0));
        TDateTime to = DBStrToDate(window->GetValue(1));
        if (from > to)
            std::swap(from, to);
        const TDateTime day = DBStrToDate(row);
        return from <= day && day <= to;
    }
    bool passWhenFound = false;
    if (const QSet<QString>* values = LookupSet(passWhenFound))
        return values->contains(row) == passWhenFound;
    // The selected values are the excluded ones here: with 3 excluded and 500 allowed, only the 3
    // are compared, and a row equal to none of them passes.
    if (window->MultiValue && window->ExclusionTest && window->GetSelectedCount() < count) {
        const int selected = window->GetSelectedCount();
        for (int i = 0; i < selected; ++i)
            if (Equal(row, window->GetSelectedValue(i)))
                return false;
        return true;
    }
    for (int i = 0; i < count; ++i)
        if (Match(row, window->GetValue(i)))
            return true;
    // Reached also when the window has no values, so such a filter passes no row.
    return false;
}

void TListFilter::LowerText(const QString& text, QString& lower)
{
    const qsizetype size = text.size();
    lower.resize(size);
    const QChar* in = text.constData();
    QChar* out = lower.data();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = in[i].unicode();
        // ASCII capitals lie 32 below their small letters, as A (65) and a (97); only other
        // characters need the slower Unicode call.
        out[i] = c < 0x80 ? QChar(c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c) : in[i].toLower();
    }
}

bool TListFilter::Equal(const QString& row, const QString& value)
{
    switch (Kind) {
    case fkBoolean:
        // Compared as yes or no rather than as numbers, so 1 and 5 are equal.
        return (TextToInt(row) != 0) == (TextToInt(value) != 0);
    case fkInteger:
        return TextToInt(value) == TextToInt(row);
    case fkFloat:
        return DBStrToFloat(value) == DBStrToFloat(row);
    case fkDate:
        return DBStrToDate(row) == DBStrToDate(value);
    case fkText:
        LowerText(value, FValueLower);
        return FValueLower == row;
    default:
        return false;
    }
}

bool TListFilter::Match(const QString& row, const QString& value)
{
    // Window is not null here: TestLowerText, the only caller, has checked it.
    if (Kind != fkText || !Window->PartialMatch)
        return Equal(row, value);
    // An empty text is contained in every string, so without the isEmpty test an empty value would
    // pass all rows.
    if (Window->ValueLowerCase)
        return !value.isEmpty() && row.contains(value);
    LowerText(value, FValueLower);
    return !FValueLower.isEmpty() && row.contains(FValueLower);
}
