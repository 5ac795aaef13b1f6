#include "invoices/model/reminder.h"

#include "invoices/model/reminderdata.h"
#include "invoices/model/reminderrecordslist.h"

namespace Zoreradarod {

TReminder::TReminder(TBasicDataObject* parent, uint16_t linkColumn, bool shallow, bool referential)
    : TVindicationDocument(parent, linkColumn, shallow, referential)
{
    FTypeId = 61;
    if (shallow)
        return;
    FReminderData = new TReminderData(this, 1272, false, false);
    FixDocumentType(14, {14, 15});
}

unsigned TReminder::GetMissingDataFlags() const
{
    const TReminderRecordsList* records = GetRecords();
    return TVindicationDocument::GetMissingDataFlags()
        | PartyAndRecordMissingDataFlags(*this, !records || records->AreAllRecordsComplete());
}

bool TReminder::HasInvoiceRecords() const
{
    const TReminderRecordsList* records = GetRecords();
    return records && records->HasInvoiceRecords();
}

TReminderRecordsList* TReminder::GetRecords() const
{
    return FReminderData ? FReminderData->GetRecords() : nullptr;
}

TAppointedDate* TReminder::GetAppointedDate() const
{
    return FReminderData ? FReminderData->GetAppointedDate() : nullptr;
}

} // namespace Zoreradarod
