// The select result with its rows and cells, and its <select> document.
#include "datacore/selectresult.h"

#include "datacore/dataserverlink.h"
#include "datacore/selectxml_p.h"
#include "datacore/xmlentities_p.h"
#include "datacore/xmlnodes_p.h"
#include "foundation/numbers.h"
#include "foundation/strutils.h"
#include "foundation/xmlutils.h"

using Datacore::RaiseInvalidServerReply;

// ---- TSelectField

TSelectField::~TSelectField() = default;

int TSelectField::AsInteger() const
{
    return TextToInt(FValue);
}

uint32_t TSelectField::AsUnsigned() const
{
    // TextToInt keeps the low 32 bits, so every id up to 4,294,967,295 reads as itself.
    return uint32_t(TextToInt(FValue));
}

double TSelectField::AsDouble() const
{
    return ParseDBFloat(FValue);
}

bool TSelectField::AsBoolean() const
{
    return TextToInt(FValue) != 0;
}

TDateTime TSelectField::AsDate() const
{
    return DBStrToDate(FValue);
}

TDateTime TSelectField::AsTime() const
{
    return DBStrToTime(FValue);
}

TDateTime TSelectField::AsDateTime() const
{
    return DBStrToDateTime(FValue);
}

QByteArray TSelectField::AsUtf8String() const
{
    return FValue.toUtf8();
}

bool TSelectField::IsEmpty() const
{
    return FValue.isEmpty();
}

// The position is searched for on each call and not stored in the field, so a column inserted
// before it moves the field to its new column without any update here. The cost is a search of the
// row for each question about the column.
int TSelectField::Position() const
{
    return FRecord ? FRecord->IndexOf(const_cast<TSelectField*>(this)) : -1;
}

uint32_t TSelectField::GetColumnSymbol() const
{
    const int i = Position();
    return i < 0 || !FRecord->GetResult() ? 0 : FRecord->GetResult()->GetColumnSymbol(unsigned(i));
}

uint32_t TSelectField::GetColumnType() const
{
    const int i = Position();
    return i < 0 || !FRecord->GetResult() ? 0 : FRecord->GetResult()->GetColumnType(unsigned(i));
}

QString TSelectField::GetColumnAlias() const
{
    const int i = Position();
    return i < 0 || !FRecord->GetResult() ? QStringLiteral("0") : FRecord->GetResult()->GetColumnAlias(unsigned(i));
}

// ---- TSelectRecord

TSelectField* TSelectRecord::GetField(unsigned index) const
{
    return index < Count() ? (*this)[index] : nullptr;
}

int TSelectRecord::GetIndex() const
{
    return FResult ? FResult->IndexOf(const_cast<TSelectRecord*>(this)) : -1;
}

// Works because the cells stand in the same order as the result's columns: the index of the
// matching alias is the index of the cell. A row that has fewer cells than that gives null through
// GetField.
TSelectField* TSelectRecord::FieldByAlias(const QString& alias) const
{
    if (!FResult)
        return nullptr;
    const QString wanted = alias.toLower();
    for (unsigned i = 0; i < FResult->GetColumnCount(); ++i)
        if (FResult->GetColumnAlias(i).toLower() == wanted)
            return GetField(i);
    return nullptr;
}

// When two columns share a symbol, the cell of the first one is returned.
TSelectField* TSelectRecord::FieldBySymbol(uint32_t symbol) const
{
    if (!FResult)
        return nullptr;
    const int i = FResult->IndexOfColumn(symbol);
    return i < 0 ? nullptr : GetField(unsigned(i));
}

int TSelectRecord::IndexOfField(TSelectField* field)
{
    return IndexOf(field);
}

TSelectField* TSelectRecord::AddField(const QString& value)
{
    auto* field = new TSelectField(this, value);
    Add(field);
    return field;
}

TSelectField* TSelectRecord::InsertField(const QString& value, unsigned index)
{
    auto* field = new TSelectField(this, value);
    Insert(field, index);
    return field;
}

// ---- TSelectResult

namespace Datacore {

QByteArray SelectXmlColumnLine(uint32_t symbol, const QString& alias, uint32_t type)
{
    return "<column symbol=\"" + QByteArray::number(symbol) + "\" alias=\"" + FilterXmlEntities(alias.toUtf8()) +
           "\" type=\"" + QByteArray::number(type) + "\" />";
}

// The document writes them in unsigned decimal; they are read as every number of the document
// is, keeping the low 32 bits, so a negative number stands for the same 32 bits and is written
// back as the unsigned number that reads again as the same code.
uint32_t SelectXmlColumnCode(const QByteArray& text)
{
    // As an example, -1 becomes 4294967295, and that number reads again as the same 32 bits.
    return uint32_t(TextToInt(QString::fromLatin1(text)));
}

// Changes the value in place, while it is still bytes. Columns of types other than 6 and 10 keep
// their line breaks as they came.
void CompleteServerLineBreaks(QByteArray& value, uint32_t type)
{
    if (type == 6 || type == 10) {
        InsertMissingCR(value);
        InsertMissingLF(value);
    }
}

} // namespace Datacore

