#include "invoices/model/margininvoice.h"

#include "invoices/model/basicinvoicedata.h"
#include "invoices/model/margininvoicedata.h"
#include "invoices/model/margininvoicerecordslist.h"

namespace Zoreradarod {

TMarginInvoice::TMarginInvoice(TBasicDataObject* parent, uint16_t linkColumn, bool shallow, bool referential)
    : TSaleDocument(parent, linkColumn, shallow, referential)
{
    FTypeId = 35;
    if (shallow)
        return;
    FMarginData = new TMarginInvoiceData(this, 542, false, false);
    FixDocumentType(9, {9});
    FRecordsList = GetRecordsList();
}

unsigned TMarginInvoice::GetMissingDataFlags() const
{
    unsigned flags = TSaleDocument::GetMissingDataFlags();
    if (const TMarginInvoiceRecordsList* records = GetRecordsList(); records && !records->AreAllRecordsComplete())
        flags |= 0x80;
    return flags;
}

Currency TMarginInvoice::GetNetTotal() const
{
    return GetGrossTotal();
}

Currency TMarginInvoice::GetGrossTotal() const
{
    const TMarginInvoiceRecordsList* records = GetRecordsList();
    return records ? records->GetGrossTotal() : Currency();
}

// The recalculated totals are the lines' own, not the base's 0: a document in a foreign
// currency recalculated into złoty is booked from them, and would otherwise be booked at 0.
Currency TMarginInvoice::GetRecalcNetTotal() const
{
    return GetRecalcGrossTotal();
}

Currency TMarginInvoice::GetRecalcGrossTotal() const
{
    const TMarginInvoiceRecordsList* records = GetRecordsList();
    return records ? records->GetRecalcGrossTotal() : Currency();
}

unsigned TMarginInvoice::GetTaxRateCount() const
{
    const TMarginInvoiceRecordsList* records = GetRecordsList();
    return records ? records->GetTaxRateCount() : 0u;
}

double TMarginInvoice::GetTaxRate(unsigned index) const
{
    const TMarginInvoiceRecordsList* records = GetRecordsList();
    return records ? records->GetTaxRate(index) : 0.0;
}

unsigned TMarginInvoice::GetJpkInvoiceType() const
{
    const TBasicInvoiceData* data = GetInvoiceData();
    return data && data->Scope.GetValue() == 2 ? 3u : 1u;
}

void TMarginInvoice::GetProductNames(QStringList& names, bool unique) const
{
    if (const TMarginInvoiceRecordsList* records = GetRecordsList())
        records->GetProductNames(names, unique);
    else
        names.clear();
}

Currency TMarginInvoice::GetNetAtRate(double rate) const
{
    return GetGrossAtRate(rate);
}

Currency TMarginInvoice::GetGrossAtRate(double rate) const
{
    const TMarginInvoiceRecordsList* records = GetRecordsList();
    return records ? records->GetGrossAtRate(rate) : Currency();
}

TMarginInvoiceRecordsList* TMarginInvoice::GetRecordsList() const
{
    return FMarginData ? FMarginData->GetRecords() : nullptr;
}

} // namespace Zoreradarod
