#pragma once
// One calendar year of a fixed asset's depreciation plan, with its twelve months.
#include "datacore/basicdataobject.h"
#include "datacore/unsignedintegerproperty.h"
#include "foundation/currency.h"

namespace Qmdataspace {

class TDepreciationMonthsList;
class TFixedAsset;

class TDepreciationYear : public TBasicDataObject {
public:
    static constexpr uint16_t TypeId = 41;

    explicit TDepreciationYear(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool flat = false,
                               bool referential = false);

    // The asset that owns the list of this year (the parent of the parent); null for a year
    // outside an asset's list.
    TFixedAsset* GetFixedAsset() const;
    // The write-offs made before the asset entered the register plus the planned sums of
    // every year of the asset up to and including this one.
    Currency GetCumulativeDepreciation() const;
    // Plans the months of this year from the asset's value, method, rate, multiplier,
    // frequency and first write-off date. With recalculate set, plans again from the month
    // given, and only for the asset's last year whose earlier years are fully booked and
    // whose months from that month on are not booked; otherwise nothing changes. Booked
    // months are never changed.
    void CalculateMonths(bool recalculate, unsigned fromMonth);

    // Null for a bare year.
    TDepreciationMonthsList* Months() const { return FMonths; }

    TUnsignedIntegerProperty Year{this, 0, 852};

private:
    TDepreciationMonthsList* FMonths;

public:
    TUnsignedIntegerProperty AssetId{this, 0, 853}; // link column of the years list
};

} // namespace Qmdataspace
