#include "invoices/model/regularinvoice.h"

#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/basicinvoicedata.h"
#include "invoices/model/customer.h"
#include "invoices/model/fiscalreceipt.h"
#include "invoices/model/fiscalreceiptdata.h"
#include "invoices/model/fiscalreceiptrecordslist.h"
#include "invoices/model/paymentterms.h"
#include "invoices/model/regularinvoicedata.h"
#include "invoices/model/regularinvoicerecordslist.h"

namespace Zoreradarod {

TRegularInvoice::TRegularInvoice(TBasicDataObject* parent, uint16_t linkColumn, bool shallow, bool referential)
    : TRegularInvoiceBase(parent, linkColumn, shallow, referential)
{
    FTypeId = 28;
    if (shallow)
        return;
    FRegularData = new TRegularInvoiceData(this, 272, false, false);
    FixDocumentType(1, {1, 2, 6, 8});
    SetRecords(GetRecordsList());
}

unsigned TRegularInvoice::GetJpkInvoiceType() const
{
    const TBasicInvoiceData* data = GetInvoiceData();
    return data && data->Scope.GetValue() == 2 ? 3u : 1u;
}

bool TRegularInvoice::SetSimplified()
{
    if (!TBasicInvoice::SetSimplified())
        return false;
    TBasicInvoiceData* data = GetInvoiceData();
    if (data->CalculationMethod.GetValue() != 2) {
        data->CalculationMethod.SetValue(2);
        if (TRegularInvoiceRecordsList* records = GetRecordsList())
            records->SetPriceBasisOfAll(2);
    }
    return true;
}

TRegularInvoiceRecordsList* TRegularInvoice::GetRecordsList() const
{
    return FRegularData ? FRegularData->GetRecords() : nullptr;
}

void TRegularInvoice::FillFromFiscalReceipt(const TFiscalReceipt* receipt)
{
    const TBasicDocumentData* sourceData = receipt ? receipt->GetDocumentData() : nullptr;
    const TBasicInvoiceData* sourceInvoiceData = receipt ? receipt->GetInvoiceData() : nullptr;
    TBasicDocumentData* data = GetDocumentData();
    TBasicInvoiceData* invoiceData = GetInvoiceData();
    if (!sourceData || !sourceInvoiceData || !data || !invoiceData)
        return;
    if (GetIssuer() && receipt->GetIssuer())
        GetIssuer()->AssignAsNew(*receipt->GetIssuer(), false);
    invoiceData->CalculationMethod.SetValue(sourceInvoiceData->CalculationMethod.GetValue());
    data->BaseCurrency.SetValue(sourceData->BaseCurrency.GetValue());
    invoiceData->DiscountType.SetValue(sourceInvoiceData->DiscountType.GetValue());
    invoiceData->Discount.SetValue(sourceInvoiceData->Discount.GetValue());
    invoiceData->OrderId.SetValue(sourceInvoiceData->OrderId.GetValue());
    invoiceData->Scope.SetValue(sourceInvoiceData->Scope.GetValue());
    invoiceData->SourceDocumentId.SetValue(sourceInvoiceData->SourceDocumentId.GetValue());
    invoiceData->SourceDocumentType.SetValue(sourceInvoiceData->SourceDocumentType.GetValue());
    invoiceData->Flag1861.SetValue(sourceInvoiceData->Flag1861.GetValue());
    if (TPaymentTerms* terms = GetPaymentTerms(); terms && receipt->GetFiscalData())
        terms->Mode.SetValue(InvoicePaymentModeOfFiscalMode(receipt->GetFiscalData()->PaymentMode.GetValue()));
    const TFiscalReceiptRecordsList* sourceLines = receipt->GetRecordsList();
    TRegularInvoiceRecordsList* lines = GetRecordsList();
    if (!sourceLines || !lines)
        return;
    for (unsigned n = 0; n < sourceLines->GetActiveCount(); ++n)
        if (const TRegInvoiceRecordBase* line = sourceLines->GetActiveRecord(n))
            lines->AppendCopyOf(*line);
}

} // namespace Zoreradarod
