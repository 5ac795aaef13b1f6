// Fiscal names of products and the fiscal receipts of documents.
#include "billvault/server/dbserver.h"

#include "billvault/server/storetables.h"
#include "billvault/store/dbstorage.h"

#include "datacore/basicdataobject.h"
#include "datacore/dataobjectfactory.h"
#include "datacore/objectproperty.h"
#include "datacore/smartcolsrange.h"
#include "foundation/numbers.h"
#include "invoices/model/fiscalreceipt.h"
#include "invoices/model/fiscalreceiptdata.h"
#include "invoices/model/product.h"
#include "storage/globalcontainer.h"

#include <memory>

namespace Network {

namespace {

constexpr int FiscalProductType = 17;
constexpr int FiscalProductsDirectoryType = 19;
constexpr int FiscalReceiptDataType = 85;
constexpr int FiscalReceiptType = 86;
constexpr uint32_t FiscalDataSourceColumn = 1753;
constexpr uint32_t FiscalReceiptDataColumn = 1762;

// The receipt data listed under the document id, in index order.
std::vector<Zoreradarod::TFiscalReceiptData*> ReceiptDataOfDocument(const Dbstorage::TDBStorage& store, uint32_t id)
{
    std::vector<Zoreradarod::TFiscalReceiptData*> found;
    const Dbstorage::TGlobalContainer& table = RequiredStoreTable(store, FiscalReceiptDataType);
    if (const Dbstorage::TDataObjectsMultiIndex* index = table.FindIndex(FiscalDataSourceColumn)) {
        for (std::size_t k = 0; k < index->Count(id); ++k)
            if (auto* data = dynamic_cast<Zoreradarod::TFiscalReceiptData*>(index->Get(id, k)))
                found.push_back(data);
        return found;
    }
    for (unsigned i = 0; i < table.Count(); ++i)
        if (auto* data = dynamic_cast<Zoreradarod::TFiscalReceiptData*>(table.GetObject(i));
            data && data->SourceObjectId.GetValue() == id)
            found.push_back(data);
    return found;
}

} // namespace

void TDBServer::DoIsFiscalNameUsed()
{
    if (!RequireFields({"referentialproductid", "fiscalname"}))
        return;
    const uint32_t own = FPostArray.GetUInt("referentialproductid");
    // Both names compared case-insensitively, as product names are.
    const QString wanted = FPostArray.GetText("fiscalname").toLower();
    const Dbstorage::TGlobalContainer& products = RequiredStoreTable(InvoiceStore(), FiscalProductType);
    const Dbstorage::TGlobalContainer& directory = RequiredStoreTable(InvoiceStore(), FiscalProductsDirectoryType);
    for (unsigned i = 0; i < directory.Count(); ++i) {
        const uint32_t id = DirectoryEntryId(directory.GetObject(i));
        if (id == 0 || id == own)
            continue;
        const auto* product = dynamic_cast<const Zoreradarod::TProduct*>(products.FindById(id));
        if (product && product->Fiscal.GetValue() && product->FiscalName.GetValue().toLower() == wanted) {
            WriteYes();
            return;
        }
    }
    WriteNo();
}

void TDBServer::DoHasPrintedFiscalReceipt()
{
    if (!RequireFields({"id", "objecttype"}))
        return;
    const uint32_t objectType = FPostArray.GetUInt("objecttype");
    for (const Zoreradarod::TFiscalReceiptData* data : ReceiptDataOfDocument(InvoiceStore(), FPostArray.GetUInt("id")))
        if (data->SourceObjectType.GetValue() == objectType) {
            WriteYes();
            return;
        }
    WriteNo();
}

void TDBServer::DoDetachFiscalReceipts()
{
    if (!RequireFields({"id", "objecttype"}))
        return;
    const uint32_t objectType = FPostArray.GetUInt("objecttype");
    Dbstorage::TDBStorage& store = InvoiceStore();
    const Dbstorage::TGlobalContainer& receipts = RequiredStoreTable(store, FiscalReceiptType);
    const Dbstorage::TDataObjectsMultiIndex* byData = receipts.FindIndex(FiscalReceiptDataColumn);
    for (const Zoreradarod::TFiscalReceiptData* data : ReceiptDataOfDocument(store, FPostArray.GetUInt("id"))) {
        if (!byData || byData->Count(data->GetId()) != 1)
            continue;
        Zoreradarod::TFiscalReceipt receipt;
        receipt.SetId(byData->Get(data->GetId(), 0)->GetId());
        store.RetrieveObjectTree(receipt);
        Zoreradarod::TFiscalReceiptData* loaded = receipt.GetFiscalData();
        if (!loaded || loaded->SourceObjectType.GetValue() != objectType)
            continue;
        loaded->SourceObjectType.SetValue(0);
        loaded->SourceObjectId.SetValue(0);
        TSmartColsRange send;
        send.Include(FiscalDataSourceColumn);
        send.Include(loaded->SourceObjectType.GetColumn());
        loaded->SetSendColumns(send);
        // The receipt itself with those two columns only, then its sub-objects.
        receipt.SetSendColumns(send);
        store.UpdateObject(receipt);
        for (unsigned i = 0; i < receipt.GetSubObjectCount(); ++i) {
            TBasicDataObject* sub = receipt.GetSubObject(i);
            if (!sub->IsObjectList() && !sub->IsReferential() && sub->GetId() != 0)
                store.UpdateObject(*sub);
        }
        WriteOk();
        return;
    }
    WriteOk();
}

} // namespace Network
