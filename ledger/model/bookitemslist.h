#pragma once
#include "ledger/model/bookitem.h"
#include "datacore/itemslistbase.h"

namespace Qmdataspace {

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

    // The month's sum of a kind (1-9).
    Currency GetKindSum(unsigned kind) const;
};

} // namespace Qmdataspace
