#include "gui/lists/filters/listfilterbaseframe.h"

#include "datacore/selectresult.h"
#include "foundation/strutils.h"
#include "gui/lists/filters/columntextset.h"
#include "gui/lists/filters/selectcellsahead.h"
#include "gui/lists/filters/listfilter.h"
#include "platform/os/localecompare.h"

#include <QHash>
#include <QStringView>

#include <algorithm>
#include <array>
#include <deque>

VCL_DEFINE_CLASS(TListFilterBaseFrame, Vcl::TForm::StaticClass())

TListFilterBaseFrame::TListFilterBaseFrame(Vcl::TComponent* owner, QWidget* parent) : Vcl::TForm(owner, parent)
{
    // A form without a border, shown inside another control.
    SetBorderStyle(Vcl::bsNone);
}

const QSet<QString>* TListFilterBaseFrame::GetLowerValueSet(bool)
{
    return nullptr;
}

void TListFilterBaseFrame::DoChange()
{
    if (OnChange)
        OnChange(this);
}

namespace {

// What a text's ASCII character tells about the text: the low four bits its code in a packed
// prefix (0: the text is not plain), kHyphen for the one plain character that takes no place
// in it, and kCapital when lower-casing may change it (capitals; every character beyond ASCII
// is taken as one). The codes follow the locale's comparison: the blank, the point, the
// digits; a hyphen weighs only between texts otherwise equal.
constexpr uint8_t kCapital = 0x10;
constexpr uint8_t kHyphen = 0x20;
constexpr std::array<uint8_t, 128> kAsciiClasses = [] {
    std::array<uint8_t, 128> classes{};
    for (int c = '0'; c <= '9'; ++c)
        classes[size_t(c)] = uint8_t(c - '0' + 3);
    classes[size_t(' ')] = 1;
    classes[size_t('.')] = 2;
    classes[size_t('-')] = kHyphen;
    for (int c = 'A'; c <= 'Z'; ++c)
        classes[size_t(c)] = kCapital;
    return classes;
}();

// The distinct texts of one column while the rows are read. What sorting needs of a text is
// taken while its characters are at hand: whether lower-casing may change it and, for texts
// of digits, signs, points and blanks only, their first characters packed into a number.
struct TColumnValuesCollection {
    int Index = -1;
    bool TrimAll = false;
    std::vector<QString> Texts;
    std::vector<uint64_t> PlainPrefixes; // while every text is plain
    std::vector<uint8_t> MayChangeWhenLowered;
    bool AllPlain = true;
    TColumnTextSet Seen;
    size_t FormerCount = 0; // the distinct texts the former collection found

    // Empty for a new collection; the room of the former one is kept, and the set starts as
    // large as the former one ended, since a list is mostly loaded again with like values.
    void Reset(int index, bool trimAll)
    {
        Index = index;
        TrimAll = trimAll;
        Texts.clear();
        PlainPrefixes.clear();
        MayChangeWhenLowered.clear();
        AllPlain = true;
        Seen.Reset(std::max<size_t>(1024, FormerCount));
    }

    // Room for the distinct texts the column is expected to hold in all.
    void Reserve(size_t expected)
    {
        Seen.Reserve(expected);
        Texts.reserve(expected);
        MayChangeWhenLowered.reserve(expected);
        if (AllPlain)
            PlainPrefixes.reserve(expected);
    }

