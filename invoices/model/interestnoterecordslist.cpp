#include "invoices/model/interestnoterecordslist.h"

#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/basicinvoice.h"
#include "invoices/model/interestnote.h"
#include "invoices/model/invoicepaymentslist.h"
#include "invoices/model/vindicationdocumentdata.h"
#include "invoices/model/activerecords_p.h"

namespace Zoreradarod {

TInterestNoteRecordsList::TInterestNoteRecordsList(TBasicDataObject* parent, uint16_t linkColumn,
                                                   uint32_t parentTypeColumn)
    : TItemsListBase(parent, linkColumn, parentTypeColumn)
{
}

bool TInterestNoteRecordsList::HasInvoiceRecords() const
{
    return AnyActiveRecord(*this, [](const TInterestNoteRecord& record) { return record.HasInvoice(); });
}

Currency TInterestNoteRecordsList::GetInterestTotal() const
{
    return SumActiveRecords(*this,
                                       [](const TInterestNoteRecord& record) { return record.GetInterest(); });
}

bool TInterestNoteRecordsList::AreAllRecordsComplete() const
{
    return !AnyActiveRecord(*this,
                                       [](const TInterestNoteRecord& record) { return !record.IsComplete(); });
}

TInterestNote* TInterestNoteRecordsList::GetInterestNote() const
{
    const TBasicDataObject* data = GetParent();
    return data ? dynamic_cast<TInterestNote*>(data->GetParent()) : nullptr;
}

void TInterestNoteRecordsList::AddRecordsForInvoice(const TBasicInvoice& invoice)
{
    const TInterestNote* note = GetInterestNote();
    bool recalculated = false;
    if (!note || !note->TakesInvoiceCurrency(invoice, recalculated))
        return;
    const TBasicDocumentData& data = *invoice.GetDocumentData();
    const TDateTime due = InvoiceDueOrIssueDate(invoice);
    const TVindicationDocumentData* settings = note->GetVindicationData();
    const double rate = settings ? settings->InterestRate.GetValue() : 0.0;
    auto addRecord = [&](TDateTime paid) -> TInterestNoteRecord* {
        TInterestNoteRecord* record = AddNewTyped();
        if (!record)
            return nullptr;
        record->SetInserted(true);
        record->InvoiceId.SetValue(invoice.GetId());
        record->InvoiceType.SetValue(data.DocumentType.GetValue());
        record->DocumentDate.SetValue(data.DateOfIssue.GetValue());
        record->DocumentSeqNo.SetValue(data.SerialNo.AsString());
        record->PaymentMaturity.SetValue(due);
        record->PaymentDate.SetValue(paid);
        record->InterestRate.SetValue(rate);
        return record;
    };

    const TBasicInvoiceData* invoiceData = invoice.GetInvoiceData();
    const TInvoicePaymentsList* payments = invoice.GetPayments();
    const bool keepsPayments = invoiceData && invoiceData->StorePaymentInformation.GetValue();
    if (!keepsPayments || !payments || payments->GetActiveCount() == 0) {
        addRecord(due);
        return;
    }
    for (unsigned i = 0; i < payments->GetCount(); ++i) {
        const TPayment* payment = payments->GetTypedItem(i);
        if (!payment || payment->IsDeleted())
            continue;
        const Currency amount = payment->Amount.GetValue();
        if (double(payment->Date.GetValue()) <= double(due) || amount <= Currency())
            continue;
        if (TInterestNoteRecord* record = addRecord(payment->Date.GetValue()))
            record->Amount.SetValue(InvoiceAmountForVindication(invoice, amount, recalculated));
    }
}

} // namespace Zoreradarod
