#include "invoices/model/customer.h"

#include "invoices/model/accountingnote.h"
#include "invoices/model/actualrecipient.h"
#include "invoices/model/actualrecipientslist.h"
#include "invoices/model/crtinvoice.h"
#include "invoices/model/crtnote.h"
#include "invoices/model/dailyreport.h"
#include "invoices/model/goodsdispatchednote.h"
#include "invoices/model/goodsreceivednote.h"
#include "invoices/model/interestnote.h"
#include "invoices/model/order.h"
#include "invoices/model/reminder.h"
#include "invoices/model/saledocument.h"

#include "foundation/strutils.h"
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

int TCustomer::GetRoleInDocument(const TBasicDocument* document) const
{
    if (!document)
        return 0;
    const auto roleOf = [this](const TCustomer* first, const TCustomer* second) {
        return this == first ? 1 : this == second ? 2 : 0;
    };
    if (dynamic_cast<const TOrder*>(document) || dynamic_cast<const TReminder*>(document)
        || dynamic_cast<const TInterestNote*>(document) || dynamic_cast<const TAccountingNote*>(document))
        return roleOf(document->GetIssuer(), document->GetRecipient());
    if (const auto* sale = dynamic_cast<const TSaleDocument*>(document)) {
        // An RR invoice is the purchaser's document: the farmer who sells is its second party.
        if (sale->GetDocumentType() == 3)
            return roleOf(sale->GetSalePurchaser(), sale->GetSaleSeller());
        return roleOf(sale->GetSaleSeller(), sale->GetSalePurchaser());
    }
    if (const auto* correction = dynamic_cast<const TCrtInvoice*>(document))
        return roleOf(correction->GetCorrectedSeller(), correction->GetCorrectedPurchaser());
    if (const auto* note = dynamic_cast<const TCrtNote*>(document)) {
        if (this == note->GetIssuer() || this == note->GetCorrectedSeller())
            return 1;
        return this == note->GetRecipient() || this == note->GetCorrectedPurchaser() ? 2 : 0;
    }
    if (dynamic_cast<const TDailyReport*>(document))
        return 1;
    if (const auto* dispatched = dynamic_cast<const TGoodsDispatchedNote*>(document)) {
        if (const int role = roleOf(dispatched->GetIssuer(), dispatched->GetRecipient()))
            return role;
        // The recipient's receiver, when the note is to go to it.
        const TCustomer* recipient = dispatched->GetRecipient();
        const TActualRecipientsList* parties = recipient ? recipient->GetActualRecipients() : nullptr;
        const TActualRecipient* receiver = parties && parties->IsRole1Used() ? parties->FindRole1() : nullptr;
        return receiver && this == receiver->GetCustomer() ? 2 : 0;
    }
    if (const auto* received = dynamic_cast<const TGoodsReceivedNote*>(document))
        return roleOf(received->GetIssuer(), received->GetSupplier());
    return 0;
}

QString TCustomer::GetNameWithAddress() const
{
    QString address = Address.AsString();
    address.replace(QStringLiteral("\r\n"), QStringLiteral(", "));
    return TrimControls(QString(Name.AsString() + QStringLiteral(", ") + address)).toString();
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
