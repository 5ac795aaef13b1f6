/*
 * Serves the data layer's link interface from inside the process, by way of a registered database
 * server and a shared database client. Queries and id listings go straight to the server object,
 * while loading and changing stored objects is handed to TDataObjectRequests. Batches, raw field
 * requests and the in-use check go through the client's one current request, which is state shared
 * by these methods: it is filled first, then sent or added to a batch. InstallDataServerLink
 * connects the link, the list access and the cleanup hooks to the layers that call them.
 */
#include "storage/localdataserverlink.h"

#include "datacore/publicdictionary.h"
#include "datacore/publiclist.h"
#include "storage/basicobjectlistaccess.h"
#include "storage/databaseclient.h"
#include "storage/dataobjectrequests.h"
#include "storage/dbservercore.h"
#include "storage/querydata.h"
#include "storage/request.h"

namespace Network {

void TLocalDataServerLink::ExecuteQuery(uint32_t queryId, bool ascending, uint32_t rowOffset, uint32_t rowCount,
                                        const QStringList& parameters, Datacore::TServerLists& lists)
{
    // The raise for a missing server has to leave the method by an exception, because the pointer
    // is used below without another test.
    TDBServerCore* server = RegisteredDBServer();
    if (!server)
        Network::RaiseInvalidServerReply();
    // The engine appends to the caller's lists, as it would fill lists handed to it.
    Dbstorage::TQueryData query;
    query.QueryId = queryId;
    query.Ascending = ascending;
    query.RowOffset = rowOffset;
    query.RowCount = rowCount;
    query.Parameters = parameters;
    query.ColumnNumbers = lists.ColumnNumbers;
    query.ColumnCaptions = lists.Aliases;
    query.ColumnTypes = lists.Types;
    query.Rows = lists.Values;
    query.Sink = lists.Sink;
    server->LocalExecuteQuery(query);
    // Must come before the moves below, while the query still holds its rows. The caller's lists
    // are assigned only after both calls return, so an exception from either skips all four
    // assignments.
    query.PassRows();
    lists.ColumnNumbers = std::move(query.ColumnNumbers);
    lists.Aliases = std::move(query.ColumnCaptions);
    lists.Types = std::move(query.ColumnTypes);
    lists.Values = std::move(query.Rows);
}

// Without a registered server this answers false and leaves ids untouched, where ExecuteQuery
// raises instead.
bool TLocalDataServerLink::ListedIds(uint32_t queryId, const QStringList& parameters, std::vector<uint32_t>& ids)
{
    TDBServerCore* server = RegisteredDBServer();
    return server && server->LocalListedIds(queryId, parameters, ids);
}

bool TLocalDataServerLink::ListedChildIds(uint32_t queryId, uint32_t parentId, uint32_t parentType,
                                          std::vector<uint32_t>& ids)
{
    TDBServerCore* server = RegisteredDBServer();
    return server && server->LocalListedChildIds(queryId, parentId, parentType, ids);
}

void TLocalDataServerLink::LoadObject(TBasicDataObject& object, unsigned mode)
{
    TDataObjectRequests::Load(object, mode);
}

uint32_t TLocalDataServerLink::InsertObject(TBasicDataObject& object, const Dbstorage::TDuplicationInfo* duplication,
                                            const uint32_t* dictSaveParam)
{
    return TDataObjectRequests::Insert(object, duplication, dictSaveParam);
}

void TLocalDataServerLink::UpdateObject(TBasicDataObject& object, bool dismiss,
                                        const Dbstorage::TDuplicationInfo* duplication)
{
    TDataObjectRequests::Update(object, dismiss, duplication);
}

void TLocalDataServerLink::DeleteObject(TBasicDataObject& object)
{
    TDataObjectRequests::Delete(object);
}

void TLocalDataServerLink::ReleaseObject(TBasicDataObject& object)
{
    TDataObjectRequests::Release(object);
}

void TLocalDataServerLink::DeleteObjects(uint16_t typeId, const std::vector<uint32_t>& ids)
{
    TDataObjectRequests::DeleteObjects(typeId, ids);
}

// The ids travel as one field joined by semicolons, so 3 and 7 become "3;7" and an empty vector
// gives an empty field. Whatever the current request held before is lost.
QByteArray TLocalDataServerLink::IsInUseReply(uint16_t typeId, const std::vector<uint32_t>& ids)
{
    QStringList texts;
    for (uint32_t id : ids)
        texts.append(QString::number(id));
    TRequest& request = GetDatabaseClient().Request();
    request.Clear();
    request.Add("action", QStringLiteral("10"));
    request.Add("objecttype", QString::number(typeId));
    request.Add("id", texts.join(u';'));
    QList<QByteArray> lines;
    GetDatabaseClient().ExecuteToStrings(lines);
    return LinesToText(lines);
}

void TLocalDataServerLink::RaiseInvalidServerReply()
{
    // The namespace must be spelled out: the bare name would find this method and recurse without
    // end.
    Network::RaiseInvalidServerReply();
}

namespace {

// The client's current request, made of the fields.
void SetRequest(const Datacore::TRequestFields& fields)
{
    // Clearing first keeps fields of an earlier request from going out with this one.
    TRequest& request = GetDatabaseClient().Request();
    request.Clear();
    for (const auto& [name, value] : fields)
        request.Add(name, value);
}

} // namespace

bool TLocalDataServerLink::IsBatchEnabled()
{
    return GetDatabaseClient().IsBatchEnabled();
}

bool TLocalDataServerLink::IsBatchActive()
{
    return GetDatabaseClient().BatchActive();
}

void TLocalDataServerLink::BeginBatch()
{
    GetDatabaseClient().BeginBatch();
}

void TLocalDataServerLink::EndBatch()
{
    GetDatabaseClient().EndBatch();
}

void TLocalDataServerLink::AddToBatch(const Datacore::TRequestFields& fields)
{
    // The client's AddToBatch takes no arguments, so the request has to be filled before it.
    SetRequest(fields);
    GetDatabaseClient().AddToBatch();
}

void TLocalDataServerLink::SendBatch()
{
    // Unlike ExecuteToText, this sets no fields beforehand, and the reply text is dropped.
    GetDatabaseClient().ExecuteToText();
}

QByteArray TLocalDataServerLink::ExecuteToText(const Datacore::TRequestFields& fields)
{
    SetRequest(fields);
    return GetDatabaseClient().ExecuteToText();
}

void TLocalDataServerLink::Execute(const Datacore::TRequestFields& fields, QIODevice& reply)
{
    SetRequest(fields);
    GetDatabaseClient().Execute(reply);
}

void InstallDataServerLink()
{
    // Static because only addresses are handed over: both objects must outlive this call, and a
    // repeated call registers the same two again.
    static TLocalDataServerLink link;
    static Dbstorage::TBasicObjectListAccess listAccess;
    Datacore::SetDataServerLink(&link);
    Dbstorage::SetObjectListAccess(&listAccess);
    TDatabaseClient::SetMetaHooks(&TPublicDictionary::FreeAll, &TPublicList::FreeAll);
}

} // namespace Network
