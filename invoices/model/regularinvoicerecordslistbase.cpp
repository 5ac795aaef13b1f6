#include "invoices/model/regularinvoicerecordslistbase.h"

#include "invoices/model/basicdocument.h"
#include "invoices/model/documentamounts.h"
#include "invoices/model/product.h"
#include "invoices/model/reginvoicerecordbase.h"

#include "foundation/numbers.h"
#include "foundation/vatcalc.h"

namespace Zoreradarod {

TRegInvoiceRecordBase* TRegularInvoiceRecordsListBase::GetRecord(unsigned index) const
{
    return dynamic_cast<TRegInvoiceRecordBase*>(GetItem(index));
}

TRegInvoiceRecordBase* TRegularInvoiceRecordsListBase::GetActiveRecord(unsigned n) const
{
    return dynamic_cast<TRegInvoiceRecordBase*>(GetActiveItem(n));
}

TRegularInvoiceRecordsListBase::TSums TRegularInvoiceRecordsListBase::SumLines(bool recalculated,
                                                                                const double* rate) const
{
    TSums sums;
    const unsigned method = GetCalculationMethod();
    const TBasicDocument* recalculatedDocument = nullptr;
    if (recalculated && IsDocumentRecalculated())
        recalculatedDocument = dynamic_cast<const TBasicDocument*>(GetOwnerDocument());
    for (unsigned i = 0; i < GetCount(); ++i) {
        const TRegInvoiceRecordBase* line = GetRecord(i);
        if (!line || line->IsDeleted())
            continue;
        if (rate && (!line->GetProduct() || line->GetProduct()->TaxRate.GetValue() != *rate))
            continue;
        const TRegInvoiceAmounts amounts = recalculated ? line->GetRecalcAmountsUnder(method, recalculatedDocument)
                                                        : line->GetAmountsUnder(method);
        sums.Net += amounts.Net;
        sums.Tax += amounts.Tax;
        sums.Gross += amounts.Gross;
    }
    return sums;
}

TRegularInvoiceRecordsListBase::TSums TRegularInvoiceRecordsListBase::SumsAtRate(double rate) const
{
    TSums sums = SumLines(false, &rate);
    switch (GetCalculationMethod()) {
    case 1:
        // The VAT of the rate's net sum, not the sum of the lines' VAT.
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

TRegularInvoiceRecordsListBase::TSums TRegularInvoiceRecordsListBase::RecalcSumsAtRate(double rate) const
{
    if (!IsDocumentRecalculated())
        return SumsAtRate(rate);
    const unsigned method = GetCalculationMethod();
    if (method == 3)
        return SumLines(true, &rate);
    const auto* document = dynamic_cast<const TBasicDocument*>(GetOwnerDocument());
    const TSums plain = SumsAtRate(rate);
    TSums triple = plain;
    RecalcDocumentAmounts(document, triple.Net, triple.Tax, triple.Gross, rate);
    TSums sums;
    sums.Tax = triple.Tax;
    if (method == 1) {
        sums.Net = ExchangeDocumentAmount(document, plain.Net, 2);
        sums.Gross = triple.Gross;
    } else if (method == 2) {
        sums.Net = triple.Net;
        sums.Gross = ExchangeDocumentAmount(document, plain.Gross, 2);
    }
    return sums;
}

Currency TRegularInvoiceRecordsListBase::GetNetTotal() const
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

Currency TRegularInvoiceRecordsListBase::GetGrossTotal() const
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

Currency TRegularInvoiceRecordsListBase::GetTaxTotal() const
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

Currency TRegularInvoiceRecordsListBase::GetRecalcNetTotal() const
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

Currency TRegularInvoiceRecordsListBase::GetRecalcGrossTotal() const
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

Currency TRegularInvoiceRecordsListBase::GetRecalcTaxTotal() const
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

bool TRegularInvoiceRecordsListBase::AreAllRecordsComplete() const
{
    for (unsigned i = 0; i < GetCount(); ++i) {
        const TRegInvoiceRecordBase* line = GetRecord(i);
        if (line && !line->IsDeleted() && !line->IsComplete())
            return false;
    }
    return true;
}

TBasicDataObject* TRegularInvoiceRecordsListBase::GetOwnerDocument() const
{
    const TBasicDataObject* data = GetParent();
    return data ? data->GetParent() : nullptr;
}

void TRegularInvoiceRecordsListBase::CollectTaxRates(std::vector<double>& rates) const
{
    rates.clear();
    for (unsigned i = 0; i < GetCount(); ++i) {
        const TRegInvoiceRecordBase* line = GetRecord(i);
        if (line && !line->IsDeleted() && line->GetProduct())
            AddDistinctTaxRate(rates, line->GetProduct()->TaxRate.GetValue());
    }
    SortTaxRatesDescending(rates);
}

unsigned TRegularInvoiceRecordsListBase::GetTaxRateCount() const
{
    std::vector<double> rates;
    CollectTaxRates(rates);
    return static_cast<unsigned>(rates.size());
}

double TRegularInvoiceRecordsListBase::GetTaxRate(unsigned index) const
{
    std::vector<double> rates;
    CollectTaxRates(rates);
    return index < rates.size() ? rates[index] : 0.0;
}

Currency TRegularInvoiceRecordsListBase::GetLargestTotal() const
{
    std::vector<double> totals{GetNetTotal().ToDouble(), GetTaxTotal().ToDouble(), GetGrossTotal().ToDouble()};
    if (IsDocumentRecalculated()) {
        totals.push_back(GetRecalcNetTotal().ToDouble());
        totals.push_back(GetRecalcTaxTotal().ToDouble());
        totals.push_back(GetRecalcGrossTotal().ToDouble());
    }
    return Currency::FromReal(MaxOfValues(totals));
}

Currency TRegularInvoiceRecordsListBase::GetNetAtRate(double rate) const
{
    return SumsAtRate(rate).Net;
}

Currency TRegularInvoiceRecordsListBase::GetTaxAtRate(double rate) const
{
    return SumsAtRate(rate).Tax;
}

Currency TRegularInvoiceRecordsListBase::GetGrossAtRate(double rate) const
{
    return SumsAtRate(rate).Gross;
}

Currency TRegularInvoiceRecordsListBase::GetRecalcNetAtRate(double rate) const
{
    return RecalcSumsAtRate(rate).Net;
}

Currency TRegularInvoiceRecordsListBase::GetRecalcTaxAtRate(double rate) const
{
    return RecalcSumsAtRate(rate).Tax;
}

Currency TRegularInvoiceRecordsListBase::GetRecalcGrossAtRate(double rate) const
{
    return RecalcSumsAtRate(rate).Gross;
}

void TRegularInvoiceRecordsListBase::GetProductNames(QStringList& names, bool unique) const
{
    names.clear();
    for (unsigned i = 0; i < GetCount(); ++i) {
        const TRegInvoiceRecordBase* line = GetRecord(i);
        if (line && !line->IsDeleted() && line->GetProduct())
            AppendLineName(names, line->GetProduct()->Name.GetValue(), unique);
    }
}

void TRegularInvoiceRecordsListBase::SetPriceBasisOfAll(unsigned basis)
{
    for (unsigned i = 0; i < GetCount(); ++i)
        if (TRegInvoiceRecordBase* line = GetRecord(i); line && !line->IsDeleted())
            line->SetPriceBasis(basis);
}

bool TRegularInvoiceRecordsListBase::IsDocumentRecalculated() const
{
    const auto* document = dynamic_cast<const TBasicDocument*>(GetOwnerDocument());
    return document && document->HasHomeCurrencyRecalculation();
}

} // namespace Zoreradarod
