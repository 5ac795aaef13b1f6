/*
 * Keeps the rows of a list in a vector of owned pointers, where each row also stores its own
 * position in FIndex. Whatever inserts, removes or moves rows brings the vector and those
 * positions back into step before telling the view to lay out again. Deletions go through Destroy,
 * which drops every pointer to the row before freeing it, and finish in AfterDeletion. The
 * selection is a pair, FSelected here and the selected cell inside that row, and both halves are
 * set and cleared together.
 */
#include "gui/framework/smartlistitems.h"

#include "gui/framework/smartlistcell.h"
#include "gui/framework/smartlistcolumn.h"
#include "gui/framework/smartlistitem.h"
#include "gui/framework/smartlistview.h"

TSmartListItems::TSmartListItems(TSmartListView* list) : FList(list) {}

TSmartListItems::~TSmartListItems()
{
    // The view is going away: its selection handler is not told that the selected row went,
    // for the handler would read a list that is half destroyed.
    for (auto& item : FItems)
        item->FDestroying = true;
    // The pointers go before the rows, so nothing asked while the rows are being freed leads to a
    // dead one.
    FSelected = nullptr;
    FLastEditedCell = nullptr;
    FItems.clear();
}

// Takes the position from the row itself, without a search, so it is right only while FIndex is in
// step. Null and rows of another list give -1, which the callers use as their validity check.
int TSmartListItems::GetItemIndex(const TSmartListItem* item) const
{
    return item && item->Items() == this ? item->Index() : -1;
}

TSmartListItem* TSmartListItems::Focused() const
{
    for (const auto& item : FItems)
        if (item->Focused())
            return item.get();
    return nullptr;
}

TSmartListCell* TSmartListItems::SelectedCell() const
{
    return FSelected ? FSelected->SelectedCell() : nullptr;
}

// With controls shown in the rows, the edited cell is the one with focus. In grid mode a selected
// cell decides alone: if it is not being edited the answer is none, and the focus is consulted
// only when nothing is selected and controls are allowed in the grid.
TSmartListCell* TSmartListItems::EditedCell() const
{
    if (FList->NavigationMode == nmControls) {
        TSmartListItem* focused = Focused();
        return focused ? focused->FocusedCell() : nullptr;
    }
    if (TSmartListCell* selected = SelectedCell())
        return selected->Editing() ? selected : nullptr;
    if (FList->AllowControlsInGrid) {
        TSmartListItem* focused = Focused();
        return focused ? focused->FocusedCell() : nullptr;
    }
    return nullptr;
}

int TSmartListItems::CheckedCount() const
{
    TSmartListColumn* check = FList->Columns()->CheckColumn();
    if (!check)
        return 0;
    const int index = check->Index();
    int count = 0;
    for (const auto& item : FItems)
        count += item->Values(index).AsBool() ? 1 : 0;
    return count;
}

// Counts n down on checked rows only, since the decrement is reached only after the check test
// passes. With rows 0 and 2 checked and n = 1, row 0 brings n to 0 and row 2 is returned; n = 2
// finds nothing.
TSmartListItem* TSmartListItems::GetCheckedItems(int n) const
{
    TSmartListColumn* check = FList->Columns()->CheckColumn();
    if (!check)
        return nullptr;
    const int index = check->Index();
    for (const auto& item : FItems)
        if (item->Values(index).AsBool() && n-- == 0)
            return item.get();
    return nullptr;
}

int TSmartListItems::EnabledCount() const
{
    int count = 0;
    for (const auto& item : FItems)
        count += item->Enabled() ? 1 : 0;
    return count;
}

int TSmartListItems::VisibleCount() const
{
    int count = 0;
    for (const auto& item : FItems)
        count += item->Visible() ? 1 : 0;
    return count;
}

int TSmartListItems::EnabledAndVisibleCount() const
{
    int count = 0;
    for (const auto& item : FItems)
        count += item->Enabled() && item->Visible() ? 1 : 0;
    return count;
}

