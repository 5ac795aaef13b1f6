#include "invoices/model/basicinvoice.h"

#include "invoices/model/actualrecipientslist.h"
#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/crtdocument.h"
#include "invoices/model/crtdocumentdata.h"
#include "invoices/model/customer.h"
#include "invoices/model/documentamounts.h"
#include "invoices/model/fvclock_p.h"
#include "invoices/model/fvdata.h"
#include "invoices/model/invoicepaymentslist.h"
#include "invoices/model/paymentreceipt.h"
#include "invoices/model/remittanceform.h"


namespace Zoreradarod {

TBasicInvoice::TBasicInvoice(TBasicDataObject* parent, uint16_t linkColumn, bool shallow, bool referential)
    : TStockManagingDocument(parent, linkColumn, shallow, referential)
{
    FTypeId = 23;
    if (!shallow)
        FInvoiceData = new TBasicInvoiceData(this, 1882, false, false);
}

Currency TBasicInvoice::GetNetTotal() const
{
    return Currency();
}

Currency TBasicInvoice::GetTaxTotal() const
{
    return Currency();
}

Currency TBasicInvoice::GetGrossTotal() const
{
    return Currency();
}

Currency TBasicInvoice::GetRecalcNetTotal() const
{
    return Currency();
}

Currency TBasicInvoice::GetRecalcTaxTotal() const
{
    return Currency();
}

Currency TBasicInvoice::GetRecalcGrossTotal() const
{
    return Currency();
}

TCustomer* TBasicInvoice::GetPayer() const
{
    return GetRecipient();
}

TCustomer* TBasicInvoice::GetPayee() const
{
    return GetIssuer();
}

Currency TBasicInvoice::GetPayableAmount() const
{
    return GetGrossTotal();
}

Currency TBasicInvoice::GetRecalcAmountDue() const
{
    const Currency total = GetRecalcGrossTotal();
    return total < Currency() ? -total : total;
}

Currency TBasicInvoice::GetAmountDue() const
{
    const Currency total = GetGrossTotal();
    return total < Currency() ? -total : total;
}

unsigned TBasicInvoice::GetTaxRateCount() const
{
    return 0;
}

double TBasicInvoice::GetTaxRate(unsigned) const
{
    return 0.0;
}

Currency TBasicInvoice::GetLargestTotal() const
{
    const TFvAmounts totals{GetNetTotal(), GetTaxTotal(), GetGrossTotal()};
    if (!HasHomeCurrencyRecalculation())
        return LargestTotal(totals, nullptr);
    const TFvAmounts recalculated{GetRecalcNetTotal(), GetRecalcTaxTotal(), GetRecalcGrossTotal()};
    return LargestTotal(totals, &recalculated);
}

TPaymentReceiptsList* TBasicInvoice::GetPaymentReceipts() const
{
    return FInvoiceData ? FInvoiceData->GetPaymentReceipts() : nullptr;
}

TRemittanceFormsList* TBasicInvoice::GetRemittanceForms() const
{
    return FInvoiceData ? FInvoiceData->GetRemittanceForms() : nullptr;
}

TRemittanceForm* TBasicInvoice::GetFirstRemittanceForm() const
{
    const TRemittanceFormsList* forms = GetRemittanceForms();
    return forms && forms->GetActiveCount() > 0 ? forms->GetTypedActiveItem(0) : nullptr;
}

TPaymentReceipt* TBasicInvoice::FindCashDocument(uint32_t documentType) const
{
    const TPaymentReceiptsList* receipts = GetPaymentReceipts();
    if (!receipts)
        return nullptr;
    for (unsigned i = 0; i < receipts->GetCount(); ++i) {
        TPaymentReceipt* receipt = receipts->GetTypedItem(i);
        if (receipt && !receipt->IsDeleted() && receipt->GetDocumentType() == documentType)
            return receipt;
    }
    return nullptr;
}

TPaymentReceipt* TBasicInvoice::FindCashReceipt() const
{
    return FindCashDocument(11);
}

TPaymentReceipt* TBasicInvoice::FindCashPayment() const
{
    return FindCashDocument(12);
}

TInvoicePaymentsList* TBasicInvoice::GetPayments() const
{
    return FInvoiceData ? FInvoiceData->GetPayments() : nullptr;
}

void TBasicInvoice::MakeDuplicateOf(const TBasicDataObject& source)
{
    if (source.GetTypeId() != GetTypeId())
        return;
    AssignAsNew(source, false);
    if (TBasicDocumentData* data = GetDocumentData()) {
        data->Duplicate.SetValue(true);
        data->DuplicateDate.SetValue(FvToday());
    }
    if (FInvoiceData)
        FInvoiceData->StorePaymentInformation.SetValue(false);
    if (TInvoicePaymentsList* payments = GetPayments())
        payments->MarkAllDeleted();
}

void TBasicInvoice::GetProductNames(QStringList&, bool) const
{
}

void TBasicInvoice::FillCorrectingDocument(TCrtDocument* target, bool fromRecipient) const
{
    const TBasicDocumentData* data = GetDocumentData();
    TCrtDocumentData* crtData = target ? target->GetCrtData() : nullptr;
    TBasicInvoiceData* targetInvoiceData = target ? target->GetInvoiceData() : nullptr;
    if (!data || !FInvoiceData || !crtData || !targetInvoiceData)
        return;
    crtData->SerialNo.SetValue(data->SerialNo.GetValue());
    crtData->DateOfIssue.SetValue(data->DateOfIssue.GetValue());
    targetInvoiceData->ReverseCharge.SetValue(false);
    targetInvoiceData->VatExempt.SetValue(FInvoiceData->VatExempt.GetValue());
    targetInvoiceData->Scope.SetValue(0);
    targetInvoiceData->OrderId.SetValue(FInvoiceData->OrderId.GetValue());
    const TCustomer* party = fromRecipient ? GetRecipient() : GetIssuer();
    TCustomer* recipient = target->GetRecipient();
    if (party && recipient)
        recipient->AssignAsNew(*party, false);
    if (recipient && recipient->GetActualRecipients())
        recipient->GetActualRecipients()->ClearUseFlags();
}

void TBasicInvoice::FillCorrectingInvoice(TCrtInvoice*, bool) const
{
}

Currency TBasicInvoice::GetNetAtRate(double) const
{
    return Currency();
}

Currency TBasicInvoice::GetTaxAtRate(double) const
{
    return Currency();
}

Currency TBasicInvoice::GetGrossAtRate(double) const
{
    return Currency();
}

Currency TBasicInvoice::GetRecalcNetAtRate(double) const
{
    return Currency();
}

Currency TBasicInvoice::GetRecalcTaxAtRate(double) const
{
    return Currency();
}

Currency TBasicInvoice::GetRecalcGrossAtRate(double) const
{
    return Currency();
}

TRemittanceForm* TBasicInvoice::AddRemittanceForm()
{
    TRemittanceFormsList* forms = GetRemittanceForms();
    TRemittanceForm* form = forms ? forms->AddNewTyped() : nullptr;
    if (form)
        form->SetInserted(true);
    return form;
}

TPaymentReceipt* TBasicInvoice::AddCashDocument(uint32_t documentType)
{
    TPaymentReceiptsList* receipts = GetPaymentReceipts();
    TPaymentReceipt* receipt = receipts ? receipts->AddNewTyped() : nullptr;
    if (!receipt)
        return nullptr;
    if (TBasicDocumentData* data = receipt->GetDocumentData())
        data->DocumentType.SetValue(documentType);
    receipt->SetInserted(true);
    return receipt;
}

TPaymentReceipt* TBasicInvoice::AddCashReceipt()
{
    return AddCashDocument(11);
}

TPaymentReceipt* TBasicInvoice::AddCashPayment()
{
    return AddCashDocument(12);
}

void TBasicInvoice::RemoveCashDocument(TPaymentDocument* document)
{
    if (!document)
        return;
    TBasicObjectList* list = nullptr;
    switch (document->GetDocumentType()) {
    case 11:
    case 12:
        list = GetPaymentReceipts();
        break;
    case 13:
        list = GetRemittanceForms();
        break;
    default:
        return;
    }
    if (list && list->IndexOf(document) >= 0)
        list->MarkDeleted(document);
}

bool TBasicInvoice::IsCyclePattern() const
{
    // An invoice cycle (object type 69) owns the invoice it issues again and again.
    return GetParent() && GetParent()->GetTypeId() == 69;
}

bool TBasicInvoice::SetSimplified()
{
    if (!FInvoiceData || !IsRegularInvoiceDocumentType(GetDocumentType()))
        return false;
    FInvoiceData->Simplified.SetValue(true);
    return true;
}

bool TBasicInvoice::ClearSimplified()
{
    if (FInvoiceData)
        FInvoiceData->Simplified.SetValue(false);
    return true;
}

bool TBasicInvoice::SetVatExempt()
{
    if (!FInvoiceData || !AllowsVatExemption(GetDocumentType()))
        return false;
    FInvoiceData->VatExempt.SetValue(true);
    return true;
}

bool TBasicInvoice::ClearVatExempt()
{
    if (FInvoiceData)
        FInvoiceData->VatExempt.SetValue(false);
    return true;
}

} // namespace Zoreradarod
