#pragma once
// The model's process-wide tables: the invoicing program's currencies and the statutory
// interest rates, made on first use and kept until the process ends (one user-interface
// thread, no lock).
//
// They are loaded through the process's data server only when that server holds the
// invoicing program's own store and the model's factory is current: billvault declares its
// store with SetModelDataServer. In qm the server is the ledger's store, whose queries of
// the same numbers list other things, so there the tables stay empty (no currency
// designation, no interest) rather than fill with ledger objects.
#include "invoices/model/currency.h"
#include "invoices/model/interestrateslist.h"

#include "datacore/itemslistbase.h"

namespace Datacore {
class TDataServerLink;
}

namespace Zoreradarod {

using TCurrenciesList = TItemsListBase<TCurrency, 31, 21>;

// The currency table; loaded on the first call that finds the model's store.
TCurrenciesList* CurrenciesList();
// The interest-rate table, sorted by date once loaded.
TInterestRatesList* InterestRatesList();

// The data server that holds the invoicing program's store; null (the default) where the
// process has none. A table is loaded only while this server is the installed one.
void SetModelDataServer(Datacore::TDataServerLink* server);
Datacore::TDataServerLink* GetModelDataServer();

} // namespace Zoreradarod
