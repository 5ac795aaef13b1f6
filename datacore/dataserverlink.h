#pragma once
// What the data-object framework needs of the data server and the data-access client, which
// live above it (storage/). The framework calls through this interface and the layer that
// owns the server installs the real one at start-up; until then every call fails instead
// of pretending that something was stored.
#include <QByteArray>
#include <QList>
#include <QStringList>

#include <cstdint>
#include <utility>
#include <vector>

class QIODevice;
class TBasicDataObject;

namespace Dbstorage {
struct TDuplicationInfo;
}

namespace Datacore {

class TServerRowSink;

// A request of the data-access protocol: its fields in order, each a name and a text value.
using TRequestFields = std::vector<std::pair<QByteArray, QString>>;

// The four lists the store's query engine fills: column numbers (decimal), aliases (UTF-8),
// type codes (decimal) and the values, row after row (UTF-8). With a sink, the engine hands
// whole rows to it as it makes them and Values keeps only what it has not handed over yet.
struct TServerLists {
    QList<QByteArray> ColumnNumbers;
    QList<QByteArray> Aliases;
    QList<QByteArray> Types;
    QList<QByteArray> Values;
    TServerRowSink* Sink = nullptr;
};

// Takes a select's rows as the store's query engine makes them, so that a caller who only
// writes them out (the select XML of a C interface) holds a few rows at a time, not all of
// them twice over. The columns are all declared before the first row is handed over.
class TServerRowSink {
public:
    virtual ~TServerRowSink();
    // The first `count` values of `values`: whole rows of the columns declared.
    virtual void TakeRows(const QList<QByteArray>& columnNumbers, const QList<QByteArray>& aliases,
                          const QList<QByteArray>& types, const QList<QByteArray>& values, qsizetype count) = 0;
    // The select has ended without a failure; `lists` are its lists as they stand, their values
    // those not taken yet.
    virtual void Finish(const TServerLists& lists) = 0;
};

class TDataServerLink {
public:
    virtual ~TDataServerLink();

    // The server's direct select (LocalExecuteQuery): runs query `queryId` with the parameters
    // and fills the lists; a store failure raises EDatabaseError.
    virtual void ExecuteQuery(uint32_t queryId, bool ascending, uint32_t rowOffset, uint32_t rowCount,
                              const QStringList& parameters, TServerLists& lists) = 0;

    // The object ids of the first column of query `queryId`'s rows, where the server names them
    // without making the rows: a list of a parent's children in the process's own store. False
    // where it cannot, and the caller runs the query.
    virtual bool ListedIds(uint32_t queryId, const QStringList& parameters, std::vector<uint32_t>& ids);
    // The same for the two parameters a sub-list gives its query, its parent's id and type id,
    // as numbers: a big year's book asks it for some three hundred thousand lists, each of
    // which made and read back two texts. The base asks ListedIds with their decimal texts.
    virtual bool ListedChildIds(uint32_t queryId, uint32_t parentId, uint32_t parentType, std::vector<uint32_t>& ids);

    // One object's own requests, as the object itself makes them (load, insert, update,
    // delete, release); the insert answers the id the store gave.
    virtual void LoadObject(TBasicDataObject& object, unsigned mode) = 0;
    virtual uint32_t InsertObject(TBasicDataObject& object, const Dbstorage::TDuplicationInfo* duplication,
                                  const uint32_t* dictSaveParam) = 0;
    virtual void UpdateObject(TBasicDataObject& object, bool dismiss,
                              const Dbstorage::TDuplicationInfo* duplication) = 0;
    virtual void DeleteObject(TBasicDataObject& object) = 0;
    virtual void ReleaseObject(TBasicDataObject& object) = 0;

    // Request lines through the data-access client: action 8 with the ids joined by ";", and
    // action 10 whose reply lines come back joined.
    virtual void DeleteObjects(uint16_t typeId, const std::vector<uint32_t>& ids) = 0;
    virtual QByteArray IsInUseReply(uint16_t typeId, const std::vector<uint32_t>& ids) = 0;

    // Raises the data-access layer's EDatabaseError "Nieprawidłowa odpowiedź serwera.".
    [[noreturn]] virtual void RaiseInvalidServerReply() = 0;

    // The data-access client's batch, which collects the requests of a whole object tree and
    // sends them as one: whether the client collects them at all, whether a batch is being
    // collected, its start and its end (which discards what it holds). A link without a client
    // has no batch: not enabled, never active, and nothing to begin or end.
    virtual bool IsBatchEnabled();
    virtual bool IsBatchActive();
    virtual void BeginBatch();
    virtual void EndBatch();
    // A copy of the request into the active batch; nothing while none is active.
    virtual void AddToBatch(const TRequestFields& fields);
    // Sends the active batch; its reply is not read.
    virtual void SendBatch();
    // Sends one request (the whole batch instead while one is active) and answers the reply's
    // lines joined with CR LF, or writes them, each ended by CR LF, into `reply`. A failed
    // request raises EDatabaseError; a link without a client fails as a missing server does.
    virtual QByteArray ExecuteToText(const TRequestFields& fields);
    virtual void Execute(const TRequestFields& fields, QIODevice& reply);
};

// The installed link; null until one is installed (the caller keeps ownership).
TDataServerLink* DataServerLink();
void SetDataServerLink(TDataServerLink* link);
// The installed link, or an Exception when there is none.
TDataServerLink& RequireDataServerLink();

// The invalid-reply failure of every reader of server replies, object XML and <select>
// documents: the link's EDatabaseError, or, before a link is installed, the base Exception
// with the same text.
[[noreturn]] void RaiseInvalidServerReply();

// The lines of an XML document joined with CR LF, as documents cross between deliverables.
QByteArray JoinXmlLines(const QList<QByteArray>& lines);

} // namespace Datacore
