#include "ledger/model/customer.h"

#include "foundation/vatcalc.h"

namespace Qmdataspace {

TCustomer::TCustomer(TBasicDataObject* parent, uint16_t linkColumn, bool, bool referential)
    : TBasicDataObject(16, parent, linkColumn, referential)
{
}

bool TCustomer::IsDuplicateOf(const TBasicDataObject& other) const
{
    auto* customer = dynamic_cast<const TCustomer*>(&other);
    if (!customer)
        return false;
    const QString a = VatId.AsTrimmed();
    const QString b = customer->VatId.AsTrimmed();
    if (!a.isEmpty() && !b.isEmpty())
        return CompareVatIds(a, b) == 0;
    return Name.AsLowerCase() == customer->Name.AsLowerCase();
}

bool TCustomer::IsIdentified() const
{
    return !VatId.IsBlank() || (!Name.IsBlank() && !Address.IsBlank());
}

} // namespace Qmdataspace
