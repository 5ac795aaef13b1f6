/*
 * Routes a select query to the block that serves its number. The switch hands the store and the
 * query on unchanged, and the block fills in the columns and rows. Numbers without a case go to
 * the item lists' queries, and what those decline ends in a store error. The dispatcher keeps no
 * state between queries; installing it only registers the function with the store.
 */
#include "billvault/queries/queryengine.h"

#include "billvault/queries/querycatalogue.h"
#include "billvault/store/dbstorage.h"
#include "billvault/store/itemlistqueries.h"

#include "storage/querydata.h"
#include "storage/storeerror.h"

namespace Dbstorage {

namespace {

// A store error code, not a query number: query 22 itself is valid and goes to SelectCurrencies.
constexpr uint32_t UnknownOrdwellQuery = 22;

} // namespace

// These ranges are written apart from the switch below and are wider than its cases: 20 is
// accepted here but has no case, so it is left to the item lists. A case added outside the ranges
// would run, yet this test would still deny its number.
bool IsOrdwellQueryNumber(uint32_t queryId)
{
    return queryId == 1 || (queryId >= 16 && queryId <= 77) || (queryId >= 79 && queryId <= 96) ||
           queryId == 102 || queryId == 109;
}

void ExecuteOrdwellQuery(TDBStorage& store, TQueryData& query)
{
    // Each case returns, so a number handled here does not reach the item lists or the error at
    // the end.
    switch (query.QueryId) {
    case 21:
    case 22:
        SelectCurrencies(store, query);
        return;
    case 36:
    case 38:
    case 39:
        SelectDocumentNumbers(store, query);
        return;
    case 35:
        SelectImportDocuments(store, query);
        return;
    case 30:
    case 32:
    case 33:
    case 34:
        SelectCorrectionDocumentLists(store, query);
        return;
    case 51:
    case 53:
    case 54:
    case 55:
        SelectCorrectionExportLists(store, query);
        return;
    case 1:
        SelectMemoDictionary(store, query);
        return;
    case 109:
        SelectAuditFileInvoices(store, query);
        return;
    case 44:
        SelectSalesRegister(store, query);
        return;
    case 25:
    case 26:
    case 27:
    case 28:
    case 29:
    case 31:
        SelectInvoiceLists(store, query);
        return;
    case 46:
    case 47:
    case 48:
    case 49:
    case 50:
        SelectInvoiceExports(store, query);
        return;
    case 52:
        SelectReceiptExport(store, query);
        return;
    // Numbers that share a block are told apart inside it by query.QueryId, as
    // SelectPaymentDocuments does to pick the document kind and the extra account columns.
    case 58:
    case 59:
    case 60:
    case 61:
    case 62:
    case 63:
    case 64:
        SelectPaymentDocuments(store, query);
        return;
    case 16:
    case 18:
    case 23:
        SelectCustomers(store, query);
        return;
    case 17:
    case 19:
    case 24:
    case 40:
        SelectProducts(store, query);
        return;
    case 80:
        SelectStockItemEvents(store, query);
        return;
    case 82:
    case 83:
    case 84:
    case 85:
    case 86:
        SelectStockDocuments(store, query);
        return;
    case 88:
    case 89:
    case 90:
    case 91:
        SelectStockDocumentsCsv(store, query);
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
    // Not yet an error: the number still has to be offered to the item lists below.
    default:
        break;
    }
    // The item lists' queries, which the store answers itself before it asks the engine.
    if (ExecuteItemListQuery(store, query))
        return;
    // A number that no block serves (0 and 78 among them).
    RaiseStoreError(UnknownOrdwellQuery);
}

// Until this has run, the store has not been given this dispatcher by the code here.
void InstallOrdwellQueryEngine()
{
    SetQueryEngine(&ExecuteOrdwellQuery);
}

} // namespace Dbstorage
