#include "ledger/model/contributions.h"

#include "ledger/model/contributionmonthslist.h"

namespace Qmdataspace {

TContributions::TContributions(TBasicDataObject* parent, uint16_t linkColumn, bool flat, bool referential)
    : TBasicDataObject(38, parent, linkColumn, referential),
      TaxationMethod(this, tmScale, 782),
      ApplyTaxFreeAmount(this, true, 783),
      SettleLoss(this, false, 784),
      LossAmount(this, Currency(), 785)
{
    if (!flat)
        FMonths = new TContributionMonthsList(this, 767);
}

} // namespace Qmdataspace