    void Add(QStringView text, const QString& source)
    {
        Texts.push_back(text.size() == source.size() ? source : text.toString());
        // Only letters change when lower-cased: ASCII text without capitals stays as it is.
        // A plain text is packed four bits a character, hyphens left out, the first highest,
        // its end as 0: comparing these orders two plain texts as the locale's comparison
        // does, unless their first 16 characters other than hyphens are equal.
        bool mayChange = false;
        bool plain = AllPlain;
        uint64_t prefix = 0;
        int packed = 0;
        const char16_t* units = text.utf16();
        const qsizetype size = text.size();
        for (qsizetype i = 0; i < size; ++i) {
            const char16_t u = units[i];
            const uint8_t kind = u < 0x80 ? kAsciiClasses[u] : kCapital;
            const uint64_t code = kind & 0x0F;
            mayChange = mayChange || (kind & kCapital) != 0;
            plain = plain && (code != 0 || kind == kHyphen);
            if (!plain) {
                if (mayChange)
                    break; // nothing more to learn from the text
                continue;
            }
            if (code != 0 && packed < 16)
                prefix |= code << (4 * (15 - packed++));
        }
        MayChangeWhenLowered.push_back(mayChange);
        if (plain)
            PlainPrefixes.push_back(prefix);
        else
            AllPlain = false;
    }
};

// The text as QString::toLower gives it, character by character without the general case
// conversion, at a fraction of its cost: ASCII by arithmetic, the other characters by their
// own lower case. The conversion turns a character into more than one only for a capital I
// with a dot above (U+0130), and reads surrogate pairs together: such texts take it.
QString ColumnValuesLower(const QString& text)
{
    const qsizetype size = text.size();
    const QChar* from = text.constData();
    QString lower(size, Qt::Uninitialized);
    QChar* to = lower.data();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t u = from[i].unicode();
        if (u < 0x80) {
            to[i] = QChar(u >= u'A' && u <= u'Z' ? char16_t(u + (u'a' - u'A')) : u);
        } else {
            if (u == 0x130 || QChar::isSurrogate(u))
                return text.toLower();
            to[i] = from[i].toLower();
        }
    }
    return lower;
}

struct TColumnValuesPrefixed {
    uint64_t Prefix;
    uint32_t Index;
};

// What sorting and listing a column's values works in; kept from column to column.
struct TColumnValuesListing {
    std::vector<const QString*> Keys;
    std::vector<uint32_t> Owners; // each key's text
    std::vector<const QString*> Distinct;
    std::vector<uint32_t> DistinctOwners;
    std::vector<uint32_t> Order;
    TColumnTextSet Seen;
    std::vector<TColumnValuesPrefixed> Items;
    std::vector<TColumnValuesPrefixed> Spare;
    std::vector<uint32_t> Counts;
};

// The locale's comparison of two plain texts (see TColumnValuesCollection::Add): their blanks,
// points and digits are ordered by their codes, their hyphens only between texts otherwise
// equal.
int ComparePlainColumnValues(const QString& a, const QString& b)
{
    const char16_t* x = QStringView(a).utf16();
    const char16_t* y = QStringView(b).utf16();
    const char16_t* xEnd = x + a.size();
    const char16_t* yEnd = y + b.size();
    for (;;) {
        while (x != xEnd && *x == u'-')
            ++x;
        while (y != yEnd && *y == u'-')
            ++y;
        if (x == xEnd || y == yEnd)
            break;
        if (*x != *y)
            return *x < *y ? -1 : 1;
        ++x;
        ++y;
    }
    if (x != xEnd || y != yEnd)
        return x == xEnd ? -1 : 1;
    return Platform::CompareWordMarks(a, b);
}

// Orders plain texts (see TColumnValuesCollection::Add) by their packed prefixes, then those
// with equal prefixes by ComparePlainColumnValues: the order of the locale's comparison. The
// prefixes are sorted by their bits, 16 a pass from the lowest (a column of a hundred thousand
// amounts is sorted in four passes over it, instead of a comparison sort that reads two
// prefixes at random for every one of its millions of comparisons).
void SortPlainColumnValues(const std::vector<uint64_t>& prefixes, const std::vector<const QString*>& keys,
                           std::vector<uint32_t>& order, TColumnValuesListing& room)
{
    const size_t n = order.size();
    std::vector<TColumnValuesPrefixed>& items = room.Items;
    std::vector<TColumnValuesPrefixed>& spare = room.Spare;
    items.resize(n);
    spare.resize(n);
    for (size_t i = 0; i < n; ++i)
        items[i] = {prefixes[order[i]], order[i]};
    std::vector<uint32_t>& counts = room.Counts;
    counts.resize(65536);
    for (int shift = 0; shift < 64; shift += 16) {
        std::fill(counts.begin(), counts.end(), 0u);
        for (size_t i = 0; i < n; ++i)
            ++counts[(items[i].Prefix >> shift) & 0xFFFF];
        // A pass in which every prefix has the same digit changes nothing.
        if (n > 0 && counts[(items[0].Prefix >> shift) & 0xFFFF] == n)
            continue;
        uint32_t start = 0;
        for (uint32_t& count : counts) {
            const uint32_t here = count;
            count = start;
            start += here;
        }
        for (size_t i = 0; i < n; ++i)
            spare[counts[(items[i].Prefix >> shift) & 0xFFFF]++] = items[i];
        items.swap(spare);
    }
    for (size_t i = 0; i < n; ++i)
        order[i] = items[i].Index;
    // Texts that agree in their first 16 characters.
    for (size_t i = 0; i < n;) {
        size_t end = i + 1;
        while (end < n && items[end].Prefix == items[i].Prefix)
            ++end;
        if (end - i > 1)
            std::sort(order.begin() + std::ptrdiff_t(i), order.begin() + std::ptrdiff_t(end),
                      [&](uint32_t a, uint32_t b) { return ComparePlainColumnValues(*keys[a], *keys[b]) < 0; });
        i = end;
    }
}

