#include "storage/csvimport.h"

#include "datacore/basicdataobject.h"
#include "datacore/dataobjectfactory.h"
#include "datacore/objectproperty.h"
#include "foundation/strutils.h"
#include "foundation/textmorphlib.h"
#include "platform/os/ansicodec.h"
#include "storage/dbstoragecore.h"
#include "storage/globalcontainer.h"
#include "storage/postarray.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

namespace Network {

namespace {

enum : uint32_t {
    ErrorNoTable = 5,
    ErrorInvalidRequest = 7,
    ErrorOperationForbidden = 15,
    ErrorCsvLacksRequiredColumns = 24,
    ErrorCsvInvalidColumnCount = 25,
    ErrorCsvTooManyImportLines = 27,
    ErrorInvalidRequestParam = 35,
};

enum : int { TypeDouble = 4, TypeCurrency = 5, TypeDate = 8, TypeUnsignedInteger = 3 };

[[noreturn]] void Fail(uint32_t code) { throw code; }

// The first byte of the value's ANSI form, or the default when the value is empty.
char SeparatorOf(const TPostArray& request, const char* name)
{
    const QByteArray ansi = Platform::StringToAnsi(request.GetText(name));
    return ansi.isEmpty() ? ',' : ansi[0];
}

using TObjectPtr = std::unique_ptr<TBasicDataObject>;

TObjectPtr CreateObject(uint16_t type, bool flat)
{
    TObjectPtr object(TDataObjectFactory::CreateByType(type, flat));
    if (!object)
        Fail(ErrorNoTable);
    return object;
}

// The date text of the file rearranged into the store form "yyyy-mm-dd".
QString RearrangeDate(const QString& value, const TCsvImportSettings& settings)
{
    auto part = [&](int pos, int length) { return value.mid(std::max(pos, 1) - 1, length); };
    return part(settings.YearPos, settings.YearLength) + QLatin1Char('-') + part(settings.MonthPos, 2) +
           QLatin1Char('-') + part(settings.DayPos, 2);
}

// Positions (in the import's own objects, or in the directory) filed under the duplicate keys
// of the objects there, so that an object is compared only with those that may duplicate it.
// An object of a type without keys is filed apart: it may duplicate any other, and an object
// without keys may duplicate any filed one.
class TDuplicateIndex {
public:
    struct TKeys {
        bool Keyed = false;
        TDuplicateKeys Keys;
    };
    static TKeys KeysOf(const TBasicDataObject& object)
    {
        TKeys keys;
        keys.Keyed = object.GetDuplicateKeys(keys.Keys);
        return keys;
    }

    // Files the position under the keys, in place of what it was filed under.
    void File(unsigned position, const TKeys& keys)
    {
        Unfile(position);
        TFiled& filed = FFiled[position];
        filed.Keyed = keys.Keyed;
        if (!keys.Keyed) {
            FApart.push_back(position);
            return;
        }
        filed.Own = keys.Keys.Own;
        for (const QString& key : filed.Own)
            FByKey[key].push_back(position);
    }

    void Unfile(unsigned position)
    {
        const auto found = FFiled.find(position);
        if (found == FFiled.end())
            return;
        auto drop = [position](std::vector<unsigned>& positions) {
            positions.erase(std::remove(positions.begin(), positions.end(), position), positions.end());
        };
        if (!found->second.Keyed)
            drop(FApart);
        for (const QString& key : found->second.Own)
            if (const auto bucket = FByKey.find(key); bucket != FByKey.end())
                drop(bucket->second);
        FFiled.erase(found);
    }

    // Calls `visit` with the positions that may hold a duplicate of an object of these keys (a
    // position may come more than once) until it answers true; whether it did.
    template <class TVisit>
    bool Any(const TKeys& keys, TVisit visit) const
    {
        if (!keys.Keyed) {
            for (const auto& [position, filed] : FFiled)
                if (visit(position))
                    return true;
            return false;
        }
        for (const QString& key : keys.Keys.Sought)
            if (const auto bucket = FByKey.find(key); bucket != FByKey.end())
                for (unsigned position : bucket->second)
                    if (visit(position))
                        return true;
        for (unsigned position : FApart)
            if (visit(position))
                return true;
        return false;
    }

