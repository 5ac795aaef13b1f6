#include "ledger/model/bookmonth.h"

#include "ledger/model/book.h"
#include "ledger/model/bookitemslist.h"
#include "ledger/model/bookmonthslist.h"

namespace Qmdataspace {

TBookMonth::TBookMonth(TBasicDataObject* parent, uint16_t linkColumn, bool flat, bool referential)
    : TBasicDataObject(20, parent, linkColumn, referential),
      BookId(this, 0, 282),
      MonthNumber(this, 1, 283),
      Status(this, msEmpty, 284),
      StoredNumber(this, 0, 285)
{
    if (!flat)
        FItems = new TBookItemsList(this, 232);
}

Currency TBookMonth::GetKindSum(unsigned kind) const
{
    if (Status.GetValue() == msNotApplicable) {
        if (!IsOpeningMonth())
            return Currency();
        return GetBook()->GetCarriedOver(kind);
    }
    if (IsExcluded() || !FItems)
        return Currency();
    return FItems->GetKindSum(kind);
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

TBook* TBookMonth::GetBook() const
{
    const TBasicDataObject* list = GetParent();
    return list && list->IsObjectList() ? dynamic_cast<TBook*>(list->GetParent()) : nullptr;
}

bool TBookMonth::IsOpeningMonth() const
{
    const TBook* book = GetBook();
    if (!book || !book->HasExternalPredecessor.GetValue())
        return false;
    const int32_t first = book->FirstMonth.GetValue();
    return MonthNumber.GetValue() < first && MonthNumber.GetValue() == first - 1;
}

bool TBookMonth::IsExcluded() const
{
    return FClosedOnly && Status.GetValue() != msClosed;
}

} // namespace Qmdataspace
