// The numbering and document identity actions: next and last number, the documents that
// share a number, and which document or invoice a data record belongs to.
#include "billvault/server/dbserver.h"

#include "billvault/store/dbstorage.h"
#include "billvault/store/reversesimpleindex.h"

#include "datacore/basicdataobject.h"
#include "datacore/objectproperty.h"
#include "foundation/numbers.h"
#include "invoices/model/basicinvoicedata.h"
#include "storage/globalcontainer.h"
#include "storage/querydata.h"
#include "storage/storeerror.h"

namespace Network {

namespace {

constexpr uint32_t NumberingNextNumberQuery = 39;
constexpr uint32_t NumberingLastNumberQuery = 38;
constexpr uint32_t NumberingNumberedDocumentsQuery = 36;
constexpr int NumberingDocumentDataType = 20;
constexpr int NumberingInvoiceDataType = 22;
constexpr uint32_t NumberingDocumentDataColumn = 1832;
// The document tables a document data can belong to, in the order they are searched.
constexpr int NumberingDocumentTypes[] = {28, 32, 35, 38, 44, 45, 58, 52, 51, 61, 66, 72, 81, 84};

// A column of a stored object read as an unsigned number; 0 when the object has no such column.
uint32_t NumberingColumnValue(const TBasicDataObject& object, uint32_t column)
{
    const TObjectProperty* property = object.GetPropertyByColumn(column);
    return property ? uint32_t(TextToInt64(property->AsString())) : 0;
}

} // namespace

bool TDBServer::RunValueQuery(Dbstorage::TQueryData& query)
{
    try {
        InvoiceStore().ExecuteQuery(query);
    } catch (uint32_t code) {
        WriteError(int(code));
        return false;
    }
    return true;
}

void TDBServer::DoGetNextSeqNo()
{
    if (!RequireFields({"documenttype", "documentdate", "seqnoprefix", "seqnosuffix", "seqnopadding"}))
        return;
    Dbstorage::TQueryData query;
    query.QueryId = NumberingNextNumberQuery;
    for (const char* field : {"documenttype", "documentdate", "seqnoprefix", "seqnosuffix", "seqnopadding"})
        query.Parameters.append(FPostArray.GetText(field));
    if (!RunValueQuery(query))
        return;
    if (query.Rows.isEmpty())
        WriteNull();
    else
        WriteResult(QString::fromUtf8(query.Rows.first()), true);
}

void TDBServer::DoGetLastSeqNo()
{
    if (!RequireFields({"documenttype"}))
        return;
    Dbstorage::TQueryData query;
    query.QueryId = NumberingLastNumberQuery;
    query.Parameters.append(FPostArray.GetText("documenttype"));
    if (!RunValueQuery(query))
        return;
    if (query.Rows.isEmpty())
        WriteNull();
    else
        WriteResult(QString::fromUtf8(query.Rows.first()), true);
}

bool TDBServer::CollectSameSeqNo(uint32_t documentId, uint32_t objectType, const QString& number,
                                 QList<TObjectCoordinates>& found)
{
    Dbstorage::TQueryData query;
    query.QueryId = NumberingNumberedDocumentsQuery;
    if (!RunValueQuery(query))
        return false;
    // The document's own data, which carries its own number and is never a namesake. A document
    // not stored yet (a new one has id 0), or of a type the store keeps no table for, loads
    // nothing and so has no data of its own: every stored document with the number is a namesake.
    const Dbstorage::TGlobalContainer* table = InvoiceStore().FindContainer(int(objectType));
    const TBasicDataObject* document = table ? table->FindById(documentId) : nullptr;
    const QByteArray ownDataId =
        QByteArray::number(document ? NumberingColumnValue(*document, NumberingDocumentDataColumn) : 0u);
    const QByteArray wanted = number.toUtf8();
    for (qsizetype row = 0; row + 4 <= query.Rows.size(); row += 4)
        if (query.Rows[row + 3] == wanted && query.Rows[row + 1] != ownDataId)
            found.append({uint32_t(NumberingDocumentDataType), uint32_t(query.Rows[row + 1].toULong())});
    return true;
}

void TDBServer::DoHasSameSeqNo()
{
    if (!RequireFields({"referentialseqno", "referentialobjecttype", "referentialdocumentid"}))
        return;
    QList<TObjectCoordinates> found;
    if (!CollectSameSeqNo(FPostArray.GetUInt("referentialdocumentid"), FPostArray.GetUInt("referentialobjecttype"),
                          FPostArray.GetText("referentialseqno"), found))
        return;
    if (found.isEmpty())
        WriteNo();
    else
        WriteYes();
}

void TDBServer::DoDeleteSameSeqNo()
{
    if (!RequireFields({"referentialseqno", "referentialobjecttype", "referentialdocumentid"}))
        return;
    QList<TObjectCoordinates> found;
    if (!CollectSameSeqNo(FPostArray.GetUInt("referentialdocumentid"), FPostArray.GetUInt("referentialobjecttype"),
                          FPostArray.GetText("referentialseqno"), found))
        return;
    for (const TObjectCoordinates& data : found) {
        uint32_t type = 0;
        uint32_t id = 0;
        FindDocumentByDataId(data.ObjectId, type, id);
        if (type != 0 && id != 0)
            InvoiceStore().DeleteObject(int(type), id);
    }
    WriteOk();
}

void TDBServer::FindDocumentByDataId(uint32_t dataId, uint32_t& objectType, uint32_t& objectId)
{
    objectType = 0;
    objectId = 0;
    for (const int type : NumberingDocumentTypes) {
        const Dbstorage::TGlobalContainer* table = InvoiceStore().FindContainer(type);
        if (!table)
            continue;
        for (unsigned i = 0; i < table->Count(); ++i) {
            const TBasicDataObject* document = table->GetObject(i);
            if (!document || !document->GetPropertyByColumn(NumberingDocumentDataColumn))
                break; // a table whose objects have no link to a document data
            if (NumberingColumnValue(*document, NumberingDocumentDataColumn) == dataId) {
                objectType = uint32_t(type);
                objectId = document->GetId();
                return;
            }
        }
    }
}

void TDBServer::FindInvoiceByInvoiceDataId(uint32_t dataId, uint32_t& objectType, uint32_t& objectId)
{
    objectType = 0;
    objectId = 0;
    Dbstorage::TReverseSimpleIndex index;
    index.BuildOverInvoices(InvoiceStore());
    if (const TBasicDataObject* invoice = index.Find(dataId)) {
        objectType = invoice->GetTypeId();
        objectId = invoice->GetId();
    }
}

void TDBServer::DoFindInvoiceByInvoiceData()
{
    if (!RequireFields({"id"}))
        return;
    uint32_t type = 0;
    uint32_t id = 0;
    FindInvoiceByInvoiceDataId(FPostArray.GetUInt("id"), type, id);
    WriteResult(QString::number(type) + QLatin1Char(';') + QString::number(id), true);
}

void TDBServer::DoIsReferencedByInvoiceData()
{
    if (!RequireFields({"id", "documenttype"}))
        return;
    const uint32_t documentId = FPostArray.GetUInt("id");
    const uint32_t documentType = FPostArray.GetUInt("documenttype");
    const Dbstorage::TGlobalContainer* table = InvoiceStore().FindContainer(NumberingInvoiceDataType);
    if (!table)
        Dbstorage::RaiseStoreError(Dbstorage::ErrorNoTable);
    for (unsigned i = 0; i < table->Count(); ++i) {
        const auto* data = dynamic_cast<const Zoreradarod::TBasicInvoiceData*>(table->GetObject(i));
        if (data && data->SourceDocumentId.GetValue() == documentId &&
            data->SourceDocumentType.GetValue() == documentType) {
            WriteYes();
            return;
        }
    }
    WriteNo();
}

} // namespace Network
