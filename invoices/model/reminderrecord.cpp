/*
 * Copies an invoice's amounts, dates and the interest rate into a record, then derives delay and
 * interest from the copies. AssignInvoice does the copying; the getters combine the stored values
 * with the date of issue of the reminder found through the parents. A new date of issue therefore
 * changes delay and interest without another assignment.
 */
#include "invoices/model/reminderrecord.h"

#include "invoices/model/basicdocumentdata.h"
#include "invoices/model/basicinvoice.h"
#include "invoices/model/fvclock_p.h"
#include "invoices/model/invoicepaymentslist.h"
#include "invoices/model/reminder.h"
#include "invoices/model/vindicationdocumentdata.h"

namespace Zoreradarod {

namespace {

// The reminder's date of issue, the day its records are counted up to.
TDateTime ReminderIssueDate(const TReminder& reminder)
{
    const TBasicDocumentData* data = reminder.GetDocumentData();
    return data ? data->DateOfIssue.GetValue() : TDateTime(EmptyDate);
}

} // namespace

TReminderRecord::TReminderRecord(TBasicDataObject* parent, uint16_t linkColumn, bool, bool referential)
    : TBasicDataObject(60, parent, linkColumn, referential),
      DocumentDate(this, FvToday(), 1225, {}, "REMINDERRECORD_DOCUMENT_DATE"),
      PaymentMaturity(this, FvToday(), 1227, {}, "REMINDERRECORD_PAYMENT_MATURITY")
{
}

TReminder* TReminderRecord::GetReminder() const
{
    const TBasicDataObject* list = GetParent();
    const TBasicDataObject* data = list ? list->GetParent() : nullptr;
    return data ? dynamic_cast<TReminder*>(data->GetParent()) : nullptr;
}

Currency TReminderRecord::GetPendingAmount() const
{
    return TotalAmount.GetValue() - PaidAmount.GetValue();
}

Currency TReminderRecord::GetDelayedAmount() const
{
    // With 100 due, 30 paid and 5 days of delay this is 70; with no delay it is 0. A record
    // outside a reminder has no delay, so it gives 0 whatever is pending.
    return GetDelayDays() > 0 ? GetPendingAmount() : Currency();
}

Currency TReminderRecord::GetInterest() const
{
    const TReminder* reminder = GetReminder();
    if (!reminder || reminder->GetDocumentType() == 14)
        return Currency();
    return reminder->InterestAfterDueDate(GetPendingAmount(), InterestRate.GetValue(), PaymentMaturity.GetValue(),
                                          ReminderIssueDate(*reminder));
}

int TReminderRecord::GetDelayDays() const
{
    const TReminder* reminder = GetReminder();
    return reminder ? WholeDaysLate(PaymentMaturity.GetValue(), ReminderIssueDate(*reminder)) : 0;
}

bool TReminderRecord::IsComplete() const
{
    return !DocumentSeqNo.IsBlank();
}

bool TReminderRecord::HasInvoice() const
{
    // Both parts are needed: an id with type 0 does not count as an invoice.
    return InvoiceId.GetValue() != 0 && InvoiceType.GetValue() != 0;
}

void TReminderRecord::AssignInvoice(const TBasicInvoice& invoice, const TReminder& reminder)
{
    bool recalculated = false;
    // This test comes before the first write, so a refused invoice cannot leave a half-filled
    // record. The flag then chooses the amounts for both the total and the paid sum, which
    // GetPendingAmount subtracts from each other.
    if (!reminder.TakesInvoiceCurrency(invoice, recalculated))
        return;
    const TBasicDocumentData& data = *invoice.GetDocumentData();
    InvoiceId.SetValue(invoice.GetId());
    InvoiceType.SetValue(data.DocumentType.GetValue());
    DocumentSeqNo.SetValue(data.SerialNo.AsString());
    DocumentDate.SetValue(data.DateOfIssue.GetValue());
    TotalAmount.SetValue(recalculated ? invoice.GetRecalcAmountDue() : invoice.GetAmountDue());
    PaymentMaturity.SetValue(InvoiceDueOrIssueDate(invoice));
    const TInvoicePaymentsList* payments = invoice.GetPayments();
    const Currency paid = payments ? payments->GetPaidTotal() : Currency();
    PaidAmount.SetValue(InvoiceAmountForVindication(invoice, paid, recalculated));
    const TVindicationDocumentData* settings = reminder.GetVindicationData();
    // GetInterest reads this stored rate and not the reminder's setting; without vindication data
    // the rate is 0.
    InterestRate.SetValue(settings ? settings->InterestRate.GetValue() : 0.0);
}

} // namespace Zoreradarod
