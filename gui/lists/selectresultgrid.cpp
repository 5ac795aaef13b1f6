// The grid's sorting, selection, row marks, cell drawing and the list's events.
#include "gui/lists/selectresultframe.h"

#include "datacore/selectquery.h"
#include "datacore/selectresult.h"
#include "foundation/numbers.h"
#include "foundation/windows/waitcursor.h"
#include "gui/framework/progressbox.h"
#include "gui/lists/listsearchframe.h"
#include "platform/vcl/imagelist.h"

#include <QPainter>
#include <QStyleOptionViewItem>

namespace {

// Gives the order of two values as -1, 0 or 1 using comparisons alone, so widely separated
// integers cannot overflow as they could in a subtraction. A NaN on either side makes both
// comparisons false and counts as equal.
template <typename T>
int GridSign(T a, T b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// A store date "yyyy-mm-dd" as the number yyyymmdd, which orders as the texts do; -1 for any
// other text, which is compared as text.
int64_t GridPlainDateKey(const QString& text)
{
    // Length and dashes are checked first, so the loop can index ten characters without another
    // bounds test. The month and day ranges are not checked: "2024-99-99" becomes 20249999, which
    // still orders as its text does.
    if (text.size() != 10 || text[4] != u'-' || text[7] != u'-')
        return -1;
    int64_t key = 0;
    for (qsizetype i = 0; i < 10; ++i) {
        if (i == 4 || i == 7)
            continue;
        // Compares against the plain digits 0 to 9, since QChar's own digit test would also accept
        // digits of other scripts, whose codes would spoil the sum below. "2024-03-09" ends as
        // 20240309.
        if (text[i] < u'0' || text[i] > u'9')
            return -1;
        key = key * 10 + (text[i].unicode() - u'0');
    }
    return key;
}

// Returns a reference to one lasting string, because the sort keys keep the address of a text and
// a temporary would be gone before the comparisons read it.
const QString& GridEmptyText()
{
    static const QString empty;
    return empty;
}

} // namespace

// ---- Sorting

void TSelectResultFrame::SortByColumn(int column)
{
    TWaitCursor wait;
    // Without client sorting a new column is a matter for the query: its order is changed and the
    // result is fetched again, and the row array is not sorted here.
    if (!ClientSort && column != SortColumn) {
        if (Query) {
            Query->SetOrderByColumn(uint32_t(column));
            RefreshResult(false);
        }
        return;
    }
    if (column == SortColumn) {
        Ascending = !Ascending;
    } else {
        SortColumn = column;
        // SortColumn holds a column id, while SortIndex is that column's position in the result.
        // It is -1 without a result or when the result lacks the column, and SortRows then leaves
        // the rows as they are.
        SortIndex = Result() ? Result()->IndexOfColumn(uint32_t(column)) : -1;
        Ascending = true;
    }
    SortRows();
    // After the rows have moved, the view follows the focused row if it is also selected.
    // Otherwise it scrolls to the start of the first selected run, and with no selection it stays
    // where it is.
    const int focused = List->FocusedItem();
    if (focused >= 0 && IsRowSelected(focused))
        List->MakeVisible(focused);
    else if (const auto runs = List->SelectedRuns(); !runs.empty())
        List->MakeVisible(runs.front().first);
    RenumberRows();
    InvalidateItems();
}

void TSelectResultFrame::SortBy(int column)
{
    SortByColumn(column);
}

// Sets column and direction outright, so calling it twice with the same values does not reverse
// the order as SortByColumn would. It leaves the scroll position alone.
void TSelectResultFrame::SetSortColumn(int column, bool ascending)
{
    if (!ClientSort)
        return;
    SortColumn = column;
    SortIndex = Result() ? Result()->IndexOfColumn(uint32_t(column)) : -1;
    Ascending = ascending;
    SortRows();
    RenumberRows();
    InvalidateItems();
}

void TSelectResultFrame::SortRows()
{
    // A SortColumn of 0 means that no sort column is chosen. The Rows test also keeps the last
    // index below from becoming -1.
    if (Filling || !ClientSort || SortColumn == 0 || SortIndex < 0 || Rows.empty())
        return;
    Busy = true;
    // The before, after and compare handlers are outside code and may throw. Busy has to be
    // cleared on that path too, or the frame would stay marked as busy.
    try {
        DoBeforeSort();
        QuickSortRows(0, int(Rows.size()) - 1);
        DoAfterSort();
    } catch (...) {
        Busy = false;
        throw;
    }
    Busy = false;
    InvalidateItems();
}

void TSelectResultFrame::QuickSortRows(int first, int last)
{
    // Both bounds are inclusive. A range of one row or none needs no sorting, and a range outside
    // Rows is refused before any index is used.
    if (first < 0 || last >= int(Rows.size()) || first >= last)
        return;
    // The selected and focused states travel with the rows through every exchange; taken out
    // of the view once and put back once, so the sort stays n log n on a large selection.
    std::vector<char> selected(Rows.size(), 0);
    for (const auto& run : List->SelectedRuns())
        for (int i = run.first; i <= run.second && size_t(i) < selected.size(); ++i)
            selected[size_t(i)] = 1;
    int focused = List->FocusedItem();
    // The keys are built for all the rows, not just first to last, so that a row's index is its
    // key's index as well. From here until the clear below, Rows and FSortKeys must be exchanged
    // together.
    PrepareSortKeys();
    QuickSortRange(first, last, selected, focused);
    // The keys hold addresses of texts rather than copies, so they are dropped as soon as the sort
    // ends. An empty FSortKeys also tells CompareRowsAt to compare through the records.
    FSortKeys.clear();
    // Joins neighbouring flags into inclusive runs: flags 0 1 1 0 1 give (1,2) and (4,4). The view
    // then gets the whole selection in one call.
    std::vector<Vcl::TVirtualListView::TItemRun> runs;
    for (size_t i = 0; i < selected.size(); ++i) {
        if (!selected[i])
            continue;
        if (!runs.empty() && runs.back().second == int(i) - 1)
            runs.back().second = int(i);
        else
            runs.emplace_back(int(i), int(i));
    }
    List->SetSelectedRuns(runs);
    if (focused >= 0)
        List->SetFocused(focused, true);
    InvalidateItems();
}

// Reads the sort column of every row once, so the comparisons of a sort of many rows compare
// numbers or texts instead of parsing the same value texts again and again.
void TSelectResultFrame::PrepareSortKeys()
{
    FSortKeys.clear();
    TSelectResult* result = Result();
    // With a compare handler the keys stay empty on purpose: CompareRowsAt then goes through
    // CompareByColumn, which is where the handler is called.
    if (OnCompareRows || !ClientSort || SortIndex < 0 || !result)
        return;
    FSortType = int(result->GetColumnType(unsigned(SortIndex)));
    FSortKeys.resize(Rows.size());
    // The cached numbers are looked up by a row's slot, not by its place in the grid, which is why
    // FRowSlots must follow each exchange of rows. Without a cache the texts are parsed in the
    // switch below.
    const std::vector<double>* numbers = FSortType == 4 || FSortType == 5 ? CachedNumbers(SortIndex) : nullptr;
    for (size_t i = 0; i < Rows.size(); ++i) {
        if (numbers) {
            // The text can be left empty here because types 4 and 5 are compared by Number alone.
            FSortKeys[i] = {&GridEmptyText(), (*numbers)[FRowSlots[i]], 0};
            continue;
        }
        TSelectField* field = Rows[i]->GetField(unsigned(SortIndex));
        const QString& text = field ? field->GetValue() : GridEmptyText();
        TSortKey& key = FSortKeys[i];
        key.Text = &text;
        key.Number = 0;
        key.Integer = 0;
        // The member filled for a type must be the one CompareRowsAt reads for it. Types 6, 10 and
        // 12 need nothing more than the text already stored.
        switch (FSortType) {
        case 1: case 2: case 3: key.Integer = TextToInt64(text); break;
        case 4: case 5: key.Number = ParseDBFloat(text); break;
        case 7: key.Number = DBStrToDateTime(text); break;
        case 9: key.Number = DBStrToTime(text); break;
        case 8: key.Integer = GridPlainDateKey(text); break;
        default: break;
        }
    }
}

// Compares the rows at two positions, by the prepared keys if there are any. A result of 0
// promises nothing about order: the partition exchanges equal rows too, so they may change places
// in a sort.
int TSelectResultFrame::CompareRowsAt(int i, int j)
{
    if (FSortKeys.empty())
        return CompareByColumn(Rows[size_t(i)], Rows[size_t(j)]);
    if (Rows[size_t(i)] == Rows[size_t(j)])
        return 0;
    const TSortKey& a = FSortKeys[size_t(i)];
    const TSortKey& b = FSortKeys[size_t(j)];
    int result = 0;
    // The same order as CompareDBStrs by the column's type code.
    switch (FSortType) {
    case 1: case 2: case 3: result = GridSign(a.Integer, b.Integer); break;
    case 4: case 5: case 7: case 9: result = GridSign(a.Number, b.Number); break;
    case 6: case 10: case 12: result = QString::compare(*a.Text, *b.Text, Qt::CaseSensitive); break;
    case 8:
        // Numbers are used only when both texts are plain dates. If one key is -1, as for an empty
        // text, both go to the text comparison, so -1 is not ranked as if it were a date.
        result = a.Integer >= 0 && b.Integer >= 0 ? GridSign(a.Integer, b.Integer) : CompareDateDBStrs(*a.Text, *b.Text);
        break;
    default: result = 0; break;
    }
    return Ascending ? result : -result;
}

void TSelectResultFrame::QuickSortRange(int first, int last, std::vector<char>& selected, int& focused)
{
    // Hoare's partition around the row in the middle, followed wherever an exchange takes it.
    int left = first;
    int right = last;
    // The pivot is a position, not a copied value. Rows 3, 1, 2 start with pivot 1; exchanging
    // positions 0 and 1 gives 1, 3, 2 and the pivot becomes 0. The rest, 3 and 2, is sorted by the
    // second call below.
    int pivot = (first + last) / 2;
    do {
        // The test against the pivot's position stops the scan there at the latest, so neither
        // scan needs its own bounds check, and the pivot row is not compared with itself.
        while (left != pivot && CompareRowsAt(left, pivot) < 0)
            ++left;
        while (right != pivot && CompareRowsAt(right, pivot) > 0)
            --right;
        if (left <= right) {
            if (left != right) {
                std::swap(Rows[size_t(left)], Rows[size_t(right)]);
                // The slots move only while they run parallel to Rows. With another size their
                // indexes would not belong to these rows.
                if (FRowSlots.size() == Rows.size())
                    std::swap(FRowSlots[size_t(left)], FRowSlots[size_t(right)]);
                if (!FSortKeys.empty())
                    std::swap(FSortKeys[size_t(left)], FSortKeys[size_t(right)]);
                std::swap(selected[size_t(left)], selected[size_t(right)]);
                if (focused == left)
                    focused = right;
                else if (focused == right)
                    focused = left;
            }
            // The pivot row may just have been moved by the exchange. Without this step the
            // following comparisons would be made against a different row and the two parts would
            // not be split around one value.
            if (pivot == left)
                pivot = right;
            else if (pivot == right)
                pivot = left;
            ++left;
            --right;
        }
    } while (left <= right);
    // The loop ends with right below left. Any row between them is already in its place, so just
    // the two outer parts are sorted further, with the same selection flags and focus.
    if (first < right)
        QuickSortRange(first, right, selected, focused);
    if (left < last)
        QuickSortRange(left, last, selected, focused);
}

int TSelectResultFrame::CompareByColumn(TSelectRecord* row1, TSelectRecord* row2)
{
    // Two equal pointers are one row and compare as 0 without asking the handler.
    if (Filling || !ClientSort || SortColumn == 0 || SortIndex < 0 || row1 == row2)
        return 0;
    int result = 0;
    if (OnCompareRows) {
        // The handler gives its answer for ascending order; the sign is turned afterwards for a
        // descending sort. If it sets nothing, the rows count as equal.
        OnCompareRows(row1, row2, result);
    } else {
        TSelectField* a = row1->GetField(unsigned(SortIndex));
        TSelectField* b = row2->GetField(unsigned(SortIndex));
        result = CompareDBStrs(a ? a->GetValue() : GridEmptyText(), b ? b->GetValue() : GridEmptyText(),
                               int(Result()->GetColumnType(unsigned(SortIndex))));
    }
    return Ascending ? result : -result;
}

int TSelectResultFrame::ListCompare(TSelectRecord* row1, TSelectRecord* row2)
{
    return CompareByColumn(row1, row2);
}

void TSelectResultFrame::ListColumnClick(int index)
{
    SortByColumn(GetColumnId(index));
}

void TSelectResultFrame::DoBeforeSort()
{
    if (OnBeforeSort)
        OnBeforeSort(this);
}

void TSelectResultFrame::DoAfterSort()
{
    if (OnAfterSort)
        OnAfterSort(this);
}

// ---- Selection

int TSelectResultFrame::GetSelectedCount()
{
    return List->SelectedCount();
}

TSelectRecord* TSelectResultFrame::GetSelectedObject(int i)
{
    if (i < 0)
        return nullptr;
    Busy = true;
    TSelectRecord* row = nullptr;
    // Counts i down across the runs instead of listing every selected item. With runs (2,4) and
    // (7,8), i = 3 passes the first run of length 3, becomes 0 and yields row 7. An i past the end
    // yields null.
    for (const auto& run : List->SelectedRuns()) {
        const int length = run.second - run.first + 1;
        if (i < length) {
            row = GetRow(run.first + i);
            break;
        }
        i -= length;
    }
    Busy = false;
    return row;
}

uint32_t TSelectResultFrame::GetSelectedObjectId(int i)
{
    return IdColumn ? RowId(GetSelectedObject(i)) : 0;
}

bool TSelectResultFrame::IsRowSelected(int index)
{
    return List->IsSelected(index);
}

bool TSelectResultFrame::IsObjectSelected(TSelectRecord* row)
{
    const int index = IndexOfRow(row);
    return index >= 0 && List->IsSelected(index);
}

void TSelectResultFrame::SelectItem(int index, bool select)
{
    List->SetSelected(index, select);
}

// Busy is held while selection and focus change in several steps, and the sums are worked out once
// at the end. A row that is not in the grid clears the selection instead.
void TSelectResultFrame::SelectOnlyRow(TSelectRecord* row)
{
    Busy = true;
    const int index = IndexOfRow(row);
    // One selection change for all the items: only the row's item stays selected.
    if (index >= 0) {
        List->SetSelectedRuns({{index, index}});
        List->SetFocused(index, true);
        List->MakeVisible(index);
    } else {
        const int selected = List->SelectedCount();
        if (selected > 1) {
            List->ClearSelectedItems();
            List->SetFocused(List->FocusedItem(), false);
        } else if (selected == 1) {
            const int only = List->SelectedRuns().front().first;
            List->SetSelected(only, false);
            List->SetFocused(only, false);
        }
    }
    Busy = false;
    UpdateSums();
}

void TSelectResultFrame::SelectOnlyRowAt(int index)
{
    // Several selected items are left to SelectOnlyRow, which replaces them in one change.
    // Otherwise there is at most one item to release, and an index out of range then leaves
    // nothing selected.
    if (List->SelectedCount() > 1) {
        SelectOnlyRow(GetRow(index));
        return;
    }
    if (List->SelectedCount() == 1) {
        const int only = List->SelectedRuns().front().first;
        List->SetSelected(only, false);
        List->SetFocused(only, false);
    }
    if (index >= 0 && index < GetRowCount()) {
        List->SetSelected(index, true);
        List->SetFocused(index, true);
        List->MakeVisible(index);
    }
    UpdateSums();
}

void TSelectResultFrame::SelectObjectById(uint32_t id)
{
    TSelectResult* result = Result();
    if (!IdColumn || !result || result->IndexOfColumn(uint32_t(IdColumn)) < 0)
        return;
    // The first row with the id wins. If no row has it, the present selection stays.
    for (size_t i = 0; i < Rows.size(); ++i) {
        if (RowId(Rows[i]) == id) {
            SelectOnlyRowAt(int(i));
            break;
        }
    }
    UpdateSums();
}

// Adds the first row with this id to what is already selected, without a focus or scroll call of
// its own.
void TSelectResultFrame::AddObjectToSelection(uint32_t id)
{
    if (!IdColumn)
        return;
    for (size_t i = 0; i < Rows.size(); ++i) {
        if (RowId(Rows[i]) == id) {
            List->SetSelected(int(i), true);
            break;
        }
    }
    UpdateSums();
}

void TSelectResultFrame::AddRowToSelection(TSelectRecord* row)
{
    List->SetSelected(IndexOfRow(row), true);
    UpdateSums();
}

void TSelectResultFrame::AddRowAtToSelection(int index)
{
    List->SetSelected(index, true);
    UpdateSums();
}

void TSelectResultFrame::SelectAll()
{
    List->SelectAllItems();
    UpdateSums();
}

void TSelectResultFrame::UnselectAll()
{
    Busy = true;
    List->ClearSelectedItems();
    Busy = false;
    UpdateSums();
}

void TSelectResultFrame::ClearSelection()
{
    // Only what was selected loses its focus: an item that holds the focus without being
    // selected keeps it, and with nothing selected nothing changes.
    const int selected = List->SelectedCount();
    if (selected == 1) {
        const int only = List->SelectedRuns().front().first;
        List->SetSelected(only, false);
        List->SetFocused(only, false);
    } else if (selected > 1) {
        Busy = true;
        List->ClearSelectedItems();
        List->SetFocused(List->FocusedItem(), false);
        Busy = false;
    }
}

void TSelectResultFrame::SwapRowObjects(TSelectRecord* row1, TSelectRecord* row2)
{
    SwapRows(IndexOfRow(row1), IndexOfRow(row2));
}

void TSelectResultFrame::SwapRows(int index1, int index2)
{
    if (index1 < 0 || index2 < 0 || size_t(index1) >= Rows.size() || size_t(index2) >= Rows.size())
        return;
    std::swap(Rows[size_t(index1)], Rows[size_t(index2)]);
    // Keeps each row's slot beside it, as the sort does, or cached numbers would be read for the
    // wrong row.
    if (FRowSlots.size() == Rows.size())
        std::swap(FRowSlots[size_t(index1)], FRowSlots[size_t(index2)]);
    const bool selected1 = List->IsSelected(index1);
    const bool selected2 = List->IsSelected(index2);
    // Selection belongs to positions in the view, so the two states are crossed over to stay with
    // their rows. When they are equal there is nothing to exchange. The focus is not moved here,
    // unlike in a sort.
    if (selected1 != selected2) {
        List->SetSelected(index1, selected2);
        List->SetSelected(index2, selected1);
    }
    InvalidateItems();
}

// ---- Marks

int TSelectResultFrame::GetMarkedCount()
{
    int count = 0;
    for (TSelectRecord* row : Rows)
        count += row->Marked;
    return count;
}

TSelectRecord* TSelectResultFrame::GetMarkedObject(int i)
{
    if (i < 0)
        return nullptr;
    for (TSelectRecord* row : Rows)
        if (row->Marked && i-- == 0)
            return row;
    return nullptr;
}

uint32_t TSelectResultFrame::GetMarkedObjectId(int i)
{
    return IdColumn ? RowId(GetMarkedObject(i)) : 0;
}

bool TSelectResultFrame::IsRowAtMarked(int index)
{
    TSelectRecord* row = GetRow(index);
    return row && row->Marked;
}

bool TSelectResultFrame::IsMarked(TSelectRecord* row)
{
    return row && row->Marked;
}

// With marks disabled the rows keep the marks they have, and they show again if marks are enabled
// later.
void TSelectResultFrame::SetAllMarks(bool marked)
{
    if (!MarksEnabled)
        return;
    for (TSelectRecord* row : Rows)
        row->Marked = marked;
    InvalidateItems();
}

void TSelectResultFrame::MarkAllRows()
{
    SetAllMarks(true);
}

void TSelectResultFrame::UnmarkAllRows()
{
    SetAllMarks(false);
}

void TSelectResultFrame::DrawCheckBox(QPainter& canvas, const QRect& rect, bool marked)
{
    // The square as wide as the row is high at the left end of the first cell. A cell scrolled
    // partly out of sight starts before the view: its glyph goes with it, partly hidden, instead
    // of sitting at the view's edge (the unsigned sums wrap back to the negative place).
    const unsigned left = unsigned(rect.left());
    const unsigned top = unsigned(rect.top());
    // For a cell starting at -5 with height 16 the right side comes to 11, the same as in signed
    // arithmetic.
    DrawProgressBoxCentered(canvas, left, top, left + unsigned(rect.height()), top + unsigned(rect.height()) - 1,
                            marked ? 1 : -1);
}

// ---- Drawing and events

QColor TSelectResultFrame::FontColorToRgb(const QColor& color)
{
    // Builds the colour from its three parts alone, which makes it fully opaque whatever alpha it
    // had.
    return QColor(color.red(), color.green(), color.blue());
}

void TSelectResultFrame::ListDrawItem(QPainter& canvas, const QStyleOptionViewItem& option, int item, int column)
{
    TSelectRecord* row = GetRow(item);
    if (!row)
        return;
    QRect cell = option.rect;
    if (column == 0 && MarksEnabled) {
        const QRect box(cell.left(), cell.top(), cell.height(), cell.height());
        canvas.fillRect(box, List->palette().color(QPalette::Base));
        DrawCheckBox(canvas, box, row->Marked);
        // Takes the check box's square off the cell, so the handler, background, pictures and text
        // that follow stay clear of it. A cell from 0 with height 18 continues at 18.
        cell.setLeft(cell.left() + cell.height());
    }
    const QString text = ListData(item, column);
    const bool selected = option.state & QStyle::State_Selected;
    const bool focused = List->hasFocus();
    QColor brush = List->palette().color(QPalette::Base);
    QColor pen = FontColorToRgb(List->palette().color(QPalette::Text));
    // A selected cell gets the highlight with white text while the list has the focus. Without the
    // focus it gets the button colour and normal text, unless the list hides its selection then.
    // With HighlightSelection off it looks like any other cell.
    if (selected && focused && HighlightSelection) {
        brush = List->palette().color(QPalette::Active, QPalette::Highlight);
        pen = Qt::white;
    } else if (selected && !focused && !List->HideSelection() && HighlightSelection) {
        brush = List->palette().color(QPalette::Button);
    }
    TSelectField* field = column >= 0 && size_t(column) < FFieldIndexes.size()
                              ? row->GetField(unsigned(FFieldIndexes[size_t(column)]))
                              : nullptr;
    // A handler that paints the cell itself finds the row's colours on the canvas.
    canvas.setBrush(brush);
    canvas.setPen(pen);
    // With a handler attached the default is not to draw: the handler must set the flag to true to
    // have the grid paint the cell.
    bool defaultDraw = !OnDrawCell;
    if (OnDrawCell)
        OnDrawCell(this, field, defaultDraw, option, canvas, cell, text);
    if (!defaultDraw)
        return;
    // Comes after the handler, so when default drawing is asked for, this fill covers whatever the
    // handler painted inside the cell.
    canvas.fillRect(cell, brush);
    if (!field)
        return;
    if (column == 0) {
        // The state picture, then the small one, each on a window-coloured strip 2 pixels wider
        // than the picture; the text follows them.
        const TListItem* filled = OnItemFilled ? &FilledItem(item) : nullptr;
        for (int which = 0; which < 2; ++which) {
            const Vcl::TImageList* images = which == 0 ? List->StateImages() : List->SmallImages();
            if (!images)
                continue;
            const QRect strip(cell.left(), cell.top(), images->Width() + 2, cell.height());
            canvas.fillRect(strip, List->palette().color(QPalette::Base));
            // Without a filled item the index is -1, yet the strip is still painted and still
            // takes its width, so the texts of the column stay aligned.
            const int index = !filled ? -1 : (which == 0 ? filled->StateIndex : filled->ImageIndex);
            images->Draw(canvas, strip.left() + 1, strip.top() + (strip.height() - images->Height()) / 2, index);
            // QRect's right is its last pixel, hence the 1. With a 16 pixel picture and a cell at
            // 18, the strip covers 18 to 35 and the cell goes on at 36.
            cell.setLeft(strip.right() + 1);
        }
    }
    const Vcl::TAlignment alignment = List->ColumnAlignment(column);
    // A blank serves as the margin on the side the text leans against, and centred text gets one
    // on both sides. It is added before eliding, so it counts in the width.
    QString shown = text;
    if (alignment == Vcl::taLeftJustify)
        shown.prepend(u' ');
    else if (alignment == Vcl::taRightJustify)
        shown.append(u' ');
    else
        shown = u' ' + shown + u' ';
    const QRect area = cell.adjusted(0, 0, -1, -1);
    // Set again because a handler may have changed the canvas's pen before asking for default
    // drawing.
    canvas.setPen(pen);
    canvas.setFont(List->font());
    canvas.drawText(area, int(Vcl::AlignmentFlags(alignment)) | Qt::TextSingleLine,
                    canvas.fontMetrics().elidedText(shown, Qt::ElideRight, area.width()));
}

void TSelectResultFrame::ListClick(const QPoint& point)
{
    if (MarksEnabled) {
        const int item = List->ItemAt(point);
        if (item >= 0) {
            const QRect bounds = List->ItemRect(item);
            // The box is as wide as the row is high, matching ListDrawItem. In a row starting at 0
            // with height 18, x from 1 to 17 toggles the mark and 0 or 18 does not.
            const int side = bounds.height();
            // Strictly inside the check box's square: its edges do not count.
            if (bounds.left() < point.x() && point.x() < bounds.left() + side && bounds.top() < point.y() &&
                point.y() < bounds.top() + side) {
                Rows[size_t(item)]->Marked = !Rows[size_t(item)]->Marked;
                InvalidateItems();
            }
        }
    }
    // The sums are brought up to date before the events, so handlers find them current. The
    // selection event is raised on every click, even if the selection is unchanged.
    UpdateSums();
    DoSelectionChanged();
    DoListClick();
}

void TSelectResultFrame::ListDblClick()
{
    if (OnRowDblClick && GetSelectedCount() > 0)
        OnRowDblClick(this);
}

void TSelectResultFrame::ListKeyDown(int key, Qt::KeyboardModifiers)
{
    // Either Enter key acts as a double click on the selection, through the same handler and under
    // the same need for a selected row.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && List->hasFocus() && OnRowDblClick &&
        GetSelectedCount() > 0)
        OnRowDblClick(this);
}

