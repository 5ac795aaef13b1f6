/*
 * Works out a month's figures, from the sums by kind through costs and income to the tax base, the
 * tax due and the installment, for the taxpayer or for one partner. Sums are read live from the
 * entries, or from the book's carried-over amounts in the opening month. The tax base instead
 * reads incomes and stock corrections cached in the months, so UpdatePartnerTaxationValues or
 * UpdateTaxationValuesFrom must first run on each month up to the one asked about. Figures to date
 * walk the book's live months, and FClosedOnly leaves out months that are not closed, except where
 * months kept outside the program still count.
 */
#include "ledger/model/bookmonth.h"

#include "foundation/datetime.h"
#include "ledger/model/book.h"
#include "ledger/model/bookitemslist.h"
#include "ledger/model/bookmonthslist.h"
#include "ledger/model/company.h"
#include "ledger/model/contributionmonthslist.h"
#include "ledger/model/contributions.h"
#include "ledger/model/partnerslist.h"
#include "ledger/model/stocktakinginfoitemslist.h"
#include "ledger/model/stocktakingtable.h"
#include "ledger/model/taxscale.h"

namespace Qmdataspace {

namespace {

// The book's months that are not deleted, in list order; empty without a book.
std::vector<TBookMonth*> LiveMonths(const TBook* book)
{
    std::vector<TBookMonth*> months;
    const TBookMonthsList* list = book ? book->GetMonths() : nullptr;
    if (!list)
        return months;
    for (unsigned i = 0; i < list->GetCount(); ++i)
        if (TBookMonth* month = list->GetTypedItem(i); month && !month->IsDeleted())
            months.push_back(month);
    return months;
}

const TContributionMonth* ContributionMonthOf(const TContributions* contributions, int number)
{
    // A negative number is turned away before the cast, which would make a huge unsigned month of
    // it.
    if (!contributions || !contributions->GetMonths() || number < 0)
        return nullptr;
    return contributions->GetMonths()->FindByMonth(unsigned(number));
}

Currency InsuranceOf(const TContributionMonth* month, bool social)
{
    // A month without a contribution record counts as zero, so callers can add up months without
    // testing each one.
    if (!month)
        return Currency();
    return social ? month->SocialInsurance.GetValue() : month->HealthInsurance.GetValue();
}

Currency NotNegative(Currency amount)
{
    return amount < Currency() ? Currency() : amount;
}

// Tax bases and taxes due are whole units, never negative.
Currency WholeNotNegative(Currency amount)
{
    // The negative amount is cleared before rounding, so a base of -250.40 becomes 0.
    return RoundMoney(NotNegative(amount), 0);
}

} // namespace

TBookMonth::TBookMonth(TBasicDataObject* parent, uint16_t linkColumn, bool flat, bool referential)
    : TBasicDataObject(20, parent, linkColumn, referential),
      BookId(this, 0, 282),
      MonthNumber(this, 1, 283),
      Status(this, msEmpty, 284),
      StoredNumber(this, 0, 285)
{
    // A flat month gets no entries list, which is why the methods here test FItems before using
    // it.
    if (!flat)
        FItems = new TBookItemsList(this, 232);
}

TCompany* TBookMonth::GetCompany() const
{
    const TBook* book = GetBook();
    return book ? book->GetCompany() : nullptr;
}

bool TBookMonth::IsPartnership() const
{
    const TCompany* company = GetCompany();
    return company && company->IsPartnership.GetValue();
}

TContributions* TBookMonth::GetCompanyContributions() const
{
    const TCompany* company = GetCompany();
    return company ? company->GetContributions() : nullptr;
}

Currency TBookMonth::GetKindSum(unsigned kind) const
{
    return GetKindSums()[kind];
}

Currency TBookMonth::GetPartnerKindSum(unsigned kind, const TPartner& partner) const
{
    return GetPartnerKindSums(partner)[kind];
}

TKindSums TBookMonth::GetKindSums() const
{
    // Hands the list's sums over as a function, so the status rules live only in the overload
    // below and the list is walked only if they let the entries count.
    return GetKindSums([this] { return FItems ? FItems->GetKindSums() : TKindSums(); });
}

// The supplier is called only for a month whose entries count, so a costly one, such as a query,
// is not run for a month left out.
TKindSums TBookMonth::GetKindSums(const std::function<TKindSums()>& entrySums) const
{
    TKindSums sums;
    if (Status.GetValue() == msNotApplicable) {
        if (!IsOpeningMonth())
            return sums;
        // The book cannot be null here, as IsOpeningMonth is true only with one. The totals are
        // copied from the book like the other kinds, so SetTotals is not called.
        const TBook* book = GetBook();
        for (unsigned kind = akSales; kind <= akResearchCosts; ++kind)
            sums.ByKind[kind] = book->GetCarriedOver(kind);
        return sums;
    }
    // Must follow the not-applicable case: the opening month is not closed either, and testing
    // this first would drop its carried-over amounts whenever only closed months count.
    if (IsExcluded())
        return sums;
    return entrySums();
}

// Takes the cases in the same order as GetKindSums, so a partner's opening amounts also survive
// the closed-only rule.
TKindSums TBookMonth::GetPartnerKindSums(const TPartner& partner) const
{
    TKindSums sums;
    if (Status.GetValue() == msNotApplicable) {
        if (!IsOpeningMonth())
            return sums;
        // Each kind is shared on its own, as the entries' parts are; the totals add the parts.
        const TBook* book = GetBook();
        for (unsigned kind = akSales; kind <= akResearchCosts; ++kind)
            if (TKindSums::IsAccountKind(kind))
                sums.ByKind[kind] = partner.GetShareOf(book->GetCarriedOver(kind));
        sums.SetTotals();
        return sums;
    }
    if (IsExcluded() || !FItems)
        return sums;
    return FItems->GetPartnerKindSums(partner);
}

Currency TBookMonth::GetSales() const { return GetKindSum(akSales); }
Currency TBookMonth::GetOtherRevenues() const { return GetKindSum(akOtherRevenues); }
Currency TBookMonth::GetTotalRevenues() const { return GetKindSum(akTotalRevenues); }
Currency TBookMonth::GetGoodsPurchases() const { return GetKindSum(akGoodsPurchases); }
Currency TBookMonth::GetSideCosts() const { return GetKindSum(akSideCosts); }
Currency TBookMonth::GetWages() const { return GetKindSum(akWages); }
Currency TBookMonth::GetOtherExpenses() const { return GetKindSum(akOtherExpenses); }
Currency TBookMonth::GetTotalExpenses() const { return GetKindSum(akTotalExpenses); }
Currency TBookMonth::GetResearchCosts() const { return GetKindSum(akResearchCosts); }

namespace {

// Total expenses cover wages and other expenses only, so goods purchases and side costs are added
// here: 500 + 300 + 20 gives 820. Research costs are not part of the sum.
Currency CostsOf(const TKindSums& sums)
{
    return sums[akTotalExpenses] + sums[akGoodsPurchases] + sums[akSideCosts];
}

// With total revenues of 1000 and the costs of 820 from above, the income is 180; a loss comes out
// negative and is not cleared here.
Currency IncomeOf(const TKindSums& sums)
{
    return sums[akTotalRevenues] - CostsOf(sums);
}

} // namespace

Currency TBookMonth::GetCosts() const
{
    return CostsOf(GetKindSums());
}

Currency TBookMonth::GetIncome() const
{
    return IncomeOf(GetKindSums());
}

// Builds a stock table from the whole book on each call. Code that goes through several months
// should build one table and use the overload that takes it. The guard is repeated here so that no
// table is built for a month that has no correction.
Currency TBookMonth::GetStockTakingCorrection() const
{
    const TBook* book = GetBook();
    if (Status.GetValue() == msNotApplicable || IsExcluded() || !book)
        return Currency();
    TStockTakingTable table;
    table.BuildFromBook(*book);
    return GetStockTakingCorrection(table);
}

// Gives the opening stock less the stock last counted, so a fall in stock is positive and lowers
// the income when the tax base subtracts it. With an opening stock of 5000, March counts of 3000
// and 1200 and a June count of 3500, February gives 0, April 5000 - 4200 = 800 and June 1500.
Currency TBookMonth::GetStockTakingCorrection(const TStockTakingTable& table) const
{
    const TBook* book = GetBook();
    if (Status.GetValue() == msNotApplicable || IsExcluded() || !book)
        return Currency();
    const TStockTakingInfoItemsList* items = table.GetItems();
    if (!items || !items->HasBeginStockTaking())
        return Currency();
    // The stock counted during the year in the latest month, up to this one, that holds such
    // a count replaces the opening stock.
    const int year = book->Year.GetValue();
    const int number = MonthNumber.GetValue();
    int latest = 0;
    Currency counted;
    for (unsigned i = 0; i < items->GetCount(); ++i) {
        const TStockTakingInfoItem* item = items->GetTypedItem(i);
        if (!item || item->IsDeleted() || item->Kind.GetValue() != stMidYear)
            continue;
        int y = 0, m = 0, d = 0;
        DecodeDate(item->Date.GetValue(), y, m, d);
        // Passes over counts of another year, counts after this month and counts older than the
        // latest month found so far, so the items may come in any order.
        if (y != year || m > number || m < latest)
            continue;
        // A later month starts the sum afresh, while several counts within one month add up.
        if (m > latest) {
            latest = m;
            counted = Currency();
        }
        counted += item->Value.GetValue();
    }
    // Zero means that no count was found; without this test the whole opening stock would come out
    // as the correction.
    if (latest == 0)
        return Currency();
    return table.OpeningStock.GetValue() - counted;
}

// Adds a figure over the live months up to this one, each month applying its own status rules.
// Later months are skipped and do not end the walk, so list order does not matter here. Without a
// book the sum is zero, even for this month's own figure.
Currency TBookMonth::SumToDate(Currency (TBookMonth::*figure)() const) const
{
    Currency sum;
    for (const TBookMonth* month : LiveMonths(GetBook()))
        if (month->MonthNumber.GetValue() <= MonthNumber.GetValue())
            sum += (month->*figure)();
    return sum;
}

Currency TBookMonth::GetSalesToDate() const { return SumToDate(&TBookMonth::GetSales); }
Currency TBookMonth::GetOtherRevenuesToDate() const { return SumToDate(&TBookMonth::GetOtherRevenues); }
Currency TBookMonth::GetTotalRevenuesToDate() const { return GetSalesToDate() + GetOtherRevenuesToDate(); }
Currency TBookMonth::GetGoodsPurchasesToDate() const { return SumToDate(&TBookMonth::GetGoodsPurchases); }
Currency TBookMonth::GetSideCostsToDate() const { return SumToDate(&TBookMonth::GetSideCosts); }
Currency TBookMonth::GetWagesToDate() const { return SumToDate(&TBookMonth::GetWages); }
Currency TBookMonth::GetOtherExpensesToDate() const { return SumToDate(&TBookMonth::GetOtherExpenses); }
Currency TBookMonth::GetTotalExpensesToDate() const { return GetWagesToDate() + GetOtherExpensesToDate(); }
Currency TBookMonth::GetResearchCostsToDate() const { return SumToDate(&TBookMonth::GetResearchCosts); }

Currency TBookMonth::GetCostsToDate() const
{
    return GetTotalExpensesToDate() + GetGoodsPurchasesToDate() + GetSideCostsToDate();
}

Currency TBookMonth::GetIncomeToDate() const
{
    return GetTotalRevenuesToDate() - GetCostsToDate();
}

// The taxpayer's insurance for one month; in a partnership it is zero, as the partners' own
// contributions are used instead. With a first month of 4, month 3 is the opening month and
// returns months 1 to 3 together, while months 1 and 2, if not applicable, return zero, so a sum
// to date counts each month once.
Currency TBookMonth::GetInsurance(bool social) const
{
    if (IsPartnership())
        return Currency();
    const TContributions* contributions = GetCompanyContributions();
    if (Status.GetValue() != msNotApplicable) {
        if (IsExcluded())
            return Currency();
        return InsuranceOf(ContributionMonthOf(contributions, MonthNumber.GetValue()), social);
    }
    if (!IsOpeningMonth())
        return Currency();
    // The opening month carries the insurance of every month kept outside the program.
    Currency sum;
    for (const TBookMonth* month : LiveMonths(GetBook()))
        if (month->MonthNumber.GetValue() <= MonthNumber.GetValue())
            sum += InsuranceOf(ContributionMonthOf(contributions, month->MonthNumber.GetValue()), social);
    return sum;
}

Currency TBookMonth::GetSocialInsurance() const { return GetInsurance(true); }
Currency TBookMonth::GetHealthInsurance() const { return GetInsurance(false); }
Currency TBookMonth::GetSocialInsuranceToDate() const { return SumToDate(&TBookMonth::GetSocialInsurance); }
Currency TBookMonth::GetHealthInsuranceToDate() const { return SumToDate(&TBookMonth::GetHealthInsurance); }

// The base runs from the start of the year: incomes of 4000 and 3000, social insurance of 500 in
// each month, a loss of 1000 and a correction of 800 give 4200. Clearing and rounding come last,
// so one month's loss still offsets another month's income.
Currency TBookMonth::GetTaxBase() const
{
    if (IsPartnership())
        return Currency();
    Currency sum;
    for (const TBookMonth* month : LiveMonths(GetBook())) {
        // Ending the walk here relies on the months being listed by rising number; a month listed
        // after a later one would be missed.
        if (month->MonthNumber.GetValue() > MonthNumber.GetValue())
            break;
        sum += month->FCachedIncome - month->GetSocialInsurance();
    }
    const TContributions* contributions = GetCompanyContributions();
    if (contributions && contributions->SettleLoss.GetValue())
        sum -= contributions->LossAmount.GetValue();
    // Taken once and from this month alone: the correction already compares the opening stock with
    // the latest count, so adding up the months' corrections would count it repeatedly.
    sum -= FCachedCorrection;
    return WholeNotNegative(sum);
}

// A null partner stands for the taxpayer. The settings and the base must come from the same side,
// the partner's or the company's. A method other than the scale is taxed as flat, and without a
// book or settings the tax is zero.
Currency TBookMonth::CalcTax(const TPartner* partner) const
{
    const TBook* book = GetBook();
    const TContributions* settings = partner ? partner->GetContributions() : GetCompanyContributions();
    if (!book || !settings)
        return Currency();
    const Currency base = partner ? GetPartnerTaxBase(partner) : GetTaxBase();
    if (settings->TaxationMethod.GetValue() == tmScale)
        return CalcScaleTax(base, unsigned(book->Year.GetValue()), settings->ApplyTaxFreeAmount.GetValue());
    return CalcFlatTax(base);
}

// Takes the health insurance of all months to date off the tax to date: a tax of 1200 in month 3
// with 300 a month leaves 300. Rounding waits until everything is subtracted.
Currency TBookMonth::CalcTaxDue(const TPartner* partner) const
{
    Currency due = CalcTax(partner);
    for (const TBookMonth* month : LiveMonths(GetBook())) {
        if (month->MonthNumber.GetValue() > MonthNumber.GetValue())
            break;
        due -= partner ? month->GetPartnerHealthInsurance(*partner) : month->GetHealthInsurance();
    }
    return WholeNotNegative(due);
}

Currency TBookMonth::GetTax() const { return CalcTax(nullptr); }
Currency TBookMonth::GetTaxDue() const { return CalcTaxDue(nullptr); }

// Takes the installments of the earlier months as a sum and returns what is still to pay: a due of
// 300 after 200 gives 100, and a due of 150 after 200 gives 0, not a refund.
Currency TBookMonth::InstallmentAfter(Currency earlier, const TPartner* partner) const
{
    const TBook* book = GetBook();
    if (!book)
        return Currency();
    if (Status.GetValue() == msNotApplicable) {
        // A month that is not applicable pays something only if it lies before the first month of
        // a book continued from outside.
        if (!book->HasExternalPredecessor.GetValue() || MonthNumber.GetValue() >= book->FirstMonth.GetValue())
            return Currency();
        // A month kept outside the program paid what was entered for it.
        const TContributions* settings = partner ? partner->GetContributions() : GetCompanyContributions();
        if (const TContributionMonth* entered = ContributionMonthOf(settings, MonthNumber.GetValue()))
            return entered->InstallmentDue.GetValue();
    }
    // The taxpayer's installment exists only outside a partnership and a partner's only within
    // one; the mismatched pairs give zero.
    if (IsExcluded() || IsPartnership() != (partner != nullptr))
        return Currency();
    const Currency due = partner ? GetPartnerTaxDue(*partner) : GetTaxDue();
    return NotNegative(due - earlier);
}

Currency TBookMonth::InstallmentOf(const TPartner* partner) const
{
    // Each earlier month's payment is itself its due less the payments before it: summing
    // them in list order gives every one of them in a single walk.
    Currency earlier;
    // Dues to date of 100, 250 and 200 give installments of 100, 150 and 0. The 250 already paid
    // carries on, so a fourth month with a due of 400 pays 150. The months must be listed in order
    // for this to hold.
    for (const TBookMonth* month : LiveMonths(GetBook())) {
        if (month == this)
            break;
        earlier += month->InstallmentAfter(earlier, partner);
    }
    return InstallmentAfter(earlier, partner);
}

Currency TBookMonth::GetInstallment() const
{
    return InstallmentOf(nullptr);
}

// The parent of a month is the list and the list's parent is the book, hence the two steps. A
// month that stands outside a list has no book, and the figures that need one are then zero.
TBook* TBookMonth::GetBook() const
{
    const TBasicDataObject* list = GetParent();
    return list && list->IsObjectList() ? dynamic_cast<TBook*>(list->GetParent()) : nullptr;
}

// Only the month right before the first one is the opening month: with a first month of 4 it is
// month 3, and with a first month of 1 there is none.
bool TBookMonth::IsOpeningMonth() const
{
    const TBook* book = GetBook();
    if (!book || !book->HasExternalPredecessor.GetValue())
        return false;
    const int32_t first = book->FirstMonth.GetValue();
    return MonthNumber.GetValue() < first && MonthNumber.GetValue() == first - 1;
}

// Covers all the months before the first one, where IsOpeningMonth picks only the last of them.
bool TBookMonth::IsBeforeFirstOfExternalBook() const
{
    const TBook* book = GetBook();
    return book && book->HasExternalPredecessor.GetValue() && MonthNumber.GetValue() < book->FirstMonth.GetValue();
}

// Looks within this book only, so month 1 has no previous month rather than last year's December.
TBookMonth* TBookMonth::GetPreviousMonth() const
{
    const TBook* book = GetBook();
    if (MonthNumber.GetValue() < 2 || !book || !book->GetMonths())
        return nullptr;
    return book->GetMonths()->FindByMonth(MonthNumber.GetValue() - 1);
}

// Null for month 12, for the same reason.
TBookMonth* TBookMonth::GetNextMonth() const
{
    const TBook* book = GetBook();
    if (MonthNumber.GetValue() > 11 || !book || !book->GetMonths())
        return nullptr;
    return book->GetMonths()->FindByMonth(MonthNumber.GetValue() + 1);
}

// Books of the years up to 2015 give 1; later ones, and a month without a book, give 2.
int TBookMonth::GetTaxScaleVersion() const
{
    const TBook* book = GetBook();
    return book && book->Year.GetValue() < 2016 ? 1 : 2;
}

Currency TBookMonth::GetPartnerSales(const TPartner& partner) const { return GetPartnerKindSum(akSales, partner); }
Currency TBookMonth::GetPartnerOtherRevenues(const TPartner& partner) const
{
    return GetPartnerKindSum(akOtherRevenues, partner);
}
Currency TBookMonth::GetPartnerTotalRevenues(const TPartner& partner) const
{
    return GetPartnerKindSum(akTotalRevenues, partner);
}
Currency TBookMonth::GetPartnerGoodsPurchases(const TPartner& partner) const
{
    return GetPartnerKindSum(akGoodsPurchases, partner);
}
Currency TBookMonth::GetPartnerSideCosts(const TPartner& partner) const
{
    return GetPartnerKindSum(akSideCosts, partner);
}
Currency TBookMonth::GetPartnerWages(const TPartner& partner) const { return GetPartnerKindSum(akWages, partner); }
Currency TBookMonth::GetPartnerOtherExpenses(const TPartner& partner) const
{
    return GetPartnerKindSum(akOtherExpenses, partner);
}
Currency TBookMonth::GetPartnerTotalExpenses(const TPartner& partner) const
{
    return GetPartnerKindSum(akTotalExpenses, partner);
}

Currency TBookMonth::GetPartnerCosts(const TPartner& partner) const
{
    return CostsOf(GetPartnerKindSums(partner));
}

Currency TBookMonth::GetPartnerIncome(const TPartner& partner) const
{
    return IncomeOf(GetPartnerKindSums(partner));
}

// With a first month of 4, months 1 to 3 each return their own value, while GetInsurance puts all
// three into month 3. When only closed months count, IsExcluded alone would not do here, since it
// would also drop those outside months.
Currency TBookMonth::GetPartnerInsurance(const TPartner& partner, bool social) const
{
    // Unlike the taxpayer's, each month before the first month carries its own month's value.
    if (FClosedOnly && Status.GetValue() != msClosed
        && !(Status.GetValue() == msNotApplicable && IsBeforeFirstOfExternalBook()))
        return Currency();
    return InsuranceOf(ContributionMonthOf(partner.GetContributions(), MonthNumber.GetValue()), social);
}

Currency TBookMonth::GetPartnerSocialInsurance(const TPartner& partner) const
{
    return GetPartnerInsurance(partner, true);
}

Currency TBookMonth::GetPartnerHealthInsurance(const TPartner& partner) const
{
    return GetPartnerInsurance(partner, false);
}

Currency TBookMonth::GetPartnerInsuranceToDate(const TPartner& partner, bool social) const
{
    Currency sum;
    for (const TBookMonth* month : LiveMonths(GetBook())) {
        // As in GetTaxBase, this needs the months listed by rising number.
        if (month->MonthNumber.GetValue() > MonthNumber.GetValue())
            break;
        sum += month->GetPartnerInsurance(partner, social);
    }
    return sum;
}

Currency TBookMonth::GetPartnerSocialInsuranceToDate(const TPartner& partner) const
{
    return GetPartnerInsuranceToDate(partner, true);
}

Currency TBookMonth::GetPartnerHealthInsuranceToDate(const TPartner& partner) const
{
    return GetPartnerInsuranceToDate(partner, false);
}

Currency TBookMonth::GetPartnerStockTakingCorrection(const TPartner& partner) const
{
    if (Status.GetValue() == msNotApplicable || IsExcluded())
        return Currency();
    return partner.GetShareOf(GetStockTakingCorrection());
}

// Shares out the correction of a ready table, so refreshing many partners does not rebuild it for
// each of them.
Currency TBookMonth::GetPartnerStockTakingCorrection(const TPartner& partner, const TStockTakingTable& table) const
{
    if (Status.GetValue() == msNotApplicable || IsExcluded())
        return Currency();
    return partner.GetShareOf(GetStockTakingCorrection(table));
}

// Works like GetTaxBase, but on the partner's cached values, and only in a partnership. The
// partner is found by address in this month's values, so a month not yet refreshed, or a partner
// missing from its values, gives zero.
Currency TBookMonth::GetPartnerTaxBase(const TPartner* partner) const
{
    if (!partner || !IsPartnership())
        return Currency();
    size_t position = 0;
    while (position < FPartnerValues.size() && FPartnerValues[position].Partner != partner)
        ++position;
    if (position == FPartnerValues.size())
        return Currency();
    Currency sum;
    for (const TBookMonth* month : LiveMonths(GetBook())) {
        if (month->MonthNumber.GetValue() > MonthNumber.GetValue())
            continue;
        // The same rule as in GetPartnerInsurance, so a month's income and its insurance are
        // counted or left out together.
        if (FClosedOnly && month->Status.GetValue() != msClosed
            && !(month->Status.GetValue() == msNotApplicable && month->IsBeforeFirstOfExternalBook()))
            continue;
        // Every month's values come from the same partners list; a month refreshed from a
        // shorter list (before a partner joined) adds no income rather than reading past its
        // values.
        if (position < month->FPartnerValues.size())
            sum += month->FPartnerValues[position].Income;
        sum -= month->GetPartnerSocialInsurance(*partner);
    }
    const TContributions* settings = partner->GetContributions();
    if (settings && settings->SettleLoss.GetValue())
        sum -= settings->LossAmount.GetValue();
    // Only this month's correction counts, as it already covers the year so far.
    sum -= FPartnerValues[position].StockTakingCorrection;
    return WholeNotNegative(sum);
}

Currency TBookMonth::GetPartnerTax(const TPartner& partner) const { return CalcTax(&partner); }
Currency TBookMonth::GetPartnerTaxDue(const TPartner& partner) const { return CalcTaxDue(&partner); }
Currency TBookMonth::GetPartnerInstallment(const TPartner& partner) const { return InstallmentOf(&partner); }

// The entries are marked as deleted and stay in the list. That has to happen before the
// renumbering, which counts live entries only and moves the later months' numbers down.
void TBookMonth::ClearEntries()
{
    if (FItems)
        FItems->MarkAllDeleted();
    Status.SetValue(msEmpty);
    if (TBook* book = GetBook(); book && book->GetMonths())
        book->GetMonths()->RenumberAllPositions();
}

// Refreshes this month alone and builds its own stock table, which lasts only for the call. To
// refresh a whole book, build one table and pass it to UpdateTaxationValuesFrom for each month.
void TBookMonth::UpdatePartnerTaxationValues(bool withCorrection)
{
    // Without a book there is no correction.
    UpdateTaxationValuesFrom(BuildStockTakingTable(GetBook(), withCorrection).get());
}

// Fills the caches that the tax base reads. Only one side is kept, the taxpayer's or the
// partners', and the other is cleared so that no old values remain if the company changes its
// form. A null table means a correction of zero.
void TBookMonth::UpdateTaxationValuesFrom(const TStockTakingTable* table)
{
    if (!IsPartnership()) {
        FCachedIncome = GetIncome();
        FCachedCorrection = table ? GetStockTakingCorrection(*table) : Currency();
        FPartnerValues.clear();
        return;
    }
    FCachedIncome = Currency();
    FCachedCorrection = Currency();
    std::vector<const TPartner*> partners;
    // The company needs no test here, as IsPartnership is true only with one.
    if (const TPartnersList* list = GetCompany()->GetPartners())
        for (unsigned i = 0; i < list->GetCount(); ++i)
            if (const TPartner* partner = list->GetTypedItem(i); partner && !partner->IsDeleted())
                partners.push_back(partner);
    // Slot i belongs to the i-th live partner. GetPartnerTaxBase uses one slot number across all
    // months, so after a change to the partners list every month has to be refreshed.
    FPartnerValues.resize(partners.size());
    for (size_t i = 0; i < partners.size(); ++i) {
        const TPartner& partner = *partners[i];
        // Keeps the partner's address, not a copy, so the values must be refreshed before use once
        // a partner object is gone.
        FPartnerValues[i] = {&partner, GetPartnerIncome(partner),
                             table ? GetPartnerStockTakingCorrection(partner, *table) : Currency()};
    }
}

// The tax figures rest on the cached values, so the months must be refreshed before a call with
// tax. Without tax those fields keep their initial values.
TMonthTableFigures TBookMonth::GetTableFigures(const TPartner* partner, bool withTax,
                                               const TStockTakingTable* table) const
{
    TMonthTableFigures figures;
    // Taken once for the five figures below; the single getters would walk the entries again for
    // each.
    const TKindSums sums = partner ? GetPartnerKindSums(*partner) : GetKindSums();
    figures.Sales = sums[akSales];
    figures.OtherRevenues = sums[akOtherRevenues];
    figures.TotalRevenues = sums[akTotalRevenues];
    figures.Costs = CostsOf(sums);
    figures.Income = IncomeOf(sums);
    if (!withTax)
        return figures;
    // The table fills this figure only. The tax base below uses the cached correction, so the two
    // agree only if the caches were refreshed from the same table.
    if (table)
        figures.StockTakingCorrection =
            partner ? GetPartnerStockTakingCorrection(*partner, *table) : GetStockTakingCorrection(*table);
    if (partner) {
        figures.SocialInsuranceToDate = GetPartnerSocialInsuranceToDate(*partner);
        figures.TaxBase = GetPartnerTaxBase(partner);
        figures.Tax = GetPartnerTax(*partner);
        figures.HealthInsuranceToDate = GetPartnerHealthInsuranceToDate(*partner);
        figures.TaxDue = GetPartnerTaxDue(*partner);
        figures.Installment = GetPartnerInstallment(*partner);
    } else {
        figures.SocialInsuranceToDate = GetSocialInsuranceToDate();
        figures.TaxBase = GetTaxBase();
        figures.Tax = GetTax();
        figures.HealthInsuranceToDate = GetHealthInsuranceToDate();
        figures.TaxDue = GetTaxDue();
        figures.Installment = GetInstallment();
    }
    return figures;
}

// When only closed months count, this also holds for months that are not applicable, so methods
// that give those a value must test the status first.
bool TBookMonth::IsExcluded() const
{
    return FClosedOnly && Status.GetValue() != msClosed;
}

} // namespace Qmdataspace
