/*
 * Builds the small example object tree and plays the data server for tests without a database. The
 * factory makes objects by type number, and UseExampleFactory puts it in charge. The fake server
 * installs itself as the framework's link, logs object calls in Calls and keeps the fields of
 * inserted and updated objects by type and id, so a later load can return them. Selects are
 * answered by handlers that the test supplies.
 */
#include "examplemodel.h"

namespace Examplemodel {

TExamplePart::TExamplePart(TBasicDataObject* parent, uint16_t linkColumn)
    : TBasicDataObject(PartType, parent, linkColumn, false)
{
}

TExampleItem::TExampleItem() : TBasicDataObject(ItemType, nullptr, 0, false)
{
    // Only ever goes up, so a test has to compare the value before and after.
    ++Made;
}

int TExampleItem::Compare(const TBasicDataObject& other, int) const
{
    // The cast is unchecked: both sides must be example items. The sort key is ignored and the
    // comparison is case-sensitive.
    const auto& item = static_cast<const TExampleItem&>(other);
    return QString::compare(Text.GetValue(), item.Text.GetValue());
}

TExampleObject::TExampleObject(bool flat) : TBasicDataObject(ObjectType, nullptr, 0, false)
{
    if (flat)
        return;
    // 11 is the column of PartId in this object, and 30 below is the column of OwnerId in the
    // items. A flat object leaves both pointers null.
    Part = new TExamplePart(this, 11);
    Items = new TExampleItems(this, 30, 0);
}

TBasicDataObject* TExampleFactory::CreateObject(uint16_t typeId, bool flat)
{
    switch (typeId) {
    case ObjectType: return new TExampleObject(flat);
    case PartType: return new TExamplePart;
    case ItemType: return new TExampleItem;
    default: return nullptr;
    }
}

void UseExampleFactory()
{
    static TExampleFactory factory;
    TDataObjectFactory::Register(&factory);
    // Needed on every call, because another factory may have been made current since the first
    // registration.
    TDataObjectFactory::MakeCurrent(&factory);
}

TFakeServer::TFakeServer()
{
    Datacore::SetDataServerLink(this);
}

TFakeServer::~TFakeServer()
{
    // Clears the link instead of restoring an earlier one, so only one fake server should be alive
    // at a time.
    Datacore::SetDataServerLink(nullptr);
}

void TFakeServer::ExecuteQuery(uint32_t queryId, bool, uint32_t, uint32_t, const QStringList& parameters,
                               Datacore::TServerLists& lists)
{
    // Recorded before the lookup, so a select that fails is counted as well.
    QueryRuns.push_back(parameters);
    auto query = Queries.find(queryId);
    if (query == Queries.end())
        throw EFakeDatabaseError(QStringLiteral("select failed"));
    query->second(parameters, lists);
}

void TFakeServer::LoadObject(TBasicDataObject& object, unsigned)
{
    Calls.push_back({"load", object.GetTypeId(), object.GetId(), {}, {}});
    auto stored = Stored.find({object.GetTypeId(), object.GetId()});
    // An unknown id raises nothing: the object keeps its fields and the call is still logged.
    if (stored != Stored.end())
        object.SetFields(stored->second);
}

uint32_t TFakeServer::InsertObject(TBasicDataObject& object, const Dbstorage::TDuplicationInfo*, const uint32_t*)
{
    // Ids count up from 100, so the first insert gets 100 and the next 101.
    const uint32_t id = NextId++;
    object.SetId(id);
    TCall call{"insert", object.GetTypeId(), id, {}, {}};
    object.GetFields(call.Fields);
    Stored[{object.GetTypeId(), id}] = call.Fields;
    Calls.push_back(call);
    return id;
}

void TFakeServer::UpdateObject(TBasicDataObject& object, bool, const Dbstorage::TDuplicationInfo*)
{
    TCall call{"update", object.GetTypeId(), object.GetId(), {}, {}};
    object.GetFields(call.Fields);
    // Replaces the whole stored entry, or creates it if the id was unknown.
    Stored[{object.GetTypeId(), object.GetId()}] = call.Fields;
    Calls.push_back(call);
}

void TFakeServer::DeleteObject(TBasicDataObject& object)
{
    Calls.push_back({"delete", object.GetTypeId(), object.GetId(), {}, {}});
    Stored.erase({object.GetTypeId(), object.GetId()});
}

void TFakeServer::ReleaseObject(TBasicDataObject& object)
{
    Calls.push_back({"release", object.GetTypeId(), object.GetId(), {}, {}});
}

void TFakeServer::DeleteObjects(uint16_t typeId, const std::vector<uint32_t>& ids)
{
    // Only logs the call. Unlike DeleteObject, it leaves Stored unchanged.
    Calls.push_back({"deleteobjects", typeId, 0, ids, {}});
}

QByteArray TFakeServer::IsInUseReply(uint16_t typeId, const std::vector<uint32_t>& ids)
{
    Calls.push_back({"isinuse", typeId, 0, ids, {}});
    return InUseReply;
}

void TFakeServer::RaiseInvalidServerReply()
{
    throw EFakeDatabaseError(QStringLiteral("Nieprawidłowa odpowiedź serwera."));
}

void FillLists(Datacore::TServerLists& lists, const QList<QByteArray>& numbers, const QList<QByteArray>& aliases,
               const QList<QByteArray>& types, const QList<QByteArray>& values)
{
    lists.ColumnNumbers = numbers;
    lists.Aliases = aliases;
    lists.Types = types;
    // One flat list, row after row: 4 columns and 8 values make 2 rows.
    lists.Values = values;
}

} // namespace Examplemodel
