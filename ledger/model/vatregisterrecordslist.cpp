#include "ledger/model/vatregisterrecordslist.h"

#include "ledger/model/vatregisterrecord.h"

#include <algorithm>
#include <utility>

namespace Qmdataspace {

TVatRegisterRecordsList::TVatRegisterRecordsList(TBasicDataObject* parent, uint16_t linkColumn)
    : TBasicObjectList(TVatRegisterRecord::TypeId, parent, linkColumn, 0)
{
}

TVatRegisterRecord* TVatRegisterRecordsList::GetRecord(unsigned index) const
{
    return dynamic_cast<TVatRegisterRecord*>(GetItem(index));
}

TVatRegisterRecord* TVatRegisterRecordsList::GetActiveRecord(unsigned n) const
{
    return dynamic_cast<TVatRegisterRecord*>(GetActiveItem(n));
}

void TVatRegisterRecordsList::CollectTaxRates(std::vector<double>& rates) const
{
    rates.clear();
    for (unsigned i = 0; i < GetCount(); ++i) {
        const TVatRegisterRecord* record = GetRecord(i);
        if (!record || record->IsDeleted())
            continue;
        const double rate = record->Rate.GetValue();
        if (std::find(rates.begin(), rates.end(), rate) == rates.end())
            rates.push_back(rate);
    }
    // A handful of rates: the exchange sort the printouts were made with is plenty.
    for (size_t i = 0; i < rates.size(); ++i)
        for (size_t j = i + 1; j < rates.size(); ++j)
            if (rates[i] > rates[j])
                std::swap(rates[i], rates[j]);
}

double TVatRegisterRecordsList::GetTaxRate(unsigned index) const
{
    std::vector<double> rates;
    CollectTaxRates(rates);
    return index < rates.size() ? rates[index] : 0.0;
}

int TVatRegisterRecordsList::GetTaxRateCount() const
{
    std::vector<double> rates;
    CollectTaxRates(rates);
    return int(rates.size());
}

int TVatRegisterRecordsList::GetPositiveTaxRateCount() const
{
    std::vector<double> rates;
    CollectTaxRates(rates);
    return int(std::count_if(rates.begin(), rates.end(), [](double rate) { return rate > 0; }));
}

} // namespace Qmdataspace
