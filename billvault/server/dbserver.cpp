#include "billvault/server/dbserver.h"

#include "billvault/store/dbstorage.h"

#include "datacore/basicdataobject.h"

#include <memory>

namespace Network {

namespace {

constexpr int BillvaultUnknownActionType = 13;

std::unique_ptr<TDBServer>& BillvaultServerInstance()
{
    static std::unique_ptr<TDBServer> server;
    return server;
}

void BindBillvaultServer(Dbstorage::TDBStorage& store)
{
    std::unique_ptr<TDBServer>& server = BillvaultServerInstance();
    auto fresh = std::make_unique<TDBServer>(store);
    RegisterDBServer(fresh.get());
    server = std::move(fresh);
}

} // namespace

TDBServer::TDBServer(Dbstorage::TDBStorage& storage) : TDBServerCore(storage) {}

QString TDBServer::GetCustomErrorText(int)
{
    return QString();
}

void TDBServer::DoExtendedAction()
{
    using THandler = void (TDBServer::*)();
    struct TExtendedAction {
        int Number;
        THandler Handler;
    };
    static constexpr TExtendedAction actions[] = {
        {1, &TDBServer::DoGetNextSeqNo},
        {2, &TDBServer::DoGetLastSeqNo},
        {3, &TDBServer::DoReseedCurrencies},
        {4, &TDBServer::DoUpdateCurrencyRates},
        {5, &TDBServer::DoHasSameSeqNo},
        {6, &TDBServer::DoDeleteSameSeqNo},
        {7, &TDBServer::DoSalesDatesRange},
        {8, &TDBServer::DoCountSales},
        {9, &TDBServer::DoPaymentDocsDatesRange},
        {10, &TDBServer::DoCountPaymentDocs},
        {11, &TDBServer::DoFindInvoiceByInvoiceData},
        {12, &TDBServer::DoDetachInvoicePayments},
        {13, &TDBServer::DoSettleDocuments},
        {14, &TDBServer::DoRemindersDatesRange},
        {15, &TDBServer::DoCountReminders},
        {16, &TDBServer::DoInterestNotesDatesRange},
        {17, &TDBServer::DoCountInterestNotes},
        {18, &TDBServer::DoCountAccountingNotes},
        {19, &TDBServer::DoAccountingNotesDatesRange},
        {20, &TDBServer::DoFindStockItemOfProduct},
        {21, &TDBServer::DoStockItemEventsDateRange},
        {22, &TDBServer::DoGetStockOfProducts},
        {23, &TDBServer::DoCountStockDocs},
        {24, &TDBServer::DoStockDocsDatesRange},
        {25, &TDBServer::DoIsReferencedByInvoiceData},
        {26, &TDBServer::DoTrimStockHistory},
        {27, &TDBServer::DoCountFiscalReceipts},
        {28, &TDBServer::DoFiscalReceiptsDatesRange},
        {29, &TDBServer::DoIsFiscalNameUsed},
        {30, &TDBServer::DoGetFiscalDataOfProducts},
        {31, &TDBServer::DoDetachFiscalReceipts},
        {32, &TDBServer::DoHasPrintedFiscalReceipt},
        {33, &TDBServer::DoIsDirectoryDuplicate},
        {34, &TDBServer::DoStoreInDirectory},
        {35, &TDBServer::DoStoreInDirectory},
    };
    if (!FPostArray.HasField("exaction")) {
        WriteError(BillvaultUnknownActionType);
        return;
    }
    const int number = FPostArray.GetInt("exaction");
    for (const TExtendedAction& action : actions)
        if (action.Number == number) {
            (this->*action.Handler)();
            return;
        }
    WriteError(BillvaultUnknownActionType);
}

Dbstorage::TDBStorage& TDBServer::InvoiceStore() const
{
    return static_cast<Dbstorage::TDBStorage&>(FStorage);
}

void TDBServer::LoadObjectTree(TBasicDataObject& object)
{
    try {
        InvoiceStore().LoadObject(object);
        InvoiceStore().RetrieveObjectTree(object);
    } catch (uint32_t code) {
        RaiseDirectError(code);
    }
}

TDBServer* GetDBServer()
{
    std::unique_ptr<TDBServer>& server = BillvaultServerInstance();
    if (!server) {
        BindBillvaultServer(*Dbstorage::GetDBStorage());
        Dbstorage::SetStoreReplacedHandler(&BindBillvaultServer);
    }
    return server.get();
}

} // namespace Network
