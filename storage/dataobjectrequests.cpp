#include "storage/dataobjectrequests.h"

#include "datacore/basicdataobject.h"
#include "datacore/objectproperty.h"
#include "foundation/numbers.h"
#include "foundation/strutils.h"
#include "storage/databaseclient.h"
#include "storage/databaseerror.h"
#include "storage/dbservercore.h"
#include "storage/duplicationinfo.h"
#include "storage/request.h"

namespace Network {

namespace {

TDBServerCore& Server()
{
    TDBServerCore* server = RegisteredDBServer();
    if (!server)
        RaiseInvalidServerReply();
    return *server;
}

TRequest& NewRequest(const char* action, uint16_t typeId)
{
    TRequest& request = GetDatabaseClient().Request();
    request.Clear();
    request.Add("action", QString::fromLatin1(action));
    request.Add("objecttype", QString::number(typeId));
    return request;
}

uint32_t LinkValue(const TBasicDataObject& parent, uint16_t column)
{
    const TObjectProperty* property = parent.GetPropertyByColumn(column);
    return property ? uint32_t(TextToInt(property->AsString())) : 0;
}

void SetLinkValue(TBasicDataObject& object, uint16_t column, uint32_t id)
{
    if (TObjectProperty* property = object.GetPropertyByColumn(column))
        property->SetAsString(QString::number(id));
}

// The items of a sub-list carry the owner's id in the list's link column.
void InsertList(TBasicDataObject& list, uint32_t ownerId)
{
    for (unsigned i = 0; i < list.GetListedCount(); ++i) {
        TBasicDataObject* item = list.GetListedItem(i);
        SetLinkValue(*item, list.GetLinkColumn(), ownerId);
        TDataObjectRequests::Insert(*item, nullptr, nullptr);
    }
}

void UpdateList(TBasicDataObject& list)
{
    for (unsigned i = 0; i < list.GetListedCount(); ++i)
        TDataObjectRequests::Update(*list.GetListedItem(i), true, nullptr);
}

void InsertOwnedSubObjects(TBasicDataObject& object)
{
    for (unsigned i = 0; i < object.GetSubObjectCount(); ++i) {
        TBasicDataObject* sub = object.GetSubObject(i);
        if (sub->IsObjectList() || sub->IsReferential())
            continue;
        SetLinkValue(object, sub->GetLinkColumn(), TDataObjectRequests::Insert(*sub, nullptr, nullptr));
    }
}

} // namespace

bool TDataObjectRequests::IsBatchEnabled() { return GetDatabaseClient().IsBatchEnabled(); }

void TDataObjectRequests::Load(TBasicDataObject& object, unsigned mode)
{
    if (object.GetPropertyCount() == 0) {
        // Objects without properties of their own have nothing in the store's tables; their
        // sub-objects load themselves.
    } else
        Server().LocalLoadObject(object);
    for (unsigned i = 0; i < object.GetSubObjectCount(); ++i) {
        TBasicDataObject* sub = object.GetSubObject(i);
        if (!sub->IsObjectList())
            sub->SetId(LinkValue(object, sub->GetLinkColumn()));
        Load(*sub, mode);
    }
}

uint32_t TDataObjectRequests::Insert(TBasicDataObject& object, const Dbstorage::TDuplicationInfo* duplication,
                                     const uint32_t* dictSaveParam)
{
    if (object.IsObjectList()) {
        InsertList(object, object.GetParent() ? object.GetParent()->GetId() : 0);
        return object.GetId();
    }
    InsertOwnedSubObjects(object);
    if (object.GetPropertyCount() > 0)
        object.SetId(Server().LocalInsertObject(object, duplication, dictSaveParam));
    else {
        PrepareInsertRequest(object, duplication, dictSaveParam);
        QList<QByteArray> lines;
        GetDatabaseClient().ExecuteToStrings(lines);
        bool ok = false;
        const uint32_t id = ExtractPairValue(QString::fromUtf8(lines.value(0))).toUInt(&ok);
        if (!ok)
            RaiseInvalidServerReply(lines.value(0));
        object.SetId(id);
    }
    for (unsigned i = 0; i < object.GetSubObjectCount(); ++i) {
        TBasicDataObject* sub = object.GetSubObject(i);
        if (sub->IsObjectList())
            InsertList(*sub, object.GetId());
    }
    return object.GetId();
}

void TDataObjectRequests::Update(TBasicDataObject& object, bool dismiss, const Dbstorage::TDuplicationInfo* duplication)
{
    if (object.IsReferential())
        return;
    if (object.IsObjectList()) {
        UpdateList(object);
        return;
    }
    if (object.GetPropertyCount() > 0)
        Server().LocalUpdateObject(object, duplication);
    else {
        PrepareUpdateRequest(object, dismiss, duplication);
        QList<QByteArray> lines;
        GetDatabaseClient().ExecuteToStrings(lines);
    }
    for (unsigned i = 0; i < object.GetSubObjectCount(); ++i) {
        TBasicDataObject* sub = object.GetSubObject(i);
        if (sub->IsObjectList() || sub->IsReferential())
            continue;
        sub->SetId(LinkValue(object, sub->GetLinkColumn()));
        Update(*sub, true, nullptr);
    }
    for (unsigned i = 0; i < object.GetSubObjectCount(); ++i) {
        TBasicDataObject* sub = object.GetSubObject(i);
        if (sub->IsObjectList())
            Update(*sub, true, nullptr);
    }
}

void TDataObjectRequests::PrepareInsertRequest(const TBasicDataObject& object,
                                               const Dbstorage::TDuplicationInfo* duplication,
                                               const uint32_t* dictSaveParam)
{
    TBasicDataObject::TDBFields fields;
    object.GetFields(fields);
    TRequest& request = NewRequest("4", object.GetTypeId());
    if (duplication) {
        request.Add("duplicates", QString::number(duplication->Duplicates));
        request.Add("duplicationparam", QString::number(duplication->DuplicationParam));
        std::vector<int> columns;
        for (unsigned i = 0; i < object.GetPropertyCount(); ++i) {
            const unsigned column = object.GetProperty(i)->GetColumn();
            if (object.SendColumns().Contains(0) || object.SendColumns().Contains(column))
                columns.push_back(int(column));
        }
        request.Add("duplicationcolumns", JoinInts(columns, u';'));
    }
    if (dictSaveParam) {
        request.Add("savetodictionary", QString());
        request.Add("dictsaveparam", QString::number(*dictSaveParam));
    }
    for (const auto& field : fields)
        request.Add(QByteArray::number(field.Column), field.Value);
}

void TDataObjectRequests::PrepareUpdateRequest(const TBasicDataObject& object, bool dismiss,
                                               const Dbstorage::TDuplicationInfo* duplication)
{
    TBasicDataObject::TDBFields fields;
    object.GetFields(fields);
    TRequest& request = NewRequest("5", object.GetTypeId());
    request.Add("id", QString::number(object.GetId()));
    if (duplication) {
        request.Add("duplicates", QString::number(duplication->Duplicates));
        request.Add("duplicationparam", QString::number(duplication->DuplicationParam));
    }
    if (dismiss)
        request.Add("dismiss", QString());
    for (const auto& field : fields) {
        const bool sent = (object.SendColumns().Contains(0) || object.SendColumns().Contains(field.Column))
                          && !object.SkipColumns().Contains(field.Column);
        if (sent)
            request.Add(QByteArray::number(field.Column), field.Value);
    }
}

void TDataObjectRequests::Delete(TBasicDataObject& object)
{
    if (object.IsReferential())
        return;
    TRequest& request = NewRequest("8", object.GetTypeId());
    request.Add("id", QString::number(object.GetId()));
    GetDatabaseClient().ExecuteToText();
}

void TDataObjectRequests::DeleteObjects(uint16_t typeId, const std::vector<uint32_t>& ids)
{
    QStringList texts;
    for (uint32_t id : ids)
        texts.append(QString::number(id));
    TRequest& request = NewRequest("8", typeId);
    request.Add("id", texts.join(u';'));
    GetDatabaseClient().ExecuteToText();
}

void TDataObjectRequests::Release(TBasicDataObject& object)
{
    TRequest& request = NewRequest("7", object.GetTypeId());
    request.Add("id", QString::number(object.GetId()));
    GetDatabaseClient().ExecuteToText();
    if (IsBatchEnabled())
        return;
    for (unsigned i = 0; i < object.GetSubObjectCount(); ++i)
        Release(*object.GetSubObject(i));
}

bool TDataObjectRequests::IsInUse(const TBasicDataObject& object)
{
    if (object.IsReferential())
        return false;
    TRequest& request = NewRequest("10", object.GetTypeId());
    request.Add("id", QString::number(object.GetId()));
    QList<QByteArray> lines;
    GetDatabaseClient().ExecuteToStrings(lines);
    QByteArray text;
    for (const QByteArray& line : lines)
        text += line + "\r\n";
    return TrimControls(text).toUpper() != "NO";
}

bool TDataObjectRequests::Exists(const TBasicDataObject& object) { return ObjectExists(object.GetTypeId(), object.GetId()); }

bool TDataObjectRequests::ObjectExists(uint16_t typeId, uint32_t id)
{
    TRequest& request = NewRequest("11", typeId);
    request.Add("id", QString::number(id));
    return GetDatabaseClient().ExecuteToText().toLower() == "yes";
}

} // namespace Network
