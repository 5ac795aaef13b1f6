#include "datacore/basicdataobject.h"

#include "datacore/binaryio.h"
#include "datacore/dataobjectarena.h"
#include "datacore/dataobjectfactory.h"
#include "datacore/booleanproperty.h"
#include "datacore/byteproperty.h"
#include "datacore/currencyproperty.h"
#include "datacore/dateproperty.h"
#include "datacore/doubleproperty.h"
#include "datacore/integerproperty.h"
#include "datacore/objectproperty.h"
#include "datacore/textproperty.h"
#include "datacore/unsignedintegerproperty.h"
#include "datacore/varcharproperty.h"
#include "datacore/wordproperty.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <typeinfo>

namespace {

// The most properties an object of each type held when its list had to grow; a hint for sizing
// the next one's list (after two objects of a type, the room it gives is the type's count), so
// relaxed atomics are enough when objects are made on several threads.
std::atomic<uint16_t>& BasicDataObjectKnownPropertyCount(uint16_t typeId)
{
    static std::array<std::atomic<uint16_t>, 65536> counts{};
    return counts[typeId];
}

} // namespace

TBasicDataObject::TBasicDataObject(uint16_t typeId, TBasicDataObject* parent, uint16_t linkColumn, bool referential)
    : FParent(parent), FTypeId(typeId), FReferential(referential)
{
    // Properties are members of the derived classes; the list only points at them. It is
    // sized at once to what the type's objects held so far: a store of a million objects
    // would otherwise grow a million lists step by step, leaving freed holes in the heap.
    FProperties.SetOwnsItems(false);
    if (const unsigned known = BasicDataObjectKnownPropertyCount(typeId).load(std::memory_order_relaxed))
        FProperties.Reserve(known);
    if (parent && linkColumn != 0) {
        parent->AddSubObject(this);
        FLinkColumn = linkColumn;
    }
}

TBasicDataObject::~TBasicDataObject()
{
    FreeReplyXml();
}

void* TBasicDataObject::operator new(std::size_t size)
{
    return Datacore::AllocateDataObject(size);
}

void TBasicDataObject::operator delete(void* object, std::size_t size) noexcept
{
    Datacore::FreeDataObject(object, size);
}

void TBasicDataObject::GetFields(TDBFields& fields) const
{
    for (unsigned i = 0; i < FProperties.Count(); ++i)
        fields.emplace_back(FProperties[i]->GetColumn(), FProperties[i]->AsString());
}

void TBasicDataObject::SetFields(const TDBFields& fields)
{
    for (unsigned i = 0; i < FProperties.Count(); ++i) {
        TObjectProperty* property = FProperties[i];
        for (const TDBField& field : fields) {
            if (field.Column == property->GetColumn()) {
                property->SetAsString(field.Value);
                break;
            }
        }
    }
}

unsigned TBasicDataObject::GetPropertyCount() const
{
    return FProperties.Count();
}

TObjectProperty* TBasicDataObject::GetProperty(unsigned index) const
{
    return FProperties[index];
}

void TBasicDataObject::WritePropertiesBinary(QIODevice& stream) const
{
    for (unsigned i = 0; i < FProperties.Count(); ++i)
        FProperties[i]->WriteBinary(stream);
}

void TBasicDataObject::ReadPropertiesBinary(QIODevice& stream, const QByteArray& storedSign)
{
    for (unsigned i = 0; i < FProperties.Count(); ++i)
        FProperties[i]->ReadBinary(stream, storedSign);
}

void TBasicDataObject::SetParent(TBasicDataObject* parent)
{
    if (parent == FParent)
        return;
    if (FParent)
        FParent->RemoveSubObject(this);
    FParent = parent;
    if (parent)
        parent->AddSubObject(this);
}

void TBasicDataObject::AddSubObject(TBasicDataObject* object)
{
    // Room for the first three at once, which the smallest block of the heap holds anyway: an
    // entry of a book has two sub-objects, a VAT record's list one or two items, and growing
    // one at a time cost a block for each.
    if (FSubObjects.Count() == 0)
        FSubObjects.Reserve(3);
    FSubObjects.Add(object);
}

