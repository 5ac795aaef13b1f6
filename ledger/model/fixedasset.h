#pragma once
// A fixed asset of the register: how it was acquired and put into use, its value, how it is
// written off, and its depreciation plan by year and month.
#include "datacore/basicdataobject.h"
#include "datacore/booleanproperty.h"
#include "datacore/currencyproperty.h"
#include "datacore/dateproperty.h"
#include "datacore/doubleproperty.h"
#include "datacore/unsignedintegerproperty.h"
#include "datacore/varcharproperty.h"

namespace Qmdataspace {

class TDepreciationYearsList;

// Depreciation methods (column 829).
enum TDepreciationMethod : uint32_t { dmLinear = 1, dmDegressive = 2, dmOneOff = 3 };
// Write-off frequencies (column 832).
enum TDepreciationFrequency : uint32_t { dfMonthly = 1, dfQuarterly = 2, dfYearly = 3 };

class TFixedAsset : public TBasicDataObject {
public:
    static constexpr uint16_t TypeId = 40;

    explicit TFixedAsset(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool flat = false,
                         bool referential = false);

    // The last day of the month after the month of entry into the register.
    TDateTime GetDepreciationStartDate() const;
    // What is left to write off: 0 for a liquidated asset.
    Currency GetPendingDepreciation() const;
    // The write-offs made before the register plus everything booked since.
    Currency GetTotalBookedDepreciation() const;
    // The updated initial value when there is one, else the initial value; plus improvements.
    Currency GetDepreciationBase() const;
    // The planned write-off of the month; 0 when the asset has none there or the month ends
    // after the asset was liquidated.
    Currency GetMonthDepreciation(unsigned year, unsigned month) const;
    // Flags the month's non-zero write-offs booked (not those ending after a liquidation).
    void MarkMonthDepreciationBooked(unsigned year, unsigned month);

    // Null for a bare asset.
    TDepreciationYearsList* Years() const { return FYears; }

    TDateProperty AcquisitionDate;
    TDateProperty UseDate;
    TVarcharProperty AcquisitionDocument{this, QString(), 824};
    TVarcharProperty Name{this, QString(), 825};
    TVarcharProperty Symbol{this, QString(), 826}; // classification symbol (KŚT)
    TCurrencyProperty InitialValue{this, Currency(), 827};
    TDoubleProperty Rate{this, 0.0, 828}; // annual rate as a fraction: 20 % is 0.2
    TUnsignedIntegerProperty Method{this, dmLinear, 829};
    TDoubleProperty Multiplier{this, 1.0, 830};
    TDateProperty StartDate{this, TDateTime(), 831}; // first write-off
    TUnsignedIntegerProperty Frequency{this, dfMonthly, 832};
    TCurrencyProperty UpdatedValue{this, Currency(), 833}; // 0: none
    TCurrencyProperty ImprovementValue{this, Currency(), 834};
    TCurrencyProperty PriorDepreciation{this, Currency(), 835}; // before the register
    TDateProperty RegisterDate;
    TBooleanProperty Liquidated{this, false, 837};
    TDateProperty LiquidationDate{this, TDateTime(), 838};
    TVarcharProperty LiquidationReason{this, QString(), 839};

private:
    // Made after column 839, before the link column.
    TDepreciationYearsList* FYears;

public:
    TUnsignedIntegerProperty RecordId{this, 0, 840}; // link column of the assets list

private:
    // Calls fn for every month (year, month) that a liquidation does not cut off.
    template <class Fn>
    void ForEachLiveMonth(unsigned year, unsigned month, Fn fn) const;
};

} // namespace Qmdataspace
