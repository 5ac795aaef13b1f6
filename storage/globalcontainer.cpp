#include "storage/globalcontainer.h"

#include "datacore/basicdataobject.h"
#include "datacore/binaryio.h"
#include "datacore/corruptedstorage.h"
#include "datacore/dataobjectarena.h"
#include "datacore/dataobjectfactory.h"
#include "datacore/objectproperty.h"
#include "datacore/unsignedintegerproperty.h"
#include "foundation/numbers.h"
#include "foundation/textmorphlib.h"
#include "platform/os/exception.h"
#include "platform/os/files.h"
#include "platform/os/resources.h"
#include "storage/dbstoragecore.h"

#include <QBuffer>
#include <QFile>

#include <algorithm>
#include <memory>
#include <typeinfo>
#include <unordered_set>
#include <vector>

namespace Dbstorage {

namespace {

constexpr qint64 SectionHeaderSize = 18;
constexpr qint64 ContainerDataSignSize = 10;

// The key of an object in a column index: its unsigned value in that column. Indexes are only
// put on unsigned-integer columns; an object without the column is not listed.
bool IndexKey(const TBasicDataObject& object, uint32_t column, uint32_t& key)
{
    const auto* property = dynamic_cast<const TUnsignedIntegerProperty*>(object.GetPropertyByColumn(column));
    if (!property)
        return false;
    key = property->GetValue();
    return true;
}

// The keys of a section's objects in one index's column, read as IndexKey reads them. Objects of
// one type share their property order, so the column's place and class are taken from the first
// object that has the column and trusted for the next of its shape: a load asks every object,
// and a search of its properties and a dynamic cast for each was a look-up per object.
class TIndexKeyReader {
public:
    explicit TIndexKeyReader(uint32_t column) : FColumn(column) {}

    bool Key(const TBasicDataObject& object, uint32_t& key)
    {
        if (FType && object.GetPropertyCount() == FCount) {
            const TObjectProperty* property = object.GetProperty(FPosition);
            if (property && property->GetColumn() == FColumn && typeid(*property) == *FType) {
                key = static_cast<const TUnsignedIntegerProperty*>(property)->GetValue();
                return true;
            }
        }
        if (!IndexKey(object, FColumn, key))
            return false;
        const int position = object.GetPropertyIndex(FColumn);
        if (position >= 0) {
            FPosition = unsigned(position);
            FCount = object.GetPropertyCount();
            const TObjectProperty* property = object.GetProperty(FPosition);
            FType = &typeid(*property);
        }
        return true;
    }

private:
    uint32_t FColumn;
    // Trusted for objects of the same shape: as many properties as the first.
    unsigned FPosition = 0;
    unsigned FCount = 0;
    const std::type_info* FType = nullptr;
};

} // namespace

TGlobalContainer::TGlobalContainer(int typeId, TDBStorageCore* store, const QByteArray& sinceArchiveSign)
    : FStore(store), FTypeId(typeId), FSinceArchiveSign(sinceArchiveSign)
{
    FObjects.SetOwnsItems(true);
    FIndexes.SetOwnsItems(true);
}

TGlobalContainer::~TGlobalContainer()
{
    ClearContent();
}

unsigned TGlobalContainer::Count() const
{
    return FObjects.Count();
}

void TGlobalContainer::WriteHeader(QIODevice& stream) const
{
    const QByteArray& sign = FStore->GetDataSign();
    Datacore::WriteRaw(stream, sign.constData(), sign.size());
    Datacore::WriteLE<uint32_t>(stream, Count());
    Datacore::WriteLE<uint32_t>(stream, FLastId);
}

void TGlobalContainer::WriteObjects(QIODevice& stream) const
{
    const qint64 size = SectionSize() - SectionHeaderSize;
    QByteArray bytes(size, Qt::Uninitialized);
    Datacore::TBinaryWriter out(bytes.data(), size);
    for (unsigned i = 0; i < FObjects.Count(); ++i)
        FObjects[i]->WriteRecord(out);
    Datacore::WriteRaw(stream, bytes.constData(), size);
}

void TGlobalContainer::WriteToStream(QIODevice& stream) const
{
    QByteArray bytes(SectionSize(), Qt::Uninitialized);
    Datacore::TBinaryWriter out(bytes.data(), bytes.size());
    WriteSection(out);
    Datacore::WriteRaw(stream, bytes.constData(), bytes.size());
}

qint64 TGlobalContainer::SectionSize() const
{
    qint64 size = SectionHeaderSize;
    for (unsigned i = 0; i < FObjects.Count(); ++i)
        size += FObjects[i]->RecordSize();
    return size;
}

namespace {

// The bytes from an object's start that hold its properties, when they are its own members
// (as far as the last of them that lies within a few pages of it); 0 when none is.
qint64 WrittenObjectSpan(const TBasicDataObject& object)
{
    const char* base = reinterpret_cast<const char*>(&object);
    qint64 span = 0;
    for (unsigned k = 0, n = object.GetPropertyCount(); k < n; ++k) {
        const qint64 offset = reinterpret_cast<const char*>(object.GetProperty(k)) - base;
        if (offset >= 0 && offset < 16384)
            span = std::max(span, offset + qint64(sizeof(void*)) * 8);
    }
    return span;
}

// A walk over a table's objects in their order that reads each whole (a save, the deleting of
// the table). The objects lie apart in memory and a walk that met each of them cold waited on
// memory object by object (most of a save's time). Each object is asked for some places
// ahead: first its own bytes, as far as the properties of the first object reached (the same
// for every object of one type; a prefetch of bytes it does not have is harmless), then, a
// little later, the list of its properties, read through its first entry.
class TObjectsAhead {
public:
    explicit TObjectsAhead(const CommonContainer<TBasicDataObject>& objects)
        : FObjects(objects), FCount(objects.Count()),
          FSpan(FCount && objects[0] ? WrittenObjectSpan(*objects[0]) : 0)
    {
    }