namespace {

QByteArray XmlAttributeText(const QString& text)
{
    return Datacore::FilterXmlEntities(text.toUtf8());
}

// The value is taken as a copy, so completing its line breaks does not alter the server's list.
QString ServerValue(QByteArray value, uint32_t type)
{
    Datacore::CompleteServerLineBreaks(value, type);
    return QString::fromUtf8(value);
}

} // namespace

bool TSelectResult::Remove(TSelectRecord* record)
{
    return CommonContainer<TSelectRecord>::Remove(record);
}

bool TSelectResult::Delete(unsigned index)
{
    return CommonContainer<TSelectRecord>::Delete(index);
}

// Symbols, aliases and types are parallel lists and have to be emptied together with the rows. The
// sort settings stay, so SetSortColumn must be called again once new columns are loaded.
void TSelectResult::Clear()
{
    CommonContainer<TSelectRecord>::Clear();
    FColumnSymbols.clear();
    FColumnAliases.clear();
    FColumnTypes.clear();
}

unsigned TSelectResult::GetRecordCount() const
{
    return Count();
}

unsigned TSelectResult::GetColumnCount() const
{
    return unsigned(FColumnSymbols.size());
}

TSelectRecord* TSelectResult::GetRecord(unsigned index) const
{
    return index < Count() ? (*this)[index] : nullptr;
}

uint32_t TSelectResult::GetColumnSymbol(unsigned index) const
{
    return index < FColumnSymbols.size() ? FColumnSymbols[index] : 0;
}

uint32_t TSelectResult::GetColumnType(unsigned index) const
{
    return index < FColumnTypes.size() ? FColumnTypes[index] : 0;
}

QString TSelectResult::GetColumnAlias(unsigned index) const
{
    return index < unsigned(FColumnAliases.size()) ? FColumnAliases[index] : QStringLiteral("0");
}

void TSelectResult::SetColumnSymbol(unsigned index, uint32_t symbol)
{
    if (index < FColumnSymbols.size())
        FColumnSymbols[index] = symbol;
}

void TSelectResult::SetColumnType(unsigned index, uint32_t type)
{
    if (index < FColumnTypes.size())
        FColumnTypes[index] = type;
}

void TSelectResult::SetColumnAlias(unsigned index, const QString& alias)
{
    if (index < unsigned(FColumnAliases.size()))
        FColumnAliases[index] = alias;
}

void TSelectResult::Sort()
{
    // The check for no rows is needed: with a count of 0 the range would be 0 to -1, and SortRange
    // would read a middle record that does not exist.
    if (FSortColumn == 0 || FSortIndex < 0 || Count() == 0)
        return;
    SortRange(0, int(Count()) - 1);
}

// A recursive quicksort over the positions lo to hi, both included. The pivot is held as a record
// pointer, so it stays the same record when an exchange moves it. Rows that compare equal may
// change places: with two equal rows neither scan moves, and they are exchanged. For 3, 1, 2 the
// pivot is 1; the first exchange gives 1, 3, 2, and the range 1 to 2 is then sorted to 1, 2, 3.
void TSelectResult::SortRange(int lo, int hi)
{
    int i = lo;
    int j = hi;
    const int mid = (lo + hi) / 2;
    TSelectRecord* pivot = (*this)[unsigned(mid)];
    while (i <= j) {
        while (i != mid && CompareRecords((*this)[unsigned(i)], pivot) < 0)
            ++i;
        while (j != mid && CompareRecords((*this)[unsigned(j)], pivot) > 0)
            --j;
        // Also entered when i equals j: both indexes must step past each other, or the loop would
        // not end.
        if (i <= j) {
            Exchange((*this)[unsigned(i)], (*this)[unsigned(j)]);
            ++i;
            --j;
        }
    }
    // Now j is below i. A record left between them is already in place, so only the two outer
    // parts are sorted.
    if (lo < j)
        SortRange(lo, j);
    if (i < hi)
        SortRange(i, hi);
}