void TBasicDataObject::RemoveSubObject(TBasicDataObject* object)
{
    FSubObjects.Extract(object);
}

void TBasicDataObject::SetSendColumns(const TSmartColsRange& range)
{
    FSendColumns = range;
    // A referential sub-object is stored on its own: saving the parent never sends its columns.
    for (unsigned i = 0; i < FSubObjects.Count(); ++i)
        if (!FSubObjects[i]->FReferential)
            FSubObjects[i]->SetSendColumns(range);
}

TSmartColsRange TBasicDataObject::GetSendColumns() const
{
    TSmartColsRange columns(FSendColumns);
    for (unsigned i = 0; i < FSubObjects.Count(); ++i)
        if (!FSubObjects[i]->IsObjectList())
            columns.Union(FSubObjects[i]->GetSendColumns());
    return columns;
}

void TBasicDataObject::SetSkipColumns(const TSmartColsRange& range)
{
    FSkipColumns = range;
    for (unsigned i = 0; i < FSubObjects.Count(); ++i)
        FSubObjects[i]->SetSkipColumns(TSmartColsRange(range));
}

void TBasicDataObject::SetRetrieveColumns(const TRetrieveColsRange& range)
{
    FRetrieveColumns = range;
    for (unsigned i = 0; i < FSubObjects.Count(); ++i)
        FSubObjects[i]->SetRetrieveColumns(TRetrieveColsRange(range));
}

void TBasicDataObject::SetRetrieveSkipColumns(const TSmartColsRange& range)
{
    FRetrieveSkipColumns = range;
    for (unsigned i = 0; i < FSubObjects.Count(); ++i)
        FSubObjects[i]->SetRetrieveSkipColumns(TSmartColsRange(range));
}

unsigned TBasicDataObject::GetSubObjectCount() const
{
    return FSubObjects.Count();
}

TBasicDataObject* TBasicDataObject::GetSubObject(unsigned index) const
{
    return FSubObjects[index];
}

bool TBasicDataObject::SkipsColumn(const TBasicDataObject& other, unsigned column, bool onlyRanges,
                                   bool withLinkColumns, bool sendsAll) const
{
    // Owned sub-objects keep their own ids in the parent's link columns; a referential link
    // names an outside object and is copied like any value.
    if (!withLinkColumns && IsLinkColumn(column) && !IsReferentialLinkColumn(column))
        return true;
    if (onlyRanges) {
        if (!sendsAll && !other.FSendColumns.Contains(column))
            return true;
        // A range without a set holds nothing.
        if (other.FSkipColumns.GetSet() && other.FSkipColumns.Contains(column))
            return true;
    }
    return false;
}

namespace {

// Asks for the memory of an object's properties at once, `forWriting` or not: a copy between
// objects long out of the cache (a big year's book saved back into the store, or loaded from it)
// otherwise waited for each property's line in turn, as its virtual copy reached it. Member
// properties lie in order within their object; where they do not, only the first is asked for.
void AskForProperties(const CommonContainer<TObjectProperty>& properties, bool forWriting)
{
    constexpr std::uintptr_t Widest = 4096;
    const unsigned count = properties.Count();
    if (count == 0)
        return;
    const auto first = reinterpret_cast<std::uintptr_t>(properties[0]);
    const auto last = reinterpret_cast<std::uintptr_t>(properties[count - 1]);
    const std::uintptr_t end = last >= first && last - first <= Widest ? last - first : 0;
    for (std::uintptr_t offset = 0; offset <= end; offset += 64) {
        const auto* line = reinterpret_cast<const void*>(first + offset);
        if (forWriting)
            __builtin_prefetch(line, 1);
        else
            __builtin_prefetch(line, 0);
    }
}

} // namespace

