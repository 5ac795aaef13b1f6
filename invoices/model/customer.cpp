#include "invoices/model/customer.h"

#include "invoices/model/actualrecipient.h"
#include "invoices/model/actualrecipientslist.h"

#include "foundation/vatcalc.h"

namespace Zoreradarod {

namespace {

// The role-1 party's name in lower case, or the empty text.
QString CustomerRole1PartyName(const TCustomer& customer)
{
    const TActualRecipientsList* parties = customer.GetActualRecipients();
    const TActualRecipient* party = parties ? parties->FindRole1() : nullptr;
    const TCustomer* partyCustomer = party ? party->GetCustomer() : nullptr;
    return partyCustomer ? partyCustomer->Name.AsLowerCase() : QString();
}

// The trimmed NIP, or the empty text when it holds no digit: "-" or "brak" is how a customer
// without a NIP is often written, and two such customers are told apart by PESEL or name
// instead of being taken for one.
QString CustomerNipForDuplicates(const TCustomer& customer)
{
    const QString nip = customer.Nip.AsTrimmed();
    return DigitsOnly(nip).isEmpty() ? QString() : nip;
}

} // namespace

TCustomer::TCustomer(TBasicDataObject* parent, uint16_t linkColumn, bool shallow, bool referential)
    : TBasicDataObject(16, parent, linkColumn, referential)
{
    Discount.OnSet = [this](double* value) { OnDiscountSet(value); };
    if (!shallow)
        FActualRecipients = new TActualRecipientsList(this, 2082, 0);
}

bool TCustomer::IsDuplicateOf(const TBasicDataObject& other) const
{
    auto* customer = dynamic_cast<const TCustomer*>(&other);
    if (!customer)
        return false;
    const QString nip = CustomerNipForDuplicates(*this);
    const QString otherNip = CustomerNipForDuplicates(*customer);
    if (!nip.isEmpty() || !otherNip.isEmpty())
        return CompareVatIds(nip, otherNip) == 0 && SameRecipientPartyName(*customer);
    const QString pesel = Pesel.AsTrimmed();
    const QString otherPesel = customer->Pesel.AsTrimmed();
    if (!pesel.isEmpty() || !otherPesel.isEmpty())
        return SameDigits(pesel, otherPesel);
    return Name.AsLowerCase() == customer->Name.AsLowerCase();
}

bool TCustomer::GetDuplicateKeys(TDuplicateKeys& keys) const
{
    // NIPs compare equal exactly when their letters and digits are the same; those never hold
    // a line break, which parts them from the receiver's name. A PESEL without a digit meets
    // every customer with neither NIP nor PESEL.
    const QString nip = CustomerNipForDuplicates(*this);
    if (!nip.isEmpty()) {
        const QString byNip = u'n' + AlphanumericOnly(nip) + u'\n' + CustomerRole1PartyName(*this);
        keys.Own = {byNip};
        keys.Sought = {byNip};
        return true;
    }
    const QString pesel = Pesel.AsTrimmed();
    if (!pesel.isEmpty()) {
        const QString digits = DigitsOnly(pesel);
        keys.Own = {u'p' + digits};
        keys.Sought = {u'p' + digits};
        if (digits.isEmpty())
            keys.Sought.push_back(QStringLiteral("e"));
        return true;
    }
    const QString byName = u'm' + Name.AsLowerCase();
    keys.Own = {byName, QStringLiteral("e")};
    keys.Sought = {byName, QStringLiteral("p")};
    return true;
}

int TCustomer::Compare(const TBasicDataObject&, int) const
{
    return 0;
}

void TCustomer::OnDiscountSet(double* value)
{
    EnsureFractionRange(*value);
}

bool TCustomer::SameRecipientPartyName(const TCustomer& other) const
{
    return CustomerRole1PartyName(*this) == CustomerRole1PartyName(other);
}

QString TCustomer::GetNameWithAddress() const
{
    QString address = Address.AsString();
    address.replace(QStringLiteral("\r\n"), QStringLiteral(", "));
    return (Name.AsString() + QStringLiteral(", ") + address).trimmed();
}

bool TCustomer::IsComplete() const
{
    return !Name.IsBlank() && !Address.IsBlank();
}

bool LacksNameAddressOrNip(const TCustomer* party)
{
    return !party || party->Name.IsBlank() || party->Address.IsBlank() || party->Nip.IsBlank();
}

} // namespace Zoreradarod
