/*
 * Gathers the distinct rates found in one column of the list's items and answers questions about
 * that set. Nothing is cached: each query by index or count builds the sorted set afresh through
 * CollectTaxRates. An index therefore stays meaningful only while the items are unchanged.
 */
#include "datacore/ratecolumnlist.h"

#include "datacore/doubleproperty.h"

#include <algorithm>
#include <utility>

TRateColumnList::TRateColumnList(uint16_t typeId, TBasicDataObject* parent, uint16_t linkColumn, uint16_t rateColumn)
    : TBasicObjectList(typeId, parent, linkColumn, 0), FRateColumn(rateColumn)
{
}

void TRateColumnList::CollectTaxRates(std::vector<double>& rates) const
{
    rates.clear();
    for (unsigned i = 0; i < GetCount(); ++i) {
        const TBasicDataObject* item = GetItem(i);
        if (!item || item->IsDeleted())
            continue;
        // The cast gives null both for a missing property and for one of another type; such an
        // item adds no rate at all, rather than a rate of 0.
        auto* property = dynamic_cast<const TDoubleProperty*>(item->GetPropertyByColumn(FRateColumn));
        if (!property)
            continue;
        const double rate = property->GetValue();
        // Items with 23, 8, 23 and 5 leave 23, 8, 5 here, which the sort below turns into 5, 8,
        // 23.
        if (std::find(rates.begin(), rates.end(), rate) == rates.end())
            rates.push_back(rate);
    }
    // A handful of rates: the exchange sort the printouts were made with is plenty.
    for (size_t i = 0; i < rates.size(); ++i)
        for (size_t j = i + 1; j < rates.size(); ++j)
            if (rates[i] > rates[j])
                std::swap(rates[i], rates[j]);
}

double TRateColumnList::GetTaxRate(unsigned index) const
{
    std::vector<double> rates;
    CollectTaxRates(rates);
    return index < rates.size() ? rates[index] : 0.0;
}

int TRateColumnList::GetTaxRateCount() const
{
    std::vector<double> rates;
    CollectTaxRates(rates);
    return int(rates.size());
}

int TRateColumnList::GetPositiveTaxRateCount() const
{
    std::vector<double> rates;
    CollectTaxRates(rates);
    return int(std::count_if(rates.begin(), rates.end(), [](double rate) { return rate > 0; }));
}
