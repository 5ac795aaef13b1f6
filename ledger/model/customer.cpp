#include "ledger/model/customer.h"

#include "foundation/vatcalc.h"

#include <algorithm>

namespace Qmdataspace {

TCustomer::TCustomer(TBasicDataObject* parent, uint16_t linkColumn, bool, bool referential)
    : TBasicDataObject(16, parent, linkColumn, referential)
{
}

namespace {

// A VAT id without a digit ("-", "brak") is the usual way of writing "none". Read as an id, two
// such texts would make strangers one customer (both "-" reduce to nothing, two "brak" agree),
// and where duplicates are overwritten or removed one of them would be lost: so when neither
// side holds a real id their names decide. Against a real id such a text still differs, as any
// other id would, and the customer with the real id is kept apart.
bool HoldsVatIdDigits(const QString& vatId)
{
    return std::any_of(vatId.begin(), vatId.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

bool TCustomer::IsDuplicateOf(const TBasicDataObject& other) const
{
    auto* customer = dynamic_cast<const TCustomer*>(&other);
    if (!customer)
        return false;
    const QString a = VatId.AsTrimmed();
    const QString b = customer->VatId.AsTrimmed();
    if (!a.isEmpty() && !b.isEmpty() && (HoldsVatIdDigits(a) || HoldsVatIdDigits(b)))
        return CompareVatIds(a, b) == 0;
    return Name.AsLowerCase() == customer->Name.AsLowerCase();
}

bool TCustomer::GetDuplicateKeys(TDuplicateKeys& keys) const
{
    // Two VAT ids compare equal exactly when their letters and digits are the same. A customer
    // with a VAT id meets the others with that id and the customers without one of its name; a
    // customer without one meets every customer of its name but those whose id it cannot be
    // (a "-" or "brak" beside a real id).
    const QString vatId = VatId.AsTrimmed();
    const QString name = Name.AsLowerCase();
    if (HoldsVatIdDigits(vatId)) {
        const QString byVatId = u'v' + AlphanumericOnly(vatId);
        keys.Own = {byVatId, u'i' + name};
        keys.Sought = {byVatId, u'u' + name};
    } else if (vatId.isEmpty()) {
        keys.Own = {u'u' + name};
        keys.Sought = {u'u' + name, u'i' + name};
    } else {
        keys.Own = {u'u' + name};
        keys.Sought = {u'u' + name};
    }
    return true;
}

bool TCustomer::IsIdentified() const
{
    return !VatId.IsBlank() || (!Name.IsBlank() && !Address.IsBlank());
}

} // namespace Qmdataspace
