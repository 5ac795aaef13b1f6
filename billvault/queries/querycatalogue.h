#pragma once
// The blocks of the query catalogue, one function per query family; each declares its columns
// and appends its rows (see queryengine.h for the frame they share).
namespace Dbstorage {

class TDBStorage;
struct TQueryData;

// 35: the sales documents the invoice import lists and then fetches one by one.
void SelectImportDocuments(TDBStorage& store, TQueryData& query);
// 21 and 22: the currencies, with their rate table (21) or current rate and its date (22).
void SelectCurrencies(TDBStorage& store, TQueryData& query);
// 16 and 23 (short, widened by parameter 0) and 18 (the full list): the directory's customers.
void SelectCustomers(TDBStorage& store, TQueryData& query);
// 17, 19, 24 and 40: the directory's products, with stock data and filters but in 19.
void SelectProducts(TDBStorage& store, TQueryData& query);
// 82 to 86: goods-dispatched and goods-received notes and their corrections, one row a note.
void SelectStockDocuments(TDBStorage& store, TQueryData& query);
// 88 to 91: the same notes for export, a row per note or per line.
void SelectStockDocumentsCsv(TDBStorage& store, TQueryData& query);
// 80: the events of one stock item.
void SelectStockItemEvents(TDBStorage& store, TQueryData& query);

} // namespace Dbstorage