// Sorts and lists one column's distinct texts; see GetColumnValues.
void ListColumnValues(TColumnValuesCollection& column, QStringList& values, TColumnValuesListing& room)
{
    std::vector<QString>& texts = column.Texts;
    // One entry per value letter case aside: the first cell of each keeps its case. Numbers,
    // dates and ids have no letter case: their texts are their keys.
    std::deque<QString> lowered; // the keys that differ from their texts; they stay in place
                                 // while more are added
    std::vector<const QString*>& keys = room.Keys;
    std::vector<uint32_t>& owners = room.Owners;
    keys.resize(texts.size());
    owners.resize(texts.size());
    bool caseMatters = false;
    for (size_t i = 0; i < texts.size(); ++i) {
        owners[i] = uint32_t(i);
        keys[i] = &texts[i];
        if (!column.MayChangeWhenLowered[i])
            continue;
        QString lower = ColumnValuesLower(texts[i]);
        if (lower == texts[i])
            continue;
        lowered.push_back(std::move(lower));
        keys[i] = &lowered.back();
        caseMatters = true;
    }
    if (caseMatters) {
        std::vector<const QString*>& distinct = room.Distinct;
        std::vector<uint32_t>& distinctOwners = room.DistinctOwners;
        distinct.clear();
        distinctOwners.clear();
        distinct.reserve(keys.size());
        distinctOwners.reserve(keys.size());
        TColumnTextSet& seen = room.Seen;
        seen.Reset(keys.size());
        for (size_t i = 0; i < keys.size(); ++i) {
            if (seen.Insert(*keys[i], distinct)) {
                distinct.push_back(keys[i]);
                distinctOwners.push_back(owners[i]);
            }
        }
        keys.swap(distinct);
        owners.swap(distinctOwners);
    }
    // The locale's alphabetical order, letter case aside (the string list's default sort).
    // Texts of digits, signs, points and blanks only (numbers, dates, ids) sort the same by
    // their character codes, hyphens aside, which is far cheaper than collating a column of a
    // hundred thousand amounts. (Such texts have no letters: their keys are their texts.)
    std::vector<uint32_t>& order = room.Order;
    order.resize(keys.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = uint32_t(i);
    if (column.AllPlain) {
        SortPlainColumnValues(column.PlainPrefixes, keys, order, room);
    } else {
        Platform::TWideSortKeys sortKeys(Qt::CaseInsensitive);
        sortKeys.Reserve(keys.size());
        for (const QString* key : keys)
            sortKeys.Add(*key);
        std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
            const int compared = sortKeys.Compare(a, b);
            return compared != 0 ? compared < 0 : keys[a]->compare(*keys[b]) < 0;
        });
    }
    // Each listed text is taken over, not copied: the keys are not read any more.
    values.clear();
    values.resize(qsizetype(order.size()));
    QString* listed = values.data();
    for (size_t k = 0; k < order.size(); ++k)
        listed[k].swap(texts[owners[order[k]]]);
}

} // namespace

class TListFilterBaseFrame::TColumnValuesRoom {
public:
    std::vector<TColumnValuesCollection> Columns; // by request, reused by position
    TColumnValuesListing Listing;
};

void TListFilterBaseFrame::TColumnValuesRoomDeleter::operator()(TColumnValuesRoom* room) const
{
    delete room;
}

TListFilterBaseFrame::TColumnValuesRoomPtr TListFilterBaseFrame::NewColumnValuesRoom()
{
    return TColumnValuesRoomPtr(new TColumnValuesRoom);
}

