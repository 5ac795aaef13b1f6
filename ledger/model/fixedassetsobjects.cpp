#include "ledger/model/fixedassetsobjects.h"

#include "ledger/model/depreciationmonth.h"
#include "ledger/model/depreciationyear.h"
#include "ledger/model/fixedasset.h"
#include "ledger/model/fixedassetsrecord.h"

namespace Qmdataspace {

TBasicDataObject* CreateFixedAssetsObject(uint16_t typeId, bool flat)
{
    switch (typeId) {
    case TFixedAssetsRecord::TypeId: return new TFixedAssetsRecord(nullptr, 0, flat, false);
    case TFixedAsset::TypeId: return new TFixedAsset(nullptr, 0, flat, false);
    case TDepreciationYear::TypeId: return new TDepreciationYear(nullptr, 0, flat, false);
    case TDepreciationMonth::TypeId: return new TDepreciationMonth(nullptr, 0, flat, false);
    default: return nullptr;
    }
}

} // namespace Qmdataspace