void TSelectResultFrame::ListKeyUp(int key, Qt::KeyboardModifiers shift)
{
    UpdateSums();
    DoSelectionChanged();
    if (OnListKeyUp)
        OnListKeyUp(List, key, shift);
}

void TSelectResultFrame::ListSelectItem()
{
    // Once nothing is selected, the search is reset before listeners hear of the change.
    if (SearchFrame && List->SelectedCount() == 0)
        SearchFrame->ResetSearch();
    DoSelectionChanged();
}

void TSelectResultFrame::ListCustomDraw()
{
    // The filter buttons and sum cells are laid out again as the list draws, but not during
    // filling.
    if (!Filling) {
        PositionHeaderFilterButtons();
        LayoutSumCells();
    }
}

void TSelectResultFrame::ListDataHint()
{
    LayoutSumCells();
}

void TSelectResultFrame::DoSelectionChanged()
{
    if (OnSelectionChanged)
        OnSelectionChanged(this);
}

void TSelectResultFrame::DoListClick()
{
    // Hands over the list itself as the sender, as ListKeyUp does, whereas the selection and row
    // events pass the frame.
    if (OnListClick)
        OnListClick(List);
}

void TSelectResultFrame::DoRowsChanged()
{
    if (OnRowsChanged)
        OnRowsChanged(this);
}
