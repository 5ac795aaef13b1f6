#pragma once
// qm's in-process data server: the request dispatcher of the data-access protocol made
// concrete for the ledger store, with the ledger's extended actions (action 51): document
// numbering, receipt date ranges and counts, documents holding a number, detaching receipts
// from a book entry and bringing the equipment record in step with the book.
#include "storage/dbservercore.h"

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace Dbstorage {
class TDBStorage;
}

namespace Network {

class TDBServer : public TDBServerCore {
public:
    struct TObjectCoordinates {
        uint32_t ObjectType = 0;
        uint32_t ObjectId = 0;
    };

    // The server works on `storage`, which must outlive it.
    explicit TDBServer(Dbstorage::TDBStorage& storage);

    virtual QString GetServerName() const { return QString(); }
    QString GetCustomErrorText(int code) override;
    void DoExtendedAction() override;

    virtual void DoGetNextSeqNo();
    virtual void DoInternalReceiptsDateRange();
    virtual void DoCostUpdateReceiptsDateRange();
    virtual void DoHasReferringObjects();
    virtual void DoDeleteReferringObjects();
    // False when a failure reply was written already (the action ends there).
    virtual bool CollectReferringObjects(uint32_t documentId, uint32_t objectType, const QString& number,
                                         std::vector<TObjectCoordinates>& objects);
    virtual void FindDocumentByDataId(uint32_t dataId, uint32_t& objectType, uint32_t& objectId);
    virtual void DoCountInternalReceipts();
    virtual void DoCountCostUpdateReceipts();
    virtual void DoGetDocumentTypeInfo();
    virtual void DoDetachInternalReceipts();
    virtual void DoRefreshEquipmentRecord();

private:
    void DoDocumentsDateRange(unsigned firstKind, unsigned lastKind);
    void DoCountDocuments(unsigned firstKind, unsigned lastKind);
    // Runs the query and replies its first cell or "NULL"; a store error code is answered.
    void ReplyFirstCell(uint32_t queryId, const QList<QString>& parameters);
};

// The program's server on the ledger store, registered as the process-wide data server.
TDBServer* GetDBServer();

} // namespace Network
