#pragma once
// One of the twelve months of a book: its number, its status and its entries. The month
// computes every monthly figure of the book on demand: the sums by kind under the n/d,
// opening-month and closed-months-only rules, costs and income, the stock-taking correction,
// the insurance from the contributions settings, and the advance payment of income tax with
// its tax base, tax and tax due, most of them from the start of the year to the month.
#include "datacore/basicdataobject.h"
#include "datacore/integerproperty.h"
#include "datacore/unsignedintegerproperty.h"
#include "foundation/currency.h"
#include "ledger/model/partnertaxationcorevalue.h"

#include <functional>
#include <vector>

namespace Qmdataspace {

class TBook;
class TBookItemsList;
class TCompany;
class TContributions;
class TPartner;
class TStockTakingTable;
struct TKindSums;

// One month's figures as the months table shows them, for the taxpayer or one partner: the
// month's own revenues, costs and income, and with the income-tax columns its stock-taking
// correction (when asked for) and its tax figures.
struct TMonthTableFigures {
    Currency Sales;
    Currency OtherRevenues;
    Currency TotalRevenues;
    Currency Costs;
    Currency Income;
    Currency StockTakingCorrection;
    Currency SocialInsuranceToDate;
    Currency TaxBase;
    Currency Tax;
    Currency HealthInsuranceToDate;
    Currency TaxDue;
    Currency Installment;
};

// Month status (list MonthStatus of [NUMBERS]).
enum TMonthStatus : unsigned {
    msUnknown = 0,
    msNotApplicable = 1, // "n/d": before the book's first month
    msEmpty = 2,
    msOpen = 3,
    msClosed = 4,
};

class TBookMonth : public TBasicDataObject {
public:
    explicit TBookMonth(TBasicDataObject* parent = nullptr, uint16_t linkColumn = 0, bool flat = false,
                        bool referential = false);

    virtual Currency GetSales() const;
    virtual Currency GetOtherRevenues() const;
    virtual Currency GetTotalRevenues() const;
    virtual Currency GetGoodsPurchases() const;
    virtual Currency GetSideCosts() const;
    virtual Currency GetWages() const;
    virtual Currency GetOtherExpenses() const;
    virtual Currency GetTotalExpenses() const;
    // Total expenses + purchases of goods + side costs.
    virtual Currency GetCosts() const;
    // Total revenues - costs; the stock-taking correction enters the tax base, not the income.
    virtual Currency GetIncome() const;
    // The opening stock less the stock counted during the year in the latest month, up to this
    // one, that holds such a count.
    virtual Currency GetStockTakingCorrection() const;
    virtual Currency GetResearchCosts() const;
    virtual Currency GetSalesToDate() const;
    virtual Currency GetOtherRevenuesToDate() const;
    virtual Currency GetTotalRevenuesToDate() const;
    virtual Currency GetGoodsPurchasesToDate() const;
    virtual Currency GetSideCostsToDate() const;
    virtual Currency GetWagesToDate() const;
    virtual Currency GetOtherExpensesToDate() const;
    virtual Currency GetTotalExpensesToDate() const;
    virtual Currency GetCostsToDate() const;
    virtual Currency GetIncomeToDate() const;
    virtual Currency GetResearchCostsToDate() const;
    // The taxpayer's insurance; 0 for a partnership. The opening month carries the insurance
    // of every month kept outside the program.
    virtual Currency GetSocialInsurance() const;
    virtual Currency GetHealthInsurance() const;
    virtual Currency GetSocialInsuranceToDate() const;
    virtual Currency GetHealthInsuranceToDate() const;
    // The taxpayer's tax base from the start of the year, in whole units, never negative. It
    // reads the cached incomes: UpdatePartnerTaxationValues must have run for this month and
    // every earlier one.
    virtual Currency GetTaxBase() const;
    // Tax and tax due of the partner's base, or the taxpayer's when no partner is given.
    virtual Currency CalcTax(const TPartner* partner) const;
    virtual Currency CalcTaxDue(const TPartner* partner) const;
    virtual Currency GetTax() const;
    virtual Currency GetTaxDue() const;
    // The taxpayer's advance payment: the tax due less the advance payments of the earlier
    // months, never negative; for a month kept outside the program, the amount entered.
    virtual Currency GetInstallment() const;
    // The book of the months list holding the month, or none.
    virtual TBook* GetBook() const;
    // The month just before the first month of a book kept earlier outside the program: it
    // carries the book's carried-over amounts.
    virtual bool IsOpeningMonth() const;
    virtual TBookMonth* GetPreviousMonth() const;
    virtual TBookMonth* GetNextMonth() const;
    // 1 for books before 2016, 2 from then on.
    virtual int GetTaxScaleVersion() const;
    // One partner's figures: the partner's share of the shared entries plus the entries that
    // concern the partner alone, the partner's own insurance and settings.
    virtual Currency GetPartnerSales(const TPartner& partner) const;
    virtual Currency GetPartnerOtherRevenues(const TPartner& partner) const;
    virtual Currency GetPartnerTotalRevenues(const TPartner& partner) const;
    virtual Currency GetPartnerGoodsPurchases(const TPartner& partner) const;
    virtual Currency GetPartnerSideCosts(const TPartner& partner) const;
    virtual Currency GetPartnerWages(const TPartner& partner) const;
    virtual Currency GetPartnerOtherExpenses(const TPartner& partner) const;
    virtual Currency GetPartnerTotalExpenses(const TPartner& partner) const;
    virtual Currency GetPartnerCosts(const TPartner& partner) const;
    virtual Currency GetPartnerSocialInsurance(const TPartner& partner) const;
    virtual Currency GetPartnerHealthInsurance(const TPartner& partner) const;
    virtual Currency GetPartnerSocialInsuranceToDate(const TPartner& partner) const;
    virtual Currency GetPartnerHealthInsuranceToDate(const TPartner& partner) const;
    virtual Currency GetPartnerIncome(const TPartner& partner) const;
    virtual Currency GetPartnerStockTakingCorrection(const TPartner& partner) const;
    // 0 unless the company is a partnership and the partner is among the month's partner
    // values.
    virtual Currency GetPartnerTaxBase(const TPartner* partner) const;
    virtual Currency GetPartnerTax(const TPartner& partner) const;
    virtual Currency GetPartnerTaxDue(const TPartner& partner) const;
    virtual Currency GetPartnerInstallment(const TPartner& partner) const;
    // Marks every entry deleted, empties the month and renumbers the book.
    virtual void ClearEntries();
    // Refreshes the cached income and correction (a natural person) or the partner values (a
    // partnership); the correction only when asked for.
    virtual void UpdatePartnerTaxationValues(bool withCorrection);

