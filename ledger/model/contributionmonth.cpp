#include "ledger/model/contributionmonth.h"

namespace Qmdataspace {

TContributionMonth::TContributionMonth(TBasicDataObject* parent, uint16_t linkColumn, bool, bool referential)
    : TBasicDataObject(37, parent, linkColumn, referential),
      MonthNumber(this, 0, 762),
      SocialInsurance(this, Currency(), 763),
      HealthInsurance(this, Currency(), 764),
      InstallmentDue(this, Currency(), 765),
      StoredAmount(this, Currency(), 766),
      ContributionsId(this, 0, 767)
{
}

} // namespace Qmdataspace
