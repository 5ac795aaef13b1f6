/*
 * Ties the report's lines to the report that owns them. The report is looked up anew on each call,
 * and its invoice data supplies the calculation method.
 */
#include "invoices/model/dailyrecordslist.h"

#include "invoices/model/basicinvoicedata.h"
#include "invoices/model/dailyreport.h"

#include "datacore/selectquery.h"

namespace Zoreradarod {

TDailyRecordsList::TDailyRecordsList(TBasicDataObject* parent, uint16_t linkColumn)
    : TRegularInvoiceRecordsListBase(40, parent, linkColumn)
{
    GetQuery()->SetQueryId(42);
}

unsigned TDailyRecordsList::GetCalculationMethod() const
{
    const TDailyReport* report = GetInvoice();
    // A report without invoice data falls back to 3 as well.
    const TBasicInvoiceData* data = report ? report->GetInvoiceData() : nullptr;
    return data ? data->CalculationMethod.GetValue() : 3u;
}

TDailyReport* TDailyRecordsList::GetInvoice() const
{
    return dynamic_cast<TDailyReport*>(GetOwnerDocument());
}

} // namespace Zoreradarod
