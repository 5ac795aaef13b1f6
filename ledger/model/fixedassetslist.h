#pragma once
#include "ledger/model/fixedasset.h"
#include "ledger/model/itemslistseam.h"

namespace Qmdataspace {

class TFixedAssetsList : public TItemsListBase<TFixedAsset, 40, 38> {
public:
    using TItemsListBase::TItemsListBase;
};

} // namespace Qmdataspace
