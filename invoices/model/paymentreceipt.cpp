#include "invoices/model/paymentreceipt.h"

#include "invoices/model/basicinvoice.h"
#include "invoices/model/fvsigns.h"
#include "invoices/model/paymentdocumentdata.h"

namespace Zoreradarod {

namespace {

// Which party of the invoice a voucher names as its remitter: cash in of an amount due is
// paid by the payer, cash out of one goes to the payer; a negative amount due (a refund)
// turns both round. 0 for no party (nothing due, or another type).
int PaymentReceiptRemitterSide(unsigned documentType, Currency due)
{
    const bool positive = due > Currency();
    const bool negative = due < Currency();
    if (documentType == 11 && positive)
        return 1; // payer
    if (documentType == 12 && positive)
        return 2; // payee
    if (documentType == 11 && negative)
        return 2;
    if (documentType == 12 && negative)
        return 1;
    return 0;
}

} // namespace

TPaymentReceipt::TPaymentReceipt(TBasicDataObject* parent, uint16_t linkColumn, bool shallow, bool referential)
    : TPaymentDocument(parent, linkColumn, shallow, referential), InvoiceDataId(this, 0, 842, SignFV191MOR11)
{
    FTypeId = 52;
    if (shallow)
        return;
    if (TUnsignedIntegerProperty* type = PresetDocumentType(11))
        type->OnSet = [this](uint32_t* value) { CheckDocumentType(value); };
}

void TPaymentReceipt::CheckDocumentType(uint32_t* value)
{
    if (*value != 11 && *value != 12)
        *value = GetDocumentType();
}

QString TPaymentReceipt::InvoiceParty(bool remitter) const
{
    const TBasicInvoice* invoice = GetParentInvoice();
    const int remitterSide = PaymentReceiptRemitterSide(GetDocumentType(), invoice->GetAmountDue());
    if (remitterSide == 0)
        return QString();
    // The recipient is always the other party.
    const bool payer = (remitterSide == 1) == remitter;
    return FormatParty(payer ? invoice->GetPayer() : invoice->GetPayee());
}

QString TPaymentReceipt::GetRemitterText() const
{
    const TPaymentDocumentData* data = GetPaymentData();
    if (data && TakesFromParent(data->RemitterFromParent.GetValue()))
        return InvoiceParty(true);
    return TPaymentDocument::GetRemitterText();
}

QString TPaymentReceipt::GetRecipientText() const
{
    const TPaymentDocumentData* data = GetPaymentData();
    if (data && TakesFromParent(data->RecipientFromParent.GetValue()))
        return InvoiceParty(false);
    return TPaymentDocument::GetRecipientText();
}

Currency TPaymentReceipt::GetBalance() const
{
    return GetDocumentType() == 11 ? GetAmount() : -GetAmount();
}

QString TPaymentReceipt::GetTitle() const
{
    switch (GetDocumentType()) {
    case 11:
        return GetRemitterText();
    case 12:
        return GetRecipientText();
    default:
        return QString();
    }
}

} // namespace Zoreradarod
