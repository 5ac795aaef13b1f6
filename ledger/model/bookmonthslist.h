#pragma once
#include "ledger/model/bookmonth.h"
#include "datacore/itemslistbase.h"

#include <vector>

namespace Qmdataspace {

class TPartner;

// The twelve months of a book, tied by the months' column 282, in the order 1 to 12. It
// applies the month-wide modes to all months at once and computes the figures of the year.
// Every year figure walks the months that are not deleted, in list order.
class TBookMonthsList : public TItemsListBase<TBookMonth, 20, 22> {
public:
    // Starts with twelve new months.
    explicit TBookMonthsList(TBasicDataObject* parent, uint16_t linkColumn = 282, uint32_t parentTypeColumn = 0);

    virtual Currency GetSales() const;
    virtual Currency GetOtherRevenues() const;
    virtual Currency GetTotalRevenues() const;
    virtual Currency GetGoodsPurchases() const;
    virtual Currency GetSideCosts() const;
    virtual Currency GetWages() const;
    virtual Currency GetOtherExpenses() const;
    virtual Currency GetTotalExpenses() const;
    virtual Currency GetCosts() const;
    // The opening stock less the closing one (the end-of-year count, or the latest count
    // during the year). Whatever the closed-months-only mode; not part of the year's income.
    virtual Currency GetStockTakingCorrection() const;
    // The taxpayer's; 0 for a partnership.
    virtual Currency GetSocialInsurance() const;
    virtual Currency GetHealthInsurance() const;
    virtual Currency GetIncome() const;
    // The taxpayer's year tax base in whole units, never negative; no stock-taking correction
    // enters it, and a deduction counts only when it is above 0.
    virtual Currency GetTaxBase() const;
    virtual Currency GetTax() const;
    virtual Currency GetTaxDue() const;
    virtual TBook* GetBook() const;
    // Entries that are not deleted, over the months that are not deleted.
    virtual unsigned GetEntriesCount() const;
    virtual void RenumberAllPositions();
    // Refreshes every month's cached tax values, in month order: the tax bases read them.
    virtual void UpdatePartnerTaxationValues(bool withCorrection);
    virtual void SetClosedOnly(bool value);
    // The first live month with the number, or none.
    virtual TBookMonth* FindByMonth(int month) const;
    // A partner's year figures.
    virtual Currency GetPartnerSales(const TPartner& partner) const;
    virtual Currency GetPartnerOtherRevenues(const TPartner& partner) const;
    virtual Currency GetPartnerTotalRevenues(const TPartner& partner) const;
    virtual Currency GetPartnerGoodsPurchases(const TPartner& partner) const;
    virtual Currency GetPartnerSideCosts(const TPartner& partner) const;
    virtual Currency GetPartnerWages(const TPartner& partner) const;
    virtual Currency GetPartnerOtherExpenses(const TPartner& partner) const;
    virtual Currency GetPartnerTotalExpenses(const TPartner& partner) const;
    virtual Currency GetPartnerCosts(const TPartner& partner) const;
    virtual Currency GetPartnerStockTakingCorrection(const TPartner& partner) const;
    virtual Currency GetPartnerSocialInsurance(const TPartner& partner) const;
    virtual Currency GetPartnerHealthInsurance(const TPartner& partner) const;
    virtual Currency GetPartnerIncome(const TPartner& partner) const;
    virtual Currency GetPartnerTaxBase(const TPartner& partner) const;
    virtual Currency GetPartnerTax(const TPartner& partner) const;
    virtual Currency GetPartnerTaxDue(const TPartner& partner) const;
    // Marks the months there are deleted and appends twelve new months numbered 1 to 12.
    virtual void CreateMonths();

    // The months table's figures of every month that is not deleted, in list order, for the
    // partner or (none) the taxpayer. Every month is first set to count closed months only or
    // not, and with the income-tax columns the months' taxation values are refreshed (with the
    // stock-taking correction when asked for, which then enters the figures too). The book's
    // stock-taking table is built once for all of it.
    std::vector<TMonthTableFigures> CalcTableFigures(const TPartner* partner, bool closedOnly, bool withTax,
                                                     bool withCorrection);

private:
    // Refreshes every month's cached tax values with the corrections from the book's table.
    void UpdateTaxationValuesFrom(const TStockTakingTable* bookTable);
    // A month figure summed over the live months.
    Currency Sum(Currency (TBookMonth::*figure)() const) const;
    Currency PartnerSum(Currency (TBookMonth::*figure)(const TPartner&) const, const TPartner& partner) const;
    bool IsPartnership() const;
    // The year's tax base from income and insurance, with the settings' deduction.
    static Currency TaxBaseOf(Currency income, Currency insurance, const class TContributions* settings);
    Currency TaxOf(Currency base, const class TContributions* settings) const;
};

} // namespace Qmdataspace