// Compares by the column that SetSortColumn chose. A zero means no preference, which is also the
// answer when either row lacks the cell.
int TSelectResult::CompareRecords(TSelectRecord* a, TSelectRecord* b) const
{
    if (FSortColumn == 0 || a == b || FSortIndex < 0)
        return 0;
    const TSelectField* fa = a->GetField(unsigned(FSortIndex));
    const TSelectField* fb = b->GetField(unsigned(FSortIndex));
    if (!fa || !fb)
        return 0;
    const uint32_t type = GetColumnType(unsigned(FSortIndex));
    // Booleans, numbers, money, texts, dates and times have an order; other columns do not.
    if (type < 1 || type > 10)
        return 0;
    const int order = CompareDBStrs(fa->GetValue(), fb->GetValue(), int(type));
    // Descending order only flips the sign, so -1 becomes 1 and equal rows remain equal.
    return FSortAscending ? order : -order;
}

int TSelectResult::IndexOfColumn(uint32_t symbol) const
{
    for (std::size_t i = 0; i < FColumnSymbols.size(); ++i)
        if (FColumnSymbols[i] == symbol)
            return int(i);
    return -1;
}

int TSelectResult::IndexOfRecord(TSelectRecord* record)
{
    return IndexOf(record);
}

// Compares the stored text exactly, without reading it as the column's type: a search for "1" does
// not find "1.0". The first matching row in the current order is returned.
TSelectRecord* TSelectResult::FindRecord(uint32_t symbol, const QString& value) const
{
    const int column = IndexOfColumn(symbol);
    if (column < 0)
        return nullptr;
    for (unsigned i = 0; i < Count(); ++i) {
        const TSelectField* field = (*this)[i]->GetField(unsigned(column));
        if (field && field->GetValue() == value)
            return (*this)[i];
    }
    return nullptr;
}

// The new row has no cells yet. The caller adds one for each column, in column order, since cells
// and columns are matched by index alone.
TSelectRecord* TSelectResult::AddRecord()
{
    auto* record = new TSelectRecord(this);
    Add(record);
    return record;
}

bool TSelectResult::MoveRecord(unsigned from, unsigned to)
{
    return MoveIndex(from, to);
}

// Writes the columns before the records, the order ReadXml relies on. The sort settings are not
// part of the document.
void TSelectResult::WriteXml(QList<QByteArray>& lines) const
{
    lines.clear();
    lines << QByteArray(Datacore::SelectXmlDeclaration);
    lines << QByteArray(Datacore::SelectXmlOpen);
    lines << QByteArray(Datacore::SelectXmlColumnsOpen);
    for (unsigned c = 0; c < GetColumnCount(); ++c)
        lines << Datacore::SelectXmlColumnLine(FColumnSymbols[c], FColumnAliases[c], FColumnTypes[c]);
    lines << QByteArray(Datacore::SelectXmlColumnsClose);
    for (unsigned r = 0; r < Count(); ++r) {
        const TSelectRecord* record = (*this)[r];
        lines << QByteArray(Datacore::SelectXmlRecordOpen);
        for (unsigned c = 0; c < GetColumnCount(); ++c) {
            const TSelectField* field = record->GetField(c);
            // A missing cell is written as an empty value, and cells beyond the last column are
            // not written. Each record thus has exactly as many fields as there are columns, which
            // ReadXml demands.
            lines << Datacore::SelectXmlFieldOpen + XmlAttributeText(field ? field->GetValue() : QString()) +
                         Datacore::SelectXmlFieldClose;
        }
        lines << QByteArray(Datacore::SelectXmlRecordClose);
    }
    lines << QByteArray(Datacore::SelectXmlClose);
}

void TSelectResult::ReadXml(const QByteArray& data)
{
    XmlDocument doc = XmlParseText(Datacore::UpToZero(data));
    const _xmlNode* root = Datacore::RootElement(doc.get());
    if (!root)
        RaiseInvalidServerReply();
    // A document without a root is refused before this point and leaves the old contents. After
    // it, a failure leaves whatever had been read so far, so the result must not be used as a
    // complete one.
    Clear();
    unsigned columns = 0;
    bool sawColumns = false;
    for (const _xmlNode* child : Datacore::ChildElements(root)) {
        if (Datacore::IsElementNamed(child, "columns")) {
            sawColumns = true;
            for (const _xmlNode* column : Datacore::ChildElements(child)) {
                if (!Datacore::IsElementNamed(column, "column"))
                    continue;
                // Symbol and alias are required; the presence of a type is not checked.
                if (!Datacore::HasAttribute(column, "symbol") || !Datacore::HasAttribute(column, "alias"))
                    RaiseInvalidServerReply();
                FColumnSymbols.push_back(Datacore::SelectXmlColumnCode(Datacore::AttributeValue(column, "symbol")));
                FColumnAliases << QString::fromUtf8(Datacore::AttributeValue(column, "alias"));
                FColumnTypes.push_back(Datacore::SelectXmlColumnCode(Datacore::AttributeValue(column, "type")));
                ++columns;
            }
        } else if (Datacore::IsElementNamed(child, "record")) {
            TSelectRecord* record = AddRecord();
            for (const _xmlNode* field : Datacore::ChildElements(child)) {
                if (!Datacore::IsElementNamed(field, "fld"))
                    continue;
                if (!Datacore::HasAttribute(field, "value"))
                    RaiseInvalidServerReply();
                record->AddField(QString::fromUtf8(Datacore::AttributeValue(field, "value")));
            }
            // The number of columns is counted as they are read, so they must come before the
            // records. A record with one field ahead of them would be compared with 0 and refused.
            if (record->Count() != columns)
                RaiseInvalidServerReply();
        }
    }
    // Columns without any record are accepted and give an empty result; a document without columns
    // is not.
    if (!sawColumns || columns == 0)
        RaiseInvalidServerReply();
}

