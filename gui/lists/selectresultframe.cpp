// Loading a result: columns, display texts, visible rows, widths and the resize timer.
#include "gui/lists/selectresultframe.h"

#include "datacore/selectquery.h"
#include "datacore/selectresult.h"
#include "foundation/datetime.h"
#include "foundation/numbers.h"
#include "foundation/strutils.h"
#include "foundation/windows/waitcursor.h"
#include "gui/lists/filters/columntextset.h"
#include "gui/lists/filters/listfilter.h"
#include "gui/lists/filters/listfilterbaseframe.h"
#include "gui/lists/filters/selectcellsahead.h"
#include "gui/lists/listsearch.h"
#include "gui/lists/listsearchframe.h"
#include "platform/os/regionalsettings.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/screenmetrics.h"
#include "platform/vcl/timer.h"

#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QMenu>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

VCL_DEFINE_CLASS(TSelectResultFrame, Vcl::TFrame::StaticClass())

namespace {

// The store's initial value of date and date-time properties, which the list shows empty.
const TDateTime kResultFrameEmptyDate = EncodeDate(1970, 1, 1);

int ResultFrameRoundHalfUp(double value)
{
    return int(std::floor(value + 0.5));
}

// The display form of a plain store number ("-", digits, "." and digits) that needs no rounding:
// at most 15 significant digits and no more decimals than asked for. Written from the digits
// themselves, it equals what the number formatting makes of the value, at a fraction of the
// cost, which counts when a load formats the amounts of a hundred thousand rows. False for any
// other text, which then goes the long way.
bool ResultFrameFormatPlainNumber(const QString& text, int decimals, QString& out)
{
    const qsizetype size = text.size();
    const bool negative = size > 0 && text[0] == u'-';
    qsizetype i = negative ? 1 : 0;
    const qsizetype integerStart = i;
    while (i < size && text[i] >= u'0' && text[i] <= u'9')
        ++i;
    const qsizetype integerEnd = i;
    qsizetype fractionStart = i;
    if (i < size) {
        if (text[i] != u'.')
            return false;
        fractionStart = ++i;
        while (i < size && text[i] >= u'0' && text[i] <= u'9')
            ++i;
        if (i < size || i == fractionStart)
            return false;
    }
    const qsizetype integerDigits = integerEnd - integerStart;
    const qsizetype fractionDigits = size - fractionStart;
    // A lone "0" or no leading zero; no more decimals than shown.
    if (integerDigits == 0 || (integerDigits > 1 && text[integerStart] == u'0') || fractionDigits > decimals)
        return false;
    qsizetype significant = 0;
    bool leading = true;
    bool nonZero = false;
    for (qsizetype k = integerStart; k < size; ++k) {
        if (text[k] == u'.')
            continue;
        nonZero = nonZero || text[k] != u'0';
        leading = leading && text[k] == u'0';
        significant += !leading;
    }
    // Zero keeps no sign, which the formatting decides for itself.
    if (significant > 15 || !nonZero)
        return false;
    const Platform::RegionalSettings& regional = Platform::Regional();
    out.clear();
    out.reserve(size + integerDigits / 3 + decimals + 2);
    if (negative)
        out += u'-';
    for (qsizetype k = integerStart; k < integerEnd; ++k) {
        if (k > integerStart && (integerEnd - k) % 3 == 0)
            out += regional.ThousandSeparator;
        out += text[k];
    }
    if (decimals > 0) {
        out += regional.DecimalSeparator;
        for (qsizetype k = fractionStart; k < size; ++k)
            out += text[k];
        for (qsizetype k = fractionDigits; k < decimals; ++k)
            out += u'0';
    }
    return true;
}

// The distinct date texts of a load and where each one's display form is kept. A text of at
// most 12 characters between the blank and "9" (digits, dashes, points: the store's date form)
// is found by its characters packed into a number, five bits each, without hashing and
// comparing text: a list of a hundred thousand rows looks a date up for every cell of its
// date columns.
class TResultFrameDateTable {
public:
    static bool Pack(const QString& text, uint64_t& key)
    {
        const qsizetype size = text.size();
        if (size == 0 || size > 12)
            return false;
        const QChar* units = text.constData();
        uint64_t packed = 0;
        for (qsizetype i = 0; i < size; ++i) {
            const char16_t u = units[i].unicode();
            if (u < u' ' || u > u'9')
                return false;
            // No character packs as 0: texts of different lengths never pack alike.
            packed = (packed << 5) | uint64_t(u - u' ' + 1);
        }
        key = packed;
        return true;
    }
    // The place of the key's entry; -1 when it has none.
    int Find(uint64_t key) const
    {
        if (FSlots.empty())
            return -1;
        for (size_t i = Start(key);; i = (i + 1) & (FSlots.size() - 1)) {
            if (FSlots[i].Key == key)
                return int(FSlots[i].Place);
            if (FSlots[i].Key == 0)
                return -1;
        }
    }
    void Insert(uint64_t key, int place)
    {
        if ((FUsed + 1) * 2 > FSlots.size()) {
            std::vector<TSlot> old(std::max<size_t>(64, FSlots.size() * 2), TSlot{0, 0});
            old.swap(FSlots);
            FUsed = 0;
            for (const TSlot& slot : old)
                if (slot.Key != 0)
                    Insert(slot.Key, int(slot.Place));
        }
        size_t i = Start(key);
        while (FSlots[i].Key != 0)
            i = (i + 1) & (FSlots.size() - 1);
        FSlots[i] = {key, uint32_t(place)};
        ++FUsed;
    }

private:
    struct TSlot {
        uint64_t Key; // 0: free
        uint32_t Place;
    };
    size_t Start(uint64_t key) const
    {
        return size_t((key * 0x9E3779B97F4A7C15ull) >> 32) & (FSlots.size() - 1);
    }
    std::vector<TSlot> FSlots;
    size_t FUsed = 0;
};

} // namespace