TSmartListItem* TSmartListItems::Add()
{
    FItems.push_back(std::make_unique<TSmartListItem>(this));
    // The plain pointer stays good when the vector grows, because the vector moves the owning
    // pointers and not the rows.
    TSmartListItem* item = FItems.back().get();
    item->FIndex = Count() - 1;
    // The check value starts as a real false instead of an empty value, stored without raising
    // OnValueChanged.
    if (TSmartListColumn* check = FList->Columns()->CheckColumn())
        item->StoreSilently(check->Index(), TSmartListValue(false));
    FList->DoItemAppended(item);
    FList->Columns()->DoListResized();
    if (TSmartListColumn* check = FList->Columns()->CheckColumn())
        check->DoCheckAdded();
    // The new row's editors start empty and take its (empty) values: an edit box of a number
    // column thus shows 0 and stores it, as any text set in an editor is read back.
    for (int i = 0; i < item->CellCount(); ++i)
        item->ShowValue(i);
    return item;
}

void TSmartListItems::Renumber(int from)
{
    for (int i = std::max(0, from); i < Count(); ++i)
        FItems[i]->FIndex = i;
}

// Leaves the rows after the removed one with positions one too high, so the caller must renumber
// them, or set them as it walks.
void TSmartListItems::Destroy(TSmartListItem* item)
{
    const int index = item->Index();
    const bool wasSelected = FSelected == item;
    if (FHovering == item)
        FHovering = nullptr;
    // Asks the cell for its row, so this has to happen while the row still exists.
    if (FLastEditedCell && FLastEditedCell->Item() == item)
        FLastEditedCell = nullptr;
    item->FDestroying = true;
    FList->DoItemDestroyed(item);
    // The row leaves the vector before it is freed, so code run by its destructor no longer finds
    // it in the list.
    std::unique_ptr<TSmartListItem> owned = std::move(FItems[index]);
    FItems.erase(FItems.begin() + index);
    if (wasSelected)
        FSelected = nullptr;
    owned.reset();
    // Raised last, when the row is gone and Selected() already gives null.
    if (wasSelected && FList->OnSelectionChanged)
        FList->OnSelectionChanged(FList);
}

// The argument from is the first position whose row may have changed. Deleting row 3 of 10 passes
// 3, as rows 0 to 2 stayed where they were.
void TSmartListItems::AfterDeletion(bool raiseDeleted, int from)
{
    FList->DoItemsListChanged(from);
    FList->Columns()->DoListResized();
    if (TSmartListColumn* check = FList->Columns()->CheckColumn())
        check->DoCheckChanged();
    if (raiseDeleted && OnItemDeleted)
        OnItemDeleted(this);
}

void TSmartListItems::Delete(TSmartListItem* item)
{
    if (GetItemIndex(item) < 0)
        return;
    // Only this single deletion asks the handler; DeleteChecked and DeleteSelected remove rows
    // without asking. A handler that leaves allow untouched permits it.
    if (FList->OnItemDelete) {
        bool allow = true;
        FList->OnItemDelete(this, item, allow);
        if (!allow)
            return;
    }
    const int index = item->Index();
    Destroy(item);
    Renumber(index);
    AfterDeletion(true, index);
}

void TSmartListItems::DeleteChecked()
{
    TSmartListColumn* check = FList->Columns()->CheckColumn();
    if (check) {
        const int column = check->Index();
        // One walk: rows that stay are kept in order, the checked ones destroyed. Each row
        // learns its place as the walk reaches it: Destroy removes the row at the place the row
        // knows, which the rows gone before it have moved up.
        for (int i = 0; i < Count();) {
            // With A, B and C where A and C are checked, A goes at 0, B moves to 0 and stays, and
            // C is given 1 and goes. The index does not advance after a deletion, and no Renumber
            // is needed at the end.
            TSmartListItem* item = FItems[i].get();
            item->FIndex = i;
            if (item->Values(column).AsBool())
                Destroy(item);
            else
                ++i;
        }
    }
    AfterDeletion(true, 0);
}

void TSmartListItems::DeleteSelected()
{
    // Without a selection this stays at Count(), a position past the last row: no row has moved.
    int from = Count();
    if (FSelected) {
        from = FSelected->Index();
        Destroy(FSelected);
        Renumber(from);
    }
    AfterDeletion(true, from);
}

void TSmartListItems::Up(TSmartListItem* item)
{
    const int index = GetItemIndex(item);
    if (index <= 0)
        return;
    if (FList->OnItemMove) {
        bool allow = true;
        // The direction is +1 for up and -1 for down, the opposite sign to the change in index.
        FList->OnItemMove(this, item, +1, allow);
        if (!allow)
            return;
    }
    std::swap(FItems[index], FItems[index - 1]);
    Renumber(index - 1);
    FList->DoItemMoved(item);
}

