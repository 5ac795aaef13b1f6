#include "invoices/model/interestrate.h"

#include "invoices/model/interestrateslist.h"

namespace Zoreradarod {

TInterestRate::TInterestRate(TBasicDataObject* parent, uint16_t linkColumn, bool, bool referential)
    : TBasicDataObject(90, parent, linkColumn, referential)
{
}

TDateTime TInterestRate::GetEndDate() const
{
    auto* table = dynamic_cast<const TInterestRatesList*>(GetParent());
    if (!table)
        return TDateTime(EmptyDate);
    const int index = table->IndexOf(const_cast<TInterestRate*>(this));
    if (index < 0)
        return TDateTime(EmptyDate);
    if (unsigned(index) + 1 >= table->GetCount())
        return EncodeDate(2100, 1, 1);
    const TInterestRate* next = table->GetTypedItem(unsigned(index) + 1);
    return next ? TDateTime(next->Date - 1) : TDateTime(EmptyDate);
}

} // namespace Zoreradarod
