#include "billvault/server/dbserver.h"

#include "billvault/store/dbstorage.h"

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
    WriteError(BillvaultUnknownActionType);
}

Dbstorage::TDBStorage& TDBServer::InvoiceStore() const
{
    return static_cast<Dbstorage::TDBStorage&>(FStorage);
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
