#include "billvault/queries/queryengine.h"

#include "billvault/queries/querycatalogue.h"
#include "billvault/store/dbstorage.h"
#include "billvault/store/itemlistqueries.h"

#include "storage/querydata.h"
#include "storage/storeerror.h"

namespace Dbstorage {

namespace {

constexpr uint32_t UnknownOrdwellQuery = 22;

} // namespace

bool IsOrdwellQueryNumber(uint32_t queryId)
{
    return queryId == 1 || (queryId >= 16 && queryId <= 77) || (queryId >= 79 && queryId <= 96) ||
           queryId == 102 || queryId == 109;
}

void ExecuteOrdwellQuery(TDBStorage& store, TQueryData& query)
{
    switch (query.QueryId) {
    case 21:
    case 22:
        SelectCurrencies(store, query);
        return;
    case 35:
        SelectImportDocuments(store, query);
        return;
    case 67:
        SelectRemindersAndDemands(store, query);
        return;
    case 69:
        SelectInterestNotes(store, query);
        return;
    case 70:
    case 71:
        SelectReminderCsvList(store, query);
        return;
    case 72:
        SelectInterestNoteCsvList(store, query);
        return;
    case 74:
        SelectInvoiceCycles(store, query);
        return;
    case 76:
        SelectAccountingNotes(store, query);
        return;
    case 77:
        SelectAccountingNoteCsvList(store, query);
        return;
    case 93:
    case 94:
        SelectFiscalReceipts(store, query);
        return;
    default:
        break;
    }
    // The item lists' queries, which the store answers itself before it asks the engine.
    if (ExecuteItemListQuery(store, query))
        return;
    // The rest of the catalogue has no block yet: its numbers are answered as unknown until
    // their blocks are written, never with an empty result that would look like no data.
    RaiseStoreError(UnknownOrdwellQuery);
}

void InstallOrdwellQueryEngine()
{
    SetQueryEngine(&ExecuteOrdwellQuery);
}

} // namespace Dbstorage
