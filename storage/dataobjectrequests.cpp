/*
 * Carries out operations on data objects either by direct calls on the registered data server or
 * as numbered actions in the client's current request. Objects with properties load, insert and
 * update directly; lists are handed to their own methods; the rest fill a request that is executed
 * at once or added to a batch. The walk down a tree shares that one request, so it has to be sent
 * or batched before NewRequest clears it for the next object. When a tree is saved in a batch, its
 * root begins the batch, descendants only add to it, and the root sends it.
 */
#include "storage/dataobjectrequests.h"

#include "datacore/basicobjectlist.h"
#include "datacore/blobproperty.h"
#include "datacore/objectproperty.h"
#include "foundation/numbers.h"
#include "foundation/strutils.h"
#include "foundation/xmlutils.h"
#include "storage/databaseclient.h"
#include "storage/databaseerror.h"
#include "storage/dbservercore.h"
#include "storage/duplicationinfo.h"
#include "storage/request.h"
#include "storage/storedtree.h"

#include <QBuffer>
#include <libxml/tree.h>

namespace Network {

namespace {

// The server for direct operations. Without a registered one the call fails as an unreadable reply
// does, so callers use the reference unchecked.
TDBServerCore& Server()
{
    TDBServerCore* server = RegisteredDBServer();
    if (!server)
        RaiseInvalidServerReply();
    return *server;
}

// Starts the client's current request afresh with an action and a type. The reference is to that
// shared request, so a second call discards whatever was filled in but not yet sent or batched.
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
    return Dbstorage::LinkedId(parent, column);
}

void SetLinkValue(TBasicDataObject& object, uint16_t column, uint32_t id)
{
    // A column for which the object has no property is passed over silently.
    if (TObjectProperty* property = object.GetPropertyByColumn(column))
        property->SetAsString(QString::number(id));
}

// A sub-list saves, loads and deletes its items itself (the list forms of the requests).
TBasicObjectList* AsList(TBasicDataObject& object)
{
    return object.IsObjectList() ? dynamic_cast<TBasicObjectList*>(&object) : nullptr;
}

// Runs before the parent's fields are collected, so that the new ids go out with the parent's own
// insert. If a sub-object linked through column 3 is stored as 57, the parent's column 3 holds
// "57" by the time its request is built. Insert does the same one level down for the sub-object's
// own sub-objects.
void InsertOwnedSubObjects(TBasicDataObject& object)
{
    for (unsigned i = 0; i < object.GetSubObjectCount(); ++i) {
        TBasicDataObject* sub = object.GetSubObject(i);
        if (sub->IsObjectList() || sub->IsReferential())
            continue;
        SetLinkValue(object, sub->GetLinkColumn(), TDataObjectRequests::Insert(*sub, nullptr, nullptr));
    }
}

// Ends, on every way out of a save, the batch that the save of a tree's root began. An
// object with a parent is saved inside its root's batch and leaves it alone.
class TRootBatchEnd {
public:
    explicit TRootBatchEnd(const TBasicDataObject& object) : FRoot(object.GetParent() == nullptr) {}
    ~TRootBatchEnd()
    {
        // A root may get here without a batch, since none is begun when the client does not batch,
        // so the client is asked first.
        if (FRoot && GetDatabaseClient().BatchActive())
            GetDatabaseClient().EndBatch();
    }
    // A copy would end the batch at its own destruction, possibly while the tree is still being
    // collected.
    TRootBatchEnd(const TRootBatchEnd&) = delete;
    TRootBatchEnd& operator=(const TRootBatchEnd&) = delete;

private:
    bool FRoot;
};

// The id that a reply to an insert gives in its first line ("id=N"). A value that is not a
// number stops the save; there is no run-time conversion error here, so it fails as every
// unreadable reply does.
uint32_t InsertedId(const QList<QByteArray>& lines)
{
    bool ok = false;
    // A reply "id=57" gives 57. For a reply without lines, value(0) yields an empty text instead
    // of reading out of bounds, and the number test below then rejects it.
    const uint32_t id = ExtractPairValue(QString::fromUtf8(lines.value(0))).toUInt(&ok);
    if (!ok)
        RaiseInvalidServerReply(lines.value(0));
    return id;
}

// The attribute without a namespace, or null.
const xmlAttr* Attribute(const xmlNode* element, const char* name)
{
    for (const xmlAttr* attribute = element->properties; attribute; attribute = attribute->next)
        if (!attribute->ns && qstrcmp(reinterpret_cast<const char*>(attribute->name), name) == 0)
            return attribute;
    return nullptr;
}

} // namespace

