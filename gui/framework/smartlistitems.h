/*
 * Owns the rows and hands out plain pointers to them, which stay good until the row is deleted or
 * the list cleared. Callers add, remove, reorder and select rows here, and the view is told of
 * each such change. The column notifications pass on to every row, so that each keeps one value
 * per column.
 */
#pragma once
// The rows of a list control in display order, with the selection of grid mode.
#include "gui/framework/smartlisttypes.h"

#include <memory>
#include <vector>

class TSmartListItems {
public:
    explicit TSmartListItems(TSmartListView* list);
    ~TSmartListItems();

    TSmartListView* List() const { return FList; }
    int Count() const { return int(FItems.size()); }
    // Checks the range: a bad index throws std::out_of_range instead of returning null.
    TSmartListItem* Items(int index) const { return FItems.at(index).get(); }
    TSmartListItem* operator[](int index) const { return Items(index); }
    int GetItemIndex(const TSmartListItem* item) const;
    TSmartListItem* Focused() const;
    TSmartListItem* Selected() const { return FSelected; }
    TSmartListCell* SelectedCell() const;
    TSmartListItem* Hovering() const { return FHovering; }
    TSmartListCell* EditedCell() const;
    TSmartListCell* LastEditedCell() const { return FLastEditedCell; }
    int CheckedCount() const;
    TSmartListItem* Checked() const { return GetCheckedItems(0); }
    TSmartListItem* GetCheckedItems(int n) const;
    int EnabledCount() const;
    int VisibleCount() const;
    int EnabledAndVisibleCount() const;
    // Raised once per deleting call, after the layout, however many rows DeleteChecked removed;
    // Clear does not raise it.
    TSmartListNotifyEvent OnItemDeleted;

    TSmartListItem* Add();
    void Delete(TSmartListItem* item);
    void DeleteChecked();
    void DeleteSelected();
    void Up(TSmartListItem* item);
    void Down(TSmartListItem* item);
    void Swap(TSmartListItem* item1, TSmartListItem* item2);
    void Clear();
    void ClearSelection();
    void DoClearSelection();
    void Select(TSmartListItem* item, int columnIndex);

    void DoColumnAdded(int index);
    void DoColumnDeleted(int index);
    void DoArrangementChanged();
    // Every row's cell of a column is made now, before the column's settings change.
    void MaterializeCells(int column);

private:
    friend class TSmartListItem;
    friend class TSmartListCell;
    void AfterDeletion(bool raiseDeleted, int from);
    void Destroy(TSmartListItem* item);
    void Renumber(int from);

    TSmartListView* FList;
    std::vector<std::unique_ptr<TSmartListItem>> FItems;
    // This and the two pointers below own nothing, and must be cleared before the row or cell they
    // point to is freed.
    TSmartListItem* FSelected = nullptr;
    TSmartListItem* FHovering = nullptr;
    TSmartListCell* FLastEditedCell = nullptr;
};
