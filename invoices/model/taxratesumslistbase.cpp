#include "invoices/model/taxratesumslistbase.h"

namespace Zoreradarod {

namespace {

// The totals a calculation method adds up line by line; the others are the sums over the
// rates.
bool NetFromLines(unsigned method)
{
    return method != 2;
}

bool TaxFromLines(unsigned method)
{
    return method == 3;
}

bool GrossFromLines(unsigned method)
{
    return method != 1;
}

} // namespace

TFvAmounts TTaxRateSumsListBase::SumsAtRate(double rate) const
{
    return RateAmountsByMethod(GetCalculationMethod(), SumLines(false, &rate), rate);
}

TFvAmounts TTaxRateSumsListBase::SumsOverRates(bool recalculated) const
{
    std::vector<double> rates;
    CollectTaxRates(rates);
    TFvAmounts total;
    for (double rate : rates) {
        const TFvAmounts sums = recalculated ? RecalcSumsAtRate(rate) : SumsAtRate(rate);
        total.Net += sums.Net;
        total.Tax += sums.Tax;
        total.Gross += sums.Gross;
    }
    return total;
}

Currency TTaxRateSumsListBase::GetNetTotal() const
{
    if (NetFromLines(GetCalculationMethod()))
        return SumLines(false, nullptr).Net;
    return SumsOverRates(false).Net;
}

Currency TTaxRateSumsListBase::GetTaxTotal() const
{
    if (TaxFromLines(GetCalculationMethod()))
        return SumLines(false, nullptr).Tax;
    return SumsOverRates(false).Tax;
}

Currency TTaxRateSumsListBase::GetGrossTotal() const
{
    if (GrossFromLines(GetCalculationMethod()))
        return SumLines(false, nullptr).Gross;
    return SumsOverRates(false).Gross;
}

Currency TTaxRateSumsListBase::GetRecalcNetTotal() const
{
    if (GetCalculationMethod() == 3)
        return SumLines(true, nullptr).Net;
    return SumsOverRates(true).Net;
}

Currency TTaxRateSumsListBase::GetRecalcTaxTotal() const
{
    if (GetCalculationMethod() == 3)
        return SumLines(true, nullptr).Tax;
    return SumsOverRates(true).Tax;
}

Currency TTaxRateSumsListBase::GetRecalcGrossTotal() const
{
    if (GetCalculationMethod() == 3)
        return SumLines(true, nullptr).Gross;
    return SumsOverRates(true).Gross;
}

void TTaxRateSumsListBase::CollectTaxRates(std::vector<double>& rates) const
{
    rates.clear();
    double rate = 0;
    for (unsigned i = 0; i < GetCount(); ++i)
        if (GetLineTaxRate(i, rate))
            AddDistinctTaxRate(rates, rate);
    SortTaxRatesDescending(rates);
}

unsigned TTaxRateSumsListBase::GetTaxRateCount() const
{
    std::vector<double> rates;
    CollectTaxRates(rates);
    return static_cast<unsigned>(rates.size());
}

double TTaxRateSumsListBase::GetTaxRate(unsigned index) const
{
    std::vector<double> rates;
    CollectTaxRates(rates);
    return index < rates.size() ? rates[index] : 0.0;
}

Currency TTaxRateSumsListBase::GetNetAtRate(double rate) const
{
    return SumsAtRate(rate).Net;
}

Currency TTaxRateSumsListBase::GetTaxAtRate(double rate) const
{
    return SumsAtRate(rate).Tax;
}

Currency TTaxRateSumsListBase::GetGrossAtRate(double rate) const
{
    return SumsAtRate(rate).Gross;
}

Currency TTaxRateSumsListBase::GetRecalcNetAtRate(double rate) const
{
    return RecalcSumsAtRate(rate).Net;
}

Currency TTaxRateSumsListBase::GetRecalcTaxAtRate(double rate) const
{
    return RecalcSumsAtRate(rate).Tax;
}

Currency TTaxRateSumsListBase::GetRecalcGrossAtRate(double rate) const
{
    return RecalcSumsAtRate(rate).Gross;
}

} // namespace Zoreradarod
