#pragma once
// The abstract in-process data server: it parses the lines of one request, picks the handler
// by the field "action" and lets it write exactly one reply. Every reply, success or
// failure, ends with a line holding the MD5 digest of the reply text, which the data-access
// client verifies; a failure reply is "FAIL", the code and the code's text from section
// DBSERVER. Besides the request road it offers the direct operations through which data
// objects and select queries reach the store without request lines.
//
// A store failure arrives as a bare unsigned error code (storage/storeerror.h): a handler
// answers it with a failure reply; a direct operation stores it as the data-access client's
// last error code and raises EDatabaseError. Any other exception passes through unchanged
// and then no reply is written.
#include "storage/csvimport.h"
#include "storage/postarray.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <initializer_list>

class QIODevice;
class TBasicDataObject;

namespace Dbstorage {
class TDBStorageCore;
struct TDuplicationInfo;
struct TQueryData;
} // namespace Dbstorage

namespace Network {

class TDBServerCore : public TCsvImportHooks {
public:
    // The server works on `storage`, which must outlive it.
    explicit TDBServerCore(Dbstorage::TDBStorageCore& storage);
    TDBServerCore(const TDBServerCore&) = delete;
    TDBServerCore& operator=(const TDBServerCore&) = delete;
    virtual ~TDBServerCore();

    // The text of a code outside the error table (0, 26, negative, above 45).
    virtual QString GetCustomErrorText(int code) = 0;
    virtual QString GetErrorText(int code);

    // One complete reply each: the body, CR LF and the 32 upper-case hexadecimal digits of
    // the MD5 of the body without its leading and trailing bytes 0x00 to 0x20.
    virtual void WriteError(int code);
    // The text as UTF-8 (utf8) or in the ANSI code page.
    virtual void WriteResult(const QString& text, bool utf8);
    virtual void WriteXmlResult(const QString& xml, bool utf8);
    virtual void WriteOk();
    virtual void WriteYes();
    virtual void WriteNo();
    virtual void WriteNull();
    virtual void WriteFail();
    virtual void WriteRaw(const QByteArray& bytes);

    virtual void DoSelectQuery();
    virtual void DoRetrieveObject();
    virtual void DoInsertObject();
    virtual void DoUpdateObject();
    virtual void DoDeleteObject();
    virtual void DoClearTable();
    virtual void DoIsObjectInUse();
    virtual void DoObjectExists();
    virtual void DoObjectCount();
    virtual void DoReleaseObject();
    virtual void DoCsvImport();
    virtual void DoGetUniqueColumns();
    virtual void DoExtendedAction() = 0;

    // Executes one request: the lines are parsed into the request reader and the reply is
    // written into `reply` from its position on.
    virtual void Execute(const QList<QByteArray>& lines, QIODevice& reply);

    // The direct road. Each raises EDatabaseError on a store error code (the code is left in
    // the data-access client's LastErrorCode).
    virtual void LocalExecuteQuery(Dbstorage::TQueryData& query);
    // The ids a child-list query names, where the store tells them from an index (see
    // TDBStorageCore::ListedIds); false where the query has to run.
    virtual bool LocalListedIds(uint32_t queryId, const QStringList& parameters, std::vector<uint32_t>& ids);
    // The same for a sub-list's two parameters given as numbers (TDBStorageCore::ListedChildIds).
    virtual bool LocalListedChildIds(uint32_t queryId, uint32_t parentId, uint32_t parentType,
                                     std::vector<uint32_t>& ids);
    virtual void LocalLoadObject(TBasicDataObject& object);
    virtual void LocalUpdateObject(TBasicDataObject& object, const Dbstorage::TDuplicationInfo* duplication);
    // The id the object was stored under, or the id of the stored duplicate it overwrote.
    virtual uint32_t LocalInsertObject(TBasicDataObject& object, const Dbstorage::TDuplicationInfo* duplication,
                                       const uint32_t* dictSaveParam);

    // The fields of the request being executed (kept until the next one).
    const TPostArray& PostArray() const { return FPostArray; }
    Dbstorage::TDBStorageCore& Storage() const { return FStorage; }

protected:
    // The reply body as bytes, with its digest line.
    void WriteResultBytes(const QByteArray& body);
    // The XML declaration, CR LF and the XML's UTF-8 bytes, as one reply.
    void WriteXmlBytes(const QByteArray& xml);
    // False, after failure reply 7, when one of the fields is missing.
    bool RequireFields(std::initializer_list<const char*> names);
    // Raises EDatabaseError for a store error code caught on the direct road.
    [[noreturn]] void RaiseDirectError(uint32_t code);

    TPostArray FPostArray;
    QIODevice* FReply = nullptr;
    Dbstorage::TDBStorageCore& FStorage;
};

// The process-wide server to which the data-access client hands its request lines. The
// program's concrete server registers itself; null until then (the client then reads an
// empty, invalid reply).
void RegisterDBServer(TDBServerCore* server);
TDBServerCore* RegisteredDBServer();

} // namespace Network
