/*
 * Builds a chain of reminder, data object and record list, and answers questions about the records
 * by walking down it. A shallow reminder stops before the data object, so the accessors return
 * null and their callers test for that.
 */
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
    // The handler corrects the value in place: with 14 current, an incoming 3 becomes 14 and 15
    // passes.
    if (TUnsignedIntegerProperty* type = PresetDocumentType(14))
        type->OnSet = [this](uint32_t* value) { CheckDocumentType(value); };
}

unsigned TReminder::GetMissingDataFlags() const
{
    const TReminderRecordsList* records = GetRecords();
    // A missing list counts as complete, so a reminder without data gets no flag for its records.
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

void TReminder::CheckDocumentType(uint32_t* value)
{
    if (*value != 14 && *value != 15)
        *value = GetDocumentType();
}

TAppointedDate* TReminder::GetAppointedDate() const
{
    return FReminderData ? FReminderData->GetAppointedDate() : nullptr;
}

} // namespace Zoreradarod
