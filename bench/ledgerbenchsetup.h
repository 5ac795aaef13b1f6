#pragma once
// The ledger's store served in the benchmark's own process, as the program serves it: qm's object
// factory current, the data-server link installed, the store signed with today's signs and its
// server registered. A benchmark's fixture derives from it and fills the store in its own body.
#include "datacore/dataobjectfactory.h"
#include "ledger/model/dbserver.h"
#include "ledger/model/dbstorage.h"
#include "ledger/model/qmdataobjectfactory.h"
#include "storage/dbservercore.h"
#include "storage/localdataserverlink.h"

struct TLedgerBenchStore {
    TLedgerBenchStore()
    {
        Qmdataspace::TQmDataObjectFactory* factory = Qmdataspace::GetQmDataObjectFactory();
        TDataObjectFactory::Register(factory);
        TDataObjectFactory::MakeCurrent(factory);
        Network::InstallDataServerLink();
        Store.SetDataSign(Qmdataspace::CurrentContainerSign());
        Store.SetArchiveSign(Qmdataspace::CurrentArchiveSign());
        Network::RegisterDBServer(&Server);
    }

    Dbstorage::TDBStorage Store;
    Network::TDBServer Server{Store};
};
