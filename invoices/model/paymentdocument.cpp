#include "invoices/model/paymentdocument.h"

#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/basicinvoice.h"
#include "invoices/model/customer.h"
#include "invoices/model/fvsigns.h"
#include "invoices/model/paymentdocumentdata.h"

#include "foundation/strutils.h"
#include "foundation/vatcalc.h"
#include "platform/os/ansicodec.h"

namespace Zoreradarod {

TPaymentDocument::TPaymentDocument(TBasicDataObject* parent, uint16_t linkColumn, bool shallow, bool referential)
    : TBasicDocument(parent, linkColumn, shallow, referential),
      InvoiceId(this, 0, 783, SignFV190MOR11, "PAYMENTDOCUMENT_INVOICE")
{
    FTypeId = 48;
    if (!shallow)
        FPaymentData = new TPaymentDocumentData(this, 782, false, false);
}

unsigned TPaymentDocument::GetMissingDataFlags() const
{
    unsigned flags = TBasicDocument::GetMissingDataFlags();
    if (GetAmount() <= Currency())
        flags |= 0x400;
    if (TrimControls(GetRemitterText()).isEmpty())
        flags |= 0x20;
    if (TrimControls(GetRecipientText()).isEmpty())
        flags |= 0x10;
    return flags;
}

void TPaymentDocument::SetRemitterText(const QString& text)
{
    if (FPaymentData)
        FPaymentData->RemitterText.SetValue(text);
}

QString TPaymentDocument::GetRemitterText() const
{
    return FPaymentData ? FPaymentData->RemitterText.AsString() : QString();
}

void TPaymentDocument::SetRecipientText(const QString& text)
{
    if (FPaymentData)
        FPaymentData->RecipientText.SetValue(text);
}

QString TPaymentDocument::GetRecipientText() const
{
    return FPaymentData ? FPaymentData->RecipientText.AsString() : QString();
}

Currency TPaymentDocument::GetBalance() const
{
    return Currency();
}

void TPaymentDocument::SetAmount(Currency amount)
{
    if (FPaymentData)
        FPaymentData->Amount.SetValue(amount);
}

Currency TPaymentDocument::GetAmount() const
{
    if (!FPaymentData)
        return Currency();
    if (FPaymentData->AmountFromParent.GetValue())
        if (const TBasicInvoice* invoice = GetParentInvoice()) {
            const Currency payable = invoice->GetPayableAmount();
            return payable < Currency() ? -payable : payable;
        }
    return FPaymentData->Amount.GetValue();
}

Currency TPaymentDocument::GetRecalcAmount() const
{
    const TBasicDocumentData* data = GetDocumentData();
    if (!data)
        return GetAmount();
    return ExchangeByRate(GetAmount(), 2, data->ExchangeRate.GetValue(), data->Denominator.GetValue());
}

void TPaymentDocument::SetCurrency(uint32_t currencyId)
{
    if (TBasicDocumentData* data = GetDocumentData())
        data->BaseCurrency.SetValue(currencyId);
}

uint32_t TPaymentDocument::GetCurrency() const
{
    if (FPaymentData && FPaymentData->AmountFromParent.GetValue())
        if (const TBasicInvoice* invoice = GetParentInvoice())
            return invoice->GetDocumentData() ? invoice->GetDocumentData()->BaseCurrency.GetValue() : 0u;
    const TBasicDocumentData* data = GetDocumentData();
    return data ? data->BaseCurrency.GetValue() : 0u;
}

QString TPaymentDocument::GetTitle() const
{
    return QString();
}

TBasicInvoice* TPaymentDocument::GetParentInvoice() const
{
    const TBasicDataObject* list = GetParent();
    const TBasicDataObject* data = list ? list->GetParent() : nullptr;
    return data ? dynamic_cast<TBasicInvoice*>(data->GetParent()) : nullptr;
}

bool TPaymentDocument::FreezeParentValues()
{
    if (!GetParentInvoice() || !FPaymentData)
        return false;
    // Every value is read before the first is stored: the getters still consult the flags.
    const QString remitter = GetRemitterText();
    const QString recipient = GetRecipientText();
    const Currency amount = GetAmount();
    const uint32_t currency = GetCurrency();
    FPaymentData->RemitterText.SetValue(remitter);
    FPaymentData->RecipientText.SetValue(recipient);
    FPaymentData->Amount.SetValue(amount);
    SetCurrency(currency);
    return true;
}

QString FormatParty(const TCustomer* customer)
{
    if (!customer)
        return QString();
    QString address = Platform::AnsiToString(Platform::StringToAnsi(customer->Address.AsString()));
    address.replace(QStringLiteral("\r\n"), QStringLiteral(", "));
    return TrimControls(customer->Name.AsString() + QStringLiteral(", ") + address).toString();
}

} // namespace Zoreradarod
