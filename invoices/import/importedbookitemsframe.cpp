/*
 * Shows book entries as rows that cannot be edited apart from a tick, and sorts them by the
 * clicked column. Each row carries its entry in Data(), and cell texts and comparisons are worked
 * out from that entry through the same column helpers, so what is shown and how it sorts stay in
 * step. A header click sets FSortColumn and FSortAscending, and SortRows then rearranges the rows.
 * The column index ties the parts together: captions, alignments, widths, texts and comparisons
 * must agree on what 0 to 10 stand for.
 */
#include "invoices/import/importedbookitemsframe.h"

#include "foundation/numbers.h"
#include "foundation/polyformlib.h"
#include "foundation/windows/waitcursor.h"
#include "gui/framework/smartlistcolumn.h"
#include "gui/framework/smartlistcolumns.h"
#include "gui/framework/smartlistitem.h"
#include "gui/framework/smartlistitems.h"
#include "gui/framework/smartlistview.h"
#include "ledger/model/bookitem.h"
#include "ledger/model/customer.h"
#include "ledger/model/enumcaptions.h"
#include "ledger/model/vatitem.h"
#include "ledger/model/vatitemslist.h"
#include "ledger/model/vatrecord.h"
#include "ledger/windows/controltexts.h"
#include "platform/os/localecompare.h"
#include "platform/vcl/stdctrls.h"

#include <algorithm>
#include <cmath>
#include <vector>

VCL_DEFINE_CLASS(TImportedBookItemsFrame, TObjectsCheckFrame::StaticClass())

namespace {

using Qmdataspace::TBookItem;

// Also the number of fractions CreateColumns lists for the widths, which the compiler does not
// check against this constant.
constexpr int kImportedColumnCount = 11;

// The static_cast relies on Data() holding a TBasicDataObject; the dynamic_cast then gives null
// for an object of another class. Callers must test the result before using it.
TBookItem* ImportedEntryOfRow(const TSmartListItem* item)
{
    return item ? dynamic_cast<TBookItem*>(static_cast<TBasicDataObject*>(item->Data())) : nullptr;
}

// The columns of texts, ordered by the locale's case-sensitive comparison (WideCompareStr).
bool IsImportedTextColumn(int column)
{
    // Has to match the cases of ImportedText. Column 2 is the date and 7 to 10 are amounts, which
    // CompareColumn compares as values, not as texts.
    return column == 1 || (column >= 3 && column <= 6);
}

struct TImportedVatSums {
    Currency Net;
    Currency Vat;
    Currency Gross;
};

// An entry without a VAT record, or whose record has no line list, gets default sums instead of a
// null access.
TImportedVatSums ImportedVatSums(const TBookItem& item)
{
    const Qmdataspace::TVatRecord* record = item.GetVatRecord();
    const Qmdataspace::TVatItemsList* lines = record ? record->GetItems() : nullptr;
    if (!lines)
        return {};
    return {lines->GetNetSum(), lines->GetVatSum(), lines->GetGrossSum()};
}

QString ImportedText(const TBookItem& item, int column)
{
    switch (column) {
    case 1: return item.DocumentNumber.GetValue();
    case 3: {
        const Qmdataspace::TCustomer* customer = item.GetCustomer();
        return customer ? customer->Name.GetValue() : QString();
    }
    case 4: return item.Description.GetValue();
    case 5: return GetBookAccountCaption(int(item.Account.GetValue()));
    case 6: {
        const Qmdataspace::TVatRecord* record = item.GetVatRecord();
        // An entry without a VAT record is captioned as qualification 0.
        return GetVatQualificationCaption(record ? int(record->Qualification.GetValue()) : 0);
    }
    default: return QString();
    }
}

// Meant for columns 7 to 10 alone: whatever is not 7, 8 or 9 falls through to the gross sum.
Currency ImportedAmount(const TBookItem& item, int column)
{
    if (column == 7)
        return item.Amount.GetValue();
    const TImportedVatSums sums = ImportedVatSums(item);
    return column == 8 ? sums.Net : column == 9 ? sums.Vat : sums.Gross;
}

QString ImportedAmountText(Currency value)
{
    return CurrToDisplayStr(value, 2, true, false);
}

} // namespace

