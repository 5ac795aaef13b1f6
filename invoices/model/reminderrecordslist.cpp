/*
 * Sums and tests the records through two shared helpers, each given a small function that picks an
 * amount or a condition from one record. No total is stored here, so a result follows the records'
 * present values and, for delay and interest, the reminder's date of issue.
 */
#include "invoices/model/reminderrecordslist.h"

#include "invoices/model/reminder.h"
#include "invoices/model/activerecords_p.h"

namespace Zoreradarod {

TReminderRecordsList::TReminderRecordsList(TBasicDataObject* parent, uint16_t linkColumn, uint32_t parentTypeColumn)
    : TItemsListBase(parent, linkColumn, parentTypeColumn)
{
}

Currency TReminderRecordsList::GetPaidTotal() const
{
    return SumActiveRecords(*this,
                                       [](const TReminderRecord& record) { return record.PaidAmount.GetValue(); });
}

Currency TReminderRecordsList::GetPendingTotal() const
{
    return SumActiveRecords(*this, [](const TReminderRecord& record) { return record.GetPendingAmount(); });
}

Currency TReminderRecordsList::GetDelayedTotal() const
{
    return SumActiveRecords(*this, [](const TReminderRecord& record) { return record.GetDelayedAmount(); });
}

Currency TReminderRecordsList::GetInterestTotal() const
{
    return SumActiveRecords(*this, [](const TReminderRecord& record) { return record.GetInterest(); });
}

Currency TReminderRecordsList::GetTotal() const
{
    // Amounts not yet late stay out: 70 late and 50 not late give 70 plus interest, while the
    // pending total is 120.
    return GetDelayedTotal() + GetInterestTotal();
}

TReminder* TReminderRecordsList::GetReminder() const
{
    const TBasicDataObject* data = GetParent();
    return data ? dynamic_cast<TReminder*>(data->GetParent()) : nullptr;
}

bool TReminderRecordsList::AreAllRecordsComplete() const
{
    // Looks for a counterexample, so one incomplete record is enough for false.
    return !AnyActiveRecord(*this, [](const TReminderRecord& record) { return !record.IsComplete(); });
}

bool TReminderRecordsList::HasInvoiceRecords() const
{
    return AnyActiveRecord(*this, [](const TReminderRecord& record) { return record.HasInvoice(); });
}

} // namespace Zoreradarod
