#pragma once
// The lines of a daily sales report, kept by its TDailyReportData.
#include "invoices/model/regularinvoicerecordslistbase.h"

namespace Zoreradarod {

class TDailyReport;

class TDailyRecordsList : public TRegularInvoiceRecordsListBase {
public:
    explicit TDailyRecordsList(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 582);

    // The report's method (column 1860); 3 outside a report.
    unsigned GetCalculationMethod() const override;
    // The owner's owner; null when that is no daily report.
    virtual TDailyReport* GetInvoice() const;
};

} // namespace Zoreradarod
