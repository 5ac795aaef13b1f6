/*
 * Answers a daily report's totals, per-rate sums, rates and product names by passing each call to
 * the line list held by the report data. A shallow report has no report data, so those getters
 * fall back to zero amounts, no rates or an empty name list. The recipient, due date and JPK type
 * are fixed answers.
 */
#include "invoices/model/dailyreport.h"

#include "invoices/model/customer.h"
#include "invoices/model/dailyrecordslist.h"
#include "invoices/model/dailyreportdata.h"

namespace Zoreradarod {

TDailyReport::TDailyReport(TBasicDataObject* parent, uint16_t linkColumn, bool shallow, bool referential)
    : TBasicInvoice(parent, linkColumn, shallow, referential)
{
    // Set before the shallow exit, so a shallow report carries its type too.
    FTypeId = 38;
    if (shallow)
        return;
    // Has to exist before GetRecordsList() is called below, which reaches the lines through it.
    FReportData = new TDailyReportData(this, 602, false, false);
    FixDocumentType(10, {10});
    FRecordsList = GetRecordsList();
}

TCustomer* TDailyReport::GetRecipient() const
{
    return nullptr;
}

unsigned TDailyReport::GetMissingDataFlags() const
{
    unsigned flags = TBasicInvoice::GetMissingDataFlags();
    if (const TDailyRecordsList* records = GetRecordsList(); records && !records->AreAllRecordsComplete())
        flags |= 0x80;
    // A missing issuer sets this flag too, since the helper counts a null party as blank.
    if (LacksNameAddressOrNip(GetIssuer()))
        flags |= 2;
    return flags;
}

// Expands to a declaration and a return, so it has to be the whole body of a getter. The fallback
// serves only a missing list; an empty one still gets the call.
#define QM_DAILY_FORWARD(call, fallback)                                                                        \
    const TDailyRecordsList* records = GetRecordsList();                                                        \
    return records ? records->call : fallback

Currency TDailyReport::GetNetTotal() const
{
    QM_DAILY_FORWARD(GetNetTotal(), Currency());
}

Currency TDailyReport::GetTaxTotal() const
{
    QM_DAILY_FORWARD(GetTaxTotal(), Currency());
}

Currency TDailyReport::GetGrossTotal() const
{
    QM_DAILY_FORWARD(GetGrossTotal(), Currency());
}

Currency TDailyReport::GetRecalcNetTotal() const
{
    QM_DAILY_FORWARD(GetRecalcNetTotal(), Currency());
}

Currency TDailyReport::GetRecalcTaxTotal() const
{
    QM_DAILY_FORWARD(GetRecalcTaxTotal(), Currency());
}

Currency TDailyReport::GetRecalcGrossTotal() const
{
    QM_DAILY_FORWARD(GetRecalcGrossTotal(), Currency());
}

unsigned TDailyReport::GetTaxRateCount() const
{
    QM_DAILY_FORWARD(GetTaxRateCount(), 0u);
}

double TDailyReport::GetTaxRate(unsigned index) const
{
    // Without a list any index gives 0.0, which is also a real rate, so callers should go by
    // GetTaxRateCount() first.
    QM_DAILY_FORWARD(GetTaxRate(index), 0.0);
}

Currency TDailyReport::GetNetAtRate(double rate) const
{
    QM_DAILY_FORWARD(GetNetAtRate(rate), Currency());
}

Currency TDailyReport::GetTaxAtRate(double rate) const
{
    QM_DAILY_FORWARD(GetTaxAtRate(rate), Currency());
}

Currency TDailyReport::GetGrossAtRate(double rate) const
{
    QM_DAILY_FORWARD(GetGrossAtRate(rate), Currency());
}

Currency TDailyReport::GetRecalcNetAtRate(double rate) const
{
    QM_DAILY_FORWARD(GetRecalcNetAtRate(rate), Currency());
}

Currency TDailyReport::GetRecalcTaxAtRate(double rate) const
{
    QM_DAILY_FORWARD(GetRecalcTaxAtRate(rate), Currency());
}

Currency TDailyReport::GetRecalcGrossAtRate(double rate) const
{
    QM_DAILY_FORWARD(GetRecalcGrossAtRate(rate), Currency());
}

#undef QM_DAILY_FORWARD

TDateTime TDailyReport::GetDueDate() const
{
    return TDateTime(EmptyDate);
}

unsigned TDailyReport::GetJpkInvoiceType() const
{
    return 0;
}

void TDailyReport::GetProductNames(QStringList& names, bool unique) const
{
    // The fallback clears the caller's list so that names from an earlier call do not remain.
    if (const TDailyRecordsList* records = GetRecordsList())
        records->GetProductNames(names, unique);
    else
        names.clear();
}

TObjectProperty* TDailyReport::GetReportDateProperty() const
{
    // Points into the report data object, so it must not outlive it.
    return FReportData ? &FReportData->ReportDate : nullptr;
}

TObjectProperty* TDailyReport::GetReportSettingProperty() const
{
    return FReportData ? &FReportData->ReportSetting : nullptr;
}

TDailyRecordsList* TDailyReport::GetRecordsList() const
{
    return FReportData ? FReportData->GetRecords() : nullptr;
}

TCustomer* TDailyReport::GetReportIssuer() const
{
    return GetIssuer();
}

} // namespace Zoreradarod
