#include "ledger/model/customer.h"

#include "foundation/vatcalc.h"

#include <algorithm>

namespace Qmdataspace {

TCustomer::TCustomer(TBasicDataObject* parent, uint16_t linkColumn, bool, bool referential)
    : TBasicDataObject(16, parent, linkColumn, referential)
{
}

namespace {

// A VAT id without a digit ("-", "brak") is the usual way of writing "none": two such customers
// are told apart by their names, not taken for one (which would delete one of them where
// duplicates are removed).
bool IdentifiesCustomer(const QString& vatId)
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
    if (IdentifiesCustomer(a) && IdentifiesCustomer(b))
        return CompareVatIds(a, b) == 0;
    return Name.AsLowerCase() == customer->Name.AsLowerCase();
}

bool TCustomer::GetDuplicateKeys(TDuplicateKeys& keys) const
{
    // Two VAT ids compare equal exactly when their letters and digits are the same. A customer
    // with a VAT id meets the others with that id and the customers without one of its name;
    // a customer without one meets every customer of its name.
    const QString vatId = VatId.AsTrimmed();
    const QString name = Name.AsLowerCase();
    if (IdentifiesCustomer(vatId)) {
        const QString byVatId = u'v' + AlphanumericOnly(vatId);
        keys.Own = {byVatId, u'i' + name};
        keys.Sought = {byVatId, u'u' + name};
    } else {
        keys.Own = {u'u' + name};
        keys.Sought = {u'u' + name, u'i' + name};
    }
    return true;
}

bool TCustomer::IsIdentified() const
{
    return !VatId.IsBlank() || (!Name.IsBlank() && !Address.IsBlank());
}

} // namespace Qmdataspace