// Turns every exception of ReadXml into false. The previous rows may already be gone by then.
bool TSelectResult::ReadXmlText(const QByteArray& text)
{
    try {
        ReadXml(text);
        return true;
    } catch (...) {
        return false;
    }
}

void TSelectResult::LoadFromServerLists(const QList<QByteArray>& columnNumbers, const QList<QByteArray>& aliases,
                                        const QList<QByteArray>& types, const QList<QByteArray>& values)
{
    const qsizetype columns = columnNumbers.size();
    // Checked before Clear, so a malformed reply leaves the previous rows untouched. The test for
    // no columns must come first, as it keeps the remainder from dividing by zero. With 3 columns,
    // 12 values make 4 rows, while 13 are refused.
    if (columns == 0 || aliases.size() != columns || types.size() != columns || values.size() % columns != 0)
        RaiseInvalidServerReply();
    Clear();
    for (qsizetype c = 0; c < columns; ++c) {
        FColumnSymbols.push_back(Datacore::SelectXmlColumnCode(columnNumbers[c]));
        FColumnAliases << QString::fromUtf8(aliases[c]);
        FColumnTypes.push_back(Datacore::SelectXmlColumnCode(types[c]));
    }
    // Room for the rows and each row's cells at once: a result of a hundred thousand rows
    // would otherwise grow every row's list of cells several times.
    Reserve(unsigned(values.size() / columns));
    // The values come row after row: with 3 columns, row 2 counted from 0 starts at value 6, and
    // its last cell is value 8.
    for (qsizetype v = 0; v < values.size(); v += columns) {
        TSelectRecord* record = AddRecord();
        record->Reserve(unsigned(columns));
        for (qsizetype c = 0; c < columns; ++c)
            record->AddField(ServerValue(values[v + c], FColumnTypes[std::size_t(c)]));
    }
}

// Adds the column to the three parallel lists and an empty cell to each row. A position at or past
// the end appends.
bool TSelectResult::InsertColumn(unsigned position, uint32_t symbol, uint32_t type, const QString& alias)
{
    if (position >= GetColumnCount()) {
        FColumnSymbols.push_back(symbol);
        FColumnTypes.push_back(type);
        FColumnAliases << alias;
    } else {
        FColumnSymbols.insert(FColumnSymbols.begin() + position, symbol);
        FColumnTypes.insert(FColumnTypes.begin() + position, type);
        FColumnAliases.insert(qsizetype(position), alias);
    }
    // The position is passed on unchanged because InsertField also appends when it is past the
    // end. This keeps the cells in line with the columns.
    for (unsigned r = 0; r < Count(); ++r)
        (*this)[r]->InsertField(QString(), position);
    return true;
}

bool TSelectResult::InsertColumnAfter(uint32_t existing, uint32_t symbol, uint32_t type, const QString& alias)
{
    const int index = IndexOfColumn(existing);
    if (index < 0)
        return false;
    // When the existing column is the last one, this position equals the column count and
    // InsertColumn appends.
    return InsertColumn(unsigned(index) + 1, symbol, type, alias);
}

bool TSelectResult::InsertColumnBefore(uint32_t existing, uint32_t symbol, uint32_t type, const QString& alias)
{
    const int index = IndexOfColumn(existing);
    if (index < 0)
        return false;
    return InsertColumn(unsigned(index), symbol, type, alias);
}

// Sorts at once, and looks up the column's position only here. After columns are inserted, call it
// again before the next Sort. A symbol of 0 or one not in the result leaves the rows in their
// present order.
void TSelectResult::SetSortColumn(uint32_t symbol, bool ascending)
{
    FSortColumn = symbol;
    FSortIndex = IndexOfColumn(symbol);
    FSortAscending = ascending;
    Sort();
}