    // Called at the turn of object `i`, before it is read.
    void Ask(unsigned i) const
    {
        if (i + 2 * Ahead < FCount) {
            if (const char* object = reinterpret_cast<const char*>(FObjects[i + 2 * Ahead]))
                for (qint64 line = 0; line < FSpan; line += 64)
                    __builtin_prefetch(object + line);
        }
        if (i + Ahead < FCount) {
            const TBasicDataObject* object = FObjects[i + Ahead];
            if (object && object->GetPropertyCount() != 0)
                __builtin_prefetch(object->GetProperty(0));
        }
    }

private:
    static constexpr unsigned Ahead = 4;
    const CommonContainer<TBasicDataObject>& FObjects;
    const unsigned FCount;
    const qint64 FSpan;
};

} // namespace

void TGlobalContainer::WriteSection(Datacore::TBinaryWriter& out) const
{
    const QByteArray& sign = FStore->GetDataSign();
    out.WriteRaw(sign.constData(), sign.size());
    out.WriteLE<uint32_t>(Count());
    out.WriteLE<uint32_t>(FLastId);
    const TObjectsAhead ahead(FObjects);
    for (unsigned i = 0, count = FObjects.Count(); i < count; ++i) {
        ahead.Ask(i);
        FObjects[i]->WriteRecord(out);
    }
}

bool TGlobalContainer::ReadHeader(QIODevice& stream, const QByteArray&, TContainerInformation& information)
{
    // An empty stream is "no data yet", not damage.
    if (stream.size() == 0)
        return false;
    if (stream.size() < SectionHeaderSize)
        throw ECorruptedStorage();
    const QByteArray sign = Datacore::ReadBytes(stream, ContainerDataSignSize);
    if (!TDataObjectFactory::SignatureKnown(sign))
        throw ECorruptedStorage();
    const uint32_t count = Datacore::ReadLE<uint32_t>(stream);
    const uint32_t lastId = Datacore::ReadLE<uint32_t>(stream);
    if (lastId > MaxIndexSize)
        throw ECorruptedStorage();
    // Every record holds at least its 4-byte id: a count the remaining bytes cannot hold is
    // damage, and must not size anything.
    if (qint64(count) > Datacore::BytesLeft(stream) / 4)
        throw ECorruptedStorage();
    information.Sign = sign;
    information.Count = count;
    information.LastId = lastId;
    return true;
}

namespace {

// The id index of a section's read, sized once to the last id + 1 (the header test keeps the
// last id within an index's reach, and the index makes its pages only for keys it is given).
void SizeSectionIds(TSimpleIndex<TBasicDataObject>& ids, const TContainerInformation& information)
{
    ids.Resize(std::size_t(information.LastId) + 1);
}

// What every record of a section must pass: an id neither 0 nor above the section's last id.
// A repeated id is read as it stands, the later record answering to it, so that a file written
// so still loads.
void AdmitRecordId(TSimpleIndex<TBasicDataObject>& ids, TBasicDataObject& record, const TContainerInformation& information)
{
    const uint32_t id = record.GetId();
    if (id == 0 || id > information.LastId)
        throw ECorruptedStorage();
    try {
        ids.Add(id, &record);
    } catch (const EMaxIndexSizeExceeded&) {
        throw ECorruptedStorage();
    }
}

} // namespace

// A section's objects in their order with the indexes over them, built beside the table, whose
// content they replace only when the last record was read.
class TSectionBuild {
public:
    TSectionBuild(const CommonContainer<TDataObjectsMultiIndex>& tableIndexes, const TContainerInformation& information)
        : FInformation(information)
    {
        Objects.SetOwnsItems(true);
        Objects.Reserve(information.Count);
        SizeSectionIds(Ids, information);
        for (unsigned i = 0; i < tableIndexes.Count(); ++i) {
            Indexes.Add(new TDataObjectsMultiIndex(tableIndexes[i]->GetColumn()));
            FKeys.emplace_back(tableIndexes[i]->GetColumn());
            FKeyOf.emplace_back().reserve(information.Count);
        }
    }

