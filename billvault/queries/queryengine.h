#pragma once
// The query engine of the invoice store: one select query by its number, its columns declared
// with their captions, the store's tables walked in their order, one text per column and row.
// Queries only read the store; they never sort or limit. Failures are bare store error codes
// (22 a number no query serves, 28 missing parameters, 5 a missing table); the request server
// turns them into database errors with their texts.
#include <cstdint>

namespace Dbstorage {

class TDBStorage;
struct TQueryData;

// Runs the query of `query.QueryId` on the store, appending its columns and rows to `query`.
void ExecuteOrdwellQuery(TDBStorage& store, TQueryData& query);
// Whether a number is one the catalogue serves (1, 16 to 77, 79 to 96, 102, 109).
bool IsOrdwellQueryNumber(uint32_t queryId);
// Makes the engine the store's (SetQueryEngine); the library does so when it attaches.
void InstallOrdwellQueryEngine();

} // namespace Dbstorage