bool TBasicDataObject::AssignValues(const TBasicDataObject& other, bool onlyRanges, bool withLinkColumns)
{
    if (other.FTypeId != FTypeId)
        return false;
    AskForProperties(FProperties, true);
    AskForProperties(other.FProperties, false);
    // Objects of one type share their property order; a tree read from object XML may still
    // hold fewer properties than a model object of its type, and is never read past its end.
    const bool sendsAll = onlyRanges && other.FSendColumns.Contains(0);
    // Every column is taken when links are and no range limits them (a tree saved whole).
    const bool everyColumn = withLinkColumns && (!onlyRanges || (sendsAll && !other.FSkipColumns.GetSet()));
    for (unsigned i = 0; i < FProperties.Count() && i < other.FProperties.Count(); ++i) {
        TObjectProperty* property = FProperties[i];
        if (!everyColumn && SkipsColumn(other, property->GetColumn(), onlyRanges, withLinkColumns, sendsAll))
            continue;
        property->Assign(*other.FProperties[i]);
    }
    if (FSubObjects.Count() != other.FSubObjects.Count())
        return true;
    for (unsigned j = 0; j < FSubObjects.Count(); ++j)
        FSubObjects[j]->AssignValues(*other.FSubObjects[j], onlyRanges, withLinkColumns);
    return true;
}

bool TBasicDataObject::Assign(const TBasicDataObject& other, bool onlyRanges)
{
    if (other.FTypeId != FTypeId)
        return false;
    FId = other.FId;
    FInserted = other.FInserted;
    FDeleted = other.FDeleted;
    FSendColumns = other.FSendColumns;
    FSkipColumns = other.FSkipColumns;
    FRetrieveColumns = other.FRetrieveColumns;
    FRetrieveSkipColumns = other.FRetrieveSkipColumns;
    FReadOnly = other.FReadOnly;
    FReferential = other.FReferential;
    if (FSubObjects.Count() == other.FSubObjects.Count())
        for (unsigned j = 0; j < FSubObjects.Count(); ++j)
            FSubObjects[j]->Assign(*other.FSubObjects[j], onlyRanges);
    return AssignValues(other, onlyRanges, true);
}

bool TBasicDataObject::AssignAsNew(const TBasicDataObject& other, bool onlyRanges)
{
    if (other.FTypeId != FTypeId)
        return false;
    FId = 0;
    FInserted = false;
    FDeleted = false;
    FSendColumns.Clear();
    FSkipColumns.Clear();
    FRetrieveSkipColumns.Clear();
    FRetrieveColumns.Reset();
    FReadOnly = false;
    FReferential = other.FReferential;
    if (FSubObjects.Count() == other.FSubObjects.Count())
        for (unsigned j = 0; j < FSubObjects.Count(); ++j)
            FSubObjects[j]->AssignAsNew(*other.FSubObjects[j], onlyRanges);
    return AssignValues(other, onlyRanges, true);
}

bool TBasicDataObject::AssignContents(const TBasicDataObject& other, bool onlyRanges)
{
    if (other.FTypeId != FTypeId)
        return false;
    if (FSubObjects.Count() == other.FSubObjects.Count())
        for (unsigned j = 0; j < FSubObjects.Count(); ++j)
            FSubObjects[j]->AssignContents(*other.FSubObjects[j], onlyRanges);
    return AssignValues(other, onlyRanges, false);
}

TBasicDataObject* TBasicDataObject::Clone() const
{
    std::unique_ptr<TBasicDataObject> copy(TDataObjectFactory::CreateKnownType(FTypeId, false));
    copy->Assign(*this, false);
    return copy.release();
}

namespace {

void CollectColumns(TBasicDataObject& object, const TSmartColsRange& include, const TSmartColsRange& skip,
                    std::vector<uint32_t>& columns, std::vector<uint32_t>& types)
{
    if (std::find(types.begin(), types.end(), object.GetTypeId()) != types.end())
        return;
    types.push_back(object.GetTypeId());
    for (unsigned i = 0; i < object.GetPropertyCount(); ++i) {
        const unsigned column = object.GetProperty(i)->GetColumn();
        if ((include.IsEmpty() || include.Contains(column)) && (skip.IsEmpty() || !skip.Contains(column)))
            columns.push_back(column);
    }
}

} // namespace

