#include "invoices/model/fiscalreceipt.h"

#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/basicinvoicedata.h"
#include "invoices/model/customer.h"
#include "invoices/model/fiscalreceiptdata.h"
#include "invoices/model/fiscalreceiptrecordslist.h"
#include "invoices/model/fvclock_p.h"
#include "invoices/model/goodsdispatchednote.h"
#include "invoices/model/goodsdispatchednotedata.h"
#include "invoices/model/goodsdispatchednoterecordslist.h"
#include "invoices/model/inventorydocumentdata.h"
#include "invoices/model/paymentterms.h"
#include "invoices/model/regularinvoice.h"
#include "invoices/model/regularinvoicerecordslist.h"
#include "invoices/model/saledocumentdata.h"

#include <utility>

namespace Zoreradarod {

namespace {

// Invoice payment mode against the fiscal printer's.
constexpr std::pair<unsigned, unsigned> FiscalReceiptModePairs[] = {{2, 1}, {4, 2}, {8, 3}, {9, 4}, {10, 5}};

// The discount a receipt takes over from its source: the buyer's discount becomes the
// receipt's own, since a receipt names no buyer.
void TakeOverReceiptDiscount(TBasicInvoiceData& data, unsigned discountType, double discount,
                             const TCustomer* recipient)
{
    if (discountType == 1) {
        data.DiscountType.SetValue(2);
        data.Discount.SetValue(recipient ? recipient->Discount.GetValue() : 0.0);
    } else {
        data.DiscountType.SetValue(discountType);
        data.Discount.SetValue(discount);
    }
}

} // namespace

unsigned FiscalPaymentModeOfInvoiceMode(unsigned invoiceMode)
{
    for (const auto& [invoice, fiscal] : FiscalReceiptModePairs)
        if (invoice == invoiceMode)
            return fiscal;
    return 0;
}

unsigned InvoicePaymentModeOfFiscalMode(unsigned fiscalMode)
{
    for (const auto& [invoice, fiscal] : FiscalReceiptModePairs)
        if (fiscal == fiscalMode)
            return invoice;
    return 7;
}

TFiscalReceipt::TFiscalReceipt(TBasicDataObject* parent, uint16_t linkColumn, bool shallow, bool referential)
    : TRegularInvoiceBase(parent, linkColumn, shallow, referential)
{
    FTypeId = 86;
    if (shallow)
        return;
    FFiscalData = new TFiscalReceiptData(this, 1762, false, false);
    if (TBasicDocumentData* data = GetDocumentData()) {
        // Every value set makes the type 22, so that a receipt whose column a load or a copy
        // changed is a fiscal receipt again at the next change.
        data->DocumentType.OnSet = nullptr;
        data->DocumentType.SetValue(22);
        data->DocumentType.OnSet = [](uint32_t* value) { *value = 22; };
    }
    SetRecords(GetRecordsList());
    if (TBasicInvoiceData* invoiceData = GetInvoiceData())
        invoiceData->CalculationMethod.SetValue(2);
    const TDateTime now = FvNow();
    if (TBasicDocumentData* data = GetDocumentData()) {
        data->BaseCurrency.SetValue(1);
        data->DateOfIssue.SetValue(now);
    }
    if (TSaleDocumentData* saleData = GetSaleData())
        saleData->DateOfSale.SetValue(now);
}

unsigned TFiscalReceipt::GetJpkInvoiceType() const
{
    return 0;
}

TFiscalReceiptRecordsList* TFiscalReceipt::GetRecordsList() const
{
    return FFiscalData ? FFiscalData->GetRecords() : nullptr;
}

TDateTime TFiscalReceipt::GetDateTime() const
{
    const TBasicDocumentData* data = GetDocumentData();
    if (!data || !FFiscalData)
        return TDateTime();
    return TDateTime(data->DateOfIssue.GetValue().Val + FFiscalData->SaleTime.GetValue().Val);
}

void TFiscalReceipt::FillFromDispatchNote(const TGoodsDispatchedNote* note)
{
    const TBasicDocumentData* noteData = note ? note->GetDocumentData() : nullptr;
    const TGoodsDispatchedNoteRecordsList* noteLines = note ? note->GetRecords() : nullptr;
    TBasicInvoiceData* invoiceData = GetInvoiceData();
    TFiscalReceiptRecordsList* lines = GetRecordsList();
    if (!noteData || !noteLines || !note->GetNoteData() || !invoiceData || !lines
        || noteData->BaseCurrency.GetValue() != 1 || !noteLines->AreAllProductsFiscal())
        return;
    if (GetIssuer() && note->GetIssuer())
        GetIssuer()->AssignAsNew(*note->GetIssuer(), false);
    TakeOverReceiptDiscount(*invoiceData, note->GetNoteData()->DiscountType.GetValue(),
                            note->GetNoteData()->Discount.GetValue(), note->GetRecipient());
    for (unsigned n = 0; n < noteLines->GetActiveCount(); ++n)
        if (const TRegInvoiceRecordBase* line = noteLines->GetActiveRecord(n))
            lines->AppendCopyOf(*line);
    lines->SetPriceBasisOfAll(2);
    invoiceData->SourceDocumentId.SetValue(note->GetId());
    invoiceData->SourceDocumentType.SetValue(noteData->DocumentType.GetValue());
    invoiceData->Scope.SetValue(0);
    invoiceData->OrderId.SetValue(note->GetInventoryData()->OrderId.GetValue());
}

bool TFiscalReceipt::FillFromInvoice(const TRegularInvoice* invoice)
{
    const TBasicDocumentData* sourceData = invoice ? invoice->GetDocumentData() : nullptr;
    const TBasicInvoiceData* sourceInvoiceData = invoice ? invoice->GetInvoiceData() : nullptr;
    const TRegularInvoiceRecordsList* sourceLines = invoice ? invoice->GetRecordsList() : nullptr;
    TBasicInvoiceData* invoiceData = GetInvoiceData();
    TFiscalReceiptRecordsList* lines = GetRecordsList();
    if (!sourceData || !sourceInvoiceData || !sourceLines || !invoiceData || !lines || !FFiscalData
        || sourceData->BaseCurrency.GetValue() != 1 || !sourceLines->AreAllProductsFiscal())
        return false;
    if (GetIssuer() && invoice->GetIssuer())
        GetIssuer()->AssignAsNew(*invoice->GetIssuer(), false);
    TakeOverReceiptDiscount(*invoiceData, sourceInvoiceData->DiscountType.GetValue(),
                            sourceInvoiceData->Discount.GetValue(), invoice->GetRecipient());
    const TPaymentTerms* terms = invoice->GetPaymentTerms();
    FFiscalData->PaymentMode.SetValue(terms ? FiscalPaymentModeOfInvoiceMode(terms->Mode.GetValue()) : 0u);
    for (unsigned n = 0; n < sourceLines->GetActiveCount(); ++n)
        if (const TRegInvoiceRecordBase* line = sourceLines->GetActiveRecord(n))
            lines->AppendCopyOf(*line);
    lines->SetPriceBasisOfAll(2);
    FFiscalData->SourceObjectId.SetValue(invoice->GetId());
    FFiscalData->SourceObjectType.SetValue(invoice->GetTypeId());
    invoiceData->SourceDocumentId.SetValue(sourceInvoiceData->SourceDocumentId.GetValue());
    invoiceData->SourceDocumentType.SetValue(sourceInvoiceData->SourceDocumentType.GetValue());
    invoiceData->Flag1861.SetValue(sourceInvoiceData->Flag1861.GetValue());
    invoiceData->OrderId.SetValue(sourceInvoiceData->OrderId.GetValue());
    invoiceData->Scope.SetValue(sourceInvoiceData->Scope.GetValue());
    return true;
}

void TFiscalReceipt::FillDispatchNote(TGoodsDispatchedNote* note) const
{
    TBasicDocumentData* noteData = note ? note->GetDocumentData() : nullptr;
    if (!noteData || !note->GetNoteData())
        return;
    if (note->GetIssuer() && GetIssuer())
        note->GetIssuer()->AssignAsNew(*GetIssuer(), false);
    // A receipt names no buyer.
    noteData->UndefinedRecipient.SetValue(true);
    FillDispatchNoteSettingsAndLines(*note);
}

} // namespace Zoreradarod
