#pragma once
// The select queries through which the invoice model's item and records lists learn which
// items belong to their owner (one column of ids). Loading any object with a sub-list runs one
// of them, so the store answers them itself; the query catalogue adds the rest.
namespace Dbstorage {

class TDBStorage;
struct TQueryData;

// Answers the query and returns true when its number is one of the item-list queries (20, 37,
// 41, 42, 43, 45, 56, 57, 65, 66, 68, 73, 75, 79, 81, 87, 92, 95, 96, 102); false, touching
// nothing, for any other number. A missing owner parameter raises the parameter list's index
// failure (EListError), not a store error.
bool ExecuteItemListQuery(TDBStorage& store, TQueryData& query);

} // namespace Dbstorage