bool TDataObjectRequests::IsBatchEnabled() { return GetDatabaseClient().IsBatchEnabled(); }

// The object's own values come first, because the link columns among them give the single
// sub-objects their ids. When LoadByRequest returns false, the walk stops: the reply has already
// filled the tree.
void TDataObjectRequests::Load(TBasicDataObject& object, unsigned mode)
{
    if (TBasicObjectList* list = AsList(object)) {
        list->Load(mode);
        return;
    }
    if (object.GetPropertyCount() > 0)
        Server().LocalLoadObject(object);
    else if (!LoadByRequest(object, mode))
        return;
    for (unsigned i = 0; i < object.GetSubObjectCount(); ++i) {
        TBasicDataObject* sub = object.GetSubObject(i);
        // The id has to be set before the recursive call, which loads by it. Referential
        // sub-objects are loaded like owned ones; it is the saves, Delete and IsInUse that leave
        // them out.
        if (!sub->IsObjectList())
            sub->SetId(LinkValue(object, sub->GetLinkColumn()));
        Load(*sub, mode);
    }
}

bool TDataObjectRequests::LoadByRequest(TBasicDataObject& object, unsigned mode)
{
    TRequest& request = NewRequest("6", object.GetTypeId());
    request.Add("mode", QString::number(mode));
    request.Add("id", QString::number(object.GetId()));
    const TRetrieveColsRange& retrieve = object.RetrieveColumns();
    // Column 0 in a range stands for all columns. The list is sent only for a narrower choice: a
    // range of 2 and 5 sends it, while an empty range with nothing to skip sends no "columns"
    // field at all.
    if ((!retrieve.IsEmpty() && !retrieve.Contains(0)) || !object.RetrieveSkipColumns().IsEmpty()) {
        std::vector<uint32_t> columns;
        std::vector<uint32_t> types;
        object.CollectRetrieveColumns(columns, types);
        request.Add("columns", JoinDistinctInts(std::vector<int>(columns.begin(), columns.end()), u';'));
    }
    QBuffer reply;
    // Opened both ways because Execute writes the reply into the buffer and LoadReplyXml reads it
    // from there.
    reply.open(QIODevice::ReadWrite);
    GetDatabaseClient().Execute(reply);

    // The reply document stays with the object until its next load.
    object.LoadReplyXml(reply);
    const xmlNode* root = xmlDocGetRootElement(object.GetReplyXml());
    if (IsBatchEnabled()) {
        // A batch reply holds the whole tree in object XML.
        std::vector<const xmlNode*> children;
        // libxml also keeps the white space between elements as text nodes, so only the element
        // nodes count.
        for (const xmlNode* child = root->children; child; child = child->next)
            if (child->type == XML_ELEMENT_NODE)
                children.push_back(child);
        // A batch reply describes one tree, so no element, or more than one, makes it unreadable.
        if (children.size() != 1)
            RaiseInvalidServerReply(reply.data());
        object.ApplyReplyXml(children.front(), true, false);
        return false;
    }
    // The store's reply to action 6: <record> elements of <fld column value> pairs.
    TBasicDataObject::TDBFields fields;
    for (const xmlNode* record = root->children; record; record = record->next) {
        if (record->type != XML_ELEMENT_NODE || XmlElementName(record) != "record")
            continue;
        for (const xmlNode* field = record->children; field; field = field->next) {
            if (field->type != XML_ELEMENT_NODE || XmlElementName(field) != "fld")
                continue;
            const xmlAttr* column = Attribute(field, "column");
            const xmlAttr* value = Attribute(field, "value");
            // A field lacking either attribute is skipped without failing the load.
            if (!column || !value)
                continue;
            const uint32_t number = uint32_t(TextToInt(QString::fromUtf8(XmlVariableValue(column))));
            // Blob texts are hexadecimal and were written without entity decoding in mind.
            const bool raw = dynamic_cast<const TBlobProperty*>(object.GetPropertyByColumn(number)) != nullptr;
            // For a column without a property the cast of the null pointer gives null, so its text
            // is read as an ordinary one.
            fields.emplace_back(number, QString::fromUtf8(XmlVariableValue(value, raw)));
        }
    }
    object.SetFields(fields);
    return true;
}