    // The positions that may hold a duplicate, ascending, each once.
    std::vector<unsigned> Candidates(const TKeys& keys) const
    {
        std::vector<unsigned> positions;
        Any(keys, [&positions](unsigned position) {
            positions.push_back(position);
            return false;
        });
        std::sort(positions.begin(), positions.end());
        positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
        return positions;
    }

private:
    struct TFiled {
        bool Keyed = false;
        std::vector<QString> Own;
    };
    std::unordered_map<unsigned, TFiled> FFiled;
    std::unordered_map<QString, std::vector<unsigned>> FByKey;
    std::vector<unsigned> FApart;
};

// The directory-listed objects the import's objects are compared with: the first `count`
// items of the directory as the import began (objects the import inserts are never among
// them), each filed by the keys of the object it names as that object stands in the store.
class TListedObjects {
public:
    TListedObjects(Dbstorage::TDBStorageCore& storage, Dbstorage::TGlobalContainer& table,
                   const Dbstorage::TGlobalContainer* directory, unsigned count)
        : FStorage(storage), FTable(table)
    {
        if (!directory)
            return;
        // An item whose first property is no id ends the walk.
        for (unsigned i = 0; i < count && i < directory->Count(); ++i) {
            const TBasicDataObject* item = directory->GetObject(i);
            if (!item || item->GetPropertyCount() == 0 || item->GetProperty(0)->GetTypeCode() != TypeUnsignedInteger)
                break;
            const uint32_t id = uint32_t(item->GetProperty(0)->AsString().toULongLong());
            FIds.push_back(id);
            FPositions[id].push_back(i);
        }
        for (const auto& [id, positions] : FPositions)
            FileObject(id, positions);
    }

    // The ids of the listed objects that `object` duplicates, in directory order (an object
    // listed twice counts twice).
    std::vector<uint32_t> DuplicatesOf(const TBasicDataObject& object) const
    {
        std::vector<uint32_t> ids;
        for (unsigned position : FIndex.Candidates(TDuplicateIndex::KeysOf(object))) {
            const TObjectPtr stored = Retrieve(object.GetTypeId(), FIds[position]);
            if (stored && object.IsDuplicateOf(*stored))
                ids.push_back(FIds[position]);
        }
        return ids;
    }

    // Files anew the listed objects of the tree that was just stored: an update changes what
    // later objects meet, and an insert may give an id that a listed item named before.
    void Refresh(const TBasicDataObject& tree)
    {
        if (tree.GetTypeId() == FTable.GetTypeId())
            if (const auto found = FPositions.find(tree.GetId()); found != FPositions.end())
                FileObject(found->first, found->second);
        for (unsigned i = 0; i < tree.GetSubObjectCount(); ++i) {
            const TBasicDataObject* sub = tree.GetSubObject(i);
            if (!sub->IsObjectList()) {
                Refresh(*sub);
                continue;
            }
            for (unsigned k = 0; k < sub->GetListedCount(); ++k)
                Refresh(*sub->GetListedItem(k));
        }
    }

private:
    // The stored object of the id with its sub-objects, as the store holds it now; null when
    // the table holds none.
    TObjectPtr Retrieve(uint16_t type, uint32_t id) const
    {
        if (!FTable.FindById(id))
            return nullptr;
        TObjectPtr stored = CreateObject(type, false);
        stored->SetId(id);
        FStorage.RetrieveObjectTree(*stored);
        return stored;
    }

    void FileObject(uint32_t id, const std::vector<unsigned>& positions)
    {
        const TObjectPtr stored = Retrieve(uint16_t(FTable.GetTypeId()), id);
        const TDuplicateIndex::TKeys keys = stored ? TDuplicateIndex::KeysOf(*stored) : TDuplicateIndex::TKeys();
        for (unsigned position : positions) {
            if (stored)
                FIndex.File(position, keys);
            else
                FIndex.Unfile(position);
        }
    }