    // The month's sum of a kind (1-9).
    Currency GetKindSum(unsigned kind) const;
    // A partner's part of the month's sum of a kind (1-9).
    Currency GetPartnerKindSum(unsigned kind, const TPartner& partner) const;
    // Every kind's sum, and every kind's part of a partner, each as the two above give it.
    TKindSums GetKindSums() const;
    // The same with the sums of the month's entries told by the caller, asked for only where
    // the month counts its entries: a query of the store sums the stored entries of a month it
    // has not copied out.
    TKindSums GetKindSums(const std::function<TKindSums()>& entrySums) const;
    TKindSums GetPartnerKindSums(const TPartner& partner) const;
    // The stock-taking corrections from the stock-taking table of the month's book, built
    // once for all months instead of by each.
    Currency GetStockTakingCorrection(const TStockTakingTable& bookTable) const;
    Currency GetPartnerStockTakingCorrection(const TPartner& partner, const TStockTakingTable& bookTable) const;
    // UpdatePartnerTaxationValues with the corrections taken from the book's stock-taking
    // table, or without corrections for none.
    void UpdateTaxationValuesFrom(const TStockTakingTable* bookTable);
    // The figures of the months table, for the partner or (none) the taxpayer; the tax figures
    // need the months' taxation values refreshed, and the correction is taken from the book's
    // stock-taking table when one is given.
    TMonthTableFigures GetTableFigures(const TPartner* partner, bool withTax, const TStockTakingTable* bookTable) const;
    // Excluded from the sums while only closed months count.
    bool IsExcluded() const;
    bool GetClosedOnly() const { return FClosedOnly; }
    void SetClosedOnly(bool value) { FClosedOnly = value; }
    Currency GetCachedIncome() const { return FCachedIncome; }
    Currency GetCachedStockTakingCorrection() const { return FCachedCorrection; }
    const std::vector<TPartnerTaxationCoreValue>& GetPartnerValues() const { return FPartnerValues; }
    // None when the month was constructed bare.
    TBookItemsList* GetItems() const { return FItems; }

    TUnsignedIntegerProperty BookId;
    TIntegerProperty MonthNumber;
    TUnsignedIntegerProperty Status;
    // Stored and copied; nothing computes with it.
    TIntegerProperty StoredNumber;

private:
    TCompany* GetCompany() const;
    bool IsPartnership() const;
    // The company's settings, or none.
    TContributions* GetCompanyContributions() const;
    // Each figure summed over the book's months up to this one.
    Currency SumToDate(Currency (TBookMonth::*figure)() const) const;
    // The taxpayer's insurance: social (column 763) or health (764).
    Currency GetInsurance(bool social) const;
    Currency GetPartnerInsurance(const TPartner& partner, bool social) const;
    Currency GetPartnerInsuranceToDate(const TPartner& partner, bool social) const;
    // Months kept outside the program carry their own partner insurance even when only closed
    // months count.
    bool IsBeforeFirstOfExternalBook() const;
    // Steps 1 to 4 of the advance payment with the earlier months' payments already summed;
    // the walk runs once instead of recursing into every earlier month.
    Currency InstallmentAfter(Currency earlier, const TPartner* partner) const;
    Currency InstallmentOf(const TPartner* partner) const;

    TBookItemsList* FItems = nullptr;
    bool FClosedOnly = false;
    Currency FCachedIncome;
    Currency FCachedCorrection;
    std::vector<TPartnerTaxationCoreValue> FPartnerValues;
};

} // namespace Qmdataspace
