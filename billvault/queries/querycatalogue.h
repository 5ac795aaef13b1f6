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

} // namespace Dbstorage
