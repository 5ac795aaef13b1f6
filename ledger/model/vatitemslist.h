#pragma once
#include "datacore/itemslistbase.h"
#include "ledger/model/vatitem.h"

namespace Qmdataspace {

// The rate lines of one VAT record, tied by the items' column 262.
class TVatItemsList : public TItemsListBase<TVatItem, 19, 21> {
public:
    explicit TVatItemsList(TBasicDataObject* parent, uint16_t linkColumn = 262, uint32_t parentTypeColumn = 0);

    // Exact sums over the items that are not deleted.
    virtual Currency GetNetSum() const;
    virtual Currency GetVatSum() const;
    virtual Currency GetGrossSum() const;
    virtual TBookItem* GetBookItem() const;
};

} // namespace Qmdataspace
