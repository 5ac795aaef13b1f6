/*
 * Creates the appointed date and the record list with this object as their parent; shallow data
 * skips both and leaves the pointers null.
 */
#include "invoices/model/reminderdata.h"

#include "invoices/model/appointeddate.h"
#include "invoices/model/reminderrecordslist.h"

namespace Zoreradarod {

TReminderData::TReminderData(TBasicDataObject* parent, uint16_t linkColumn, bool shallow, bool referential)
    : TBasicDataObject(62, parent, linkColumn, referential)
{
    if (shallow)
        return;
    FAppointedDate = new TAppointedDate(this, 1252, false, false);
    FRecords = new TReminderRecordsList(this, 1230, 0);
}

} // namespace Zoreradarod
