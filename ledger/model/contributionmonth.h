#pragma once
// One month of a taxpayer's contributions: social and health insurance paid, and for a month
// kept outside the program the advance payment due.
#include "datacore/basicdataobject.h"
#include "datacore/currencyproperty.h"
#include "datacore/unsignedintegerproperty.h"

namespace Qmdataspace {

class TContributionMonth : public TBasicDataObject {
public:
    explicit TContributionMonth(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool flat = false,
                                bool referential = false);

    TUnsignedIntegerProperty MonthNumber;
    TCurrencyProperty SocialInsurance;
    TCurrencyProperty HealthInsurance;
    // Entered in whole units for months kept outside the program; 0 elsewhere.
    TCurrencyProperty InstallmentDue;
    // Stored and copied; nothing reads it.
    TCurrencyProperty StoredAmount;
    TUnsignedIntegerProperty ContributionsId;
};

} // namespace Qmdataspace
