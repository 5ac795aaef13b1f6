#include "invoices/model/fvtables.h"

#include "invoices/model/fvdataobjectfactory.h"

#include "datacore/dataobjectfactory.h"
#include "datacore/dataserverlink.h"
#include "platform/os/exception.h"

namespace Zoreradarod {

namespace {

Datacore::TDataServerLink* FvModelServer = nullptr;

// A table that is empty until it loads once from the model's store.
template <class TList>
struct TFvTable {
    TList List;
    bool Loaded = false;
};

// Loads the table when the model's store answers and the model's factory makes its items; a
// failed load leaves it empty and is tried again on the next use.
template <class TList>
bool LoadFvTable(TFvTable<TList>& table)
{
    if (table.Loaded)
        return false;
    if (!FvModelServer || FvModelServer != Datacore::DataServerLink())
        return false;
    if (TDataObjectFactory::GetCurrent() != GetFvDataObjectFactory())
        return false;
    try {
        table.List.Load(0);
        table.Loaded = true;
    } catch (const Exception&) {
        table.List.Clear();
    }
    return table.Loaded;
}

TFvTable<TCurrenciesList>& FvCurrencies()
{
    static TFvTable<TCurrenciesList>* table = new TFvTable<TCurrenciesList>{TCurrenciesList(nullptr, 0, 0)};
    return *table;
}

TFvTable<TInterestRatesList>& FvInterestRates()
{
    static TFvTable<TInterestRatesList>* table = new TFvTable<TInterestRatesList>{TInterestRatesList()};
    return *table;
}

} // namespace

TCurrenciesList* CurrenciesList()
{
    TFvTable<TCurrenciesList>& table = FvCurrencies();
    LoadFvTable(table);
    return &table.List;
}

TInterestRatesList* InterestRatesList()
{
    TFvTable<TInterestRatesList>& table = FvInterestRates();
    if (LoadFvTable(table))
        table.List.SortByDate();
    return &table.List;
}

void SetModelDataServer(Datacore::TDataServerLink* server)
{
    FvModelServer = server;
}

Datacore::TDataServerLink* GetModelDataServer()
{
    return FvModelServer;
}

} // namespace Zoreradarod