void TBasicDataObject::CollectRetrieveColumns(std::vector<uint32_t>& columns, std::vector<uint32_t>& types)
{
    const std::size_t known = types.size();
    CollectColumns(*this, FRetrieveColumns, FRetrieveSkipColumns, columns, types);
    if (types.size() == known)
        return;
    for (unsigned i = 0; i < FSubObjects.Count(); ++i)
        FSubObjects[i]->CollectRetrieveColumns(columns, types);
}

void TBasicDataObject::CollectSendColumns(std::vector<uint32_t>& columns, std::vector<uint32_t>& types)
{
    const std::size_t known = types.size();
    CollectColumns(*this, FSendColumns, FSkipColumns, columns, types);
    if (types.size() == known)
        return;
    for (unsigned i = 0; i < FSubObjects.Count(); ++i)
        FSubObjects[i]->CollectSendColumns(columns, types);
}

bool TBasicDataObject::IsLinkColumn(unsigned column) const
{
    for (unsigned i = 0; i < FSubObjects.Count(); ++i) {
        const TBasicDataObject* sub = FSubObjects[i];
        if (!sub->IsObjectList() && sub->FLinkColumn == column)
            return true;
    }
    // A list item's link to the owner of its list.
    return FParent && FParent->IsObjectList() && FParent->FLinkColumn == column;
}

bool TBasicDataObject::IsReferentialLinkColumn(unsigned column) const
{
    for (unsigned i = 0; i < FSubObjects.Count(); ++i) {
        const TBasicDataObject* sub = FSubObjects[i];
        if (!sub->IsObjectList() && sub->FLinkColumn == column && sub->FReferential)
            return true;
    }
    return false;
}

bool TBasicDataObject::HasSubObjects() const
{
    return FSubObjects.Count() != 0;
}

bool TBasicDataObject::IsDuplicateOf(const TBasicDataObject&) const
{
    return false;
}

bool TBasicDataObject::GetDuplicateKeys(TDuplicateKeys&) const
{
    return false;
}

bool TDuplicateKeys::Meets(const TDuplicateKeys& other) const
{
    auto seeks = [](const TDuplicateKeys& seeker, const TDuplicateKeys& owner) {
        return std::any_of(seeker.Sought.begin(), seeker.Sought.end(), [&owner](const QString& key) {
            return std::find(owner.Own.begin(), owner.Own.end(), key) != owner.Own.end();
        });
    };
    return seeks(*this, other) && seeks(other, *this);
}

int TBasicDataObject::Compare(const TBasicDataObject&, int) const
{
    return 0;
}

void TBasicDataObject::ClearFlags(unsigned flags)
{
    if (flags & sfInserted)
        FInserted = false;
    if (flags & sfDeleted)
        FDeleted = false;
    if (flags & sfModified)
        FModified = false;
    for (unsigned i = 0; i < FSubObjects.Count(); ++i)
        FSubObjects[i]->ClearFlags(flags);
}

void TBasicDataObject::ClearStateFlags()
{
    ClearFlags(sfInserted | sfDeleted | sfModified);
}

void TBasicDataObject::WriteBinary(QIODevice& stream) const
{
    Datacore::WriteLE<uint32_t>(stream, FId);
    WritePropertiesBinary(stream);
}

void TBasicDataObject::ReadBinary(QIODevice& stream, const QByteArray& storedSign)
{
    // A plain read: the id takes the bytes the stream still has, up to its four (the machine is
    // little-endian, as the form), and a short stream is not reported here; a property reports
    // a stream that ends inside its own value.
    stream.read(reinterpret_cast<char*>(&FId), qint64(sizeof FId));
    ReadPropertiesBinary(stream, storedSign);
}