TSelectResultFrame::TSumCell::~TSumCell()
{
    delete Panel;
}

TSelectResultFrame::TSelectResultFrame(Vcl::TComponent* owner, QWidget* parent)
    : Vcl::TFrame(owner, parent), Search(new TListSearch(this))
{
    SetName(QStringLiteral("SelectResultFrame"));
    resize(320, 240);
    setFocusPolicy(Qt::TabFocus);
    OnEnter = [this](Vcl::TComponent*) { FrameEnter(); };
    SummedColumns.Include(0);
    SumCells.SetOwnsItems(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    List = new Vcl::TVirtualListView(this, this);
    List->SetName(QStringLiteral("List"));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    List->setFont(font);
    List->SetMultiSelect(true);
    List->SetGridLines(true);
    layout->addWidget(List, 1);
    List->OnData = [this](int item, int column) { return ListData(item, column); };
    List->OnDrawCell = [this](QPainter& canvas, const QStyleOptionViewItem& option, int item, int column) {
        ListDrawItem(canvas, option, item, column);
    };
    List->OnColumnClick = [this](int index) { ListColumnClick(index); };
    List->OnClick = [this](const QPoint& point) { ListClick(point); };
    List->OnDblClick = [this] { ListDblClick(); };
    List->OnKeyDown = [this](int key, Qt::KeyboardModifiers shift) { ListKeyDown(key, shift); };
    List->OnKeyUp = [this](int key, Qt::KeyboardModifiers shift) { ListKeyUp(key, shift); };
    List->OnSelectionChange = [this] { ListSelectItem(); };
    List->OnCustomDraw = [this] { ListCustomDraw(); };

    SumPanel = new Vcl::TPanel(this, this);
    SumPanel->SetName(QStringLiteral("SumPanel"));
    SumPanel->SetBevelOuter(Vcl::TPanel::bvLowered);
    SumPanel->SetBevelEdges(Vcl::TPanel::beBottom);
    SumPanel->setFixedHeight(24);
    SumPanel->hide();
    layout->addWidget(SumPanel);

    ResizeTimer = new Vcl::TTimer(this);
    ResizeTimer->SetName(QStringLiteral("ResizeTimer"));
    ResizeTimer->SetEnabled(false);
    ResizeTimer->SetInterval(400);
    ResizeTimer->OnTimer = [this](Vcl::TTimer*) { ResizeTimerTimer(); };
}

TSelectResultFrame::~TSelectResultFrame()
{
    StopResizeTimer();
    List->OnData = nullptr;
    List->OnDrawCell = nullptr;
    List->OnSelectionChange = nullptr;
    List->OnCustomDraw = nullptr;
    SumCells.Clear();
    // A header filter goes with its window; every other window belongs to its list window,
    // which may already have freed it.
    while (Filters.Count() > 0) {
        TListFilter* filter = Filters[Filters.Count() - 1];
        Filters.ExtractAt(Filters.Count() - 1);
        if (std::find(FOwnHeaderFilters.begin(), FOwnHeaderFilters.end(), filter) != FOwnHeaderFilters.end())
            FreeFilter(filter);
        else
            delete filter;
    }
    if (SearchFrame)
        SearchFrame->Search = nullptr;
    delete Search;
}

TSelectResult* TSelectResultFrame::Result() const
{
    return Query ? Query->GetResult() : nullptr;
}

bool TSelectResultFrame::IsShownColumn(int column) const
{
    if (HiddenColumns.Contains(unsigned(column)))
        return false;
    return !(column == IdColumn && !ShowIdColumn);
}

const TSelectResultFrame::TLowerColumn& TSelectResultFrame::LowerColumn(TListFilter* filter)
{
    TSelectResult* result = Result();
    const size_t index = size_t(filter->ColumnIndex);
    if (FLowerColumns.size() < result->GetColumnCount())
        FLowerColumns.resize(result->GetColumnCount());
    std::unique_ptr<TLowerColumn>& column = FLowerColumns[index];
    if (column && column->Ids.size() == result->GetRecordCount())
        return *column;
    column = std::make_unique<TLowerColumn>();
    // Most cells repeat a text exactly: each distinct text is found by a short hash and
    // lower-cased once; only texts that differ in letter case alone share a number then.
    TColumnTextSet exact;
    std::vector<const QString*> exactTexts;
    std::vector<int> exactIds;
    TColumnTextSet lowerTexts;
    QString lower;
    const unsigned rows = result->GetRecordCount();
    column->Ids.resize(rows);
    column->Sources.resize(rows);
    for (unsigned r = 0; r < rows; ++r) {
        const QString& text = filter->CellText(result->GetRecord(r));
        column->Sources[r] = text.constData();
        bool added = false;
        const uint32_t place = exact.Place(text, TColumnTextSet::Hash(text), exactTexts, added);
        if (added) {
            exactTexts.push_back(&text);
            TListFilter::LowerText(text, lower);
            bool lowerAdded = false;
            const uint32_t id = lowerTexts.Place(lower, TColumnTextSet::Hash(lower), column->Texts, lowerAdded);
            if (lowerAdded) {
                // A text in small letters already is shared, not copied.
                if (lower == text) {
                    column->Texts.push_back(text);
                } else {
                    column->Texts.push_back(lower);
                    lower = QString(); // the list keeps what it took
                }
            }
            exactIds.push_back(int(id));
        }
        column->Ids[r] = exactIds[place];
    }
    return *column;
}

bool TSelectResultFrame::RowPassesFilters(TSelectRecord* row)
{
    // Group 0: every filter must pass; group 1: at least one of its filters; group 2:
    // exactly one. A group without an active filter asks nothing.
    bool anyOf = false;
    bool anyOfPassed = false;
    bool exactlyOne = false;
    int exactlyOnePassed = 0;
    const bool tested = row && row == FTestedRecord;
    for (const TActiveFilter& active : FActiveFilters) {
        TListFilter* filter = active.Filter;
        bool passes;
        // The row's text is the one its number stands for while its characters are those
        // the number was taken from (the text the filter reads: see TListFilter::CellText).
        const TSelectField* field = tested && active.Column ? row->GetField(active.FieldIndex) : nullptr;
        const QString* text =
            !field ? nullptr
                   : (active.ShownText && !field->DisplayText.isEmpty() ? &field->DisplayText : &field->GetValue());
        if (text && text->constData() == active.Column->Sources[FTestedRow])
            passes = active.Verdicts[size_t(active.Column->Ids[FTestedRow])] != 0;
        else
            passes = filter->Matches(row);
        switch (filter->Group) {
        case 1:
            anyOf = true;
            anyOfPassed = anyOfPassed || passes;
            break;
        case 2:
            exactlyOne = true;
            exactlyOnePassed += passes;
            break;
        default:
            if (!passes)
                return false;
            break;
        }
    }
    return (!anyOf || anyOfPassed) && (!exactlyOne || exactlyOnePassed == 1);
}

void TSelectResultFrame::InvalidateItems()
{
    ++FItemsVersion;
    List->InvalidateItems();
}

// ---- Loading

void TSelectResultFrame::LoadResult()
{
    TWaitCursor wait;
    Rows.clear();
    TSelectResult* result = Result();
    if (!result)
        return;
    PrepareDisplayTexts();
    FLowerColumns.clear();
    SyncHeaderFilters();
    RefreshFilters();
    if (SearchAttached && SearchFrame) {
        TColsRange excluded(HiddenColumns);
        SearchFrame->LoadColumns(result, excluded);
    }
    if (AutoAlign) {
        std::vector<Vcl::TAlignment> alignments;
        for (unsigned c = 0; c < result->GetColumnCount(); ++c) {
            if (!IsShownColumn(int(result->GetColumnSymbol(c))))
                continue;
            switch (result->GetColumnType(c)) {
            case 1: case 2: case 3: case 4: case 7: case 8: case 9: case 12:
                alignments.push_back(Vcl::taCenter);
                break;
            case 5:
                alignments.push_back(Vcl::taRightJustify);
                break;
            default:
                alignments.push_back(Vcl::taLeftJustify);
                break;
            }
        }
        Alignments = alignments;
    }
    Filling = true;
    List->BeginUpdate();
    CreateColumns();
    BuildVisibleRows();
    SortColumn = 0;
    if (Query->GetOrderMode() == TSelectQuery::omIndex)
        SortColumn = int(result->GetColumnSymbol(Query->GetOrderBy()));
    else if (Query->GetOrderMode() == TSelectQuery::omColumn)
        SortColumn = int(Query->GetOrderBy());
    SortIndex = SortColumn ? result->IndexOfColumn(uint32_t(SortColumn)) : -1;
    Ascending = Query->GetAscending();
    Filling = false;
    SortRows();
    RenumberRows();
    List->EndUpdate();
    PositionHeaderFilterButtons();
    CreateSumPanel();
    UpdateSums();
    if (SearchFrame)
        SearchFrame->ResetSearch();
    DoRowsChanged();
    DoSelectionChanged();
}

void TSelectResultFrame::RefreshResult(bool keepResult)
{
    int64_t id = -1;
    if (IdColumn && GetSelectedCount() > 0)
        id = RowId(GetSelectedObject(0));
    if (!keepResult && Query)
        Query->Run();
    LoadResult();
    if (id > 0) {
        for (size_t i = 0; i < Rows.size(); ++i) {
            if (RowId(Rows[i]) == uint32_t(id)) {
                // Selected and brought into view only: the focused item stays where the load
                // left it, as the user's keyboard place in the list is not the refresh's to move.
                SelectItem(int(i), true);
                List->MakeVisible(int(i));
                break;
            }
        }
    }
    UpdateSums();
}

uint32_t TSelectResultFrame::RowId(TSelectRecord* row) const
{
    if (!row || !IdColumn)
        return 0;
    TSelectField* field = row->FieldBySymbol(uint32_t(IdColumn));
    return field ? field->AsUnsigned() : 0;
}

void TSelectResultFrame::CreateColumns()
{
    std::vector<int> oldWidths;
    for (int c = 0; c < List->ColumnCount(); ++c)
        oldWidths.push_back(List->ColumnWidth(c));
    ClearItems();
    List->ClearColumns();
    ColumnNumbers.clear();
    FFieldIndexes.clear();
    if (TSelectResult* result = Result()) {
        for (unsigned c = 0; c < result->GetColumnCount(); ++c) {
            const int column = int(result->GetColumnSymbol(c));
            if (!IsShownColumn(column))
                continue;
            QString caption = result->GetColumnAlias(c);
            // Spaces in front keep the header's filter button off the caption.
            if (HasHeaderFilter(column)) {
                int spaces = HeaderFilterButtonWidth() / std::max(1, List->fontMetrics().horizontalAdvance(u' '));
                if (Vcl::ScreenPixelsPerInch() > 100)
                    --spaces;
                caption = QString(std::max(0, spaces), u' ') + caption;
            }
            List->AddColumn(caption, column);
            ColumnNumbers.push_back(column);
            FFieldIndexes.push_back(int(c));
        }
    }
    ApplyColumnAlignments();
    const int count = List->ColumnCount();
    if (count == int(oldWidths.size())) {
        for (int c = 0; c < count; ++c)
            List->SetColumnWidth(c, oldWidths[size_t(c)]);
    } else if (count == int(WidthFractions.size())) {
        FitColumnsToWidth();
    }
}

void TSelectResultFrame::PrepareDisplayTexts()
{
    TSelectResult* result = Result();
    if (!result)
        return;
    const Platform::RegionalSettings& regional = Platform::Regional();
    const QLocale c = QLocale::c();
    const QString yes = BoolToDisplayStr(true);
    const QString no = BoolToDisplayStr(false);
    const QString lineBreak = QStringLiteral("\r\n");
    const bool formatNumbers = int(Decimals.size()) == GetVisibleColumnCount();
    // The shown columns with their types and their place among the shown columns.
    struct ShownColumn {
        unsigned Index;
        uint32_t Type;
        int Decimals;
    };
    std::vector<ShownColumn> shown;
    for (unsigned col = 0; col < result->GetColumnCount(); ++col) {
        if (!IsShownColumn(int(result->GetColumnSymbol(col))))
            continue;
        const size_t j = shown.size();
        shown.push_back({col, result->GetColumnType(col), formatNumbers ? Decimals[j] : 0});
    }
    // A list holds few distinct dates among many rows: each is read and formatted once.
    struct TShownDate {
        bool Empty; // the store's initial date
        QString Text;
    };
    std::vector<TShownDate> shownDates;
    TResultFrameDateTable packedDates;
    QHash<QString, int> otherDates;
    FNumbers.assign(result->GetColumnCount(), {});
    std::vector<std::vector<double>*> numbers; // per shown column, null when not kept
    for (const ShownColumn& column : shown) {
        numbers.push_back(CachesNumbers(column.Index) ? &FNumbers[column.Index] : nullptr);
        if (numbers.back())
            numbers.back()->assign(result->GetRecordCount(), 0.0);
    }
    const unsigned rows = result->GetRecordCount();
    const size_t width = shown.size();
    std::vector<uint8_t> readsText(width);
    std::vector<int> indexes(width);
    for (size_t j = 0; j < width; ++j) {
        const uint32_t type = shown[j].Type;
        readsText[j] = numbers[j] || type == 1 || type == 7 || type == 8 || type == 9 || type == 10 ||
                       (formatNumbers && (type == 4 || type == 5));
        indexes[j] = int(shown[j].Index);
    }
    // A handler that decides which cells are formatted is foreign code run among the rows:
    // with one, each row's cells are found at its turn.
    TSelectCellsAhead reader(*result, std::move(indexes), !OnCanFormatCell);
    for (unsigned r = 0; r < rows; ++r) {
        if (TSelectField* const* ahead = reader.TextsAhead(r)) {
            for (size_t j = 0; j < width; ++j)
                if (ahead[j] && readsText[j])
                    __builtin_prefetch(ahead[j]->GetValue().constData());
        }
        TSelectField* const* fieldsOfRow = reader.Cells(r);
        for (size_t j = 0; j < shown.size(); ++j) {
            const ShownColumn& column = shown[j];
            TSelectField* field = fieldsOfRow[j];
            if (field && numbers[j])
                (*numbers[j])[r] = field->AsDouble();
            if (!field || !CanFormatCell(result, int(r), int(column.Index)))
                continue;
            const QString& value = field->GetValue();
            switch (column.Type) {
            case 10:
                // Most notes hold no line break: a search for its first character tells.
                field->DisplayText = value.contains(u'\r') && value.contains(lineBreak)
                                         ? ReplaceLineBreaks(value, QStringLiteral(" "))
                                         : value;
                break;
            case 4:
            case 5:
                if (formatNumbers)
                    field->DisplayText = FormatNumber(value, column.Decimals);
                break;
            case 7:
            case 8:
            case 9: {
                if (value.isEmpty())
                    break;
                if (column.Type == 8) {
                    // A date's text is read and formatted once for all its cells.
                    uint64_t key = 0;
                    const bool packed = TResultFrameDateTable::Pack(value, key);
                    int place = packed ? packedDates.Find(key) : otherDates.value(value, -1);
                    if (place < 0) {
                        const TDateTime date = field->AsDate();
                        place = int(shownDates.size());
                        shownDates.push_back({date == kResultFrameEmptyDate,
                                              c.toString(DateTimeToQDate(date), regional.ShortDateFormat)});
                        if (packed)
                            packedDates.Insert(key, place);
                        else
                            otherDates.insert(value, place);
                    }
                    const TShownDate* known = &shownDates[size_t(place)];
                    // The store's initial date: the cell shows nothing.
                    if (known->Empty) {
                        field->SetValue(QString());
                        field->DisplayText.clear();
                    } else {
                        field->DisplayText = known->Text;
                    }
                } else if (field->AsDateTime() == kResultFrameEmptyDate) {
                    // The store's initial date-time: the cell shows nothing.
                    field->SetValue(QString());
                    field->DisplayText.clear();
                } else if (column.Type == 7) {
                    field->DisplayText = DateTimeToStr(field->AsDateTime());
                } else {
                    field->DisplayText =
                        c.toString(DateTimeToQDateTime(field->AsTime()).time(), regional.LongTimeFormat);
                }
                break;
            }
            case 1: {
                // The store writes a flag as one digit: read without the general number reading.
                const bool digit = value.size() == 1 && value[0] >= u'0' && value[0] <= u'9';
                field->DisplayText = (digit ? value[0] != u'0' : field->AsBoolean()) ? yes : no;
                break;
            }
            default:
                break;
            }
        }
    }
}

QString TSelectResultFrame::FormatNumber(const QString& text, int decimals)
{
    if (decimals < 0) {
        const qsizetype point = text.indexOf(u'.');
        decimals = point < 0 ? 0 : int(text.size() - point - 1);
    }
    QString plain;
    if (ResultFrameFormatPlainNumber(text, decimals, plain))
        return plain;
    return FloatToDisplayStr(DBStrToFloat(text), decimals, true, false);
}

bool TSelectResultFrame::CanFormatCell(TSelectResult* result, int row, int column)
{
    bool format = true;
    if (OnCanFormatCell)
        OnCanFormatCell(this, result, row, column, format);
    return format;
}

bool TSelectResultFrame::CachesNumbers(unsigned columnIndex) const
{
    TSelectResult* result = Result();
    const uint32_t type = result->GetColumnType(columnIndex);
    if (type == 4 || type == 5)
        return true;
    const uint32_t column = result->GetColumnSymbol(columnIndex);
    return SumsEnabled && type <= 12 && (SummedTypes & (1u << type)) &&
           (SummedColumns.Contains(0) || SummedColumns.Contains(column));
}

const std::vector<double>* TSelectResultFrame::CachedNumbers(int columnIndex)
{
    TSelectResult* result = Result();
    if (!result || columnIndex < 0 || size_t(columnIndex) >= FNumbers.size() || FRowSlots.size() != Rows.size())
        return nullptr;
    const std::vector<double>& numbers = FNumbers[size_t(columnIndex)];
    if (numbers.size() != result->GetRecordCount())
        return nullptr;
    // Rows may have been changed from outside: every visible row must still be the result's
    // row that its slot names.
    for (size_t i = 0; i < Rows.size(); ++i)
        if (result->GetRecord(FRowSlots[i]) != Rows[i])
            return nullptr;
    return &numbers;
}

int TSelectResultFrame::GetVisibleColumnCount()
{
    TSelectResult* result = Result();
    if (!result)
        return 0;
    int count = 0;
    for (unsigned c = 0; c < result->GetColumnCount(); ++c)
        count += IsShownColumn(int(result->GetColumnSymbol(c)));
    return count;
}

// ---- Rows and cells

void TSelectResultFrame::ClearItems()
{
    List->SetItemCount(0);
    InvalidateItems();
}

void TSelectResultFrame::BuildVisibleRows()
{
    ClearItems();
    Rows.clear();
    FRowSlots.clear();
    TSelectResult* result = Result();
    if (!result)
        return;
    const unsigned count = result->GetRecordCount();
    Rows.reserve(count);
    FRowSlots.reserve(count);
    // Nothing switches a filter on or off while the rows are rebuilt: asked once.
    FActiveFilters.clear();
    for (unsigned f = 0; f < Filters.Count(); ++f) {
        TListFilter* filter = Filters[f];
        if (!filter->Window || !filter->Window->IsActive())
            continue;
        FActiveFilters.emplace_back();
        FActiveFilters.back().Filter = filter;
        bool passWhenFound = false;
        const QSet<QString>* values = filter->LookupSet(passWhenFound);
        // A search for a part of the text (every keystroke of an auto-search) tests each
        // distinct text once: the test reads only the lower-cased text, and lower-casing it
        // again changes nothing.
        const bool partial = filter->Kind == TListFilter::fkText && filter->Window->PartialMatch;
        if ((!values && !partial) || filter->ColumnIndex < 0 || unsigned(filter->ColumnIndex) >= result->GetColumnCount())
            continue;
        TActiveFilter& active = FActiveFilters.back();
        const TLowerColumn& column = LowerColumn(filter);
        active.Column = &column;
        active.FieldIndex = unsigned(filter->ColumnIndex);
        // As TListFilter::CellText: a text filter reads the shown text, dates aside.
        const uint32_t type = result->GetColumnType(active.FieldIndex);
        active.ShownText = type != 7 && type != 8 && type != 9;
        active.Verdicts.reserve(column.Texts.size() + 1);
        for (const QString& text : column.Texts)
            active.Verdicts.push_back(values ? values->contains(text) == passWhenFound : filter->TestLowerText(text));
    }
    for (unsigned r = 0; r < count; ++r) {
        TSelectRecord* row = result->GetRecord(r);
        FTestedRow = r;
        FTestedRecord = row;
        if (RowPassesFilters(row)) {
            Rows.push_back(row);
            FRowSlots.push_back(r);
        }
    }
    FActiveFilters.clear();
    FTestedRecord = nullptr;
    // The virtual list holds a count only; one change for all the rows.
    List->SetItemCount(int(Rows.size()));
}

void TSelectResultFrame::FillRows()
{
    {
        TWaitCursor wait;
        Filling = true;
        List->BeginUpdate();
        BuildVisibleRows();
        Filling = false;
        SortRows();
        List->EndUpdate();
    }
    RenumberRows();
    DoRowsChanged();
}

QString TSelectResultFrame::ListData(int item, int column)
{
    if (Busy || item < 0 || size_t(item) >= Rows.size() || column < 0 || size_t(column) >= FFieldIndexes.size())
        return QString();
    if (OnItemFilled) {
        const TListItem& filled = FilledItem(item);
        return column == 0 ? filled.Caption : filled.SubItems.value(column - 1);
    }
    // Without a handler that may change them, the cells come straight from the row.
    TSelectField* field = Rows[size_t(item)]->GetField(unsigned(FFieldIndexes[size_t(column)]));
    if (!field)
        return QString();
    return field->DisplayText.isEmpty() ? field->GetValue() : field->DisplayText;
}

const TSelectResultFrame::TListItem& TSelectResultFrame::FilledItem(int item)
{
    TSelectRecord* row = GetRow(item);
    if (FFilledVersion != FItemsVersion || FFilledItem.Index != item || FFilledItem.Data != row) {
        FFilledItem = TListItem();
        FFilledItem.Index = item;
        FFilledItem.Data = row;
        FillItemCells(FFilledItem);
        FFilledVersion = FItemsVersion;
    }
    return FFilledItem;
}

void TSelectResultFrame::SetStateImages(Vcl::TImageList* images)
{
    List->SetStateImages(images);
    InvalidateItems();
}

Vcl::TImageList* TSelectResultFrame::GetStateImages()
{
    return List->StateImages();
}

void TSelectResultFrame::SetSmallImages(Vcl::TImageList* images)
{
    List->SetSmallImages(images);
    InvalidateItems();
}

Vcl::TImageList* TSelectResultFrame::GetSmallImages()
{
    return List->SmallImages();
}

void TSelectResultFrame::SetLargeImages(Vcl::TImageList* images)
{
    List->SetLargeImages(images);
    InvalidateItems();
}

Vcl::TImageList* TSelectResultFrame::GetLargeImages()
{
    return List->LargeImages();
}

void TSelectResultFrame::FillItemCells(TListItem& item)
{
    TSelectRecord* row = item.Data;
    if (!row)
        return;
    const int columns = List->ColumnCount();
    while (item.SubItems.size() < columns - 1)
        item.SubItems.append(QString());
    for (int c = 0; c < columns && size_t(c) < FFieldIndexes.size(); ++c) {
        TSelectField* field = row->GetField(unsigned(FFieldIndexes[size_t(c)]));
        const QString text =
            !field ? QString() : (field->DisplayText.isEmpty() ? field->GetValue() : field->DisplayText);
        if (c == 0)
            item.Caption = text;
        else
            item.SubItems[c - 1] = text;
    }
    if (OnItemFilled)
        OnItemFilled(this, item);
}

bool TSelectResultFrame::HasRowNumberColumn()
{
    return RowNumbers && List->ColumnCount() > 0 && IdColumn != 0 && List->ColumnTag(0) == IdColumn;
}

void TSelectResultFrame::RenumberRows()
{
    if (!HasRowNumberColumn() || FFieldIndexes.empty())
        return;
    const unsigned index = unsigned(FFieldIndexes[0]);
    // The id column's shown texts change: its lower-cased texts no longer fit.
    if (index < FLowerColumns.size())
        FLowerColumns[index].reset();
    for (size_t i = 0; i < Rows.size(); ++i)
        if (TSelectField* field = Rows[i]->GetField(index))
            field->DisplayText = QString::number(i + 1);
    InvalidateItems();
}

int TSelectResultFrame::GetRowCount()
{
    return int(Rows.size());
}

TSelectRecord* TSelectResultFrame::GetRow(int index)
{
    return index >= 0 && size_t(index) < Rows.size() ? Rows[size_t(index)] : nullptr;
}

int TSelectResultFrame::IndexOfRow(TSelectRecord* row)
{
    for (size_t i = 0; i < Rows.size(); ++i)
        if (Rows[i] == row)
            return int(i);
    return -1;
}

void TSelectResultFrame::DeleteRow(TSelectRecord* row)
{
    const int index = IndexOfRow(row);
    TSelectResult* result = Result();
    if (index < 0 || !result)
        return;
    // The selection of the items behind the deleted one moves up with them.
    std::vector<Vcl::TVirtualListView::TItemRun> runs;
    for (const auto& run : List->SelectedRuns()) {
        for (int i = run.first; i <= run.second; ++i) {
            if (i == index)
                continue;
            const int at = i > index ? i - 1 : i;
            if (!runs.empty() && runs.back().second == at - 1)
                runs.back().second = at;
            else
                runs.emplace_back(at, at);
        }
    }
    int focused = List->FocusedItem();
    Rows.erase(Rows.begin() + index);
    // The rows behind it move up in the result: the kept numbers no longer fit.
    FRowSlots.clear();
    FNumbers.clear();
    FLowerColumns.clear();
    result->Remove(row);
    List->SetItemCount(int(Rows.size()));
    List->SetSelectedRuns(runs);
    if (focused > index)
        --focused;
    if (focused >= 0 && focused != index)
        List->SetFocused(focused, true);
    InvalidateItems();
}

int TSelectResultFrame::GetColumnId(int index)
{
    return index >= 0 && index < List->ColumnCount() ? int(List->ColumnTag(index)) : 0;
}

// ---- Configuration

bool TSelectResultFrame::GetMultiSelect()
{
    return List->MultiSelect();
}

void TSelectResultFrame::SetMultiSelect(bool multiSelect)
{
    List->SetMultiSelect(multiSelect);
}

void TSelectResultFrame::SetPopupMenu(Vcl::TPopupMenu* menu)
{
    List->setContextMenuPolicy(menu ? Qt::CustomContextMenu : Qt::DefaultContextMenu);
    QObject::disconnect(List, &QWidget::customContextMenuRequested, nullptr, nullptr);
    if (menu)
        QObject::connect(List, &QWidget::customContextMenuRequested, List, [this, menu](const QPoint& point) {
            menu->Menu()->popup(List->viewport()->mapToGlobal(point));
        });
    // The frame answers with the list's menu too: a right click on the sums panel offers it.
    setContextMenuPolicy(menu ? Qt::CustomContextMenu : Qt::DefaultContextMenu);
    QObject::disconnect(this, &QWidget::customContextMenuRequested, nullptr, nullptr);
    if (menu)
        QObject::connect(this, &QWidget::customContextMenuRequested, this, [this, menu](const QPoint& point) {
            menu->Menu()->popup(mapToGlobal(point));
        });
}

QFont TSelectResultFrame::GetListFont()
{
    return List->font();
}

void TSelectResultFrame::SetListFontColor(const QColor& color)
{
    QPalette palette = List->palette();
    palette.setColor(QPalette::Text, color);
    List->setPalette(palette);
}

bool TSelectResultFrame::GetColumnClick()
{
    return List->ColumnClick();
}

void TSelectResultFrame::SetColumnClick(bool columnClick)
{
    List->SetColumnClick(columnClick);
}

void TSelectResultFrame::SetDrawCellHandler(TDrawCellEvent handler)
{
    OnDrawCell = std::move(handler);
}

void TSelectResultFrame::SetVisibleColumns(const TColsRange& visible)
{
    for (unsigned column = 1; column <= 4095; ++column) {
        if (visible.Contains(column))
            HiddenColumns.Exclude(column);
        else
            HiddenColumns.Include(column);
    }
}

void TSelectResultFrame::SetColumnWidthFractions(const std::vector<double>* fractions)
{
    if (fractions)
        WidthFractions = *fractions;
}

void TSelectResultFrame::SetColumnAlignments(const std::vector<Vcl::TAlignment>* alignments)
{
    if (alignments)
        Alignments = *alignments;
}

void TSelectResultFrame::SetColumnDecimals(const std::vector<int>* decimals)
{
    if (decimals)
        Decimals = *decimals;
}

void TSelectResultFrame::SetAllColumnDecimals(int decimals, int count)
{
    Decimals.assign(size_t(std::max(count, 0)), decimals);
}

void TSelectResultFrame::GetColumnWidthFractions(std::vector<double>& fractions)
{
    StoreColumnWidths();
    fractions = WidthFractions;
}

void TSelectResultFrame::GetColumnAlignments(std::vector<Vcl::TAlignment>& alignments)
{
    StoreColumnAlignments();
    alignments = Alignments;
}

void TSelectResultFrame::GetColumnDecimals(std::vector<int>& decimals)
{
    decimals = Decimals;
}

// ---- Column widths and alignments

int TSelectResultFrame::StoreColumnWidths()
{
    const int count = List->ColumnCount();
    if (count == 0)
        return 0;
    const double usable = List->UsableWidth();
    WidthFractions.clear();
    for (int c = 0; c < count; ++c)
        WidthFractions.push_back(usable > 0 ? List->ColumnWidth(c) / usable : 0.0);
    return count;
}

void TSelectResultFrame::FitColumnsToWidth()
{
    List->BeginUpdate();
    StopResizeTimer();
    const int count = List->ColumnCount();
    const int usable = List->UsableWidth();
    bool fractionsFit = int(WidthFractions.size()) == count;
    for (double fraction : WidthFractions)
        fractionsFit = fractionsFit && fraction != 0;
    if (count > 0 && !fractionsFit) {
        for (int c = 0; c < count; ++c)
            List->SetColumnWidth(c, usable / count);
    } else if (count > 0) {
        // The last column takes what the rounding of the others left, so the columns fill
        // the usable width exactly.
        double sum = 0;
        int given = 0;
        for (int c = 0; c < count; ++c) {
            sum += WidthFractions[size_t(c)];
            if (c < count - 1) {
                const int width = ResultFrameRoundHalfUp(usable * WidthFractions[size_t(c)]);
                List->SetColumnWidth(c, width);
                given += width;
            }
        }
        List->SetColumnWidth(count - 1, ResultFrameRoundHalfUp(usable * sum) - given);
    }
    List->EndUpdate();
}

void TSelectResultFrame::ScaleColumnWidths()
{
    if (WidthBeforeResize <= 0)
        return;
    const double ratio = double(width()) / WidthBeforeResize;
    for (int c = 0; c < List->ColumnCount(); ++c)
        List->SetColumnWidth(c, ResultFrameRoundHalfUp(List->ColumnWidth(c) * ratio));
}

int TSelectResultFrame::StoreColumnAlignments()
{
    Alignments.clear();
    for (int c = 0; c < List->ColumnCount(); ++c)
        Alignments.push_back(List->ColumnAlignment(c));
    return int(Alignments.size());
}

int TSelectResultFrame::ApplyColumnAlignments()
{
    const int count = List->ColumnCount();
    if (int(Alignments.size()) != count)
        return 0;
    for (int c = 0; c < count; ++c)
        List->SetColumnAlignment(c, Alignments[size_t(c)]);
    return count;
}

void TSelectResultFrame::StopResizeTimer()
{
    ResizeTimer->SetEnabled(false);
    Resizing = false;
}

void TSelectResultFrame::resizeEvent(QResizeEvent* event)
{
    Vcl::TFrame::resizeEvent(event);
    // A burst of size changes rescales the columns once, 400 ms after the last change, by the
    // ratio of the final width to the width before the first.
    if (event->oldSize().isValid() && event->oldSize() != event->size()) {
        if (!Resizing) {
            WidthBeforeResize = event->oldSize().width();
            Resizing = true;
        }
        ResizeTimer->SetEnabled(false);
        ResizeTimer->SetEnabled(true);
    }
}

void TSelectResultFrame::ResizeTimerTimer()
{
    StopResizeTimer();
    List->BeginUpdate();
    ScaleColumnWidths();
    List->EndUpdate();
}

// ---- Search

void TSelectResultFrame::AttachSearch(TListSearchFrame* searchFrame, bool attached)
{
    SearchFrame = searchFrame;
    if (SearchFrame)
        SearchFrame->Search = Search;
    Search->SearchFrame = SearchFrame;
    SearchAttached = attached;
}

void TSelectResultFrame::FrameEnter()
{
    if (hasFocus())
        List->setFocus();
}
