/*
 * Resolves tables and directory entries for the request actions, so that callers work with a table
 * reference and a missing table surfaces as a store error.
 */
#include "billvault/server/storetables.h"

#include "datacore/basicdataobject.h"
#include "datacore/objectproperty.h"
#include "foundation/numbers.h"
#include "storage/globalcontainer.h"
#include "storage/storeerror.h"

namespace Network {

Dbstorage::TGlobalContainer& RequiredStoreTable(const Dbstorage::TDBStorage& store, int type)
{
    Dbstorage::TGlobalContainer* table = store.FindContainer(type);
    if (!table)
        Dbstorage::RaiseStoreError(Dbstorage::ErrorNoTable);
    return *table;
}

uint32_t DirectoryEntryId(const TBasicDataObject* entry)
{
    if (!entry || entry->GetPropertyCount() == 0)
        return 0;
    // Going through text lets any column class serve as the id column.
    return uint32_t(TextToInt64(entry->GetProperty(0)->AsString()));
}

} // namespace Network