qint64 TBasicDataObject::RecordSize() const
{
    qint64 size = sizeof(uint32_t);
    for (unsigned i = 0; i < FProperties.Count(); ++i)
        size += FProperties[i]->BinarySize();
    return size;
}

void TBasicDataObject::WriteRecord(Datacore::TBinaryWriter& out) const
{
    out.WriteLE<uint32_t>(FId);
    for (unsigned i = 0; i < FProperties.Count(); ++i)
        FProperties[i]->WriteTo(out);
}

namespace {

// How ReadRecord reads each property, as StoredProperties decides it once for a section: not at
// all (the stored data does not hold its column), through its ReadFrom, or, for a property of
// exactly one of the framework's classes, by that class's own reading without a virtual call.
enum TStoredForm : char {
    sfNotStored = 0,
    sfVirtual,
    sfBoolean,
    sfByte,
    sfWord,
    sfInteger,
    sfUnsignedInteger,
    sfDouble,
    sfCurrency,
    sfDate,
    sfVarchar,
    sfText,
};

TStoredForm StoredFormOf(const TObjectProperty& property)
{
    const std::type_info& type = typeid(property);
    if (type == typeid(TBooleanProperty))
        return sfBoolean;
    if (type == typeid(TByteProperty))
        return sfByte;
    if (type == typeid(TWordProperty))
        return sfWord;
    if (type == typeid(TIntegerProperty))
        return sfInteger;
    if (type == typeid(TUnsignedIntegerProperty))
        return sfUnsignedInteger;
    if (type == typeid(TDoubleProperty))
        return sfDouble;
    if (type == typeid(TCurrencyProperty))
        return sfCurrency;
    if (type == typeid(TDateProperty))
        return sfDate;
    if (type == typeid(TVarcharProperty))
        return sfVarchar;
    if (type == typeid(TTextProperty))
        return sfText;
    return sfVirtual;
}

template <class P>
inline void ReadAs(TObjectProperty* property, Datacore::TReadCursor& in)
{
    static_cast<P*>(property)->ReadStored(in);
}

} // namespace

void TBasicDataObject::ReadRecord(Datacore::TBinaryReader& in, const QByteArray& storedSign, const std::vector<char>& stored)
{
    const unsigned count = FProperties.Count();
    // Objects of one type share their properties. One whose properties differ from the shape the
    // section's entries were decided for asks its own properties one by one: read with another
    // shape's entries, its record would be misread and its values corrupted.
    if (stored.size() != count) {
        FId = in.ReadLE<uint32_t>();
        for (unsigned i = 0; i < count; ++i) {
            if (FProperties[i]->IsStoredIn(storedSign))
                FProperties[i]->ReadFrom(in);
        }
        return;
    }
    Datacore::TReadCursor cursor(in);
    FId = cursor.ReadLE<uint32_t>();
    for (unsigned i = 0; i < count; ++i) {
        TObjectProperty* property = FProperties[i];
        switch (TStoredForm(stored[i])) {
        case sfNotStored: break;
        case sfVirtual:
            property->ReadFrom(cursor.Lend());
            cursor.Take();
            break;
        case sfBoolean: ReadAs<TBooleanProperty>(property, cursor); break;
        case sfByte: ReadAs<TByteProperty>(property, cursor); break;
        case sfWord: ReadAs<TWordProperty>(property, cursor); break;
        case sfInteger: ReadAs<TIntegerProperty>(property, cursor); break;
        case sfUnsignedInteger: ReadAs<TUnsignedIntegerProperty>(property, cursor); break;
        case sfDouble: ReadAs<TDoubleProperty>(property, cursor); break;
        case sfCurrency: ReadAs<TCurrencyProperty>(property, cursor); break;
        case sfDate: static_cast<TDateProperty*>(property)->ReadOwnForm(cursor); break;
        case sfVarchar: ReadAs<TVarcharProperty>(property, cursor); break;
        case sfText: ReadAs<TTextProperty>(property, cursor); break;
        }
    }
}