    // Takes the object, read or about to be read, into the section's order.
    void Keep(TBasicDataObject* object) { Objects.Add(object); }
    // Files the object read under its id, and notes its keys for FileKeys. A key the index
    // could not hold is damage at once, as it was when each object was added as it was read.
    void File(TBasicDataObject& object)
    {
        AdmitRecordId(Ids, object, FInformation);
        for (std::size_t k = 0; k < FKeys.size(); ++k) {
            uint32_t key;
            if (!FKeys[k].Key(object, key))
                key = NoKey;
            else if (key > MaxIndexSize)
                throw ECorruptedStorage();
            FKeyOf[k].push_back(key);
        }
    }
    // Files every object read under its keys, in the section's order, as adding them one by one
    // as they were read would: each key's list is given its room first, from the count of its
    // objects. Grown one object at a time, the lists of a million objects under a dozen months
    // were copied again and again into fresh memory.
    void FileKeys()
    {
        for (std::size_t k = 0; k < FKeys.size(); ++k) {
            const std::vector<uint32_t>& keys = FKeyOf[k];
            TDataObjectsMultiIndex& index = *Indexes[unsigned(k)];
            ReserveKeys(index, keys);
            for (std::size_t i = 0; i < keys.size(); ++i)
                if (keys[i] != NoKey)
                    index.Add(keys[i], Objects[unsigned(i)]);
        }
    }

    CommonContainer<TBasicDataObject> Objects;
    TSimpleIndex<TBasicDataObject> Ids;
    CommonContainer<TDataObjectsMultiIndex> Indexes; // owning, in the table's order of indexes

private:
    // Above every key an index holds.
    static constexpr uint32_t NoKey = UINT32_MAX;
    static_assert(NoKey > MaxIndexSize);