// Both duplication and dictSaveParam concern this object alone: its sub-objects and sub-lists are
// inserted with null for both. A list returns whatever its own Insert gives.
uint32_t TDataObjectRequests::Insert(TBasicDataObject& object, const Dbstorage::TDuplicationInfo* duplication,
                                     const uint32_t* dictSaveParam)
{
    if (TBasicObjectList* list = AsList(object))
        return list->Insert(duplication, dictSaveParam);
    if (object.GetPropertyCount() > 0) {
        InsertOwnedSubObjects(object);
        // With duplication information the server may answer with the id of a record already
        // stored instead of inserting. The object takes over that id, and its sub-lists are still
        // inserted afterwards.
        object.SetId(Server().LocalInsertObject(object, duplication, dictSaveParam));
        InsertSubListsOfStored(object);
        return object.GetId();
    }

    // A root without properties collects the requests of its whole tree into one batch when
    // the client batches, and sends it once the tree is in.
    const TRootBatchEnd batchEnd(object);
    TDatabaseClient& client = GetDatabaseClient();
    const bool batching = IsBatchEnabled();
    const bool root = object.GetParent() == nullptr;
    if (root && batching) {
        client.BeginBatch();
        // The batch opens with a bare action 4 that carries only the root's type. The request with
        // the root's fields follows later, after those of its owned sub-objects.
        NewRequest("4", object.GetTypeId());
        client.AddToBatch();
    }
    InsertOwnedSubObjects(object);
    PrepareInsertRequest(object, duplication, dictSaveParam);
    // Inside a batch no reply has come yet, so there is no new id to read here; a descendant
    // returns the id it already has.
    if (batching) {
        client.AddToBatch();
    } else {
        QList<QByteArray> lines;
        client.ExecuteToStrings(lines);
        object.SetId(InsertedId(lines));
    }
    // In a batch the object is not yet stored at this point, so a failing sub-list must leave it
    // counted as new. Outside one it is stored, and the other method takes care of the flag.
    if (batching)
        InsertSubLists(object);
    else
        InsertSubListsOfStored(object);
    // The reply to the whole batch gives the root's id in its first line. The inserted flag is
    // cleared only after that line was read, so a failed batch leaves the root new and the next
    // save inserts it again.
    if (root && batching) {
        QList<QByteArray> lines;
        client.ExecuteToStrings(lines);
        object.SetId(InsertedId(lines));
        object.ClearFlags(TBasicDataObject::sfInserted);
    }
    return object.GetId();
}

void TDataObjectRequests::Update(TBasicDataObject& object, bool dismiss, const Dbstorage::TDuplicationInfo* duplication)
{
    // A referential object is left alone even when it is passed here directly.
    if (object.IsReferential())
        return;
    if (TBasicObjectList* list = AsList(object)) {
        list->Update(dismiss, duplication);
        return;
    }
    if (object.GetPropertyCount() > 0) {
        // The direct update has no counterpart to dismiss, which therefore matters only to lists
        // and to objects saved by request.
        Server().LocalUpdateObject(object, duplication);
        UpdateSubObjects(object);
        return;
    }

    const TRootBatchEnd batchEnd(object);
    TDatabaseClient& client = GetDatabaseClient();
    const bool batching = IsBatchEnabled();
    const bool root = object.GetParent() == nullptr;
    if (root && batching) {
        client.BeginBatch();
        // Unlike the opening entry of an insert, this one names the id, since the root is already
        // stored.
        NewRequest("5", object.GetTypeId()).Add("id", QString::number(object.GetId()));
        client.AddToBatch();
    }
    // The object goes before its sub-objects here, the reverse of Insert: their ids already stand
    // in its link columns, so there is no new id to wait for.
    PrepareUpdateRequest(object, dismiss, duplication);
    if (batching) {
        client.AddToBatch();
    } else {
        QList<QByteArray> lines;
        client.ExecuteToStrings(lines);
    }
    UpdateSubObjects(object);
    if (root && batching) {
        QList<QByteArray> lines;
        client.ExecuteToStrings(lines);
        object.ClearFlags(TBasicDataObject::sfInserted);
    }
}

void TDataObjectRequests::UpdateSubObjects(TBasicDataObject& object)
{
    for (unsigned i = 0; i < object.GetSubObjectCount(); ++i) {
        TBasicDataObject* sub = object.GetSubObject(i);
        if (sub->IsObjectList() || sub->IsReferential())
            continue;
        sub->SetId(LinkValue(object, sub->GetLinkColumn()));
        // Sub-objects are updated with dismiss set whatever the caller passed for the parent, and
        // without duplication information.
        Update(*sub, true, nullptr);
    }
    for (unsigned i = 0; i < object.GetSubObjectCount(); ++i)
        if (TBasicObjectList* list = AsList(*object.GetSubObject(i)))
            list->Update(true, nullptr);
}

