// The directory actions: whether an object duplicates one its table's directory lists, and
// storing it there, overwriting every listed duplicate instead of adding a second copy.
#include "billvault/server/dbserver.h"

#include "billvault/server/storetables.h"
#include "billvault/store/dbstorage.h"

#include "datacore/basicdataobject.h"
#include "datacore/dataobjectfactory.h"
#include "datacore/objectproperty.h"
#include "datacore/smartcolsrange.h"
#include "foundation/numbers.h"
#include "foundation/strutils.h"
#include "storage/globalcontainer.h"
#include "storage/storeerror.h"

#include <memory>
#include <vector>

namespace Network {

namespace {

constexpr int DirectoryUnknownObjectType = 12;
constexpr int DirectoryInvalidRequest = 7;

// The directory table that lists the objects of `table`; store code 5 when there is none.
const Dbstorage::TGlobalContainer& ListingDirectory(const Dbstorage::TDBStorage& store,
                                                    const Dbstorage::TGlobalContainer* table)
{
    if (!table || !table->GetAddsToDirectory() || table->GetDirectoryType() == 0)
        Dbstorage::RaiseStoreError(Dbstorage::ErrorNoTable);
    const Dbstorage::TGlobalContainer* directory = store.FindContainer(table->GetDirectoryType());
    if (!directory)
        Dbstorage::RaiseStoreError(Dbstorage::ErrorNoTable);
    return *directory;
}

// The ids the directory lists that the type's table holds, in directory order.
std::vector<uint32_t> ListedIds(const Dbstorage::TGlobalContainer& directory, const Dbstorage::TGlobalContainer& table)
{
    std::vector<uint32_t> ids;
    for (unsigned i = 0; i < directory.Count(); ++i) {
        const uint32_t id = DirectoryEntryId(directory.GetObject(i));
        if (id != 0 && table.FindById(id))
            ids.push_back(id);
    }
    return ids;
}

} // namespace

std::unique_ptr<TBasicDataObject> TDBServer::RequestObjectFromXml()
{
    const QByteArray xml = FPostArray.GetRawText("objectxml");
    const uint32_t type = FPostArray.GetUInt("objecttype");
    std::unique_ptr<TBasicDataObject> object;
    if (type <= 0xFFFF)
        object.reset(TDataObjectFactory::CreateByType(uint16_t(type), false));
    if (!object) {
        WriteError(DirectoryUnknownObjectType);
        return nullptr;
    }
    // Object XML never carries a document type declaration: one in a request is refused, so
    // no entity of it is ever expanded (the XML reader lets one large entity named many times
    // grow without bound); the reader itself never reaches the network.
    if (xml.contains("<!DOCTYPE") || xml.contains("<!ENTITY") || !object->ApplyReplyText(xml, true)) {
        WriteError(DirectoryInvalidRequest);
        return nullptr;
    }
    return object;
}

std::unique_ptr<TBasicDataObject> TDBServer::LoadListedObject(uint16_t type, uint32_t id, bool tree)
{
    std::unique_ptr<TBasicDataObject> stored(TDataObjectFactory::CreateByType(type, !tree));
    stored->SetId(id);
    if (tree)
        InvoiceStore().RetrieveObjectTree(*stored);
    else
        InvoiceStore().LoadObject(*stored);
    return stored;
}

void TDBServer::DoIsDirectoryDuplicate()
{
    if (!RequireFields({"objectxml", "objecttype"}))
        return;
    const std::unique_ptr<TBasicDataObject> object = RequestObjectFromXml();
    if (!object)
        return;
    const Dbstorage::TGlobalContainer* table = InvoiceStore().FindContainer(object->GetTypeId());
    const Dbstorage::TGlobalContainer& directory = ListingDirectory(InvoiceStore(), table);
    for (const uint32_t id : ListedIds(directory, *table)) {
        if (id == object->GetId())
            continue;
        const std::unique_ptr<TBasicDataObject> stored = LoadListedObject(object->GetTypeId(), id, true);
        if (object->IsDuplicateOf(*stored)) {
            WriteFail();
            return;
        }
    }
    WriteOk();
}

void TDBServer::DoStoreInDirectory()
{
    if (!RequireFields({"objectxml", "objecttype"}))
        return;
    const bool tree = FPostArray.GetInt("exaction") == 35;
    const std::unique_ptr<TBasicDataObject> object = RequestObjectFromXml();
    if (!object)
        return;
    // The listed columns, or without a list all of them (column 0 stands for every column):
    // a duplicate then takes every value sent, not none.
    TSmartColsRange send = object->GetSendColumns();
    if (FPostArray.HasField("columns")) {
        std::vector<int> columns;
        SplitTextToInts(u';', FPostArray.GetText("columns"), columns);
        for (const int column : columns)
            send.Include(unsigned(column));
    } else {
        send.Include(0);
    }
    object->SetSendColumns(send);
    const Dbstorage::TGlobalContainer* table = InvoiceStore().FindContainer(object->GetTypeId());
    const Dbstorage::TGlobalContainer& directory = ListingDirectory(InvoiceStore(), table);
    bool duplicateFound = false;
    for (const uint32_t id : ListedIds(directory, *table)) {
        const std::unique_ptr<TBasicDataObject> stored = LoadListedObject(object->GetTypeId(), id, tree);
        if (!object->IsDuplicateOf(*stored))
            continue;
        duplicateFound = true;
        stored->SetSendColumns(object->GetSendColumns());
        stored->AssignContents(*object, true);
        stored->SetId(id);
        if (tree)
            InvoiceStore().UpdateObjectTree(*stored);
        else
            InvoiceStore().UpdateObject(*stored);
    }
    if (!duplicateFound) {
        if (tree)
            InvoiceStore().InsertObjectTree(*object);
        else
            InvoiceStore().InsertObject(*object);
        const uint32_t listed = 0; // any save information lists the object
        InvoiceStore().AddToDirectory(*object, &listed);
    }
    WriteOk();
}

} // namespace Network
