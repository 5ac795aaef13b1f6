#pragma once
#include "ledger/model/bookitem.h"
#include "datacore/itemslistbase.h"

namespace Qmdataspace {

class TPartner;

// The entries of one month, tied by the entries' column 232.
class TBookItemsList : public TItemsListBase<TBookItem, 18, 20> {
public:
    explicit TBookItemsList(TBasicDataObject* parent, uint16_t linkColumn = 232, uint32_t parentTypeColumn = 0);

    // Sums over the entries that are not deleted and are counted.
    virtual Currency GetSalesSum() const;
    virtual Currency GetOtherRevenuesSum() const;
    virtual Currency GetTotalRevenuesSum() const;
    virtual Currency GetGoodsPurchasesSum() const;
    virtual Currency GetSideCostsSum() const;
    virtual Currency GetWagesSum() const;
    virtual Currency GetOtherExpensesSum() const;
    virtual Currency GetTotalExpensesSum() const;
    virtual Currency GetResearchCostsSum() const;
    virtual TBookMonth* GetMonth() const;
    // Entries that are not deleted and are numbered.
    virtual unsigned GetNumberedCount() const;
    // Appends new copies of the other list's live entries, then renumbers the whole book.
    virtual void AddCopiesOf(const TBookItemsList& other);
    // Positions run on from the book's first number across the earlier months that are not
    // n/d; investment entries get 0, deleted entries keep theirs.
    virtual void RenumberPositions();
    // A partner's part of the month's sums: the partner's share of the entries that concern
    // no partner alone, plus the whole of the entries that concern this partner alone.
    virtual Currency GetPartnerSalesSum(const TPartner& partner) const;
    virtual Currency GetPartnerOtherRevenuesSum(const TPartner& partner) const;
    virtual Currency GetPartnerTotalRevenuesSum(const TPartner& partner) const;
    virtual Currency GetPartnerGoodsPurchasesSum(const TPartner& partner) const;
    virtual Currency GetPartnerSideCostsSum(const TPartner& partner) const;
    virtual Currency GetPartnerWagesSum(const TPartner& partner) const;
    virtual Currency GetPartnerOtherExpensesSum(const TPartner& partner) const;
    virtual Currency GetPartnerTotalExpensesSum(const TPartner& partner) const;
    virtual Currency GetPartnerResearchCostsSum(const TPartner& partner) const;

    // The month's sum of a kind (1-9).
    Currency GetKindSum(unsigned kind) const;
    // A partner's part of the month's sum of a kind (1-9); the totals add the parts of their
    // two kinds, each rounded on its own.
    Currency GetPartnerKindSum(unsigned kind, const TPartner& partner) const;
    // Every kind's sum, and every kind's part of a partner, each as the two above give it.
    TKindSums GetKindSums() const;
    TKindSums GetPartnerKindSums(const TPartner& partner) const;
    // Adds what the entry counts for to its kind; the totals are left to the caller
    // (TKindSums::SetTotals). A query that sums the store's entries in place counts as the
    // list does.
    static void AddToKindSums(const TBookItem& item, TKindSums& sums);
};

} // namespace Qmdataspace
