#pragma once
#include "ledger/model/fixedasset.h"
#include "datacore/itemslistbase.h"

namespace Qmdataspace {

class TFixedAssetsList : public TItemsListBase<TFixedAsset, 40, 38> {
public:
    explicit TFixedAssetsList(TBasicDataObject* parent, uint16_t linkColumn = 840, uint32_t parentTypeColumn = 0)
        : TItemsListBase(parent, linkColumn, parentTypeColumn)
    {
    }
};

} // namespace Qmdataspace
