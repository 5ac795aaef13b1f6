#pragma once
// A taxpayer's taxation settings (scale or flat rate, tax-free amount, a loss of earlier
// years to settle) and the twelve months of paid contributions.
#include "datacore/basicdataobject.h"
#include "datacore/booleanproperty.h"
#include "datacore/currencyproperty.h"
#include "datacore/unsignedintegerproperty.h"

namespace Qmdataspace {

class TContributionMonthsList;

// Taxation methods of column 782.
enum TTaxationMethod : unsigned { tmScale = 1, tmFlat = 2 };

class TContributions : public TBasicDataObject {
public:
    explicit TContributions(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool flat = false,
                            bool referential = false);

    // None when constructed bare.
    TContributionMonthsList* GetMonths() const { return FMonths; }

    TUnsignedIntegerProperty TaxationMethod;
    TBooleanProperty ApplyTaxFreeAmount;
    TBooleanProperty SettleLoss;
    TCurrencyProperty LossAmount;

private:
    TContributionMonthsList* FMonths = nullptr;
};

} // namespace Qmdataspace