    Dbstorage::TDBStorageCore& FStorage;
    Dbstorage::TGlobalContainer& FTable;
    std::vector<uint32_t> FIds; // by position
    std::unordered_map<uint32_t, std::vector<unsigned>> FPositions;
    TDuplicateIndex FIndex;
};

} // namespace

TCsvImportHooks::~TCsvImportHooks() = default;
namespace {

// Whether the data ends inside a quoted value: quotes open a value only at its start (a quote
// inside an unquoted value is a character of it) and a doubled quote inside is one quote.
bool EndsInsideQuotes(const QStringList& pieces, char16_t separator)
{
    bool quoted = false;
    for (const QString& piece : pieces) {
        bool valueStart = !quoted;
        for (qsizetype i = 0; i < piece.size(); ++i) {
            const char16_t c = piece[i].unicode();
            if (quoted) {
                if (c == u'"') {
                    if (i + 1 < piece.size() && piece[i + 1] == u'"')
                        ++i;
                    else
                        quoted = false;
                }
            } else if (c == separator) {
                valueStart = true;
                continue;
            } else if (c == u'"' && valueStart) {
                quoted = true;
            }
            valueStart = false;
        }
    }
    return quoted;
}

} // namespace

void TCsvImportHooks::OnCsvImportRecordStart(TBasicDataObject&, const std::vector<int>&, const QStringList&,
                                             const TCsvImportSettings&)
{
}
void TCsvImportHooks::OnCsvImportValue(TBasicDataObject&, unsigned, QString&, const TCsvImportSettings&, bool&) {}
void TCsvImportHooks::OnCsvImportValueSet(TBasicDataObject&, unsigned) {}
void TCsvImportHooks::OnCsvImportRecordEnd(TBasicDataObject&, const std::vector<int>&) {}

TCsvImportSettings CsvImportSettingsOf(const TPostArray& request)
{
    TCsvImportSettings settings;
    settings.FieldSeparator = SeparatorOf(request, "csvfieldseparator");
    settings.DecimalSeparator = SeparatorOf(request, "csvdecimalseparator");
    settings.IncludesHeaders = request.HasField("csvincludesheaders");
    QString format = request.GetText("csvdateformat").toUpper();
    if (format.isEmpty())
        format = QStringLiteral("YYYY-MM-DD");
    settings.YearPos = int32_t(format.indexOf(QLatin1String("YY")) + 1);
    settings.MonthPos = int32_t(format.indexOf(QLatin1String("MM")) + 1);
    settings.DayPos = int32_t(format.indexOf(QLatin1String("DD")) + 1);
    settings.YearLength = format.contains(QLatin1String("YYYY")) ? 4 : 2;
    return settings;
}

uint32_t DoCsvImport(const TPostArray& request, Dbstorage::TDBStorageCore& storage, TCsvImportHooks& hooks)
{
    if (!request.HasField("csvdata") || !request.HasField("columns") || !request.HasField("objecttype"))
        Fail(ErrorInvalidRequest);
    const TCsvImportSettings settings = CsvImportSettingsOf(request);
    const uint32_t mode = request.HasField("csvimportmode") ? request.GetUInt("csvimportmode") : 1;
    const uint16_t type = uint16_t(request.GetInt("objecttype"));

    Dbstorage::TGlobalContainer* table = storage.FindContainer(type);
    if (!table)
        Fail(ErrorNoTable);
    if (!table->GetAddsToDirectory())
        Fail(ErrorOperationForbidden);

    std::vector<int> cols;
    SplitTextToInts(QLatin1Char(';'), request.GetText("columns"), cols);
    for (unsigned column = 1; column <= 4096; ++column) {
        if (table->GetUniqueColumns().Contains(column) &&
            std::find(cols.begin(), cols.end(), int(column)) == cols.end())
            Fail(ErrorCsvLacksRequiredColumns);
    }

    const QStringList pieces = request.GetText("csvdata").split(QStringLiteral("\r\n"));
    if (pieces.size() > CsvImportMaxLines + 1)
        Fail(ErrorCsvTooManyImportLines);

    const TObjectPtr model = CreateObject(type, true);
    std::vector<int> idx(cols.size(), -1);
    for (std::size_t j = 0; j < cols.size(); ++j) {
        idx[j] = cols[j] < 0 ? -1 : model->GetPropertyIndex(unsigned(cols[j]));
        if (idx[j] >= 0 && settings.YearLength == 2 &&
            model->GetProperty(unsigned(idx[j]))->GetTypeCode() == TypeDate)
            Fail(ErrorInvalidRequestParam);
    }

    // Only the separator's one byte counts, widened with its sign: a byte outside ASCII
    // matches no character of the decoded text.
    const char16_t separator = char16_t(int16_t(static_cast<signed char>(settings.FieldSeparator)));
    // A quoted value still open at the end of the data would take every later line into one
    // value: the file is malformed, and nothing is stored.
    if (EndsInsideQuotes(pieces, separator))
        Fail(ErrorCsvInvalidColumnCount);
    const QString decimalSeparator = Platform::AnsiToString(QByteArray(1, settings.DecimalSeparator));
    std::vector<TObjectPtr> collected;
    TDuplicateIndex collectedIndex;
    const Textmorph::TCsvLines lines(pieces);
    bool first = true;
    for (int p = 0; p < pieces.size(); ++p) {
        QStringList values;
        lines.Decode(p, values, separator);
        if (first && settings.IncludesHeaders) {
            first = false;
            continue;
        }
        if (values.isEmpty())
            continue;
        if (std::size_t(values.size()) != cols.size())
            Fail(ErrorCsvInvalidColumnCount);

        TObjectPtr object = CreateObject(type, false);
        hooks.OnCsvImportRecordStart(*object, cols, values, settings);
        for (std::size_t j = 0; j < cols.size(); ++j) {
            QString value = values[qsizetype(j)];
            bool handled = false;
            hooks.OnCsvImportValue(*object, unsigned(cols[j]), value, settings, handled);
            if (handled || idx[j] < 0)
                continue;
            TObjectProperty* property = object->GetProperty(unsigned(idx[j]));
            switch (property->GetTypeCode()) {
            case TypeDate:
                value = RearrangeDate(value, settings);
                break;
            case TypeDouble:
            case TypeCurrency:
                value.replace(decimalSeparator, QLatin1String("."));
                break;
            default:
                break;
            }
            property->SetAsString(value);
            hooks.OnCsvImportValueSet(*object, unsigned(cols[j]));
        }
        hooks.OnCsvImportRecordEnd(*object, cols);

        const TDuplicateIndex::TKeys keys = TDuplicateIndex::KeysOf(*object);
        const bool duplicate = collectedIndex.Any(
            keys, [&](unsigned position) { return collected[position]->IsDuplicateOf(*object); });
        if (!duplicate) {
            collectedIndex.File(unsigned(collected.size()), keys);
            collected.push_back(std::move(object));
        }
    }

    uint32_t stored = 0;
    if (mode < 1 || mode > 4)
        return stored;
    if (mode == 1)
        storage.ClearDirectory(type);
    const Dbstorage::TGlobalContainer* directory = storage.FindContainer(table->GetDirectoryType());
    const unsigned listedCount = directory ? directory->Count() : 0;
    const uint32_t noDictionarySave = 0;
    std::unique_ptr<TListedObjects> listed;
    for (const TObjectPtr& object : collected) {
        if (mode == 1) {
            storage.InsertObjectTree(*object);
            storage.AddToDirectory(*object, &noDictionarySave);
            ++stored;
            continue;
        }
        if (!listed)
            listed = std::make_unique<TListedObjects>(storage, *table, directory, listedCount);
        const std::vector<uint32_t> ids = listed->DuplicatesOf(*object);
        if (!ids.empty() && (mode == 3 || mode == 4)) {
            for (uint32_t id : ids) {
                TObjectPtr target = CreateObject(type, false);
                target->SetId(id);
                storage.RetrieveObjectTree(*target);
                // The record replaces the stored values whole, sub-objects included and link
                // columns left out: what a derived server's hooks put into sub-objects or
                // worked out from other columns goes with it.
                target->AssignContents(*object, false);
                TSmartColsRange every;
                every.Include(0);
                target->SetSendColumns(every);
                storage.UpdateObjectTree(*target);
                listed->Refresh(*target);
                ++stored;
            }
        } else if (ids.empty() && (mode == 2 || mode == 4)) {
            storage.InsertObjectTree(*object);
            storage.AddToDirectory(*object, &noDictionarySave);
            listed->Refresh(*object);
            ++stored;
        }
    }
    return stored;
}

} // namespace Network
