#pragma once
// What the request server's actions share about the store's tables.
#include "billvault/store/dbstorage.h"

#include <cstdint>

class TBasicDataObject;

namespace Dbstorage {
class TGlobalContainer;
}

namespace Network {

// The store's table of the type; store code 5 raised when the store has none.
Dbstorage::TGlobalContainer& RequiredStoreTable(const Dbstorage::TDBStorage& store, int type);
// The id a directory entry names in its first column; 0 for an entry without columns.
uint32_t DirectoryEntryId(const TBasicDataObject* entry);

} // namespace Network
