#pragma once
// billvault's in-process data server: the request dispatcher of the data-access protocol on
// the invoice store. Objects, existence questions and selects reach the store through it as
// they would in Ordwell. The extended actions (action 51) come with the numbering, statistics
// and settling actions; until then every one of them answers error 13 (unknown action).
#include "storage/dbservercore.h"

namespace Dbstorage {
class TDBStorage;
}

namespace Network {

class TDBServer : public TDBServerCore {
public:
    // The server works on `storage`, which must outlive it (GetDBServer keeps that so).
    explicit TDBServer(Dbstorage::TDBStorage& storage);

    // No texts beyond the error table.
    QString GetCustomErrorText(int code) override;
    void DoExtendedAction() override;

    Dbstorage::TDBStorage& InvoiceStore() const;
};

// The process-wide server on the current invoice store, registered as the data server the
// data-access client hands its requests to. When the store is replaced (ResetDBStorage) a
// new server on the new store takes its place before the old store goes, so no server ever
// works on a destroyed store.
TDBServer* GetDBServer();

} // namespace Network
