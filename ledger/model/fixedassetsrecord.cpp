#include "ledger/model/fixedassetsrecord.h"

#include "ledger/model/fixedassetslist.h"
#include "ledger/model/objectrequests.h"

namespace Qmdataspace {

TFixedAssetsRecord::TFixedAssetsRecord(TBasicDataObject* parent, uint16_t linkColumn, bool flat, bool referential)
    : TBasicDataObject(TypeId, parent, linkColumn, referential),
      FAssets(flat ? nullptr : new TFixedAssetsList(this, 840))
{
    // There is exactly one register per company data folder.
    SetId(1);
}

Currency TFixedAssetsRecord::GetMonthDepreciation(unsigned year, unsigned month) const
{
    Currency sum;
    if (FAssets)
        for (unsigned i = 0; TFixedAsset* asset = FAssets->GetTypedActiveItem(i); ++i)
            sum += asset->GetMonthDepreciation(year, month);
    return sum;
}

void TFixedAssetsRecord::MarkMonthDepreciationBooked(unsigned year, unsigned month)
{
    if (FAssets)
        for (unsigned i = 0; TFixedAsset* asset = FAssets->GetTypedActiveItem(i); ++i)
            asset->MarkMonthDepreciationBooked(year, month);
}

void CreateFixedAssetsRecordIfMissing(TObjectRequests& requests)
{
    TFixedAssetsRecord record;
    if (!requests.ObjectExists(TFixedAssetsRecord::TypeId, record.GetId()))
        requests.Insert(record);
}

} // namespace Qmdataspace
