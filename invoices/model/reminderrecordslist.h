#pragma once
// The overdue invoices of a reminder with their sums, kept by its TReminderData. Every sum
// runs over the records not marked deleted.
#include "invoices/model/reminderrecord.h"

#include "datacore/itemslistbase.h"
#include "foundation/currency.h"

namespace Zoreradarod {

class TReminder;

class TReminderRecordsList : public TItemsListBase<TReminderRecord, 60, 66> {
public:
    explicit TReminderRecordsList(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 1230,
                                  uint32_t parentTypeColumn = 0);

    virtual Currency GetPaidTotal() const;
    // Pending amounts count with their sign: an overpaid invoice lowers the sum.
    virtual Currency GetPendingTotal() const;
    virtual Currency GetDelayedTotal() const;
    virtual Currency GetInterestTotal() const;
    // What the customer is asked for: the delayed amounts and their interest.
    virtual Currency GetTotal() const;
    // The owner of the owning data object; null when that is no reminder.
    virtual TReminder* GetReminder() const;
    // True for a list without records.
    virtual bool AreAllRecordsComplete() const;
    virtual bool HasInvoiceRecords() const;
};

} // namespace Zoreradarod
