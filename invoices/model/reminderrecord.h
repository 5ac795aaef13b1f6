#pragma once
// One overdue invoice on a reminder or demand for payment: what was due, what was paid, how
// late it is and the interest for the delay, computed afresh from the reminder's date.
#include "datacore/basicdataobject.h"
#include "datacore/currencyproperty.h"
#include "datacore/dateproperty.h"
#include "datacore/doubleproperty.h"
#include "datacore/unsignedintegerproperty.h"
#include "datacore/varcharproperty.h"

namespace Zoreradarod {

class TBasicInvoice;
class TReminder;

class TReminderRecord : public TBasicDataObject {
public:
    explicit TReminderRecord(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                             bool referential = false);

    // Three owner levels up (record, list, data, reminder); null when that is no reminder.
    virtual TReminder* GetReminder() const;
    // The amount due less the amount paid; negative when more was paid.
    virtual Currency GetPendingAmount() const;
    // The pending amount when the invoice is late, else 0.
    virtual Currency GetDelayedAmount() const;
    // Interest on the pending amount from the day after the due date to the reminder's date of
    // issue; 0 on a reminder (type 14), only a demand for payment (15) charges it.
    virtual Currency GetInterest() const;
    // Whole days from the due date to the reminder's date of issue; 0 when not late or when
    // the record is not on a reminder.
    virtual int GetDelayDays() const;
    // The invoice number is filled in.
    virtual bool IsComplete() const;
    // The record names an invoice (its id and type).
    virtual bool HasInvoice() const;
    // Fills the record from an invoice in the reminder's currency or recalculated into it;
    // an invoice in any other currency leaves the record as it was.
    virtual void AssignInvoice(const TBasicInvoice& invoice, const TReminder& reminder);

    TUnsignedIntegerProperty InvoiceId{this, 0, 1222};
    TUnsignedIntegerProperty InvoiceType{this, 0, 1223};
    TVarcharProperty DocumentSeqNo{this, QString(), 1224, {}, "REMINDERRECORD_DOCUMENT_SEQ_NO"};
    TDateProperty DocumentDate;
    TCurrencyProperty TotalAmount{this, Currency(), 1226, {}, "REMINDERRECORD_TOTAL_AMOUNT"};
    TDateProperty PaymentMaturity;
    TCurrencyProperty PaidAmount{this, Currency(), 1228, {}, "REMINDERRECORD_PAID_AMOUNT"};
    TDoubleProperty InterestRate{this, 0.0, 1229, {}, "REMINDERRECORD_INTEREST_RATE"};
    TUnsignedIntegerProperty ReminderId{this, 0, 1230, {}, "REMINDERRECORD_REMINDER"}; // the list's link column
};

} // namespace Zoreradarod
