#pragma once
// A reminder (document type 14) or a demand for payment (15): the overdue invoices of one
// customer with what is pending on each, and by when to pay. Only a demand charges interest.
#include "invoices/model/vindicationdocument.h"

namespace Zoreradarod {

class TAppointedDate;
class TReminderData;
class TReminderRecordsList;

class TReminder : public TVindicationDocument {
public:
    explicit TReminder(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                       bool referential = false);

    // The document's flags, with 0x10 and 8 for an incomplete recipient and issuer (a missing
    // one counts as incomplete) and 0x80 for a record without an invoice number.
    unsigned GetMissingDataFlags() const override;
    bool HasInvoiceRecords() const override;
    // Null without reminder data.
    virtual TReminderRecordsList* GetRecords() const;
    // On-set handler of the document type: a reminder (14) and a demand (15) are kept, any
    // other type gives way to the current one.
    virtual void CheckDocumentType(uint32_t* value);
    virtual TAppointedDate* GetAppointedDate() const;

    TReminderData* GetReminderData() const { return FReminderData; }

    TUnsignedIntegerProperty ReminderDataId{this, 0, 1272};

private:
    TReminderData* FReminderData = nullptr;
};

} // namespace Zoreradarod
