#pragma once
// The base of every stored record: a 16-bit type id, a 32-bit object id (0 until the store
// assigns one), typed property values keyed by column number, a tree of sub-objects tied to
// their parent by link columns, state flags and the column ranges that restrict saving and
// loading.
#include "datacore/commoncontainer.h"
#include "datacore/dataobjectarena.h"
#include "datacore/retrievecolsrange.h"
#include "datacore/smartcolsrange.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

class QIODevice;
class TObjectProperty;

namespace Datacore {
class TBinaryReader;
class TBinaryWriter;
} // namespace Datacore
class TUndoAction;
class TDBAppProject;
struct _xmlNode;
struct _xmlDoc;

// What IsDuplicateOf compares, as keys: an object is filed under its own keys and is looked for
// among the objects filed under its sought keys. Wherever IsDuplicateOf can answer true
// between two objects, either way round, each seeks a key the other owns.
struct TDuplicateKeys {
    std::vector<QString> Own;
    std::vector<QString> Sought;
    // Whether each of the two seeks a key the other owns: the pairs a search by keys compares.
    bool Meets(const TDuplicateKeys& other) const;
};

// The empty values of the date, date-time and time properties (day-count doubles).
inline constexpr double EmptyDate = 0.0;
inline constexpr double EmptyDateTime = 0.0;
inline constexpr double EmptyTime = 0.0;

class TBasicDataObject {
public:
    // One record of the field list form: a column and its property's text form.
    struct TDBField {
        TDBField(uint32_t column, const QString& value) : Column(column), Value(value) {}
        uint32_t Column = 0;
        QString Value;
        uint32_t Type = 0; // property type code; 0 in records made by GetFields
    };
    using TDBFields = std::vector<TDBField>;

    // The flags ClearFlags can clear.
    enum TStateFlag : unsigned { sfInserted = 1, sfDeleted = 2, sfModified = 4 };

    // With a parent and a non-zero link column the object becomes the parent's sub-object; with
    // link column 0 it only knows its parent.
    TBasicDataObject(uint16_t typeId, TBasicDataObject* parent, uint16_t linkColumn, bool referential);
    TBasicDataObject(const TBasicDataObject&) = delete;
    TBasicDataObject& operator=(const TBasicDataObject&) = delete;

    // Objects made while a store load runs share large blocks of memory
    // (datacore/dataobjectarena.h); any other comes from the heap. Either is deleted as usual.
    static void* operator new(std::size_t size);
    static void operator delete(void* object, std::size_t size) noexcept;

    virtual void GetFields(TDBFields& fields) const;
    virtual void SetFields(const TDBFields& fields);
    virtual unsigned GetPropertyCount() const;
    virtual TObjectProperty* GetProperty(unsigned index) const;
    virtual void WritePropertiesBinary(QIODevice& stream) const;
    virtual void ReadPropertiesBinary(QIODevice& stream, const QByteArray& storedSign);
    virtual void SetParent(TBasicDataObject* parent);
    virtual void AddSubObject(TBasicDataObject* object);
    virtual void RemoveSubObject(TBasicDataObject* object);
    virtual void SetSendColumns(const TSmartColsRange& range);
    virtual TSmartColsRange GetSendColumns() const;
    virtual void SetSkipColumns(const TSmartColsRange& range);
    virtual void SetRetrieveColumns(const TRetrieveColsRange& range);
    virtual void SetRetrieveSkipColumns(const TSmartColsRange& range);
    virtual unsigned GetSubObjectCount() const;
    virtual TBasicDataObject* GetSubObject(unsigned index) const;
    virtual ~TBasicDataObject();

