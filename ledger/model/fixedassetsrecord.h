#pragma once
// The fixed-assets register of a company data folder: one stored record (id 1) owning the
// list of assets.
#include "datacore/basicdataobject.h"
#include "foundation/currency.h"

namespace Qmdataspace {

class TFixedAssetsList;
class TObjectRequests;

class TFixedAssetsRecord : public TBasicDataObject {
public:
    static constexpr uint16_t TypeId = 39;

    explicit TFixedAssetsRecord(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool flat = false,
                                bool referential = false);

    // The month's write-offs of all assets: what the book's depreciation command books.
    Currency GetMonthDepreciation(unsigned year, unsigned month) const;
    // After that booking, flags the month booked in every asset.
    void MarkMonthDepreciationBooked(unsigned year, unsigned month);

    // Null for a bare record.
    TFixedAssetsList* Assets() const { return FAssets; }

private:
    TFixedAssetsList* FAssets;
};

// Stores the register's record unless the store already has it, so that the assets list
// always has its stored owner; the register window and the booking of a month's write-offs
// call it before they load the record.
void CreateFixedAssetsRecordIfMissing(TObjectRequests& requests);

} // namespace Qmdataspace