std::vector<char> TBasicDataObject::StoredProperties(const QByteArray& storedSign) const
{
    std::vector<char> stored(FProperties.Count());
    for (unsigned i = 0; i < FProperties.Count(); ++i)
        stored[i] = FProperties[i]->IsStoredIn(storedSign) ? StoredFormOf(*FProperties[i]) : sfNotStored;
    return stored;
}

void TBasicDataObject::AddPropertyAside(TObjectProperty* property)
{
    // Properties attach from their constructors as members of the derived classes, so they
    // come in ascending addresses. While the list holds ascending addresses only, a property
    // above the last cannot be in it yet; the search for a repeat, which made building an object
    // quadratic in its property count (a tenth of a large store's load), is left for the others.
    const unsigned listed = FProperties.Count();
    const bool above = listed == 0 || std::less<const TObjectProperty*>()(FProperties.LastItem(), property);
    if (!FPropertiesAscending || !above) {
        for (unsigned i = 0; i < listed; ++i)
            if (FProperties[i] == property)
                return;
        FPropertiesAscending = FPropertiesAscending && above;
    }
    // Not through the list's virtual Add: the member list is of exactly its template's type.
    // Here the list outgrew its room (or a property came out of order): the next object of the
    // type is given room for as many as this one holds now.
    const unsigned count = FProperties.Append(property);
    auto& known = BasicDataObjectKnownPropertyCount(FTypeId);
    if (count > known.load(std::memory_order_relaxed))
        known.store(uint16_t(std::min(count, 0xFFFFu)), std::memory_order_relaxed);
}

TObjectProperty* TBasicDataObject::GetPropertyByColumn(unsigned column) const
{
    int index = GetPropertyIndex(column);
    return index < 0 ? nullptr : FProperties[unsigned(index)];
}

int TBasicDataObject::GetPropertyIndex(unsigned column) const
{
    for (unsigned i = 0; i < FProperties.Count(); ++i)
        if (FProperties[i]->GetColumn() == column)
            return int(i);
    return -1;
}

void TBasicDataObject::ClearValues()
{
    // The ids that tie the tree together survive; referential links are cleared.
    for (unsigned i = 0; i < FProperties.Count(); ++i) {
        unsigned column = FProperties[i]->GetColumn();
        if (!IsLinkColumn(column) || IsReferentialLinkColumn(column))
            FProperties[i]->Clear();
    }
    for (unsigned i = 0; i < FSubObjects.Count(); ++i)
        FSubObjects[i]->ClearValues();
}

TBasicDataObject* TBasicDataObject::FindSubObjectOfType(uint16_t typeId, unsigned n, bool deep) const
{
    unsigned matches = 0;
    for (unsigned i = 0; i < FSubObjects.Count(); ++i) {
        TBasicDataObject* sub = FSubObjects[i];
        if (sub->FTypeId == typeId) {
            if (matches == n)
                return sub;
            ++matches;
        }
        if (deep)
            if (TBasicDataObject* found = sub->FindSubObjectOfType(typeId, n, true))
                return found;
    }
    return nullptr;
}

void TBasicDataObject::CollectObjectsOfType(uint16_t typeId, std::vector<TBasicDataObject*>& objects) const
{
    for (unsigned i = 0; i < FSubObjects.Count(); ++i) {
        TBasicDataObject* sub = FSubObjects[i];
        if (sub->IsObjectList()) {
            // Items marked for deletion are gone as far as the model is concerned.
            for (unsigned k = 0; k < sub->GetListedCount(); ++k) {
                TBasicDataObject* item = sub->GetListedItem(k);
                if (!item || item->FDeleted)
                    continue;
                if (item->FTypeId == typeId)
                    objects.push_back(item);
                item->CollectObjectsOfType(typeId, objects);
            }
        } else {
            if (sub->FTypeId == typeId)
                objects.push_back(sub);
            sub->CollectObjectsOfType(typeId, objects);
        }
    }
}