bool TListFilterBaseFrame::TrimsColumnValues(TSelectResult* result, int index)
{
    const uint32_t type = result->GetColumnType(unsigned(index));
    return (Filter && Filter->Kind != 0) || type == 7 || type == 8 || type == 9;
}

void TListFilterBaseFrame::GetColumnValues(TSelectResult* result, int column, QStringList& values)
{
    values.clear();
    if (!result)
        return;
    const int index = result->IndexOfColumn(uint32_t(column));
    if (index < 0)
        return;
    CollectColumnValues(result, {{index, TrimsColumnValues(result, index), &values}});
}

void TListFilterBaseFrame::CollectColumnValues(TSelectResult* result, const std::vector<TColumnValuesRequest>& requests,
                                               TColumnValuesRoom* room)
{
    TColumnValuesRoomPtr ownRoom;
    if (!room) {
        ownRoom = NewColumnValuesRoom();
        room = ownRoom.get();
    }
    std::vector<TColumnValuesCollection>& columns = room->Columns;
    if (columns.size() < requests.size())
        columns.resize(requests.size());
    for (size_t i = 0; i < requests.size(); ++i) {
        requests[i].Values->clear();
        columns[i].Reset(requests[i].Index, requests[i].TrimAll);
    }
    if (!result)
        return;
    // First the texts that differ at all, in result order, every column in one pass over the
    // rows: most cells repeat a text exactly, and a repeated text is not copied.
    // A row's cells are hashed first and their slots asked for, so that the sets' memory is
    // read for all the columns at once rather than one column after another.
    struct TRowCell {
        const QString* Source;
        QStringView Text;
        uint32_t Hash;
    };
    std::vector<TRowCell> cells(requests.size());
    std::vector<int> indexes(requests.size());
    for (size_t c = 0; c < requests.size(); ++c)
        indexes[c] = columns[c].Index;
    TSelectCellsAhead reader(*result, std::move(indexes));
    const unsigned rows = reader.Rows();
    // Once a sample of rows is read, a column whose texts mostly differ gets room for as many
    // as the sample promises, instead of growing its set and lists again and again.
    const unsigned sampleRows = rows >= 16384 ? 4096 : rows;
    for (unsigned r = 0; r < rows; ++r) {
        if (r == sampleRows && r > 0) {
            for (size_t c = 0; c < requests.size(); ++c)
                if (TColumnValuesCollection& column = columns[c]; column.Texts.size() * 8 > r)
                    column.Reserve(std::min<size_t>(rows, column.Texts.size() * rows / r + 64));
        }
        if (const TSelectField* const* ahead = reader.TextsAhead(r)) {
            for (size_t c = 0; c < requests.size(); ++c)
                if (const TSelectField* field = ahead[c])
                    __builtin_prefetch((columns[c].TrimAll || field->DisplayText.isEmpty() ? field->GetValue()
                                                                                          : field->DisplayText)
                                           .constData());
        }
        const TSelectField* const* fields = reader.Cells(r);
        for (size_t c = 0; c < requests.size(); ++c) {
            TColumnValuesCollection& column = columns[c];
            const TSelectField* field = fields[c];
            if (!field) {
                cells[c].Source = nullptr;
                continue;
            }
            const bool useValue = column.TrimAll || field->DisplayText.isEmpty();
            const QString& source = useValue ? field->GetValue() : field->DisplayText;
            QStringView text(source);
            if (useValue)
                text = TrimControls(text);
            cells[c] = {&source, text, TColumnTextSet::Hash(text)};
            column.Seen.Prefetch(cells[c].Hash);
        }
        for (size_t c = 0; c < requests.size(); ++c) {
            const TRowCell& cell = cells[c];
            if (cell.Source && columns[c].Seen.Insert(cell.Text, cell.Hash, columns[c].Texts))
                columns[c].Add(cell.Text, *cell.Source);
        }
    }
    for (size_t i = 0; i < requests.size(); ++i) {
        if (columns[i].Index >= 0)
            ListColumnValues(columns[i], *requests[i].Values, room->Listing);
        // The room keeps no text of this result.
        columns[i].FormerCount = columns[i].Texts.size();
        columns[i].Texts.clear();
    }
}
