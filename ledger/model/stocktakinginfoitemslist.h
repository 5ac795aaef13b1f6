#pragma once
#include "datacore/itemslistbase.h"
#include "ledger/model/stocktakinginfoitem.h"

namespace Qmdataspace {

// The rows of a stock-taking table, tied by the rows' column 1102; never queried. Every
// operation ignores rows flagged deleted.
class TStockTakingInfoItemsList : public TItemsListBase<TStockTakingInfoItem, 58, 0> {
public:
    explicit TStockTakingInfoItemsList(TBasicDataObject* parent, uint16_t linkColumn = 1102,
                                       uint32_t parentTypeColumn = 0);

    virtual bool HasBeginStockTaking() const;
    virtual bool HasMidYearStockTaking() const;
    virtual bool HasEndStockTaking() const;
    virtual void SortByDate();
    // The summed value of the stock-takings during the year dated on the latest such day; 0
    // when there is none.
    virtual Currency GetLatestMidYearTotal() const;

private:
    bool HasKind(unsigned kind) const;
};

} // namespace Qmdataspace
