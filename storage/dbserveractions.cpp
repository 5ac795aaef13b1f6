// The data server's handlers of the actions on single objects and tables, and the direct
// operations of the data objects and select queries.
#include "storage/dbservercore.h"

#include "foundation/xmlutils.h"

#include "datacore/basicdataobject.h"
#include "datacore/dataobjectfactory.h"
#include "datacore/largeset.h"
#include "datacore/objectproperty.h"
#include "datacore/smartcolsrange.h"
#include "foundation/strutils.h"
#include "storage/databaseclient.h"
#include "storage/dbstoragecore.h"
#include "storage/duplicationinfo.h"
#include "storage/globalcontainer.h"
#include "storage/querydata.h"

#include <memory>
#include <optional>

namespace Network {

namespace {

constexpr int ErrorUnknownObjectType = 12;


// Both fields are needed. With one missing the request is treated as having no duplication
// information, and no error is reported.
std::optional<Dbstorage::TDuplicationInfo> DuplicationFrom(const TPostArray& post)
{
    if (!post.HasField("duplicates") || !post.HasField("duplicationparam"))
        return std::nullopt;
    Dbstorage::TDuplicationInfo info;
    info.Duplicates = post.GetInt("duplicates");
    info.DuplicationParam = post.GetInt("duplicationparam");
    return info;
}

} // namespace

// The flat object of the request's type, or null after failure reply 12 when no factory
// makes that type (a type id beyond 16 bits included).
static std::unique_ptr<TBasicDataObject> CreateRequestObject(TDBServerCore& server, const TPostArray& post)
{
    const uint32_t type = post.GetUInt("objecttype");
    std::unique_ptr<TBasicDataObject> object;
    // Without the range test, type 65537 would be narrowed to 1 and an object of another type
    // would be made.
    if (type <= 0xFFFF)
        object.reset(TDataObjectFactory::CreateByType(uint16_t(type), true));
    if (!object)
        server.WriteError(ErrorUnknownObjectType);
    return object;
}

// Runs a stored query by its number and writes the result as one XML text: the column descriptions
// first, then a record for each row. The text is written only after the query has succeeded, so a
// failure sends the error reply alone.
void TDBServerCore::DoSelectQuery()
{
    if (!RequireFields({"query"}))
        return;
    Dbstorage::TQueryData query;
    query.QueryId = FPostArray.GetUInt("query");
    // The order is ascending when the field is absent; a value of 0 turns it round.
    query.Ascending = !FPostArray.HasField("ascending") || FPostArray.GetInt("ascending") != 0;
    // Parameters are fields named "0", "1", "2" and so on, and the first gap ends them: with "0",
    // "1" and "3" posted, the query gets two parameters.
    for (int n = 0;; ++n) {
        const QByteArray name = QByteArray::number(n);
        if (!FPostArray.HasField(name))
            break;
        query.Parameters.append(FPostArray.GetText(name));
    }
    try {
        FStorage.ExecuteQuery(query);
    } catch (uint32_t code) {
        WriteError(int(code));
        return;
    }

    const qsizetype columns = query.ColumnNumbers.size();
    QByteArray xml = "<select>\r\n<columns>\r\n";
    // The list of column numbers sets the count. Should the types or captions be fewer, value()
    // gives an empty text for the missing ones.
    for (qsizetype i = 0; i < columns; ++i)
        xml += "<column symbol=\"" + XmlEscape(query.ColumnNumbers.value(i)) + "\" type=\""
               + XmlEscape(query.ColumnTypes.value(i)) + "\" alias=\""
               + XmlEscape(query.ColumnCaptions.value(i)) + "\" />\r\n";
    xml += "</columns>\r\n";
    // Without columns the row loop below would advance by 0 and never end.
    if (columns > 0) {
        // Rows is one flat list of values, cut into records by the column count. With 3 columns
        // and 7 values the records start at 0 and 3; the seventh value does not fill a record and
        // is left out.
        for (qsizetype row = 0; row + columns <= query.Rows.size(); row += columns) {
            xml += "<record>";
            for (qsizetype i = 0; i < columns; ++i) {
                // Taken as a copy, so that completing the line breaks for types 6 and 10 leaves
                // the query's own rows unchanged. That step has to come before the escaping.
                QByteArray value = query.Rows[row + i];
                const QByteArray type = query.ColumnTypes.value(i);
                if (type == "6" || type == "10") {
                    InsertMissingCR(value);
                    InsertMissingLF(value);
                }
                xml += "<fld value=\"" + XmlEscape(value) + "\" />";
            }
            xml += "</record>\r\n";
        }
    }
    xml += "</select>\r\n";
    WriteXmlBytes(xml);
}

void TDBServerCore::DoRetrieveObject()
{
    if (!RequireFields({"objecttype", "id"}))
        return;
    const std::unique_ptr<TBasicDataObject> object = CreateRequestObject(*this, FPostArray);
    if (!object)
        return;
    // LoadObject gets nothing but the object, so the id that selects the record must be set first.
    object->SetId(FPostArray.GetUInt("id"));
    try {
        FStorage.LoadObject(*object);
    } catch (uint32_t code) {
        WriteError(int(code));
        return;
    }
    // The record and fld elements are the form that TDataObjectRequests::LoadByRequest reads
    // outside a batch, with the column number and the value as attributes.
    QByteArray xml = "<object>\r\n<record>\r\n";
    for (unsigned i = 0; i < object->GetPropertyCount(); ++i) {
        const TObjectProperty* property = object->GetProperty(i);
        xml += "<fld column=\"" + QByteArray::number(property->GetColumn()) + "\" value=\""
               + XmlEscape(property->AsUtf8String()) + "\" />\r\n";
    }
    xml += "</record>\r\n</object>";
    WriteXmlBytes(xml);
}

void TDBServerCore::DoInsertObject()
{
    if (!RequireFields({"objecttype"}))
        return;
    const std::unique_ptr<TBasicDataObject> object = CreateRequestObject(*this, FPostArray);
    if (!object)
        return;
    for (unsigned i = 0; i < object->GetPropertyCount(); ++i) {
        TObjectProperty* property = object->GetProperty(i);
        const QByteArray name = QByteArray::number(property->GetColumn());
        // An insert needs a value for each property, so the first missing column ends the request
        // before the storage is called. DoUpdateObject, in contrast, skips what is missing.
        if (!FPostArray.HasField(name)) {
            WriteError(7);
            return;
        }
        property->SetAsUtf8String(FPostArray.GetRawText(name));
    }
    try {
        if (const auto duplication = DuplicationFrom(FPostArray)) {
            // The columns the client names are added to those the object already has. Without the
            // field the range is reduced to 0, which stands for all columns.
            TSmartColsRange send = object->GetSendColumns();
            if (FPostArray.HasField("duplicationcolumns")) {
                std::vector<int> columns;
                SplitTextToInts(u';', FPostArray.GetText("duplicationcolumns"), columns);
                for (int column : columns)
                    send.Include(unsigned(column));
            } else {
                send.Clear();
                send.Include(0);
            }
            object->SetSendColumns(send);
            // A result other than zero is the id of a record already stored. The client gets it in
            // the same "id=N" form as after an insert, while the new record is neither inserted
            // nor added to the directory.
            if (const uint32_t existing = FStorage.ResolveDuplicates(*object, &*duplication)) {
                WriteResult(QStringLiteral("id=") + QString::number(existing), true);
                return;
            }
        }
        FStorage.InsertObject(*object);
        // Both fields must be present, but only the value of the second is used.
        if (FPostArray.HasField("savetodictionary") && FPostArray.HasField("dictsaveparam")) {
            const uint32_t dictSaveParam = FPostArray.GetUInt("dictsaveparam");
            FStorage.AddToDirectory(*object, &dictSaveParam);
        }
    } catch (uint32_t code) {
        WriteError(int(code));
        return;
    }
    WriteResult(QStringLiteral("id=") + QString::number(object->GetId()), true);
}

void TDBServerCore::DoUpdateObject()
{
    if (!RequireFields({"objecttype", "id"}))
        return;
    const std::unique_ptr<TBasicDataObject> object = CreateRequestObject(*this, FPostArray);
    if (!object)
        return;
    // The posted columns are added to the object's send range as their values are set. A column
    // absent from the request is neither set nor added, which lets a client update only part of a
    // record.
    TSmartColsRange send = object->GetSendColumns();
    for (unsigned i = 0; i < object->GetPropertyCount(); ++i) {
        TObjectProperty* property = object->GetProperty(i);
        const QByteArray name = QByteArray::number(property->GetColumn());
        if (!FPostArray.HasField(name))
            continue;
        send.Include(property->GetColumn());
        property->SetAsString(FPostArray.GetText(name));
    }
    object->SetSendColumns(send);
    object->SetId(FPostArray.GetUInt("id"));
    try {
        // The id that ResolveDuplicates returns is not used here: unlike an insert, the update
        // goes on with the id from the request.
        if (const auto duplication = DuplicationFrom(FPostArray))
            FStorage.ResolveDuplicates(*object, &*duplication);
        FStorage.UpdateObject(*object);
    } catch (uint32_t code) {
        WriteError(int(code));
        return;
    }
    WriteOk();
}

void TDBServerCore::DoDeleteObject()
{
    if (!RequireFields({"objecttype", "id"}))
        return;
    const int type = FPostArray.GetInt("objecttype");
    std::vector<int> ids;
    SplitTextToInts(u';', FPostArray.GetText("id"), ids);
    try {
        // Ids are deleted one by one in the order given. A code thrown for one ends the loop, so
        // with "3;8;9" and a failure at 8, 3 has been deleted and 9 is not tried.
        for (int id : ids)
            FStorage.DeleteObject(type, uint32_t(id));
    } catch (uint32_t code) {
        WriteError(int(code));
        return;
    }
    WriteOk();
}

// Objects are never locked here: every object is free and releasing one has nothing to undo.
void TDBServerCore::DoReleaseObject()
{
    if (RequireFields({"objecttype", "id"}))
        WriteOk();
}

// The answer is no for whatever id is posted, without looking up whether such an object exists.
void TDBServerCore::DoIsObjectInUse()
{
    if (RequireFields({"objecttype", "id"}))
        WriteNo();
}

void TDBServerCore::DoObjectExists()
{
    if (!RequireFields({"objecttype", "id"}))
        return;
    bool exists = false;
    try {
        exists = FStorage.ObjectExists(FPostArray.GetInt("objecttype"), FPostArray.GetUInt("id"));
    } catch (uint32_t code) {
        WriteError(int(code));
        return;
    }
    if (exists)
        WriteYes();
    else
        WriteNo();
}

void TDBServerCore::DoObjectCount()
{
    if (!RequireFields({"objecttype"}))
        return;
    const int type = FPostArray.GetInt("objecttype");
    unsigned count = 0;
    try {
        // The presence of "dictsaveparam" chooses the filtered count; a posted 0 is a filter value
        // too, not the same as leaving the field out.
        count = FPostArray.HasField("dictsaveparam")
                    ? FStorage.FilteredObjectCount(type, FPostArray.GetInt("dictsaveparam"))
                    : FStorage.ObjectCount(type);
    } catch (uint32_t code) {
        WriteError(int(code));
        return;
    }
    WriteResult(QString::number(count), true);
}

void TDBServerCore::DoGetUniqueColumns()
{
    if (!RequireFields({"objecttype"}))
        return;
    // The unique columns belong to the container, so no object is made here, and a type without a
    // container is answered with error 5.
    const Dbstorage::TGlobalContainer* table = FStorage.FindContainer(FPostArray.GetInt("objecttype"));
    if (!table) {
        WriteError(5);
        return;
    }
    std::vector<int> columns;
    // The range offers only a membership test, as used here, so the numbers 1 to 4096 are tried in
    // turn. Columns 2 and 5 give the reply "2;5".
    for (unsigned column = 1; column <= 4096; ++column)
        if (table->GetUniqueColumns().Contains(column))
            columns.push_back(int(column));
    // A table without unique columns gets the plain success reply instead of an empty list.
    if (columns.empty())
        WriteOk();
    else
        WriteResult(JoinDistinctInts(columns, u';'), true);
}

void TDBServerCore::DoClearTable()
{
    if (!RequireFields({"objecttype"}))
        return;
    try {
        FStorage.ClearContainer(FPostArray.GetInt("objecttype"));
    } catch (uint32_t code) {
        WriteError(int(code));
        return;
    }
    WriteOk();
}

// The import's hooks are the server's own (TCsvImportHooks), so a concrete server can adjust
// values as the records go in.
void TDBServerCore::DoCsvImport()
{
    try {
        // Inside the class the plain name would find this method itself, so the namespace is
        // needed to reach the import function. The reply is the number that function returns.
        WriteResult(QString::number(Network::DoCsvImport(FPostArray, FStorage, *this)), true);
    } catch (uint32_t code) {
        WriteError(int(code));
    }
}

// The direct counterpart of DoSelectQuery: the caller's query is filled in place, and a numeric
// code from the storage goes to RaiseDirectError instead of becoming an error reply.
void TDBServerCore::LocalExecuteQuery(Dbstorage::TQueryData& query)
{
    try {
        FStorage.ExecuteQuery(query);
    } catch (uint32_t code) {
        RaiseDirectError(code);
    }
}

bool TDBServerCore::LocalListedIds(uint32_t queryId, const QStringList& parameters, std::vector<uint32_t>& ids)
{
    return FStorage.ListedIds(queryId, parameters, ids);
}

bool TDBServerCore::LocalListedChildIds(uint32_t queryId, uint32_t parentId, uint32_t parentType,
                                        std::vector<uint32_t>& ids)
{
    return FStorage.ListedChildIds(queryId, parentId, parentType, ids);
}

void TDBServerCore::LocalLoadObject(TBasicDataObject& object)
{
    try {
        FStorage.LoadObject(object);
    } catch (uint32_t code) {
        RaiseDirectError(code);
    }
}

void TDBServerCore::LocalUpdateObject(TBasicDataObject& object, const Dbstorage::TDuplicationInfo* duplication)
{
    try {
        // Duplicates are resolved before the update, as in DoUpdateObject, and here too the
        // returned id is not used.
        if (duplication)
            FStorage.ResolveDuplicates(object, duplication);
        FStorage.UpdateObject(object);
    } catch (uint32_t code) {
        RaiseDirectError(code);
    }
}

uint32_t TDBServerCore::LocalInsertObject(TBasicDataObject& object, const Dbstorage::TDuplicationInfo* duplication,
                                          const uint32_t* dictSaveParam)
{
    try {
        if (duplication) {
            // An empty send range is widened to 0, meaning all columns, before duplicates are
            // looked for. The wider range stays on the caller's object afterwards.
            if (object.SendColumns().IsEmpty()) {
                TSmartColsRange all;
                all.Include(0);
                object.SetSendColumns(all);
            }
            // The id of a stored duplicate is returned without inserting anything or touching the
            // directory. The object's own id is not set here; TDataObjectRequests::Insert does
            // that with the result.
            if (const uint32_t existing = FStorage.ResolveDuplicates(object, duplication))
                return existing;
        }
        FStorage.InsertObject(object);
        if (dictSaveParam)
            FStorage.AddToDirectory(object, dictSaveParam);
    } catch (uint32_t code) {
        RaiseDirectError(code);
    }
    return object.GetId();
}

} // namespace Network
