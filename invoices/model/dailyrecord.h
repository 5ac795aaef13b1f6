#pragma once
// A line of a daily sales report, computed as a VAT-invoice line under the report's discount
// rule and calculation method.
#include "invoices/model/reginvoicerecordbase.h"

#include "datacore/unsignedintegerproperty.h"

namespace Zoreradarod {

class TDailyReport;

class TDailyRecord : public TRegInvoiceRecordBase {
public:
    explicit TDailyRecord(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool shallow = false,
                          bool referential = false);

    // By the report's discount type: the product's own, the buyer's, none or the report's.
    double GetDiscount() const override;
    // The report's method; 3 (line by line) outside a report.
    unsigned GetCalculationMethod() const override;
    // The owning report, through the list; null outside one.
    virtual TDailyReport* GetInvoice() const;

    TUnsignedIntegerProperty ReportDataId{this, 0, 582}; // the list's link column
    TUnsignedIntegerProperty ProductId{this, 0, 583};
    TUnsignedIntegerProperty QuantityId{this, 0, 584};
};

} // namespace Zoreradarod