    // The copy family refuses an object of another type id (false, nothing changed) and
    // matches properties by position: objects of one type share their property order.
    virtual bool Assign(const TBasicDataObject& other, bool onlyRanges);
    virtual bool AssignValues(const TBasicDataObject& other, bool onlyRanges, bool withLinkColumns);
    virtual bool AssignAsNew(const TBasicDataObject& other, bool onlyRanges);
    virtual bool AssignContents(const TBasicDataObject& other, bool onlyRanges);
    // A complete copy made by the current factory, owned by the caller; EUnknownObjectType
    // when the current factory does not make this type.
    virtual TBasicDataObject* Clone() const;
    virtual bool IsLinkColumn(unsigned column) const;
    virtual bool IsReferentialLinkColumn(unsigned column) const;
    virtual bool HasSubObjects() const;
    virtual bool IsDuplicateOf(const TBasicDataObject& other) const;
    // The keys that narrow a search for this object's duplicates, so that an import need not
    // compare every pair. False when the type names none: every object must then be compared.
    virtual bool GetDuplicateKeys(TDuplicateKeys& keys) const;
    virtual int Compare(const TBasicDataObject& other, int sortKey) const;
    virtual void ClearFlags(unsigned flags);
    virtual void ClearStateFlags();
    // The object's record in a container file: 4 bytes of id, then every property's binary
    // form in registration order. Sub-objects live in their own containers.
    virtual void WriteBinary(QIODevice& stream) const;
    virtual void ReadBinary(QIODevice& stream, const QByteArray& storedSign);
    // The same record in memory, as the store reads and writes whole sections: its length,
    // written into memory sized by it, and read with the properties that data of the stored
    // sign holds, and how each is read, decided once for all records of a type
    // (StoredProperties of an object of the same class: one entry per property in order, 0
    // for a property the data does not hold).
    qint64 RecordSize() const;
    void WriteRecord(Datacore::TBinaryWriter& out) const;
    void ReadRecord(Datacore::TBinaryReader& in, const QByteArray& storedSign, const std::vector<char>& stored);
    std::vector<char> StoredProperties(const QByteArray& storedSign) const;
    // Appended unless it is listed already. Final: no class replaces it, so that a property
    // joining its object from its constructor (some twenty million of them in a load of a
    // million objects) is an append in the room the object was given, not a call.
    virtual void AddProperty(TObjectProperty* property) final
    {
        // The usual case first: a property constructed as a member of a derived class, after
        // the members before it, with room left for it.
        if (FPropertiesAscending) {
            const bool above =
                FProperties.Count() == 0 || std::less<const TObjectProperty*>()(FProperties.LastItem(), property);
            if (above && FProperties.AppendInRoom(property))
                return;
        }
        AddPropertyAside(property);
    }
    virtual TObjectProperty* GetPropertyByColumn(unsigned column) const;
    virtual int GetPropertyIndex(unsigned column) const;
    virtual void ClearValues();
    virtual TBasicDataObject* FindSubObjectOfType(uint16_t typeId, unsigned n, bool deep) const;
    virtual void CollectObjectsOfType(uint16_t typeId, std::vector<TBasicDataObject*>& objects) const;
    virtual bool IsNotDeleted() const { return !FDeleted; }
    // The columns a load (retrieve) or a save (send) of the tree names: each object type once,
    // its columns that the object's ranges let through, then every sub-object's. Column 0 has
    // no special meaning here.
    virtual void CollectRetrieveColumns(std::vector<uint32_t>& columns, std::vector<uint32_t>& types);
    virtual void CollectSendColumns(std::vector<uint32_t>& columns, std::vector<uint32_t>& types);

    // Undo hooks: the snapshot in an action and its restoring, recorded in the project the
    // object lies under (the nearest TDBAppProject ancestor).
    virtual TDBAppProject* GetProject() const;
    virtual void Undo(TUndoAction& action);
    virtual void SaveUndoState(TUndoAction& action);
    virtual void RestoreUndoState(TUndoAction& action);
    virtual void RecordUndo();
    virtual void RecordUndoGroup(uint32_t tag);

