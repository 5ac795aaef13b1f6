/*
 * Reads the accounts, party texts and transaction type either from the parent invoice or from the
 * form's stored fields, as the flags in the payment data decide. The setters here write only the
 * stored fields, so a new value does not show while its flag still takes the invoice's. The
 * transaction type also steers the purpose, the balance's sign, the title and, through the
 * purpose, the missing data flags. FreezeParentValues writes back what the getters return.
 */
#include "invoices/model/remittanceform.h"

#include "invoices/model/basicinvoice.h"
#include "invoices/model/customer.h"
#include "invoices/model/fvsigns.h"
#include "invoices/model/paymentdocumentdata.h"
#include "invoices/model/remittanceformdata.h"

namespace Zoreradarod {

TRemittanceForm::TRemittanceForm(TBasicDataObject* parent, uint16_t linkColumn, bool shallow, bool referential)
    : TPaymentDocument(parent, linkColumn, shallow, referential), InvoiceDataId(this, 0, 823, SignFV191MOR11)
{
    FTypeId = 51;
    if (shallow)
        return;
    FRemittanceData = new TRemittanceFormData(this, 822, false, false);
    if (TUnsignedIntegerProperty* type = PresetDocumentType(13))
        type->OnSet = [this](uint32_t* value) { CheckDocumentType(value); };
}

void TRemittanceForm::CheckDocumentType(uint32_t* value)
{
    if (*value != 13)
        *value = GetDocumentType();
}

unsigned TRemittanceForm::GetMissingDataFlags() const
{
    unsigned flags = TPaymentDocument::GetMissingDataFlags();
    // A blank account with purpose 0 and mode 1 sets the flag; purpose 1 or another mode does not.
    // A shallow form reads mode 0 and so never gets it.
    if (GetRemittersAccount().isEmpty() && GetPurpose() != 1 && GetPaymentMode() == 1)
        flags |= 0x1000;
    // The bit may come from the base class, so it is cleared here and not merely left unset.
    // GetPurpose gives 0 for transaction type 1, so a payment made keeps the bit.
    if (GetRemitterText().isEmpty() && GetPurpose() == 1)
        flags &= ~0x20u;
    if (GetRecipientsAccount().isEmpty())
        flags |= 0x800;
    return flags & ~1u;
}

QString TRemittanceForm::GetRemitterText() const
{
    const TPaymentDocumentData* data = GetPaymentData();
    // The invoice is used below without a null test, which requires TakesFromParent to be true
    // only when there is a parent invoice.
    if (data && TakesFromParent(data->RemitterFromParent.GetValue()))
        return FormatParty(GetParentInvoice()->GetPayer());
    return TPaymentDocument::GetRemitterText();
}

QString TRemittanceForm::GetRecipientText() const
{
    const TPaymentDocumentData* data = GetPaymentData();
    if (data && TakesFromParent(data->RecipientFromParent.GetValue()))
        return FormatParty(GetParentInvoice()->GetPayee());
    return TPaymentDocument::GetRecipientText();
}

Currency TRemittanceForm::GetBalance() const
{
    // An amount of 250 gives -250 for a payment made. Here and in GetTitle any type other than 0
    // counts as made, while GetPurpose tests for exactly 1.
    return GetTransactionType() != 0 ? -GetAmount() : GetAmount();
}

QString TRemittanceForm::GetTitle() const
{
    return GetTransactionType() != 0 ? GetRecipientText() : GetRemitterText();
}

bool TRemittanceForm::FreezeParentValues()
{
    // The base class freezes first; when it declines, none of the bank fields is written.
    if (!TPaymentDocument::FreezeParentValues() || !FRemittanceData)
        return false;
    // All five values are read before the first write, so no write can influence a later read. A
    // form that reads as a payment made stores purpose 0, even if 1 was stored before.
    const uint32_t mode = GetPaymentMode();
    const QString remittersAccount = GetRemittersAccount();
    const QString recipientsAccount = GetRecipientsAccount();
    const uint32_t transactionType = GetTransactionType();
    const uint32_t purpose = GetPurpose();
    FRemittanceData->PaymentMode.SetValue(mode);
    FRemittanceData->RemittersAccount.SetValue(remittersAccount);
    FRemittanceData->RecipientsAccount.SetValue(recipientsAccount);
    FRemittanceData->TransactionType.SetValue(transactionType);
    FRemittanceData->Purpose.SetValue(purpose);
    return true;
}

uint32_t TRemittanceForm::GetPaymentMode() const
{
    return FRemittanceData ? FRemittanceData->PaymentMode.GetValue() : 0u;
}

void TRemittanceForm::SetPaymentMode(uint32_t mode)
{
    if (FRemittanceData)
        FRemittanceData->PaymentMode.SetValue(mode);
}

QString TRemittanceForm::GetRemittersAccount() const
{
    const TPaymentDocumentData* data = GetPaymentData();
    if (data && TakesFromParent(data->RemitterFromParent.GetValue())) {
        const TCustomer* payer = GetParentInvoice()->GetPayer();
        // An invoice without a payer gives an empty account; the stored one is not used as a
        // fallback while the flag is in force.
        return payer ? payer->Account.AsString() : QString();
    }
    return FRemittanceData ? FRemittanceData->RemittersAccount.AsString() : QString();
}

void TRemittanceForm::SetRemittersAccount(const QString& account)
{
    if (FRemittanceData)
        FRemittanceData->RemittersAccount.SetValue(account);
}

QString TRemittanceForm::GetRecipientsAccount() const
{
    const TPaymentDocumentData* data = GetPaymentData();
    if (data && TakesFromParent(data->RecipientFromParent.GetValue())) {
        const TCustomer* payee = GetParentInvoice()->GetPayee();
        return payee ? payee->Account.AsString() : QString();
    }
    return FRemittanceData ? FRemittanceData->RecipientsAccount.AsString() : QString();
}

void TRemittanceForm::SetRecipientsAccount(const QString& account)
{
    if (FRemittanceData)
        FRemittanceData->RecipientsAccount.SetValue(account);
}

uint32_t TRemittanceForm::GetTransactionType() const
{
    const TPaymentDocumentData* data = GetPaymentData();
    // The direction follows the amount's flag because the sign of the amount due decides it: -50
    // gives 1, while 0 and 50 give 0.
    if (data && TakesFromParent(data->AmountFromParent.GetValue()))
        return GetParentInvoice()->GetAmountDue() < Currency() ? 1u : 0u;
    return FRemittanceData ? FRemittanceData->TransactionType.GetValue() : 0u;
}

void TRemittanceForm::SetTransactionType(uint32_t type)
{
    if (FRemittanceData)
        FRemittanceData->TransactionType.SetValue(type);
}

uint32_t TRemittanceForm::GetPurpose() const
{
    // A stored purpose of 1 is hidden here, not erased, and shows again once the transaction type
    // reads 0.
    if (GetTransactionType() == 1)
        return 0;
    return FRemittanceData ? FRemittanceData->Purpose.GetValue() : 0u;
}

void TRemittanceForm::SetPurpose(uint32_t purpose)
{
    if (FRemittanceData)
        FRemittanceData->Purpose.SetValue(purpose);
}

} // namespace Zoreradarod
