#include "ledger/model/customer.h"

#include "foundation/vatcalc.h"

#include <algorithm>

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
    // A VAT id without a digit ("-", "brak") is the usual way of writing "none": two such
    // customers are told apart by their names, not taken for one (which would delete one of
    // them where duplicates are removed).
    auto identifies = [](const QString& vatId) {
        return std::any_of(vatId.begin(), vatId.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    if (identifies(a) && identifies(b))
        return CompareVatIds(a, b) == 0;
    return Name.AsLowerCase() == customer->Name.AsLowerCase();
}

bool TCustomer::IsIdentified() const
{
    return !VatId.IsBlank() || (!Name.IsBlank() && !Address.IsBlank());
}

} // namespace Qmdataspace