TImportedBookItemsFrame::TImportedBookItemsFrame(Vcl::TComponent* owner, QWidget* parent)
    : TObjectsCheckFrame(owner, parent)
{
    SetName(QStringLiteral("ImportedBookItemsFrame"));
    for (QWidget* button : std::initializer_list<QWidget*>{SBPick, BUp, BDown, BDelete, BAdd})
        button->hide();
    // With none of its buttons shown, the list takes the frame's whole height.
    ListFillsFrame = true;
    PlaceCheckControls();
    ListView->SetColumnClick(true);
    ListView->OnColumnClick = [this](TSmartListView*, TSmartListColumn* column) { ColumnClick(column); };
    ListView->OnCompare = [this](TSmartListView*, TSmartListItem* a, TSmartListItem* b, int& compare) {
        CompareRows(a, b, compare);
    };
}

void TImportedBookItemsFrame::CreateColumns()
{
    TSmartListColumns* columns = ListView->Columns();
    {
        // Arranging is off just while the columns are cleared; the earlier setting is put back,
        // whichever it was.
        const bool autoArrange = ListView->AutoArrange;
        ListView->AutoArrange = false;
        columns->Clear();
        ListView->AutoArrange = autoArrange;
    }
    // at(i) needs a caption for each index up to 10. The one at index 0 is never read, because the
    // tick column leaves the loop early.
    const QStringList captions = ControlTextItems("IMPORTEDBOOKITEMSFRAME", "Columns", kImportedColumnCount);
    static const TSmartListAlignment kAlignments[kImportedColumnCount] = {
        taLeftJustify, taCenter, taCenter,       taLeftJustify,  taLeftJustify, taCenter,
        taCenter,      taRightJustify, taRightJustify, taRightJustify, taRightJustify};
    for (int i = 0; i < kImportedColumnCount; ++i) {
        TSmartListColumn* column = columns->Add();
        if (i == 0) {
            column->SetDataType(dtCheck);
            continue;
        }
        column->SetCaption(captions.at(i));
        column->SetAlignment(kAlignments[i]);
        column->SetEditable(false);
    }
    ListView->AllowUp = false;
    ListView->AllowDown = false;
    ListView->AllowDelete = false;
    // A reference, so the scaling below changes FColumnFractions itself and ColumnFractions()
    // hands out the scaled values.
    std::vector<double>& widths = FColumnFractions;
    // These add up to 1.07, not 1, hence the scaling: 0.15 becomes 0.15 / 1.07, about 0.14.
    widths = {0.03, 0.09, 0.08, 0.15, 0.14, 0.15, 0.15, 0.07, 0.07, 0.07, 0.07};
    if (Polyformlib::Polyform_NormalizeDoublePrecisionSet) {
        Polyformlib::Polyform_NormalizeDoublePrecisionSet(widths.data(), uint32_t(widths.size()), 1.0);
    } else {
        // Does the same scaling by hand when the library function is not available.
        double total = 0;
        for (double width : widths)
            total += width;
        for (double& width : widths)
            width /= total;
    }
    SetColumnWidths(widths);
}

void TImportedBookItemsFrame::ObjectToRow(TSmartListItem* row)
{
    const TBookItem* item = ImportedEntryOfRow(row);
    // A row without an entry keeps its cells as they are. Column 0, the tick, is not touched here
    // either.
    if (!item)
        return;
    row->SetValues(1, ImportedText(*item, 1));
    row->SetValues(2, DateToDisplayStr(item->EventDate.GetValue(), false));
    for (int column = 3; column <= 6; ++column)
        row->SetValues(column, ImportedText(*item, column));
    for (int column = 7; column <= 10; ++column)
        row->SetValues(column, ImportedAmountText(ImportedAmount(*item, column)));
}

bool TImportedBookItemsFrame::RowToObject(TSmartListItem*, bool)
{
    return true;
}