void TDataObjectRequests::InsertSubListsOfStored(TBasicDataObject& object)
{
    // The object is stored from here on. A successful save leaves its flags to the caller; but
    // should one of its sub-lists fail, the object no longer counts as new, so that the next
    // save updates it and inserts only what is still new instead of storing it a second time.
    try {
        InsertSubLists(object);
    } catch (...) {
        // Only the flag changes; the bare throw hands the original exception on to the caller.
        object.SetInserted(false);
        throw;
    }
}

void TDataObjectRequests::InsertSubLists(TBasicDataObject& object)
{
    for (unsigned i = 0; i < object.GetSubObjectCount(); ++i)
        if (TBasicObjectList* list = AsList(*object.GetSubObject(i)))
            list->Insert(nullptr, nullptr);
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
            // With properties in columns 1, 2 and 3, a send range of 2 gives "2" and a range
            // holding 0 gives "1;2;3". DoInsertObject adds these columns to the object's send
            // range before it looks for duplicates.
            if (object.SendColumns().Contains(0) || object.SendColumns().Contains(column))
                columns.push_back(int(column));
        }
        request.Add("duplicationcolumns", JoinInts(columns, u';'));
    }
    if (dictSaveParam) {
        // The value is empty because DoInsertObject only tests that the field is present, and acts
        // on it only together with "dictsaveparam".
        request.Add("savetodictionary", QString());
        request.Add("dictsaveparam", QString::number(*dictSaveParam));
    }
    // The collected fields go out without the send and skip filters of the update, because
    // DoInsertObject answers error 7 when a column of the type is missing.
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
        // Skipping wins over sending: with 0 in the send range and 4 in the skip range, column 1
        // goes out and column 4 does not. DoUpdateObject passes over columns that are absent.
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
    if (TBasicObjectList* list = AsList(object)) {
        list->Delete();
        return;
    }
    // A root begins a batch when the client batches; an object with a parent adds its request
    // to its root's batch and leaves the sending to it.
    const TRootBatchEnd batchEnd(object);
    TDatabaseClient& client = GetDatabaseClient();
    const bool batching = IsBatchEnabled();
    const bool root = object.GetParent() == nullptr;
    if (root && batching)
        client.BeginBatch();
    // The request names this object alone; its sub-objects are not walked here.
    NewRequest("8", object.GetTypeId()).Add("id", QString::number(object.GetId()));
    if (!batching) {
        client.ExecuteToText();
        return;
    }
    client.AddToBatch();
    if (root)
        client.ExecuteToText();
}

// Sends one request for all the ids, joined by semicolons: 3 and 8 become "3;8", which
// DoDeleteObject splits again. It is executed at once and not added to a batch. An empty vector
// still sends a request, with an empty id field.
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
    if (TBasicObjectList* list = AsList(object)) {
        list->Release();
        return;
    }
    TRequest& request = NewRequest("7", object.GetTypeId());
    request.Add("id", QString::number(object.GetId()));
    GetDatabaseClient().ExecuteToText();
    // When the client batches, the object's single request is enough; otherwise each sub-object is
    // released by its own call, referential ones included.
    if (IsBatchEnabled())
        return;
    for (unsigned i = 0; i < object.GetSubObjectCount(); ++i)
        Release(*object.GetSubObject(i));
}

bool TDataObjectRequests::IsInUse(TBasicDataObject& object)
{
    if (object.IsReferential())
        return false;
    if (TBasicObjectList* list = AsList(object))
        return list->IsInUse();
    TRequest& request = NewRequest("10", object.GetTypeId());
    request.Add("id", QString::number(object.GetId()));
    QList<QByteArray> lines;
    GetDatabaseClient().ExecuteToStrings(lines);
    QByteArray text;
    for (const QByteArray& line : lines)
        text += line + "\r\n";
    // Only "NO", in either case and after trimming, means free. An empty or unexpected reply
    // therefore counts as in use.
    return TrimControls(text).toUpper() != "NO";
}

bool TDataObjectRequests::Exists(const TBasicDataObject& object) { return ObjectExists(object.GetTypeId(), object.GetId()); }

bool TDataObjectRequests::ObjectExists(uint16_t typeId, uint32_t id)
{
    TRequest& request = NewRequest("11", typeId);
    request.Add("id", QString::number(id));
    // The test runs the other way from IsInUse: only "yes", in either case, means that the object
    // exists, and another reply counts as absent.
    return GetDatabaseClient().ExecuteToText().toLower() == "yes";
}

} // namespace Network
