#pragma once
// The data-object framework's road to the in-process data server: select queries go to the
// registered server's direct query, the objects' own requests to TDataObjectRequests, the
// lists' multi-object requests through the data-access client.
#include "datacore/dataserverlink.h"

namespace Network {

class TLocalDataServerLink : public Datacore::TDataServerLink {
public:
    void ExecuteQuery(uint32_t queryId, bool ascending, uint32_t rowOffset, uint32_t rowCount,
                      const QStringList& parameters, Datacore::TServerLists& lists) override;
    bool ListedIds(uint32_t queryId, const QStringList& parameters, std::vector<uint32_t>& ids) override;
    bool ListedChildIds(uint32_t queryId, uint32_t parentId, uint32_t parentType, std::vector<uint32_t>& ids) override;
    void LoadObject(TBasicDataObject& object, unsigned mode) override;
    uint32_t InsertObject(TBasicDataObject& object, const Dbstorage::TDuplicationInfo* duplication,
                          const uint32_t* dictSaveParam) override;
    void UpdateObject(TBasicDataObject& object, bool dismiss, const Dbstorage::TDuplicationInfo* duplication) override;
    void DeleteObject(TBasicDataObject& object) override;
    void ReleaseObject(TBasicDataObject& object) override;
    void DeleteObjects(uint16_t typeId, const std::vector<uint32_t>& ids) override;
    QByteArray IsInUseReply(uint16_t typeId, const std::vector<uint32_t>& ids) override;
    [[noreturn]] void RaiseInvalidServerReply() override;
    // The data-access client's batch and requests.
    bool IsBatchEnabled() override;
    bool IsBatchActive() override;
    void BeginBatch() override;
    void EndBatch() override;
    void AddToBatch(const Datacore::TRequestFields& fields) override;
    void SendBatch() override;
    QByteArray ExecuteToText(const Datacore::TRequestFields& fields) override;
    void Execute(const Datacore::TRequestFields& fields, QIODevice& reply) override;
};

// Wires the data layer together, once at start-up before the first data object is loaded or
// saved (again is harmless): the framework's link to the data server, the store's access to
// object lists, and the client's reply news that drops the cached public dictionaries and
// lists. The data server itself is registered by the program (RegisterDBServer).
void InstallDataServerLink();

} // namespace Network
