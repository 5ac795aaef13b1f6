#include "ledger/model/book.h"

#include "ledger/model/bookitem.h"
#include "ledger/model/bookmonthslist.h"
#include "ledger/model/clock_p.h"
#include "ledger/model/company.h"
#include "ledger/model/contributionmonthslist.h"
#include "ledger/model/contributions.h"
#include "ledger/model/jpkpkpirfiller.h"
#include "ledger/model/partnerslist.h"

namespace Qmdataspace {

namespace {

void ResetContributionMonths(TContributions* contributions)
{
    if (contributions && contributions->GetMonths())
        contributions->GetMonths()->CreateMonths();
}

} // namespace

TBook::TBook(TBasicDataObject* parent, uint16_t linkColumn, bool flat, bool referential)
    : TBasicDataObject(21, parent, linkColumn, referential),
      Year(this, ClockYear(), 302),
      FirstMonth(this, 1, 303),
      VatTaxable(this, true, 304),
      CompanyId(this, 0, 305),
      InitialSales(this, Currency(), 306),
      InitialOtherRevenues(this, Currency(), 307),
      InitialGoodsPurchases(this, Currency(), 308),
      InitialSideCosts(this, Currency(), 309),
      InitialWages(this, Currency(), 310),
      InitialOtherExpenses(this, Currency(), 311),
      InitialResearchCosts(this, Currency(), 312, "QM400MOR17"),
      FirstPosition(this, 1, 313),
      HasExternalPredecessor(this, false, 314),
      ShortText(this, QString(), 315),
      LongText(this, QString(), 316)
{
    if (!flat) {
        // The months list comes before the company. The object XML readers give the first
        // records to plain sub-objects, so a book's own full XML does not read back; nothing
        // reads it (a list's load carries no sub-records).
        FMonths = new TBookMonthsList(this, 282);
        FCompany = new TCompany(this, 305);
    }
}

Currency TBook::GetCarriedOver(unsigned kind) const
{
    switch (kind) {
    case akSales: return InitialSales.GetValue();
    case akOtherRevenues: return InitialOtherRevenues.GetValue();
    case akTotalRevenues: return InitialSales.GetValue() + InitialOtherRevenues.GetValue();
    case akGoodsPurchases: return InitialGoodsPurchases.GetValue();
    case akSideCosts: return InitialSideCosts.GetValue();
    case akWages: return InitialWages.GetValue();
    case akOtherExpenses: return InitialOtherExpenses.GetValue();
    case akTotalExpenses: return InitialWages.GetValue() + InitialOtherExpenses.GetValue();
    case akResearchCosts: return InitialResearchCosts.GetValue();
    default: return Currency();
    }
}

void TBook::AssignAsNewBook(const TBook& model)
{
    AssignAsNew(model, false);
    if (FMonths)
        FMonths->CreateMonths();
    if (!FCompany)
        return;
    ResetContributionMonths(FCompany->GetContributions());
    if (TPartnersList* partners = FCompany->GetPartners())
        for (unsigned i = 0; i < partners->GetCount(); ++i)
            if (TPartner* partner = partners->GetTypedItem(i))
                ResetContributionMonths(partner->GetContributions());
}

void TBook::FillJpkPkpir(const TJpkPkpirParams& params) const
{
    if (TJpkPkpirFiller* filler = JpkPkpirFiller())
        filler->FillJpkPkpir(*this, params);
}

} // namespace Qmdataspace
