#pragma once
// The in-memory object store of a program: one table per stored object type, the operations
// the in-process data server runs on whole object trees, and the archive in which the whole
// store is saved. Abstract: each program derives its own store, registers its tables in its
// constructor and supplies the select-query engine and the two archive-sign tests.
//
// Object trees are stored flat: a single sub-object lives in its own type's table and the
// parent holds its id in the column numbered by the sub-object's link column; the items of a
// sub-list hold the parent's id in the list's link column (and its type id in the list's
// parent-type column, when it has one). Referential sub-objects are never stored, updated or
// removed with the tree.
//
// Failed object operations raise bare uint32_t codes (storage/storeerror.h).
#include "datacore/commoncontainer.h"
#include "datacore/largeset.h"
#include "platform/os/filekind.h"
#include "storage/archiveinformation.h"
#include "storage/simpleindex.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

class QBuffer;
class QIODevice;
class TBasicDataObject;

namespace Dbstorage {

class TGlobalContainer;
struct TDuplicationInfo;
struct TQueryData;

class TDBStorageCore {
public:
    TDBStorageCore();
    TDBStorageCore(const TDBStorageCore&) = delete;
    TDBStorageCore& operator=(const TDBStorageCore&) = delete;
    virtual ~TDBStorageCore();

    virtual unsigned ContainerCount() const;
    virtual TGlobalContainer* GetContainer(unsigned position) const;
    // Replaces every string by its XML-escaped form; returns the count.
    virtual unsigned FilterEntitiesInStrings(QList<QByteArray>& strings) const;
    // The table of the type; an existing one is returned unchanged and the other arguments
    // are ignored. The caller adds the column indexes with AddIndex.
    virtual TGlobalContainer* RegisterContainer(int typeId, const QByteArray& sinceArchiveSign, const QString& fileName,
                                                bool addsToDirectory, int directoryType,
                                                const TColsRange* uniqueColumns);
    virtual void FindDuplicates(const TBasicDataObject& object, const TDuplicationInfo& info, std::vector<uint32_t>& ids);
    virtual void WriteArchiveHeader(QBuffer& stream) const;
    virtual void WriteContainers(QIODevice& stream) const;
    virtual void AddResultColumn(TQueryData& query, uint32_t column, int typeCode, const QString& caption) const;
    virtual void CloneEmptyContainers(CommonContainer<TGlobalContainer>& list) const;
    virtual void ReplaceContainers(CommonContainer<TGlobalContainer>& list);
    virtual void RemoveObjectTree(TBasicDataObject& object);
    virtual void SelectLinkedIds(TQueryData& query, int typeId, uint32_t resultColumn, uint32_t indexColumn);
    // The ids of the objects of the table filed under the key (the first parameter) in its
    // index on the column, in index order; none without such an index. False without a key or
    // without the table.
    bool IndexedIds(int typeId, uint32_t indexColumn, const QStringList& parameters, std::vector<uint32_t>& ids) const;
    // The same for the key given as a number: false only without the table.
    bool IndexedIds(int typeId, uint32_t indexColumn, uint32_t key, std::vector<uint32_t>& ids) const;
    virtual void AfterLoad(const TArchiveInformation& information);
    virtual void AfterContainerRead(TGlobalContainer& container);
    // 0 for no duplicates handled; in overwrite mode the id of the first duplicate.
    virtual uint32_t ResolveDuplicates(const TBasicDataObject& object, const TDuplicationInfo* info);
    // `saveInformation` stands for the request's save information: null adds nothing.
    virtual void AddToDirectory(const TBasicDataObject& object, const void* saveInformation);
    virtual void InsertObject(TBasicDataObject& object);
    virtual void LoadObject(TBasicDataObject& object);
    virtual void DeleteObject(int typeId, uint32_t id);
    // DeleteObject for many objects of one type at once: the trees of all of them are taken
    // out of each table in a single pass. Ids the table does not hold are passed over.
    virtual void DeleteObjects(int typeId, const std::vector<uint32_t>& ids);
    virtual void UpdateObjectTree(TBasicDataObject& object);
    virtual void InsertObjectTree(TBasicDataObject& object);
    virtual void DeleteSubObject(int typeId, uint32_t id);
    virtual void ClearContainer(int typeId);
    virtual void ClearAll();
    virtual void ClearDirectory(int typeId);
    virtual TBasicDataObject* UpdateObject(const TBasicDataObject& object);
    virtual void ExecuteQuery(TQueryData& query) = 0;
    // The ids in the first column of the rows query `queryId` would give, for a query that
    // lists the objects filed under a key of a column index (a parent's children): told
    // without making the rows. False, and nothing told, for any other query and wherever the
    // query would fail (no key among the parameters, no table); the query then runs and fails
    // as it does. The core knows no such query.
    virtual bool ListedIds(uint32_t queryId, const QStringList& parameters, std::vector<uint32_t>& ids);
    // ListedIds for the parameters of a sub-list's query, its parent's id and type id, given as
    // numbers; the core asks ListedIds with their decimal texts.
    virtual bool ListedChildIds(uint32_t queryId, uint32_t parentId, uint32_t parentType, std::vector<uint32_t>& ids);
    virtual bool ObjectExists(int typeId, uint32_t id) const;
    virtual unsigned ObjectCount(int typeId) const;
    virtual unsigned FilteredObjectCount(int typeId, int parameter) const;
    virtual TGlobalContainer* FindContainer(int typeId) const;