    // Object XML. The lines are UTF-8 text, joined with CR LF by whoever makes one document of
    // them (JoinXmlLines). The readers raise the invalid-reply error
    // (Datacore::RaiseInvalidServerReply); the text forms answer false instead.
    virtual void WriteXml(QList<QByteArray>& lines, bool standalone, bool full) const;
    virtual void ApplyReplyXml(const _xmlNode* element, bool shallowWhenNew, bool inPlace);
    virtual bool ApplyReplyText(const QByteArray& text, bool inPlace);
    virtual bool ReadXmlText(const QByteArray& text);
    virtual void ReadXml(const _xmlNode* element);
    // Parses a server's reply (the stream's bytes from its start, up to a zero byte, which is
    // appended to the stream first) into the object's reply document, which stays until the
    // next reply, FreeReplyXml or the object's end. A reply that is not well-formed XML leaves
    // no document and raises the invalid-reply error.
    void LoadReplyXml(QIODevice& stream);
    void FreeReplyXml();
    _xmlDoc* GetReplyXml() const { return FReplyXml; }

    // The object list's side of the tree: a sub-list is a data object whose items are listed in
    // its own order; these are the list's answers, the base has none.
    virtual bool IsObjectList() const { return false; }
    virtual unsigned GetListedCount() const { return 0; }
    virtual TBasicDataObject* GetListedItem(unsigned) const { return nullptr; }

    uint32_t GetId() const { return FId; }
    void SetId(uint32_t id) { FId = id; }
    uint16_t GetTypeId() const { return FTypeId; }
    TBasicDataObject* GetParent() const { return FParent; }
    uint16_t GetLinkColumn() const { return FLinkColumn; }
    void SetLinkColumn(uint16_t column) { FLinkColumn = column; }
    bool IsReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value) { FReadOnly = value; }
    bool IsInserted() const { return FInserted; }
    void SetInserted(bool value) { FInserted = value; }
    bool IsDeleted() const { return FDeleted; }
    void SetDeleted(bool value) { FDeleted = value; }
    bool IsModified() const { return FModified; }
    bool IsReferential() const { return FReferential; }
    bool IsSelected() const { return FSelected; }
    void SetSelected(bool value) { FSelected = value; }
    uint32_t GetOrdinal() const { return FOrdinal; }
    void SetOrdinal(uint32_t value) { FOrdinal = value; }
    // A number kept for the object's user; the framework never reads it, copies it or writes it
    // to any stored or XML form.
    uint32_t GetTag() const { return FTag; }
    void SetTag(uint32_t value) { FTag = value; }
    const TSmartColsRange& SendColumns() const { return FSendColumns; }
    const TSmartColsRange& SkipColumns() const { return FSkipColumns; }
    const TRetrieveColsRange& RetrieveColumns() const { return FRetrieveColumns; }
    const TSmartColsRange& RetrieveSkipColumns() const { return FRetrieveSkipColumns; }

protected:
    // The object XML reader makes its own properties and then owns them.
    void SetPropertiesOwned(bool owned) { FProperties.SetOwnsItems(owned); }

    CommonContainer<TObjectProperty> FProperties; // not owning, but see SetPropertiesOwned
    CommonContainer<TBasicDataObject> FSubObjects;
    TBasicDataObject* FParent;
    uint32_t FId = 0;
    uint16_t FTypeId;
    bool FReadOnly = false;
    // Whether FProperties holds its properties in ascending addresses (AddProperty).
    bool FPropertiesAscending = true;
    TSmartColsRange FSendColumns;
    TSmartColsRange FSkipColumns;
    TRetrieveColsRange FRetrieveColumns;
    TSmartColsRange FRetrieveSkipColumns;
    bool FInserted = false;
    bool FDeleted = false;
    bool FModified = true;
    uint16_t FLinkColumn = 0;
    bool FReferential;
    bool FSelected = false;
    uint32_t FOrdinal = 0;
    uint32_t FTag = 0;
    _xmlDoc* FReplyXml = nullptr;

    // AddProperty's road for a property that does not simply follow the last one in its room.
    [[gnu::noinline]] void AddPropertyAside(TObjectProperty* property);

    // Whether a copy from the other object leaves the column alone: a link column of an owned
    // sub-object without the link columns, and with only-ranges a column outside the other's
    // send range or inside its skip range.
    // `sendsAll`: whether the other's send range holds column 0, asked once per assignment
    // rather than for every column.
    bool SkipsColumn(const TBasicDataObject& other, unsigned column, bool onlyRanges, bool withLinkColumns,
                     bool sendsAll) const;
};
