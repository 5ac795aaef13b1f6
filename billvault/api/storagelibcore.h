#pragma once
// What any storage library of this design needs behind its C interface: the path of the
// database file, the error record, the text buffers handed out, and the object, template and
// query operations on the process-wide store through the in-process data server. The library
// of a particular program derives from it (billvault: TBillvault) and supplies its store, its
// version signs, its attach routine and its languages.
//
// One thread; every operation that a C export reaches lets no exception out.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>

class Exception;
class TReplyBuffer;

struct STORLIB_QUERYPARAMS;
struct STORLIB_DUPLICATIONINFO;
struct STORLIB_DICTSAVEINFO;

namespace Dbstorage {

class TDBStorageCore;

class TStorageLibCore {
public:
    TStorageLibCore();
    TStorageLibCore(const TStorageLibCore&) = delete;
    TStorageLibCore& operator=(const TStorageLibCore&) = delete;

    // The out-text contract: null and 0 first; an empty text stops there (still a success);
    // otherwise a zero-filled buffer of length + 1 with the text and the size length + 1.
    // False only when there is nowhere to put it or no memory.
    virtual bool ReturnText(const QByteArray& text, char** buffer, uint32_t* size);
    // Whether a top-level window of that class exists: asks the window-class predicate.
    virtual bool IsWindowClassPresent(const QString& className);
    // The "type" attribute of the root element "object" of well-formed XML, else 0.
    virtual uint32_t GetXmlObjectType(const QByteArray& xml);
    // The exception's message (UTF-8) and the data-access client's last error code.
    virtual void RecordError(const Exception& error);
    virtual void ClearError();
    virtual ~TStorageLibCore();
    virtual void InitLibrary() = 0;
    virtual void SetStoragePath(const QByteArray& path);
    // Reads the whole archive at the path into the store; false on any failure (the error
    // record is not touched) and when no path was set.
    virtual bool LoadDatabase();
    virtual bool StoreDatabase();
    virtual void ResetStorage() = 0;
    virtual bool RetrieveObject(uint32_t type, uint32_t id, char** buffer, uint32_t* size, uint32_t mode);
    virtual bool DiscardObject(uint32_t type, uint32_t id);
    virtual uint32_t InsertObject(const char* xml, const STORLIB_DUPLICATIONINFO* duplication,
                                  const STORLIB_DICTSAVEINFO* dictSave);
    virtual bool UpdateObject(const char* xml, bool dismiss, const STORLIB_DUPLICATIONINFO* duplication);
    virtual bool DeleteObject(uint32_t type, uint32_t id);
    virtual bool ObjectExists(uint32_t type, uint32_t id);
    virtual bool GetObjectTemplate(uint32_t type, char** buffer, uint32_t* size);
    virtual bool ExecuteQuery(uint32_t queryId, const STORLIB_QUERYPARAMS* params, char** buffer, uint32_t* size);
    virtual bool IsApplicationRunning() = 0;
    virtual uint32_t GetLastError() const;
    virtual bool GetLastErrorMsg(char** buffer, uint32_t* size);
    virtual void FreeMem(char* buffer);
    virtual void LoadLanguages() = 0;

    const QByteArray& StoragePath() const { return FStoragePath; }
    const QByteArray& ErrorMessage() const { return FErrorMessage; }

protected:
    // The store the library works on now (it may be replaced between calls).
    virtual TDBStorageCore& CurrentStorage() = 0;
    // The data and archive signs a load gives the store.
    virtual QByteArray DataVersionSign() const = 0;
    virtual QByteArray ArchiveVersionSign() const = 0;
    // The out-text contract for a text written into a reply buffer: its memory itself is
    // handed over, no copy made. False, and nothing handed over, when the text does not fit
    // the 32-bit size.
    bool ReturnReply(TReplyBuffer& reply, char** buffer, uint32_t* size);
    // The guarded work of an operation: clears the error record, records an EDatabaseError
    // (false), turns any other exception into false.
    bool RunRecorded(const std::function<bool()>& work);

    QByteArray FStoragePath;   // UTF-8, as given
    uint32_t FErrorCode = 0;
    QByteArray FErrorMessage;  // UTF-8
    bool FLanguagesLoaded = false;
};

} // namespace Dbstorage
