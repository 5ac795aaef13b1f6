#include "invoices/model/margininvoicerecordslist.h"

#include "invoices/model/documentamounts.h"
#include "invoices/model/margininvoice.h"
#include "invoices/model/margininvoicerecord.h"
#include "invoices/model/product.h"
#include "invoices/model/taxratesums.h"

#include "datacore/selectquery.h"

namespace Zoreradarod {

TMarginInvoiceRecordsList::TMarginInvoiceRecordsList(TBasicDataObject* parent, uint16_t linkColumn)
    : TStockManagingRecordsListBase(37, parent, linkColumn)
{
    GetQuery()->SetQueryId(41);
}

TMarginInvoiceRecord* TMarginInvoiceRecordsList::GetRecord(unsigned index) const
{
    return dynamic_cast<TMarginInvoiceRecord*>(GetItem(index));
}

TMarginInvoiceRecord* TMarginInvoiceRecordsList::GetActiveRecord(unsigned n) const
{
    return dynamic_cast<TMarginInvoiceRecord*>(GetActiveItem(n));
}

TMarginInvoice* TMarginInvoiceRecordsList::GetInvoice() const
{
    const TBasicDataObject* data = GetParent();
    return dynamic_cast<TMarginInvoice*>(data ? data->GetParent() : nullptr);
}

Currency TMarginInvoiceRecordsList::GetGrossAtZeroRate() const
{
    return GetGrossAtRate(0.0);
}

unsigned TMarginInvoiceRecordsList::GetTaxRateCount() const
{
    return TTaxRateSums<TMarginInvoiceRecordsList>::GetTaxRateCount(*this);
}

double TMarginInvoiceRecordsList::GetTaxRate(unsigned index) const
{
    return TTaxRateSums<TMarginInvoiceRecordsList>::GetTaxRate(*this, index);
}

Currency TMarginInvoiceRecordsList::GetGrossAtRate(double rate) const
{
    Currency sum;
    for (unsigned n = 0; n < GetActiveCount(); ++n) {
        const TMarginInvoiceRecord* line = GetActiveRecord(n);
        if (line && line->GetProduct() && line->GetProduct()->GetVatRate() == rate)
            sum += line->GetGrossAmount();
    }
    return sum;
}

void TMarginInvoiceRecordsList::CollectTaxRates(std::vector<double>& rates) const
{
    rates.clear();
    for (unsigned n = 0; n < GetActiveCount(); ++n)
        if (const TMarginInvoiceRecord* line = GetActiveRecord(n); line && line->GetProduct())
            AddDistinctTaxRate(rates, line->GetProduct()->GetVatRate());
    SortTaxRatesDescending(rates);
}

} // namespace Zoreradarod
