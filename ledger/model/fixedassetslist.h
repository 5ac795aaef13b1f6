#pragma once
#include "ledger/model/fixedasset.h"
#include "ledger/model/ledgerobjectlist.h"

namespace Qmdataspace {

class TFixedAssetsList : public TLedgerItemsList<TFixedAsset, 40, 38> {
public:
    using TLedgerItemsList::TLedgerItemsList;
};

} // namespace Qmdataspace