void TSmartListItems::Down(TSmartListItem* item)
{
    const int index = GetItemIndex(item);
    if (index < 0 || index >= Count() - 1)
        return;
    if (FList->OnItemMove) {
        bool allow = true;
        FList->OnItemMove(this, item, -1, allow);
        if (!allow)
            return;
    }
    std::swap(FItems[index], FItems[index + 1]);
    Renumber(index);
    FList->DoItemMoved(item);
}

void TSmartListItems::Swap(TSmartListItem* item1, TSmartListItem* item2)
{
    const int i = GetItemIndex(item1);
    const int j = GetItemIndex(item2);
    if (i < 0 || j < 0 || i == j)
        return;
    // Only two rows change places, so their positions are exchanged directly and the rows between
    // keep theirs. Unlike Up and Down, this does not consult OnItemMove.
    std::swap(FItems[i], FItems[j]);
    item1->FIndex = j;
    item2->FIndex = i;
    FList->DoItemSwapped(item1, item2);
}

void TSmartListItems::Clear()
{
    // Marked before their windows go, as a single deleted row is: the focus handed on when a
    // row window hides must not land on a row about to be freed.
    for (auto& item : FItems)
        item->FDestroying = true;
    FList->DoItemDestroyed(nullptr);
    // Remembered now because the pointer is cleared next, while the handler is told only after the
    // list is empty and laid out.
    const bool hadSelection = FSelected != nullptr;
    FSelected = nullptr;
    FHovering = nullptr;
    FLastEditedCell = nullptr;
    FItems.clear();
    FList->DoItemsListChanged();
    FList->Columns()->DoListResized();
    if (TSmartListColumn* check = FList->Columns()->CheckColumn())
        check->DoCheckChanged();
    if (hadSelection && FList->OnSelectionChanged)
        FList->OnSelectionChanged(FList);
}

// Clears without raising OnSelectionChanged, so that Select can replace a selection and report it
// once.
void TSmartListItems::DoClearSelection()
{
    if (FList->NavigationMode != nmGrid)
        return;
    if (TSmartListCell* cell = SelectedCell()) {
        // Editing ends while the cell is still the selected one, before either half of the
        // selection is cleared.
        if (cell->Editing())
            cell->EndEditing();
        TSmartListItem* row = FSelected;
        row->SetSelectedCell(nullptr);
        FSelected = nullptr;
        // Repainted after FSelected is cleared, so the row no longer counts as selected when it
        // draws.
        FList->RepaintItem(row);
    }
    FSelected = nullptr;
}

void TSmartListItems::ClearSelection()
{
    TSmartListCell* old = SelectedCell();
    DoClearSelection();
    if (old && FList->OnSelectionChanged)
        FList->OnSelectionChanged(FList);
}

void TSmartListItems::Select(TSmartListItem* item, int columnIndex)
{
    if (!item || columnIndex < 0 || columnIndex >= item->CellCount())
        return;
    TSmartListCell* cell = item->GetCell(columnIndex);
    if (!cell->CanSelect())
        return;
    TSmartListCell* old = SelectedCell();
    if (old == cell) {
        // Selecting the selected cell again is no change, but it still ends its editing.
        if (cell->Editing())
            cell->EndEditing();
        return;
    }
    DoClearSelection();
    FSelected = item;
    item->SetSelectedCell(cell);
    FList->RepaintItem(item);
    if (FList->OnSelectionChanged)
        FList->OnSelectionChanged(FList);
}

void TSmartListItems::DoColumnAdded(int index)
{
    for (auto& item : FItems)
        item->DoColumnAdded(index);
}

void TSmartListItems::DoColumnDeleted(int index)
{
    // The selection is dropped before the rows erase their cells of this column, or it would point
    // to a freed cell. The handler therefore runs while the rows still have the old column.
    if (FSelected && FSelected->SelectedCell() && FSelected->SelectedCell()->Index() == index) {
        FSelected->SetSelectedCell(nullptr);
        FSelected = nullptr;
        if (FList->OnSelectionChanged)
            FList->OnSelectionChanged(FList);
    }
    if (FLastEditedCell && FLastEditedCell->Index() == index)
        FLastEditedCell = nullptr;
    for (auto& item : FItems)
        item->DoColumnDeleted(index);
}

void TSmartListItems::DoArrangementChanged()
{
    FList->DoArrangementChanged();
}

void TSmartListItems::MaterializeCells(int column)
{
    for (auto& item : FItems)
        item->GetCell(column);
}
