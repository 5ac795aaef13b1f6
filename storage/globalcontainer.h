#pragma once
// One table of the in-memory store: every stored object of one type, kept flat (sub-objects
// live in their own tables, tied by link columns), with an index by id and column indexes.
// A table writes itself as a table section:
//   10 bytes data sign | u32 object count | u32 last id | one record per object
// (little-endian, no padding); an archive is a header followed by the sections of every
// persisted table, and a table file is one section alone.
#include "datacore/commoncontainer.h"
#include "datacore/largeset.h"
#include "storage/containerinformation.h"
#include "storage/multiindex.h"
#include "storage/simpleindex.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

#include <cstdint>

class QIODevice;
class TBasicDataObject;

namespace Datacore {
class TBinaryWriter;
} // namespace Datacore

namespace Platform {
class ResourceModule;
}

namespace Dbstorage {

class TDBStorageCore;
class TSectionBuild;

class TGlobalContainer {
public:
    TGlobalContainer(int typeId, TDBStorageCore* store, const QByteArray& sinceArchiveSign);
    TGlobalContainer(const TGlobalContainer&) = delete;
    TGlobalContainer& operator=(const TGlobalContainer&) = delete;

    virtual unsigned Count() const;
    virtual void WriteHeader(QIODevice& stream) const;
    virtual void WriteObjects(QIODevice& stream) const;
    // Checks a section header and fills `information`; the table is not touched yet.
    virtual bool ReadHeader(QIODevice& stream, const QByteArray& archiveSign, TContainerInformation& information);
    // Reads the records the header announced and, only when all of them are sound, replaces
    // the table's content by them.
    virtual void ReadObjects(QIODevice& stream, const QByteArray& archiveSign, const TContainerInformation& information);
    virtual TDataObjectsMultiIndex* GetIndex(unsigned position) const;
    virtual unsigned IndexCount() const;
    virtual void AddToIndexes(TBasicDataObject* object);
    virtual void RemoveFromIndexes(TBasicDataObject* object);
    // Whether the values of `incoming` copied into the stored object leave it under the same
    // key of every index: each indexed column holds the same unsigned value in both, a key the
    // indexes take. An object of a whole tree saved back as it was loaded keeps its keys.
    bool KeepsIndexKeys(const TBasicDataObject& stored, const TBasicDataObject& incoming) const;
    // Withdraws the object from every index and enters it again under the keys it has: at the
    // end of each key's list, as RemoveFromIndexes and AddToIndexes put it. The table lists an
    // object once under its key, so it is moved there rather than searched for in the whole
    // list; with keys the indexes take, nothing of this can fail.
    void ReenterInIndexes(TBasicDataObject* object);
    virtual const TSimpleIndex<TBasicDataObject>& GetIdIndex() const;
    virtual const TContainerInformation& GetContainerInformation() const;
    virtual ~TGlobalContainer();
    virtual void WriteToStream(QIODevice& stream) const;
    // The section in memory: its length, and the section written into memory sized by it.
    qint64 SectionSize() const;
    void WriteSection(Datacore::TBinaryWriter& out) const;
    // Reads this table's section when an archive of that sign contains the table; otherwise
    // reads nothing and leaves the table as it is. A damaged section raises ECorruptedStorage
    // and leaves the table as it was.
    virtual void ReadFromStream(QIODevice& stream, const QByteArray& archiveSign);
    // Seeds the table from a comma-separated RCDATA resource of the program (UTF-8 with a
    // byte-order mark, no header line). Without new-id mode the first value of a record is
    // the object's id.
    virtual void LoadFromResource(int resourceId, bool newIds);
    // The same from the resources of the given module (another program's tables: billvault
    // seeds Ordwell's from its own); nothing for a null module.
    virtual void LoadFromResource(const Platform::ResourceModule* module, int resourceId, bool newIds);
    virtual void SaveToFile() const;
    virtual void LoadFromFile();
    virtual uint32_t NextId() const;
    virtual void DeleteAt(unsigned position);
    virtual void Remove(TBasicDataObject* object);
    // Takes out and destroys every listed object the table holds, in one pass; the others keep
    // their order. Removing thousands of objects one by one would shift the table each time.
    virtual void RemoveObjects(const std::vector<TBasicDataObject*>& objects);
    // Stores a new object (the table takes it) under the next id and returns its position;
    // -1 and nothing changed for an object of another type. EMaxIndexSizeExceeded leaves the
    // table as it was, the object not taken and the last id unchanged.
    virtual int Insert(TBasicDataObject* object);
    virtual TBasicDataObject* FindById(uint32_t id) const;
    // Empties the table; the last id stays, so ids are never handed out twice.
    virtual void Clear();
    virtual void AddIndex(uint32_t column);
    virtual TDataObjectsMultiIndex* FindIndex(uint32_t column) const;

    TBasicDataObject* GetObject(unsigned position) const;

    int GetTypeId() const { return FTypeId; }
    const QString& GetFileName() const { return FFileName; }
    void SetFileName(const QString& name) { FFileName = name; }
    const QByteArray& GetSinceArchiveSign() const { return FSinceArchiveSign; }
    uint32_t GetLastId() const { return FLastId; }
    bool GetAddsToDirectory() const { return FAddsToDirectory; }
    void SetAddsToDirectory(bool value) { FAddsToDirectory = value; }
    int GetDirectoryType() const { return FDirectoryType; }
    void SetDirectoryType(int type) { FDirectoryType = type; }
    // The set of unique columns is fixed when the table is registered; an empty one is held
    // as none.
    const TColsRange& GetUniqueColumns() const;
    void SetUniqueColumns(const TColsRange& columns);
    TDBStorageCore* GetStore() const { return FStore; }

    // A new empty table of the same type, store, file, directory, unique columns and indexes,
    // as a read of an archive fills aside before it replaces this one.
    std::unique_ptr<TGlobalContainer> CloneEmpty() const;

private:
    QString FilePath() const;
    // Creates a bare object of the table's type; ECorruptedStorage when the model has none.
    TBasicDataObject* CreateBare() const;
    void ClearContent();
    // The section built aside takes the place of the table's content.
    void InstallSection(TSectionBuild& section, const TContainerInformation& information);
    // The object's key in the index at the position, as IndexKey reads it: false when the
    // object has no unsigned property of the index's column. The property is looked for at the
    // place the table's last object of the same number of properties had it (objects of one
    // type share their order) before it is searched for.
    bool KeyOf(const TBasicDataObject& object, unsigned index, uint32_t& key) const;

    TDBStorageCore* FStore;
    int FTypeId;
    QString FFileName;
    QByteArray FSinceArchiveSign;
    TContainerInformation FInformation;
    uint32_t FLastId = 0;
    bool FAddsToDirectory = false;
    int FDirectoryType = 0;
    // Shared by the table and every empty copy made of it (a read makes one of each table);
    // null for none. A set is 4 KB, and every table held its own copy on every read.
    std::shared_ptr<const TColsRange> FUniqueColumns;
    CommonContainer<TBasicDataObject> FObjects;
    CommonContainer<TDataObjectsMultiIndex> FIndexes;
    TSimpleIndex<TBasicDataObject> FIdIndex;
    // For KeyOf, by index: the place of the column among the properties and their number.
    struct TKeyPlace {
        unsigned Position = 0;
        unsigned Count = 0;
    };
    mutable std::vector<TKeyPlace> FKeyPlaces;
};

} // namespace Dbstorage