    // Each key's room in the index, counted over the keys; keys spread far wider than the
    // objects (a damaged link column) are left to grow as they are added.
    static void ReserveKeys(TDataObjectsMultiIndex& index, const std::vector<uint32_t>& keys)
    {
        uint32_t highest = 0;
        bool any = false;
        for (const uint32_t key : keys)
            if (key != NoKey) {
                highest = std::max(highest, key);
                any = true;
            }
        if (!any || highest > 4 * keys.size() + 4096)
            return;
        std::vector<uint32_t> counts(std::size_t(highest) + 1);
        for (const uint32_t key : keys)
            if (key != NoKey)
                ++counts[key];
        for (uint32_t key = 0; key <= highest; ++key)
            if (counts[key] != 0)
                index.Reserve(key, counts[key]);
    }

    const TContainerInformation& FInformation;
    std::vector<TIndexKeyReader> FKeys;
    // Per index, the key of each object read, or NoKey for one without the column.
    std::vector<std::vector<uint32_t>> FKeyOf;
};

void TGlobalContainer::InstallSection(TSectionBuild& section, const TContainerInformation& information)
{
    ClearContent();
    FLastId = information.LastId;
    FInformation = information;
    FIdIndex.Swap(section.Ids);
    for (unsigned i = 0; i < FIndexes.Count(); ++i)
        FIndexes[i]->Swap(*section.Indexes[i]);
    FObjects.Swap(section.Objects);
}

void TGlobalContainer::ReadObjects(QIODevice& stream, const QByteArray&, const TContainerInformation& information)
{
    // The records are read aside with their own indexes; the table's content is replaced
    // only after the last one proved sound, so a damaged section never leaves it half-read.
    // Read straight into the list the table then takes over: a second list of a million
    // entries, grown step by step in fresh memory at each load, cost more than it copied.
    TSectionBuild section(FIndexes, information);

    // The records are read from the bytes in memory, and which properties the section's sign
    // holds is decided once for the whole section.
    const qint64 start = stream.pos();
    QByteArray rest;
    Datacore::TBinaryReader in = Datacore::ReaderOfRest(stream, rest);
    Datacore::TTextBlocks texts;
    in.SetTextBlocks(&texts);
    std::vector<char> stored;
    // The section's objects side by side in large blocks rather than scattered over the heap.
    const Datacore::TDataObjectArenaScope arena;
    for (uint32_t n = 0; n < information.Count; ++n) {
        std::unique_ptr<TBasicDataObject> object(CreateBare());
        if (n == 0)
            stored = object->StoredProperties(information.Sign);
        object->ReadRecord(in, information.Sign, stored);
        TBasicDataObject& read = *object;
        section.Keep(object.release());
        section.File(read);
    }
    section.FileKeys();
    Datacore::SkipRead(stream, start, in.Position());
    InstallSection(section, information);
}

void TGlobalContainer::ReadFromStream(QIODevice& stream, const QByteArray& archiveSign)
{
    if (!FStore->IsArchiveSignNotOlder(FSinceArchiveSign, archiveSign))
        return;
    TContainerInformation information;
    if (!ReadHeader(stream, archiveSign, information))
        return;
    ReadObjects(stream, archiveSign, information);
}

const TColsRange& TGlobalContainer::GetUniqueColumns() const
{
    static const TColsRange none;
    return FUniqueColumns ? *FUniqueColumns : none;
}

void TGlobalContainer::SetUniqueColumns(const TColsRange& columns)
{
    if (columns.IsEmpty())
        FUniqueColumns.reset();
    else
        FUniqueColumns = std::make_shared<const TColsRange>(columns);
}

std::unique_ptr<TGlobalContainer> TGlobalContainer::CloneEmpty() const
{
    auto copy = std::make_unique<TGlobalContainer>(FTypeId, FStore, FSinceArchiveSign);
    copy->FFileName = FFileName;
    copy->FAddsToDirectory = FAddsToDirectory;
    copy->FDirectoryType = FDirectoryType;
    copy->FUniqueColumns = FUniqueColumns;
    for (unsigned k = 0; k < FIndexes.Count(); ++k)
        copy->AddIndex(FIndexes[k]->GetColumn());
    return copy;
}

TDataObjectsMultiIndex* TGlobalContainer::GetIndex(unsigned position) const
{
    return position < FIndexes.Count() ? FIndexes[position] : nullptr;
}

unsigned TGlobalContainer::IndexCount() const
{
    return FIndexes.Count();
}

void TGlobalContainer::AddToIndexes(TBasicDataObject* object)
{
    // All or nothing: a key the index refuses withdraws the entries already made.
    unsigned done = 0;
    try {
        for (; done < FIndexes.Count(); ++done) {
            uint32_t key;
            if (IndexKey(*object, FIndexes[done]->GetColumn(), key))
                FIndexes[done]->Add(key, object);
        }
    } catch (...) {
        for (unsigned i = 0; i < done; ++i) {
            uint32_t key;
            if (IndexKey(*object, FIndexes[i]->GetColumn(), key))
                FIndexes[i]->Remove(key, object);
        }
        throw;
    }
}

bool TGlobalContainer::KeyOf(const TBasicDataObject& object, unsigned index, uint32_t& key) const
{
    const uint32_t column = FIndexes[index]->GetColumn();
    if (FKeyPlaces.size() != FIndexes.Count())
        FKeyPlaces.assign(FIndexes.Count(), TKeyPlace());
    TKeyPlace& place = FKeyPlaces[index];
    const unsigned count = object.GetPropertyCount();
    if (place.Count == count && place.Position < count) {
        const TObjectProperty* property = object.GetProperty(place.Position);
        if (property && property->GetColumn() == column) {
            // The property class itself is told without the walk of a cast.
            const auto* unsignedProperty = typeid(*property) == typeid(TUnsignedIntegerProperty)
                                               ? static_cast<const TUnsignedIntegerProperty*>(property)
                                               : dynamic_cast<const TUnsignedIntegerProperty*>(property);
            if (!unsignedProperty)
                return false;
            key = unsignedProperty->GetValue();
            return true;
        }
    }
    const int position = object.GetPropertyIndex(column);
    if (position >= 0)
        place = {unsigned(position), count};
    return IndexKey(object, column, key);
}

bool TGlobalContainer::KeepsIndexKeys(const TBasicDataObject& stored, const TBasicDataObject& incoming) const
{
    if (stored.GetTypeId() != incoming.GetTypeId() || stored.GetPropertyCount() != incoming.GetPropertyCount())
        return false;
    for (unsigned i = 0; i < FIndexes.Count(); ++i) {
        uint32_t before = 0;
        uint32_t after = 0;
        const bool listed = KeyOf(stored, i, before);
        if (listed != KeyOf(incoming, i, after) || before != after || before > MaxIndexSize)
            return false;
    }
    return true;
}

void TGlobalContainer::ReenterInIndexes(TBasicDataObject* object)
{
    for (unsigned i = 0; i < FIndexes.Count(); ++i) {
        uint32_t key;
        if (KeyOf(*object, i, key) && !FIndexes[i]->MoveToEnd(key, object))
            FIndexes[i]->Add(key, object);
    }
}

void TGlobalContainer::RemoveFromIndexes(TBasicDataObject* object)
{
    for (unsigned i = 0; i < FIndexes.Count(); ++i) {
        uint32_t key;
        if (IndexKey(*object, FIndexes[i]->GetColumn(), key))
            FIndexes[i]->Remove(key, object);
    }
}

const TSimpleIndex<TBasicDataObject>& TGlobalContainer::GetIdIndex() const
{
    return FIdIndex;
}

const TContainerInformation& TGlobalContainer::GetContainerInformation() const
{
    return FInformation;
}

void TGlobalContainer::LoadFromResource(int resourceId, bool newIds)
{
    LoadFromResource(Platform::FindResourceModule(QStringLiteral("qm")), resourceId, newIds);
}

void TGlobalContainer::LoadFromResource(const Platform::ResourceModule* module, int resourceId, bool newIds)
{
    if (!module)
        return;
    bool found = false;
    const QByteArray data = Platform::RcData(module, QString::number(resourceId), &found);
    if (!found || data.size() < 3)
        return;

    // The first 3 bytes are the UTF-8 byte-order mark.
    const QString text = QString::fromUtf8(data.mid(3));
    QStringList lines = text.split(QStringLiteral("\r\n"));
    for (QString& line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    // Every record is decoded before the table is emptied: the decoder is the text library's,
    // and were it not there, its failure would otherwise leave the table emptied and unseeded
    // (the table's objects lost).
    std::vector<QStringList> records;
    const Textmorph::TCsvLines csv(lines);
    for (int line = 0; line < lines.size(); ++line) {
        QStringList values;
        csv.Decode(line, values, u',');
        if (!values.isEmpty())
            records.push_back(std::move(values));
    }

    ClearContent();
    FLastId = 0;
    for (const QStringList& values : records) {
        std::unique_ptr<TBasicDataObject> object(CreateBare());
        qsizetype v = 0;
        if (!newIds)
            object->SetId(uint32_t(TextToInt(values[v++])));
        for (unsigned p = 0; p < object->GetPropertyCount() && v < values.size(); ++p, ++v)
            object->GetProperty(p)->SetAsString(values[v]);
        if (newIds) {
            if (Insert(object.get()) >= 0)
                object.release();
            continue;
        }
        TBasicDataObject* raw = object.get();
        FIdIndex.Add(raw->GetId(), raw);
        try {
            AddToIndexes(raw);
        } catch (...) {
            FIdIndex.Remove(raw->GetId());
            throw;
        }
        FObjects.Add(object.release());
        if (raw->GetId() > FLastId)
            FLastId = raw->GetId();
    }
}

QString TGlobalContainer::FilePath() const
{
    // The registered names are Windows-style relative paths ("Data\customers.dat"), taken
    // relative to the working folder as they always were.
    QString name = FFileName;
    name.replace(u'\\', u'/');
    return name;
}

void TGlobalContainer::SaveToFile() const
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    WriteToStream(buffer);
    const QString path = FilePath();
    QString error;
    if (!Platform::WriteFileAtomic(path, buffer.data(), Platform::FileKind::Private, &error))
        throw Exception(error);
}

void TGlobalContainer::LoadFromFile()
{
    const QString path = FilePath();
    if (!Platform::FileExists(path))
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(file.errorString());
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw Exception(file.errorString());
    QBuffer buffer(&content);
    buffer.open(QIODevice::ReadOnly);
    ReadFromStream(buffer, QByteArray());
}

uint32_t TGlobalContainer::NextId() const
{
    return FLastId + 1;
}

void TGlobalContainer::DeleteAt(unsigned position)
{
    if (position >= FObjects.Count())
        return;
    TBasicDataObject* object = FObjects[position];
    // The id entry is emptied only when it names this object: a section may repeat an id, and
    // taking out the earlier record must not make the later one, which still answers to the
    // id and stays stored, unfindable.
    if (FIdIndex.Find(object->GetId()) == object)
        FIdIndex.Remove(object->GetId());
    RemoveFromIndexes(object);
    FObjects.Delete(position);
}

void TGlobalContainer::Remove(TBasicDataObject* object)
{
    const int position = FObjects.IndexOf(object);
    if (position >= 0)
        DeleteAt(unsigned(position));
}

void TGlobalContainer::RemoveObjects(const std::vector<TBasicDataObject*>& objects)
{
    std::unordered_set<const TBasicDataObject*> doomed;
    doomed.reserve(objects.size());
    for (TBasicDataObject* object : objects)
        if (object && FIdIndex.Find(object->GetId()) == object)
            doomed.insert(object);
    if (doomed.empty())
        return;
    // Each touched key of an index is rebuilt once from what it keeps, in its order.
    for (unsigned i = 0; i < FIndexes.Count(); ++i) {
        TDataObjectsMultiIndex& index = *FIndexes[i];
        std::unordered_set<uint32_t> keys;
        for (const TBasicDataObject* object : doomed) {
            uint32_t key;
            if (IndexKey(*object, index.GetColumn(), key))
                keys.insert(key);
        }
        std::vector<TBasicDataObject*> kept;
        for (const uint32_t key : keys) {
            kept.clear();
            for (std::size_t k = 0; k < index.Count(key); ++k)
                if (TBasicDataObject* item = index.Get(key, k); !doomed.count(item))
                    kept.push_back(item);
            index.RemoveKey(key);
            for (TBasicDataObject* item : kept)
                index.Add(key, item);
        }
    }
    for (const TBasicDataObject* object : doomed)
        FIdIndex.Remove(object->GetId());
    std::vector<TBasicDataObject*> all;
    all.reserve(FObjects.Count());
    for (unsigned i = 0; i < FObjects.Count(); ++i)
        all.push_back(FObjects[i]);
    const bool owns = FObjects.GetOwnsItems();
    FObjects.SetOwnsItems(false);
    FObjects.Clear();
    FObjects.SetOwnsItems(owns);
    for (TBasicDataObject* object : all) {
        if (!doomed.count(object))
            FObjects.Add(object);
        else if (owns)
            delete object;
    }
}

int TGlobalContainer::Insert(TBasicDataObject* object)
{
    if (!object || object->GetTypeId() != FTypeId)
        return -1;
    const uint32_t id = NextId();
    // Raises EMaxIndexSizeExceeded before anything changed.
    FIdIndex.Add(id, object);
    const uint32_t previousId = object->GetId();
    object->SetId(id);
    try {
        AddToIndexes(object);
    } catch (...) {
        FIdIndex.Remove(id);
        object->SetId(previousId);
        throw;
    }
    FLastId = id;
    return FObjects.Add(object);
}

TBasicDataObject* TGlobalContainer::FindById(uint32_t id) const
{
    return FIdIndex.Find(id);
}

void TGlobalContainer::Clear()
{
    ClearContent();
}

void TGlobalContainer::ClearContent()
{
    // Same effect as deleting from position 0 until empty, without the quadratic shifting.
    FIdIndex.Clear();
    for (unsigned i = 0; i < FIndexes.Count(); ++i)
        FIndexes[i]->Clear();
    // The objects deleted in their order, each asked for ahead of its turn (deleting the
    // previous store was a quarter of a reload, waiting on memory), and their memory given
    // back to the load's blocks a block at a time.
    if (FObjects.GetOwnsItems()) {
        const Datacore::TDataObjectFreeBatch batch;
        const TObjectsAhead ahead(FObjects);
        for (unsigned i = 0, count = FObjects.Count(); i < count; ++i) {
            ahead.Ask(i);
            TBasicDataObject* object = FObjects[i];
            FObjects.ClearAt(i);
            delete object;
        }
    }
    FObjects.Clear();
}

void TGlobalContainer::AddIndex(uint32_t column)
{
    if (!FindIndex(column))
        FIndexes.Add(new TDataObjectsMultiIndex(column));
}

TDataObjectsMultiIndex* TGlobalContainer::FindIndex(uint32_t column) const
{
    for (unsigned i = 0; i < FIndexes.Count(); ++i) {
        if (FIndexes[i]->GetColumn() == column)
            return FIndexes[i];
    }
    return nullptr;
}

TBasicDataObject* TGlobalContainer::GetObject(unsigned position) const
{
    return position < FObjects.Count() ? FObjects[position] : nullptr;
}

TBasicDataObject* TGlobalContainer::CreateBare() const
{
    TBasicDataObject* object = TDataObjectFactory::CreateByType(uint16_t(FTypeId), true);
    if (!object)
        throw ECorruptedStorage();
    return object;
}

} // namespace Dbstorage
