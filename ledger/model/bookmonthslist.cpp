#include "ledger/model/bookmonthslist.h"

#include "ledger/model/book.h"
#include "ledger/model/bookitemslist.h"
#include "ledger/model/company.h"
#include "ledger/model/contributions.h"
#include "ledger/model/partner.h"
#include "ledger/model/stocktakinginfoitemslist.h"
#include "ledger/model/stocktakingtable.h"
#include "ledger/model/taxscale.h"

namespace Qmdataspace {

namespace {

Currency MonthsWholeNotNegative(Currency amount)
{
    return RoundMoney(amount < Currency() ? Currency() : amount, 0);
}

} // namespace

TBookMonthsList::TBookMonthsList(TBasicDataObject* parent, uint16_t linkColumn, uint32_t parentTypeColumn)
    : TItemsListBase(parent, linkColumn, parentTypeColumn)
{
    CreateMonths();
}

Currency TBookMonthsList::Sum(Currency (TBookMonth::*figure)() const) const
{
    Currency sum;
    for (unsigned i = 0; i < GetCount(); ++i)
        if (const TBookMonth* month = GetTypedItem(i); month && !month->IsDeleted())
            sum += (month->*figure)();
    return sum;
}

Currency TBookMonthsList::PartnerSum(Currency (TBookMonth::*figure)(const TPartner&) const,
                                     const TPartner& partner) const
{
    Currency sum;
    for (unsigned i = 0; i < GetCount(); ++i)
        if (const TBookMonth* month = GetTypedItem(i); month && !month->IsDeleted())
            sum += (month->*figure)(partner);
    return sum;
}

bool TBookMonthsList::IsPartnership() const
{
    const TBook* book = GetBook();
    return book && book->GetCompany() && book->GetCompany()->IsPartnership.GetValue();
}

Currency TBookMonthsList::GetSales() const { return Sum(&TBookMonth::GetSales); }
Currency TBookMonthsList::GetOtherRevenues() const { return Sum(&TBookMonth::GetOtherRevenues); }
Currency TBookMonthsList::GetTotalRevenues() const { return GetSales() + GetOtherRevenues(); }
Currency TBookMonthsList::GetGoodsPurchases() const { return Sum(&TBookMonth::GetGoodsPurchases); }
Currency TBookMonthsList::GetSideCosts() const { return Sum(&TBookMonth::GetSideCosts); }
Currency TBookMonthsList::GetWages() const { return Sum(&TBookMonth::GetWages); }
Currency TBookMonthsList::GetOtherExpenses() const { return Sum(&TBookMonth::GetOtherExpenses); }
Currency TBookMonthsList::GetTotalExpenses() const { return GetWages() + GetOtherExpenses(); }
// The costs and income of every month add up to the year's: each month reads its entries once
// for all the kinds.
Currency TBookMonthsList::GetCosts() const { return Sum(&TBookMonth::GetCosts); }
Currency TBookMonthsList::GetIncome() const { return Sum(&TBookMonth::GetIncome); }

Currency TBookMonthsList::GetStockTakingCorrection() const
{
    const TBook* book = GetBook();
    if (!book)
        return Currency();
    TStockTakingTable table;
    table.BuildFromBook(*book);
    const TStockTakingInfoItemsList* items = table.GetItems();
    if (!items || !items->HasBeginStockTaking())
        return Currency();
    const Currency closing =
        items->HasEndStockTaking() ? table.ClosingStock.GetValue() : items->GetLatestMidYearTotal();
    return table.OpeningStock.GetValue() - closing;
}

Currency TBookMonthsList::GetSocialInsurance() const
{
    return IsPartnership() ? Currency() : Sum(&TBookMonth::GetSocialInsurance);
}

Currency TBookMonthsList::GetHealthInsurance() const
{
    return IsPartnership() ? Currency() : Sum(&TBookMonth::GetHealthInsurance);
}

Currency TBookMonthsList::TaxBaseOf(Currency income, Currency insurance, const TContributions* settings)
{
    Currency base = income - insurance;
    // Unlike the month's base, a deduction counts only when it is above 0.
    if (settings && settings->SettleLoss.GetValue() && settings->LossAmount.GetValue() > Currency())
        base -= settings->LossAmount.GetValue();
    return MonthsWholeNotNegative(base);
}

Currency TBookMonthsList::TaxOf(Currency base, const TContributions* settings) const
{
    const TBook* book = GetBook();
    if (!book || !settings)
        return Currency();
    if (settings->TaxationMethod.GetValue() == tmScale)
        return CalcScaleTax(base, unsigned(book->Year.GetValue()), settings->ApplyTaxFreeAmount.GetValue());
    return CalcFlatTax(base);
}

Currency TBookMonthsList::GetTaxBase() const
{
    const TBook* book = GetBook();
    if (!book || !book->GetCompany() || IsPartnership())
        return Currency();
    return TaxBaseOf(GetIncome(), GetSocialInsurance(), book->GetCompany()->GetContributions());
}

Currency TBookMonthsList::GetTax() const
{
    const TBook* book = GetBook();
    if (!book || !book->GetCompany() || IsPartnership())
        return Currency();
    return TaxOf(GetTaxBase(), book->GetCompany()->GetContributions());
}

Currency TBookMonthsList::GetTaxDue() const
{
    return MonthsWholeNotNegative(GetTax() - GetHealthInsurance());
}

TBook* TBookMonthsList::GetBook() const
{
    return dynamic_cast<TBook*>(GetParent());
}

unsigned TBookMonthsList::GetEntriesCount() const
{
    unsigned count = 0;
    for (unsigned i = 0; i < GetCount(); ++i) {
        const TBookMonth* month = GetTypedItem(i);
        if (month && !month->IsDeleted() && month->GetItems())
            count += month->GetItems()->GetActiveCount();
    }
    return count;
}

void TBookMonthsList::RenumberAllPositions()
{
    for (unsigned i = 0; i < GetCount(); ++i) {
        TBookMonth* month = GetTypedItem(i);
        if (month && !month->IsDeleted() && month->GetItems())
            month->GetItems()->RenumberPositions();
    }
}

void TBookMonthsList::UpdatePartnerTaxationValues(bool withCorrection)
{
    // Without a book the months have no correction.
    UpdateTaxationValuesFrom(BuildStockTakingTable(GetBook(), withCorrection).get());
}

void TBookMonthsList::UpdateTaxationValuesFrom(const TStockTakingTable* bookTable)
{
    for (unsigned i = 0; i < GetCount(); ++i)
        if (TBookMonth* month = GetTypedItem(i); month && !month->IsDeleted())
            month->UpdateTaxationValuesFrom(bookTable);
}

std::vector<TMonthTableFigures> TBookMonthsList::CalcTableFigures(const TPartner* partner, bool closedOnly,
                                                                  bool withTax, bool withCorrection)
{
    SetClosedOnly(closedOnly);
    const std::unique_ptr<TStockTakingTable> table = BuildStockTakingTable(GetBook(), withTax && withCorrection);
    if (withTax)
        UpdateTaxationValuesFrom(table.get());
    std::vector<TMonthTableFigures> figures;
    for (unsigned i = 0; i < GetCount(); ++i)
        if (const TBookMonth* month = GetTypedItem(i); month && !month->IsDeleted())
            figures.push_back(month->GetTableFigures(partner, withTax, table.get()));
    return figures;
}

void TBookMonthsList::SetClosedOnly(bool value)
{
    for (unsigned i = 0; i < GetCount(); ++i) {
        TBookMonth* month = GetTypedItem(i);
        if (month && !month->IsDeleted())
            month->SetClosedOnly(value);
    }
}

TBookMonth* TBookMonthsList::FindByMonth(int month) const
{
    for (unsigned i = 0; i < GetCount(); ++i) {
        TBookMonth* item = GetTypedItem(i);
        if (item && !item->IsDeleted() && item->MonthNumber.GetValue() == month)
            return item;
    }
    return nullptr;
}

Currency TBookMonthsList::GetPartnerSales(const TPartner& partner) const
{
    return PartnerSum(&TBookMonth::GetPartnerSales, partner);
}
Currency TBookMonthsList::GetPartnerOtherRevenues(const TPartner& partner) const
{
    return PartnerSum(&TBookMonth::GetPartnerOtherRevenues, partner);
}
Currency TBookMonthsList::GetPartnerTotalRevenues(const TPartner& partner) const
{
    return GetPartnerSales(partner) + GetPartnerOtherRevenues(partner);
}
Currency TBookMonthsList::GetPartnerGoodsPurchases(const TPartner& partner) const
{
    return PartnerSum(&TBookMonth::GetPartnerGoodsPurchases, partner);
}
Currency TBookMonthsList::GetPartnerSideCosts(const TPartner& partner) const
{
    return PartnerSum(&TBookMonth::GetPartnerSideCosts, partner);
}
Currency TBookMonthsList::GetPartnerWages(const TPartner& partner) const
{
    return PartnerSum(&TBookMonth::GetPartnerWages, partner);
}
Currency TBookMonthsList::GetPartnerOtherExpenses(const TPartner& partner) const
{
    return PartnerSum(&TBookMonth::GetPartnerOtherExpenses, partner);
}
Currency TBookMonthsList::GetPartnerTotalExpenses(const TPartner& partner) const
{
    return GetPartnerWages(partner) + GetPartnerOtherExpenses(partner);
}
Currency TBookMonthsList::GetPartnerCosts(const TPartner& partner) const
{
    return GetPartnerTotalExpenses(partner) + GetPartnerGoodsPurchases(partner) + GetPartnerSideCosts(partner);
}
Currency TBookMonthsList::GetPartnerIncome(const TPartner& partner) const
{
    return GetPartnerTotalRevenues(partner) - GetPartnerCosts(partner);
}

Currency TBookMonthsList::GetPartnerStockTakingCorrection(const TPartner& partner) const
{
    return partner.GetShareOf(GetStockTakingCorrection());
}

Currency TBookMonthsList::GetPartnerSocialInsurance(const TPartner& partner) const
{
    return PartnerSum(&TBookMonth::GetPartnerSocialInsurance, partner);
}

Currency TBookMonthsList::GetPartnerHealthInsurance(const TPartner& partner) const
{
    return PartnerSum(&TBookMonth::GetPartnerHealthInsurance, partner);
}

Currency TBookMonthsList::GetPartnerTaxBase(const TPartner& partner) const
{
    return TaxBaseOf(GetPartnerIncome(partner), GetPartnerSocialInsurance(partner), partner.GetContributions());
}

Currency TBookMonthsList::GetPartnerTax(const TPartner& partner) const
{
    return TaxOf(GetPartnerTaxBase(partner), partner.GetContributions());
}

Currency TBookMonthsList::GetPartnerTaxDue(const TPartner& partner) const
{
    return MonthsWholeNotNegative(GetPartnerTax(partner) - GetPartnerHealthInsurance(partner));
}

void TBookMonthsList::CreateMonths()
{
    MarkAllDeleted();
    for (int number = 1; number <= 12; ++number) {
        // Made directly rather than through the current factory: a book's months are the
        // ledger's whichever model is current at the moment.
        auto* month = new TBookMonth();
        Add(month);
        month->SetInserted(true);
        month->MonthNumber.SetValue(number);
    }
}

} // namespace Qmdataspace