// FSortColumn starts at -1, which no header has, so the first click on any sortable column takes
// the ascending branch. The tick column does not sort.
void TImportedBookItemsFrame::ColumnClick(TSmartListColumn* column)
{
    if (!column || column->Index() == 0)
        return;
    if (column->Index() == FSortColumn) {
        FSortAscending = !FSortAscending;
    } else {
        FSortColumn = column->Index();
        FSortAscending = true;
    }
    TWaitCursor wait;
    ListView->BeginUpdate();
    SortRows();
    ListView->EndUpdate();
    UpdateButtons();
}

void TImportedBookItemsFrame::SortRows()
{
    // A stable sort by CompareRows, then each row swapped into its place: equal rows keep
    // their order, and a row moves at most once.
    TSmartListItems* rows = ListView->Items();
    std::vector<TSmartListItem*> order;
    order.reserve(std::size_t(rows->Count()));
    for (int i = 0; i < rows->Count(); ++i)
        order.push_back(rows->Items(i));
    // The key sort dereferences the entry of each row, so a single row without one sends the whole
    // list to the comparison sort.
    const bool everyRowHasAnEntry =
        std::all_of(order.begin(), order.end(), [](TSmartListItem* row) { return ImportedEntryOfRow(row); });
    if (IsImportedTextColumn(FSortColumn) && everyRowHasAnEntry) {
        // A month of documents sorts by its texts' keys, each made once, in CompareRows' order.
        QStringList texts;
        texts.reserve(qsizetype(order.size()));
        for (TSmartListItem* row : order)
            texts.append(ImportedText(*ImportedEntryOfRow(row), FSortColumn));
        std::vector<TSmartListItem*> sorted;
        sorted.reserve(order.size());
        // Yields positions in texts, which are also positions in order, since both were filled in
        // the same sequence.
        for (qsizetype i : Platform::WideSortOrder(texts, Qt::CaseSensitive, !FSortAscending))
            sorted.push_back(order[std::size_t(i)]);
        order.swap(sorted);
    } else {
        // Descending order comes from the negated comparison, not from reversing the result, so
        // rows that compare equal keep their order in both directions.
        std::stable_sort(order.begin(), order.end(), [this](TSmartListItem* a, TSmartListItem* b) {
            int compare = 0;
            CompareRows(a, b, compare);
            return compare < 0;
        });
    }
    // After step i the places 0 to i are final. To turn A B C into C A B, step 0 swaps A with C,
    // giving C B A, and step 1 swaps B with A. The present row is read afresh each time because
    // earlier swaps have moved rows.
    for (int i = 0; i < int(order.size()); ++i) {
        TSmartListItem* wanted = order[std::size_t(i)];
        TSmartListItem* present = rows->Items(i);
        if (wanted != present)
            rows->Swap(present, wanted);
    }
}

int TImportedBookItemsFrame::CompareColumn(int column, TSmartListItem* item1, TSmartListItem* item2) const
{
    const TBookItem* a = ImportedEntryOfRow(item1);
    const TBookItem* b = ImportedEntryOfRow(item2);
    // Without two entries there is nothing to compare, and the rows count as equal. So does any
    // pair while FSortColumn is still -1, through the default case below.
    if (!a || !b)
        return 0;
    if (IsImportedTextColumn(column))
        return Platform::WideCompareStr(ImportedText(*a, column), ImportedText(*b, column));
    switch (column) {
    case 2:
        // Truncation drops the time of day: 45000.25 and 45000.75 compare equal, while 45001.0
        // comes one day after 45000.75.
        return int(std::trunc(double(a->EventDate.GetValue())) - std::trunc(double(b->EventDate.GetValue())));
    case 7:
    case 8:
    case 9:
    case 10: {
        const Currency x = ImportedAmount(*a, column);
        const Currency y = ImportedAmount(*b, column);
        // Compared rather than subtracted, since a large difference narrowed to int could lose its
        // sign.
        return x.Val > y.Val ? 1 : x.Val == y.Val ? 0 : -1;
    }
    default:
        return 0;
    }
}

void TImportedBookItemsFrame::CompareRows(TSmartListItem* item1, TSmartListItem* item2, int& compare)
{
    compare = CompareColumn(FSortColumn, item1, item2);
    if (!FSortAscending)
        compare = -compare;
}
