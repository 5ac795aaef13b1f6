#include "ledger/model/booksummary.h"

#include "ledger/model/book.h"
#include "ledger/model/bookmonthslist.h"
#include "ledger/model/stocktakinginfoitemslist.h"
#include "ledger/model/stocktakingtable.h"

namespace Qmdataspace {

TBookSummary::TBookSummary(TBasicDataObject* parent, uint16_t linkColumn, bool, bool referential)
    : TBasicDataObject(60, parent, linkColumn, referential),
      Year(this, 0, 1142),
      Revenue(this, Currency(), 1143),
      OpeningStock(this, Currency(), 1144),
      GoodsPurchases(this, Currency(), 1145),
      SideCosts(this, Currency(), 1146),
      ClosingStock(this, Currency(), 1147),
      OtherExpenses(this, Currency(), 1148),
      WagesInKind(this, Currency(), 1149),
      TotalCosts(this, Currency(), 1150),
      Income(this, Currency(), 1151)
{
}

void TBookSummary::Calculate(const TBook& book, const TStockTakingTable& table)
{
    Year.SetValue(uint32_t(book.Year.GetValue()));
    const TBookMonthsList* months = book.GetMonths();
    Revenue.SetValue(months ? months->GetTotalRevenues() : Currency());
    OpeningStock.SetValue(table.OpeningStock.GetValue());
    GoodsPurchases.SetValue(months ? months->GetGoodsPurchases() : Currency());
    SideCosts.SetValue(months ? months->GetSideCosts() : Currency());
    const TStockTakingInfoItemsList* rows = table.GetItems();
    if (rows && rows->HasEndStockTaking())
        ClosingStock.SetValue(table.ClosingStock.GetValue());
    else
        ClosingStock.SetValue(rows ? rows->GetLatestMidYearTotal() : Currency());
    OtherExpenses.SetValue(months ? months->GetTotalExpenses() : Currency());
    WagesInKind.SetValue(Currency());
    TotalCosts.SetValue(OpeningStock.GetValue() + GoodsPurchases.GetValue() + SideCosts.GetValue()
                        - ClosingStock.GetValue() + OtherExpenses.GetValue() - WagesInKind.GetValue());
    Income.SetValue(Revenue.GetValue() - TotalCosts.GetValue());
}

} // namespace Qmdataspace
