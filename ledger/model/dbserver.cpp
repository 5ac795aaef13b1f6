#include "ledger/model/dbserver.h"

#include "datacore/basicdataobject.h"
#include "datacore/dataobjectfactory.h"
#include "datacore/smartcolsrange.h"
#include "ledger/model/basicdocument.h"
#include "ledger/model/basicdocumentdata.h"
#include "ledger/model/bookitem.h"
#include "ledger/model/dbstorage.h"
#include "ledger/model/equipmentrecorditem.h"
#include "storage/datesrange.h"
#include "storage/globalcontainer.h"
#include "storage/querydata.h"
#include "storage/storeerror.h"

#include <memory>

namespace Network {

namespace {

constexpr int ErrorInvalidRequest = 7;
constexpr int ErrorUnknownActionType = 13;

constexpr int DocumentDataType = 32;
constexpr int InternalReceiptType = 35;
constexpr int CostUpdateReceiptType = 51;
constexpr int ServerBookItemType = 18;
constexpr int EquipmentRecordItemType = 24;

Dbstorage::TGlobalContainer& RequireContainer(Dbstorage::TDBStorageCore& store, int typeId)
{
    Dbstorage::TGlobalContainer* table = store.FindContainer(typeId);
    if (!table)
        Dbstorage::RaiseStoreError(Dbstorage::ErrorNoTable);
    return *table;
}

std::unique_ptr<TBasicDataObject> LoadTree(Dbstorage::TDBStorageCore& store, int typeId, uint32_t id)
{
    std::unique_ptr<TBasicDataObject> object(TDataObjectFactory::CreateByType(uint16_t(typeId), false));
    if (!object)
        return nullptr;
    object->SetId(id);
    store.RetrieveObjectTree(*object);
    return object;
}

// Sends only the one column with the next update.
void LimitSendColumns(TBasicDataObject& object, unsigned column)
{
    TSmartColsRange only;
    only.Include(column);
    object.SetSendColumns(only);
}

// Visits the documents whose kind lies between the two, in the table's order.
template <class TVisit>
void ForEachDocumentOfKinds(Dbstorage::TDBStorageCore& store, unsigned firstKind, unsigned lastKind, TVisit&& visit)
{
    Dbstorage::TGlobalContainer& table = RequireContainer(store, DocumentDataType);
    for (unsigned i = 0; i < table.Count(); ++i) {
        auto* data = dynamic_cast<Qmdataspace::TBasicDocumentData*>(table.GetObject(i));
        if (!data)
            continue;
        const unsigned kind = data->Kind.GetValue();
        if (kind >= firstKind && kind <= lastKind)
            visit(*data);
    }
}

} // namespace

TDBServer::TDBServer(Dbstorage::TDBStorage& storage) : TDBServerCore(storage)
{
}

QString TDBServer::GetCustomErrorText(int)
{
    return QString();
}

void TDBServer::DoExtendedAction()
{
    if (!FPostArray.HasField("exaction")) {
        WriteError(ErrorUnknownActionType);
        return;
    }
    switch (FPostArray.GetInt("exaction")) {
    case 1:
        DoGetNextSeqNo();
        return;
    case 6:
        DoGetDocumentTypeInfo();
        return;
    case 2:
        DoInternalReceiptsDateRange();
        return;
    case 11:
        DoCostUpdateReceiptsDateRange();
        return;
    case 3:
        DoHasReferringObjects();
        return;
    case 4:
        DoDeleteReferringObjects();
        return;
    case 5:
        DoCountInternalReceipts();
        return;
    case 10:
        DoCountCostUpdateReceipts();
        return;
    case 7:
        DoDetachInternalReceipts();
        return;
    case 8:
        DoRefreshEquipmentRecord();
        return;
    default:
        WriteError(ErrorUnknownActionType);
    }
}

void TDBServer::ReplyFirstCell(uint32_t queryId, const QList<QString>& parameters)
{
    Dbstorage::TQueryData query;
    query.QueryId = queryId;
    query.Parameters = parameters;
    try {
        FStorage.ExecuteQuery(query);
    } catch (uint32_t code) {
        WriteError(int(code));
        return;
    }
    if (query.Rows.isEmpty())
        WriteNull();
    else
        WriteResult(QString::fromUtf8(query.Rows.first()), true);
}

void TDBServer::DoGetNextSeqNo()
{
    if (!RequireFields({"documenttype", "documentdate", "seqnoprefix", "seqnosuffix", "seqnopadding"}))
        return;
    ReplyFirstCell(30, {FPostArray.GetText("documenttype"), FPostArray.GetText("documentdate"),
                        FPostArray.GetText("seqnoprefix"), FPostArray.GetText("seqnosuffix"),
                        FPostArray.GetText("seqnopadding")});
}

void TDBServer::DoGetDocumentTypeInfo()
{
    if (!RequireFields({"documenttype"}))
        return;
    ReplyFirstCell(36, {FPostArray.GetText("documenttype")});
}

void TDBServer::DoDocumentsDateRange(unsigned firstKind, unsigned lastKind)
{
    TDatesRange range;
    ForEachDocumentOfKinds(FStorage, firstKind, lastKind,
                           [&range](Qmdataspace::TBasicDocumentData& data) { range.Take(data.IssueDate.GetValue()); });
    WriteResult(range.Text(), true);
}

void TDBServer::DoInternalReceiptsDateRange()
{
    DoDocumentsDateRange(Qmdataspace::dkInternalPurchase, Qmdataspace::dkInternalSale);
}

void TDBServer::DoCostUpdateReceiptsDateRange()
{
    DoDocumentsDateRange(Qmdataspace::dkCostDecrease24d, Qmdataspace::dkCostDecrease22p);
}

void TDBServer::DoCountDocuments(unsigned firstKind, unsigned lastKind)
{
    unsigned count = 0;
    ForEachDocumentOfKinds(FStorage, firstKind, lastKind, [&count](Qmdataspace::TBasicDocumentData&) { ++count; });
    WriteResult(QString::number(count), true);
}

void TDBServer::DoCountInternalReceipts()
{
    DoCountDocuments(Qmdataspace::dkInternalPurchase, Qmdataspace::dkInternalSale);
}

void TDBServer::DoCountCostUpdateReceipts()
{
    DoCountDocuments(Qmdataspace::dkCostDecrease24d, Qmdataspace::dkCostDecrease22p);
}

bool TDBServer::CollectReferringObjects(uint32_t documentId, uint32_t objectType, const QString& number,
                                        std::vector<TObjectCoordinates>& objects)
{
    Dbstorage::TQueryData query;
    query.QueryId = 32;
    try {
        FStorage.ExecuteQuery(query);
    } catch (uint32_t code) {
        WriteError(int(code));
        return false;
    }
    // Only the two receipt classes carry document data; any other type would leave nothing
    // to compare with, so the request is refused rather than guessed at.
    if (objectType != InternalReceiptType && objectType != CostUpdateReceiptType) {
        WriteError(ErrorInvalidRequest);
        return false;
    }
    std::unique_ptr<TBasicDataObject> object(TDataObjectFactory::CreateByType(uint16_t(objectType), false));
    auto* document = dynamic_cast<Qmdataspace::TBasicDocument*>(object.get());
    if (!document) {
        WriteError(ErrorInvalidRequest);
        return false;
    }
    uint32_t ownDataId = 0;
    if (documentId != 0 && FStorage.ObjectExists(int(objectType), documentId)) {
        document->SetId(documentId);
        FStorage.RetrieveObjectTree(*document);
        if (!document->GetDocumentData()) {
            WriteError(ErrorInvalidRequest);
            return false;
        }
        ownDataId = document->GetDocumentData()->GetId();
    }
    const QByteArray ownId = QByteArray::number(ownDataId);
    const QByteArray wanted = number.toUtf8();
    for (qsizetype row = 0; row + 3 < query.Rows.size(); row += 4) {
        if (query.Rows[row + 3] == wanted && query.Rows[row + 1] != ownId)
            objects.push_back({uint32_t(DocumentDataType), query.Rows[row + 1].toUInt()});
    }
    return true;
}

void TDBServer::DoHasReferringObjects()
{
    if (!RequireFields({"referentialseqno", "referentialobjecttype", "referentialdocumentid"}))
        return;
    std::vector<TObjectCoordinates> objects;
    if (!CollectReferringObjects(FPostArray.GetUInt("referentialdocumentid"),
                                 FPostArray.GetUInt("referentialobjecttype"), FPostArray.GetText("referentialseqno"),
                                 objects))
        return;
    if (objects.empty())
        WriteNo();
    else
        WriteYes();
}

void TDBServer::FindDocumentByDataId(uint32_t dataId, uint32_t& objectType, uint32_t& objectId)
{
    objectType = 0;
    objectId = 0;
    // Only internal receipts are looked up, so only they are deleted by number: a cost-update
    // receipt holding the same number is left alone.
    static constexpr int SearchTypes[] = {InternalReceiptType};
    for (int type : SearchTypes) {
        Dbstorage::TGlobalContainer* table = FStorage.FindContainer(type);
        if (!table)
            continue;
        for (unsigned i = 0; i < table->Count(); ++i) {
            auto* document = dynamic_cast<Qmdataspace::TBasicDocument*>(table->GetObject(i));
            if (!document)
                break; // the class has no document-data column
            if (document->DocumentDataId.GetValue() == dataId) {
                objectType = uint32_t(type);
                objectId = document->GetId();
                return;
            }
        }
    }
}

void TDBServer::DoDeleteReferringObjects()
{
    if (!RequireFields({"referentialseqno", "referentialobjecttype", "referentialdocumentid"}))
        return;
    std::vector<TObjectCoordinates> objects;
    if (!CollectReferringObjects(FPostArray.GetUInt("referentialdocumentid"),
                                 FPostArray.GetUInt("referentialobjecttype"), FPostArray.GetText("referentialseqno"),
                                 objects))
        return;
    for (const TObjectCoordinates& coordinates : objects) {
        uint32_t type = 0, id = 0;
        FindDocumentByDataId(coordinates.ObjectId, type, id);
        if (type != 0)
            FStorage.DeleteObject(int(type), id);
    }
    WriteOk();
}

void TDBServer::DoDetachInternalReceipts()
{
    if (!RequireFields({"id"}))
        return;
    const uint32_t bookItemId = FPostArray.GetUInt("id");
    if (bookItemId == 0) {
        WriteOk();
        return;
    }
    Dbstorage::TGlobalContainer& table = RequireContainer(FStorage, InternalReceiptType);
    for (unsigned i = 0; i < table.Count(); ++i) {
        std::unique_ptr<TBasicDataObject> object = LoadTree(FStorage, InternalReceiptType, table.GetObject(i)->GetId());
        auto* receipt = dynamic_cast<Qmdataspace::TBasicDocument*>(object.get());
        Qmdataspace::TBasicDocumentData* data = receipt ? receipt->GetDocumentData() : nullptr;
        if (!data || data->BookItemId.GetValue() != bookItemId)
            continue;
        data->BookItemId.SetValue(0);
        LimitSendColumns(*data, 665);
        FStorage.UpdateObject(*data);
    }
    WriteOk();
}

void TDBServer::DoRefreshEquipmentRecord()
{
    Dbstorage::TGlobalContainer& items = RequireContainer(FStorage, EquipmentRecordItemType);
    Dbstorage::TGlobalContainer& entries = RequireContainer(FStorage, ServerBookItemType);
    for (unsigned i = 0; i < items.Count(); ++i) {
        std::unique_ptr<TBasicDataObject> object =
            LoadTree(FStorage, EquipmentRecordItemType, items.GetObject(i)->GetId());
        auto* item = dynamic_cast<Qmdataspace::TEquipmentRecordItem*>(object.get());
        if (!item || item->BookItemId.GetValue() == 0)
            continue;
        auto* stored = dynamic_cast<Qmdataspace::TBookItem*>(entries.FindById(item->BookItemId.GetValue()));
        if (!stored) {
            item->BookItemId.SetValue(0);
            LimitSendColumns(*item, 451);
            FStorage.UpdateObject(*item);
            continue;
        }
        std::unique_ptr<TBasicDataObject> entryObject = LoadTree(FStorage, ServerBookItemType, stored->GetId());
        auto* entry = dynamic_cast<Qmdataspace::TBookItem*>(entryObject.get());
        if (!entry)
            continue;
        // As when the item was made from the entry: a damaged negative position must not wrap.
        const int entryPosition = entry->Position.GetValue();
        const uint32_t position = entryPosition > 0 ? uint32_t(entryPosition) : 0;
        if (position != item->BookPosition.GetValue()) {
            item->BookPosition.SetValue(position);
            LimitSendColumns(*item, 446);
            FStorage.UpdateObject(*item);
        }
    }
    WriteOk();
}

TDBServer* GetDBServer()
{
    static TDBServer server(*Dbstorage::GetDBStorage());
    static const bool registered = (RegisterDBServer(&server), true);
    (void)registered;
    return &server;
}

} // namespace Network
