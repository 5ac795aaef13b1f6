#pragma once
// What the request server's tests share: the invoice model's factory current, an invoice
// store of their own with a server on it registered as the data server the data-access
// client asks (the previous ones back afterwards).
#include "billvault/server/dbserver.h"
#include "billvault/store/dbstorage.h"

#include "datacore/dataobjectfactory.h"
#include "invoices/model/fvdataobjectfactory.h"
#include "invoices/model/product.h"
#include "invoices/model/productquantity.h"
#include "invoices/model/productsdiritem.h"
#include "invoices/model/stockitem.h"
#include "storage/basicobjectlistaccess.h"
#include "storage/databaseclient.h"
#include "storage/databaseerror.h"
#include "storage/objectlistaccess.h"
#include "storage/request.h"

#include <gtest/gtest.h>

#include <QList>

#include <memory>
#include <utility>

namespace Servertest {

class VaultServerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FSavedFactory = TDataObjectFactory::GetCurrent();
        static Dbstorage::TBasicObjectListAccess listAccess;
        if (!Dbstorage::ObjectListAccess())
            Dbstorage::SetObjectListAccess(&listAccess);
        TDataObjectFactory::Register(Zoreradarod::GetFvDataObjectFactory());
        TDataObjectFactory::MakeCurrent(Zoreradarod::GetFvDataObjectFactory());
        FStore = std::make_unique<Dbstorage::TDBStorage>();
        FServer = std::make_unique<Network::TDBServer>(*FStore);
        FSavedServer = Network::RegisteredDBServer();
        Network::RegisterDBServer(FServer.get());
    }
    void TearDown() override
    {
        Network::RegisterDBServer(FSavedServer);
        FServer.reset();
        FStore.reset();
        TDataObjectFactory::MakeCurrent(FSavedFactory);
    }

    // The reply text of action 51 with the fields, asked through the data-access client (so
    // the digest is checked); a failure reply raises EDatabaseError.
    static QByteArray AskExtended(const QList<std::pair<QByteArray, QString>>& fields)
    {
        Network::TDatabaseClient& client = Network::GetDatabaseClient();
        Network::TRequest& request = client.Request();
        request.Clear();
        request.Add("action", QStringLiteral("51"));
        for (const auto& [name, value] : fields)
            request.Add(name, value);
        return client.ExecuteToText();
    }
    // The code of the failure reply; 0 when the action succeeded.
    static int ExtendedFailureOf(const QList<std::pair<QByteArray, QString>>& fields)
    {
        try {
            AskExtended(fields);
        } catch (const Network::EDatabaseError&) {
            return Network::GetDatabaseClient().LastErrorCode();
        }
        return 0;
    }

    // A product named in the products directory; its id.
    uint32_t AddListedProduct(const QString& name, const char* unit, bool fiscal, double rate, const QString& fiscalName)
    {
        Zoreradarod::TProduct product;
        product.Name.SetValue(name);
        product.UnitType.SetValue(QString::fromUtf8(unit));
        product.Fiscal.SetValue(fiscal);
        product.TaxRate.SetValue(rate);
        product.FiscalName.SetValue(fiscalName);
        FStore->InsertObjectTree(product);
        Zoreradarod::TProductsDirItem entry;
        entry.ProductId.SetValue(product.GetId());
        FStore->InsertObjectTree(entry);
        return product.GetId();
    }
    // A stock item holding the quantity of the product; its id.
    uint32_t AddStockItem(uint32_t productId, double quantity)
    {
        Zoreradarod::TStockItem item;
        item.GetProduct()->SetId(productId);
        item.GetQuantity()->Quantity.SetValue(quantity);
        FStore->InsertObjectTree(item);
        return item.GetId();
    }

    std::unique_ptr<Dbstorage::TDBStorage> FStore;
    std::unique_ptr<Network::TDBServer> FServer;

private:
    TDataObjectFactory* FSavedFactory = nullptr;
    Network::TDBServerCore* FSavedServer = nullptr;
};

} // namespace Servertest
