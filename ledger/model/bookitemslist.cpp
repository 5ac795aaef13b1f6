/*
 * Sums one month's entries by kind, for the whole business or for one partner, and numbers them
 * within the book. A sum getter fills a whole set of kind sums in one walk over the list and picks
 * its kind from that; nothing is cached, so code that needs several kinds should take the set
 * once. Numbering depends on the other months: the list reaches the book through its parent month
 * and starts after the numbered entries of the months listed before it. Copying entries in
 * therefore ends with a renumbering of the whole book.
 */
#include "ledger/model/bookitemslist.h"

#include "ledger/model/book.h"
#include "ledger/model/bookmonth.h"
#include "ledger/model/bookmonthslist.h"
#include "ledger/model/partner.h"

namespace Qmdataspace {

TBookItemsList::TBookItemsList(TBasicDataObject* parent, uint16_t linkColumn, uint32_t parentTypeColumn)
    : TItemsListBase(parent, linkColumn, parentTypeColumn)
{
}

Currency TBookItemsList::GetKindSum(unsigned kind) const
{
    return GetKindSums()[kind];
}

Currency TBookItemsList::GetPartnerKindSum(unsigned kind, const TPartner& partner) const
{
    return GetPartnerKindSums(partner)[kind];
}

Currency TBookItemsList::GetPartnerSalesSum(const TPartner& partner) const
{
    return GetPartnerKindSum(akSales, partner);
}
Currency TBookItemsList::GetPartnerOtherRevenuesSum(const TPartner& partner) const
{
    return GetPartnerKindSum(akOtherRevenues, partner);
}
Currency TBookItemsList::GetPartnerTotalRevenuesSum(const TPartner& partner) const
{
    return GetPartnerKindSum(akTotalRevenues, partner);
}
Currency TBookItemsList::GetPartnerGoodsPurchasesSum(const TPartner& partner) const
{
    return GetPartnerKindSum(akGoodsPurchases, partner);
}
Currency TBookItemsList::GetPartnerSideCostsSum(const TPartner& partner) const
{
    return GetPartnerKindSum(akSideCosts, partner);
}
Currency TBookItemsList::GetPartnerWagesSum(const TPartner& partner) const
{
    return GetPartnerKindSum(akWages, partner);
}
Currency TBookItemsList::GetPartnerOtherExpensesSum(const TPartner& partner) const
{
    return GetPartnerKindSum(akOtherExpenses, partner);
}
Currency TBookItemsList::GetPartnerTotalExpensesSum(const TPartner& partner) const
{
    return GetPartnerKindSum(akTotalExpenses, partner);
}
Currency TBookItemsList::GetPartnerResearchCostsSum(const TPartner& partner) const
{
    return GetPartnerKindSum(akResearchCosts, partner);
}

void TBookItemsList::AddToKindSums(const TBookItem& item, TKindSums& sums)
{
    if (item.IsDeleted() || !item.IsCounted())
        return;
    // The account serves as an index into ByKind, so it must be tested first: a value that is no
    // account kind could land on a total or outside the sums.
    if (const unsigned account = item.Account.GetValue(); TKindSums::IsAccountKind(account))
        sums.ByKind[account] += item.Amount.GetValue();
}

TKindSums TBookItemsList::GetKindSums() const
{
    TKindSums sums;
    for (unsigned i = 0; i < GetCount(); ++i)
        if (const TBookItem* item = GetTypedItem(i))
            AddToKindSums(*item, sums);
    sums.SetTotals();
    return sums;
}

TKindSums TBookItemsList::GetPartnerKindSums(const TPartner& partner) const
{
    TKindSums own;
    TKindSums shared;
    for (unsigned i = 0; i < GetCount(); ++i) {
        const TBookItem* item = GetTypedItem(i);
        if (!item || item->IsDeleted() || !item->IsCounted())
            continue;
        const unsigned account = item->Account.GetValue();
        if (!TKindSums::IsAccountKind(account))
            continue;
        // The flag decides before the partner id does, so an id left on a shared entry has no
        // effect. An entry that concerns another partner alone matches neither branch and adds
        // nothing.
        if (!item->SelectedPartnerOnly.GetValue())
            shared.ByKind[account] += item->Amount.GetValue();
        else if (item->PartnerId.GetValue() == partner.GetId())
            own.ByKind[account] += item->Amount.GetValue();
    }
    TKindSums sums;
    // Own amounts are added after the share is taken, as they belong to the partner whole: shared
    // sales of 100.00 at a half share and own sales of 30.00 give 80.00. Total kinds are skipped
    // here and set from the finished parts below.
    for (unsigned kind = akSales; kind <= akResearchCosts; ++kind)
        if (TKindSums::IsAccountKind(kind))
            sums.ByKind[kind] = partner.GetShareOf(shared.ByKind[kind]) + own.ByKind[kind];
    sums.SetTotals();
    return sums;
}

Currency TBookItemsList::GetSalesSum() const { return GetKindSum(akSales); }
Currency TBookItemsList::GetOtherRevenuesSum() const { return GetKindSum(akOtherRevenues); }
Currency TBookItemsList::GetTotalRevenuesSum() const { return GetSalesSum() + GetOtherRevenuesSum(); }
Currency TBookItemsList::GetGoodsPurchasesSum() const { return GetKindSum(akGoodsPurchases); }
Currency TBookItemsList::GetSideCostsSum() const { return GetKindSum(akSideCosts); }
Currency TBookItemsList::GetWagesSum() const { return GetKindSum(akWages); }
Currency TBookItemsList::GetOtherExpensesSum() const { return GetKindSum(akOtherExpenses); }
Currency TBookItemsList::GetTotalExpensesSum() const { return GetWagesSum() + GetOtherExpensesSum(); }
Currency TBookItemsList::GetResearchCostsSum() const { return GetKindSum(akResearchCosts); }

// Null when the list's parent is not a month; the callers here test for that.
TBookMonth* TBookItemsList::GetMonth() const
{
    return dynamic_cast<TBookMonth*>(GetParent());
}

// Must count by the same test that RenumberPositions uses to hand out numbers, or later months
// would start with a gap or an overlap.
unsigned TBookItemsList::GetNumberedCount() const
{
    unsigned count = 0;
    for (unsigned i = 0; i < GetCount(); ++i) {
        const TBookItem* item = GetTypedItem(i);
        if (item && !item->IsDeleted() && item->IsNumbered())
            ++count;
    }
    return count;
}

void TBookItemsList::AddCopiesOf(const TBookItemsList& other)
{
    for (unsigned i = 0; i < other.GetCount(); ++i) {
        const TBookItem* source = other.GetTypedItem(i);
        if (!source || source->IsDeleted())
            continue;
        TBookItem* copy = AddNewTyped();
        if (!copy)
            break;
        copy->AssignAsNew(*source, false);
        copy->SetInserted(true);
    }
    // The starting numbers of later months depend on this month's count, so renumbering this list
    // alone would not do. It also runs when the copying stopped early.
    if (TBookMonth* month = GetMonth())
        if (TBook* book = month->GetBook())
            if (TBookMonthsList* months = book->GetMonths())
                months->RenumberAllPositions();
}

// A month starts where the ones listed before it end: with a first number of 101 and earlier
// months of 3 and 2 numbered entries, this one starts at 106. Without a month or a book the
// positions stay as they are.
void TBookItemsList::RenumberPositions()
{
    TBookMonth* ownMonth = GetMonth();
    TBook* book = ownMonth ? ownMonth->GetBook() : nullptr;
    if (!book)
        return;
    int32_t start = book->HasExternalPredecessor.GetValue() ? int32_t(book->FirstPosition.GetValue()) : 1;
    if (TBookMonthsList* months = book->GetMonths())
        for (unsigned i = 0; i < months->GetCount(); ++i) {
            TBookMonth* month = months->GetTypedItem(i);
            if (!month || month->IsDeleted())
                continue;
            // List order, not the month number, decides which months come earlier. The test stands
            // before the status test, so this month's own status does not affect its start.
            if (month == ownMonth)
                break;
            if (month->Status.GetValue() == msNotApplicable)
                continue;
            if (month->GetItems())
                start += int32_t(month->GetItems()->GetNumberedCount());
        }
    // Grows only with numbered entries, so the others leave no gap: from a start of 6, a numbered,
    // an unnumbered and a numbered entry get 6, 0 and 7.
    int32_t k = 0;
    for (unsigned i = 0; i < GetCount(); ++i) {
        TBookItem* item = GetTypedItem(i);
        if (!item || item->IsDeleted())
            continue;
        if (item->IsNumbered())
            item->Position.SetValue(start + k++);
        else
            item->Position.SetValue(0);
    }
}

} // namespace Qmdataspace
