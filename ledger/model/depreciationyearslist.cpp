#include "ledger/model/depreciationyearslist.h"

#include "ledger/model/depreciationmonthslist.h"

namespace Qmdataspace {

bool TDepreciationYearsList::AreAllYearsBooked() const
{
    for (unsigned i = 0; TDepreciationYear* year = GetTypedActiveItem(i); ++i)
        if (year->Months() && !year->Months()->IsFullyBooked())
            return false;
    return true;
}

TDepreciationYear* TDepreciationYearsList::FindYear(unsigned year) const
{
    for (unsigned i = 0; TDepreciationYear* item = GetTypedActiveItem(i); ++i)
        if (item->Year.GetValue() == year)
            return item;
    return nullptr;
}

TDepreciationYear* TDepreciationYearsList::GetLastYear() const
{
    TDepreciationYear* last = nullptr;
    for (unsigned i = 0; TDepreciationYear* item = GetTypedActiveItem(i); ++i)
        if (!last || item->Year.GetValue() > last->Year.GetValue())
            last = item;
    return last;
}

TDepreciationYear* TDepreciationYearsList::GetPreviousYear(unsigned year) const
{
    TDepreciationYear* previous = nullptr;
    for (unsigned i = 0; TDepreciationYear* item = GetTypedActiveItem(i); ++i)
        if (item->Year.GetValue() < year && (!previous || item->Year.GetValue() > previous->Year.GetValue()))
            previous = item;
    return previous;
}

} // namespace Qmdataspace