    // The archive: 14 bytes archive sign | 8 bytes save time (TDateTime double) | the section
    // of every table with a file name, in registration order. Packed, it is the only entry
    // of a ZIP archive.
    virtual void WriteArchive(QBuffer& stream, bool pack) const;
    // Writes the archive to a temporary file beside the target, syncs it and renames it over
    // the target: a failed save leaves the previous archive as it was. The kind says whose
    // file it is: the data file and autobackups are the program's own, a backup the user
    // names is the user's. Raises Exception.
    virtual void SaveArchiveFile(const QString& fileName, bool pack, Platform::FileKind kind) const;
    virtual void ReadArchiveHeader(QIODevice& stream, TArchiveInformation& information) const;
    virtual void ReadArchiveFileHeader(const QString& fileName, TArchiveInformation& information) const;
    // All or nothing: the tables are read aside and swapped in only when every section was
    // sound; any failure raises ECorruptedStorage and leaves every table as it was.
    virtual void ReadArchive(QIODevice& stream);
    // A missing file raises Exception; an empty one (or a packed one holding nothing) is read
    // as an empty stream and changes nothing.
    virtual void LoadArchiveFile(const QString& fileName);

    virtual QString GetTableAlias(int typeId) const;
    virtual QString GetQueryAlias(int queryId) const;
    virtual QString GetColumnAlias(uint32_t column) const;
    virtual void RetrieveObjectTree(TBasicDataObject& object);
    virtual bool IsKnownArchiveSign(const QByteArray& sign) const = 0;
    virtual bool IsArchiveSignNotOlder(const QByteArray& sinceSign, const QByteArray& archiveSign) const = 0;

    const QByteArray& GetDataSign() const { return FDataSign; }
    void SetDataSign(const QByteArray& sign) { FDataSign = sign; }
    const QByteArray& GetArchiveSign() const { return FArchiveSign; }
    void SetArchiveSign(const QByteArray& sign) { FArchiveSign = sign; }

    // Exception unless both signs are ones this store and the current factory read back; every
    // archive writer asks before it writes.
    void CheckSignsToWrite() const;

protected:
    QByteArray FDataSign;
    QByteArray FArchiveSign;
    CommonContainer<TGlobalContainer> FContainers;
    TSimpleIndex<TGlobalContainer> FContainerIndex;

private:
    TGlobalContainer& TableOf(int typeId) const; // error 5 when none
    void OverwriteStored(TGlobalContainer& table, TBasicDataObject& stored, const TBasicDataObject& object);
    void SetLinkValues(TBasicDataObject& list, TBasicDataObject& item, const TBasicDataObject& parent) const;
    QByteArray LoadWhole(const QString& fileName) const;
    // The whole archive built in one pass into memory sized from the last archive read or
    // built, packed when asked.
    QByteArray BuildArchive(bool pack) const;

    // About the plain archive's size: the last one read or built (0 before either).
    mutable qint64 FArchiveSizeHint = 0;
};

} // namespace Dbstorage
