#include "gui/lists/filters/listfilter.h"

#include "datacore/selectresult.h"
#include "foundation/numbers.h"
#include "gui/lists/filters/listfilterbaseframe.h"

#include <utility>

bool TListFilter::Matches(TSelectRecord* row)
{
    if (ColumnIndex < 0 || !row)
        return true;
    TSelectField* field = row->GetField(unsigned(ColumnIndex));
    if (!field)
        return TestText(QString());
    bool display = Kind == fkText && !field->DisplayText.isEmpty();
    if (display) {
        if (TSelectResult* result = row->GetResult()) {
            const uint32_t type = result->GetColumnType(unsigned(ColumnIndex));
            display = type != 7 && type != 8 && type != 9;
        }
    }
    return TestText(display ? field->DisplayText : field->GetValue());
}

// Texts are lower-cased and compared in Unicode: a name outside the 8-bit code page keeps
// its letters instead of turning into question marks that would make unlike names equal.
// The Polish letters fold the same way in both.
bool TListFilter::TestText(const QString& text)
{
    TListFilterBaseFrame* window = Window;
    if (!window)
        return true;
    const QString row = text.toLower();
    const int count = window->GetValueCount();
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
    const bool textEquality = Kind == fkText && !window->PartialMatch;
    if (window->MultiValue && window->ExclusionTest && window->GetSelectedCount() < count) {
        if (textEquality) {
            if (const QSet<QString>* excluded = window->GetLowerValueSet(true))
                return !excluded->contains(row);
        }
        const int selected = window->GetSelectedCount();
        for (int i = 0; i < selected; ++i)
            if (Equal(row, window->GetSelectedValue(i)))
                return false;
        return true;
    }
    if (textEquality) {
        if (const QSet<QString>* included = window->GetLowerValueSet(false))
            return included->contains(row);
    }
    for (int i = 0; i < count; ++i)
        if (Match(row, window->GetValue(i)))
            return true;
    return false;
}

bool TListFilter::Equal(const QString& row, const QString& value) const
{
    switch (Kind) {
    case fkBoolean:
        return (TextToInt(row) != 0) == (TextToInt(value) != 0);
    case fkInteger:
        return TextToInt(value) == TextToInt(row);
    case fkFloat:
        return DBStrToFloat(value) == DBStrToFloat(row);
    case fkDate:
        return DBStrToDate(row) == DBStrToDate(value);
    case fkText:
        return value.toLower() == row;
    default:
        return false;
    }
}

bool TListFilter::Match(const QString& row, const QString& value) const
{
    if (Kind != fkText || !Window->PartialMatch)
        return Equal(row, value);
    const QString lower = Window->ValueLowerCase ? value : value.toLower();
    return !lower.isEmpty() && row.contains(lower);
}
