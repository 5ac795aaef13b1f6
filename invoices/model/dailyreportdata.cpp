/*
 * Sets up the report's own data: the date starts as FvToday() gives it, and only full data gets a
 * line list.
 */
#include "invoices/model/dailyreportdata.h"

#include "invoices/model/dailyrecordslist.h"
#include "invoices/model/fvclock_p.h"

namespace Zoreradarod {

TDailyReportData::TDailyReportData(TBasicDataObject* parent, uint16_t linkColumn, bool shallow, bool referential)
    : TBasicDataObject(39, parent, linkColumn, referential), ReportDate(this, FvToday(), 622)
{
    if (!shallow)
        FRecords = new TDailyRecordsList(this, 582);
}

} // namespace Zoreradarod
