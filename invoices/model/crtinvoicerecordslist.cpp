#include "invoices/model/crtinvoicerecordslist.h"

#include "invoices/model/basicinvoicedata.h"
#include "invoices/model/crtinvoice.h"
#include "invoices/model/crtinvoicerecord.h"
#include "invoices/model/crtsubrecord.h"
#include "invoices/model/documentamounts.h"

#include "datacore/selectquery.h"
#include "foundation/vatcalc.h"

namespace Zoreradarod {

TCrtInvoiceRecordsList::TCrtInvoiceRecordsList(TBasicDataObject* parent, uint16_t linkColumn)
    : TStockManagingRecordsListBase(56, parent, linkColumn)
{
    GetQuery()->SetQueryId(45);
}

TCrtInvoice* TCrtInvoiceRecordsList::GetInvoice() const
{
    const TBasicDataObject* data = GetParent();
    return data ? dynamic_cast<TCrtInvoice*>(data->GetParent()) : nullptr;
}

TCrtInvoiceRecord* TCrtInvoiceRecordsList::GetActiveRecord(unsigned n) const
{
    return dynamic_cast<TCrtInvoiceRecord*>(GetActiveItem(n));
}

TCrtInvoiceRecord* TCrtInvoiceRecordsList::GetRecord(unsigned index) const
{
    return dynamic_cast<TCrtInvoiceRecord*>(GetItem(index));
}

bool TCrtInvoiceRecordsList::AreAllRecordsComplete() const
{
    for (unsigned i = 0; i < GetCount(); ++i) {
        const TCrtInvoiceRecord* line = GetRecord(i);
        if (line && !line->IsDeleted() && !line->IsComplete())
            return false;
    }
    return true;
}

unsigned TCrtInvoiceRecordsList::GetCalculationMethod() const
{
    const TCrtInvoice* invoice = GetInvoice();
    const TBasicInvoiceData* data = invoice ? invoice->GetInvoiceData() : nullptr;
    return data ? data->CalculationMethod.GetValue() : 3u;
}

TCrtInvoiceRecordsList::TSums TCrtInvoiceRecordsList::SumLines(bool recalculated, const double* rate) const
{
    TSums sums;
    for (unsigned i = 0; i < GetCount(); ++i) {
        const TCrtInvoiceRecord* line = GetRecord(i);
        if (!line || line->IsDeleted() || (rate && line->GetAfterTaxRate() != *rate))
            continue;
        if (recalculated) {
            sums.Net += line->GetRecalcNetDifference();
            sums.Tax += line->GetRecalcTaxDifference();
            sums.Gross += line->GetRecalcGrossDifference();
        } else {
            sums.Net += line->GetNetDifference();
            sums.Tax += line->GetTaxDifference();
            sums.Gross += line->GetGrossDifference();
        }
    }
    return sums;
}

TCrtInvoiceRecordsList::TSums TCrtInvoiceRecordsList::SumsAtRate(double rate) const
{
    TSums sums = SumLines(false, &rate);
    switch (GetCalculationMethod()) {
    case 1:
        sums.Tax = VatFromNet(sums.Net, rate);
        sums.Gross = sums.Net + sums.Tax;
        break;
    case 2:
        sums.Tax = VatFromGross(sums.Gross, rate);
        sums.Net = sums.Gross - sums.Tax;
        break;
    case 3:
        break;
    default:
        sums.Tax = Currency();
        break;
    }
    return sums;
}

TCrtInvoiceRecordsList::TSums TCrtInvoiceRecordsList::RecalcSumsAtRate(double rate) const
{
    if (GetCalculationMethod() == 3)
        return SumLines(true, &rate);
    // The per-rate triple is recalculated with the invoice's rate whether or not the invoice
    // is recalculated between currencies.
    TSums sums = SumsAtRate(rate);
    RecalcDocumentAmounts(GetInvoice(), sums.Net, sums.Tax, sums.Gross, rate);
    return sums;
}

Currency TCrtInvoiceRecordsList::GetNetTotal() const
{
    if (GetCalculationMethod() != 2)
        return SumLines(false, nullptr).Net;
    std::vector<double> rates;
    CollectTaxRates(rates);
    Currency total;
    for (double rate : rates)
        total += SumsAtRate(rate).Net;
    return total;
}

Currency TCrtInvoiceRecordsList::GetTaxTotal() const
{
    if (GetCalculationMethod() == 3)
        return SumLines(false, nullptr).Tax;
    std::vector<double> rates;
    CollectTaxRates(rates);
    Currency total;
    for (double rate : rates)
        total += SumsAtRate(rate).Tax;
    return total;
}

Currency TCrtInvoiceRecordsList::GetGrossTotal() const
{
    if (GetCalculationMethod() != 1)
        return SumLines(false, nullptr).Gross;
    std::vector<double> rates;
    CollectTaxRates(rates);
    Currency total;
    for (double rate : rates)
        total += SumsAtRate(rate).Gross;
    return total;
}

Currency TCrtInvoiceRecordsList::GetRecalcNetTotal() const
{
    if (GetCalculationMethod() == 3)
        return SumLines(true, nullptr).Net;
    std::vector<double> rates;
    CollectTaxRates(rates);
    Currency total;
    for (double rate : rates)
        total += RecalcSumsAtRate(rate).Net;
    return total;
}

Currency TCrtInvoiceRecordsList::GetRecalcTaxTotal() const
{
    if (GetCalculationMethod() == 3)
        return SumLines(true, nullptr).Tax;
    std::vector<double> rates;
    CollectTaxRates(rates);
    Currency total;
    for (double rate : rates)
        total += RecalcSumsAtRate(rate).Tax;
    return total;
}

Currency TCrtInvoiceRecordsList::GetRecalcGrossTotal() const
{
    if (GetCalculationMethod() == 3)
        return SumLines(true, nullptr).Gross;
    std::vector<double> rates;
    CollectTaxRates(rates);
    Currency total;
    for (double rate : rates)
        total += RecalcSumsAtRate(rate).Gross;
    return total;
}

void TCrtInvoiceRecordsList::CollectTaxRates(std::vector<double>& rates) const
{
    rates.clear();
    for (unsigned i = 0; i < GetCount(); ++i) {
        const TCrtInvoiceRecord* line = GetRecord(i);
        if (line && !line->IsDeleted() && line->GetAfter() && line->GetAfter()->GetProduct())
            AddDistinctTaxRate(rates, line->GetAfterTaxRate());
    }
    SortTaxRatesDescending(rates);
}

unsigned TCrtInvoiceRecordsList::GetTaxRateCount() const
{
    std::vector<double> rates;
    CollectTaxRates(rates);
    return static_cast<unsigned>(rates.size());
}

double TCrtInvoiceRecordsList::GetTaxRate(unsigned index) const
{
    std::vector<double> rates;
    CollectTaxRates(rates);
    return index < rates.size() ? rates[index] : 0.0;
}

void TCrtInvoiceRecordsList::SetPriceBasisOfAll(unsigned basis)
{
    for (unsigned i = 0; i < GetCount(); ++i)
        if (TCrtInvoiceRecord* line = GetRecord(i); line && !line->IsDeleted())
            line->SetPriceBasis(basis);
}

void TCrtInvoiceRecordsList::RecalculateAll()
{
    for (unsigned i = 0; i < GetCount(); ++i)
        if (TCrtInvoiceRecord* line = GetRecord(i); line && !line->IsDeleted() && line->GetAfter())
            line->GetAfter()->Recalculate();
}

bool TCrtInvoiceRecordsList::IsAnyTaxRateChanged() const
{
    for (unsigned i = 0; i < GetCount(); ++i)
        if (const TCrtInvoiceRecord* line = GetRecord(i); line && !line->IsDeleted() && line->IsTaxRateChanged())
            return true;
    return false;
}

Currency TCrtInvoiceRecordsList::GetNetAtRate(double rate) const
{
    return SumsAtRate(rate).Net;
}

Currency TCrtInvoiceRecordsList::GetTaxAtRate(double rate) const
{
    return SumsAtRate(rate).Tax;
}

Currency TCrtInvoiceRecordsList::GetGrossAtRate(double rate) const
{
    return SumsAtRate(rate).Gross;
}

Currency TCrtInvoiceRecordsList::GetRecalcNetAtRate(double rate) const
{
    return RecalcSumsAtRate(rate).Net;
}

Currency TCrtInvoiceRecordsList::GetRecalcTaxAtRate(double rate) const
{
    return RecalcSumsAtRate(rate).Tax;
}

Currency TCrtInvoiceRecordsList::GetRecalcGrossAtRate(double rate) const
{
    return RecalcSumsAtRate(rate).Gross;
}

void TCrtInvoiceRecordsList::GetProductNames(QStringList& names, bool unique) const
{
    names.clear();
    for (unsigned i = 0; i < GetCount(); ++i)
        if (const TCrtInvoiceRecord* line = GetRecord(i); line && !line->IsDeleted())
            AppendLineName(names, line->Name.GetValue(), unique);
}

} // namespace Zoreradarod
