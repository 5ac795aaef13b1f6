#include "ledger/model/stocktakingtable.h"

#include "ledger/model/book.h"
#include "ledger/model/bookitemslist.h"
#include "ledger/model/bookmonthslist.h"
#include "ledger/model/stocktakinginfoitemslist.h"

namespace Qmdataspace {

TStockTakingTable::TStockTakingTable(TBasicDataObject* parent, uint16_t linkColumn, bool flat, bool referential)
    : TBasicDataObject(59, parent, linkColumn, referential),
      OpeningStock(this, Currency(), 1122),
      ClosingStock(this, Currency(), 1123)
{
    if (!flat)
        FItems = new TStockTakingInfoItemsList(this, 1102);
}

void TStockTakingTable::BuildFromBook(const TBook& book)
{
    OpeningStock.SetValue(Currency());
    ClosingStock.SetValue(Currency());
    if (!FItems)
        return;
    FItems->Clear();
    const TBookMonthsList* months = book.GetMonths();
    if (!months)
        return;
    for (unsigned m = 0; m < months->GetCount(); ++m) {
        const TBookMonth* month = months->GetTypedItem(m);
        if (!month || month->IsDeleted() || !month->GetItems())
            continue;
        const TBookItemsList& entries = *month->GetItems();
        for (unsigned e = 0; e < entries.GetCount(); ++e) {
            const TBookItem* entry = entries.GetTypedItem(e);
            if (!entry || entry->IsDeleted() || !entry->StockTaking.GetValue())
                continue;
            const Currency value = entry->Amount.GetValue() + entry->FreeColumn.GetValue();
            TStockTakingInfoItem* row = FItems->AddNewTyped();
            if (!row)
                continue;
            row->SetInserted(true);
            row->BookItemId.SetValue(entry->GetId());
            row->BookId.SetValue(book.GetId());
            row->Kind.SetValue(entry->StockTakingType.GetValue());
            row->Date.SetValue(entry->EventDate.GetValue());
            row->Description.SetValue(entry->Description.GetValue());
            row->Value.SetValue(value);
            if (entry->StockTakingType.GetValue() == stBeginning)
                OpeningStock += value;
            else if (entry->StockTakingType.GetValue() == stEnd)
                ClosingStock += value;
        }
    }
}

std::unique_ptr<TStockTakingTable> BuildStockTakingTable(const TBook* book, bool wanted)
{
    if (!wanted || !book)
        return nullptr;
    auto table = std::make_unique<TStockTakingTable>();
    table->BuildFromBook(*book);
    return table;
}

} // namespace Qmdataspace
