#pragma once
// One row of the list control: a value per column, and the cells that show and edit them.
// A row has a window of its own only while it is in or near the visible part of the list;
// what callers observe (values, position, height, focus, events) does not depend on that.
#include "gui/framework/smartlisttypes.h"
#include "gui/framework/smartlistvalue.h"

#include <QColor>
#include <memory>
#include <vector>

class TSmartListBar;

class TSmartListItem {
public:
    explicit TSmartListItem(TSmartListItems* items);
    virtual ~TSmartListItem();
    TSmartListItem(const TSmartListItem&) = delete;
    TSmartListItem& operator=(const TSmartListItem&) = delete;

    TSmartListItems* Items() const { return FItems; }
    TSmartListView* List() const;
    void* Data() const { return FData; }
    void SetData(void* data) { FData = data; }
    TSmartListCell* SelectedCell() const { return FSelectedCell; }
    int CellCount() const { return int(FValues.size()); }
    // The cell of a column, made on first use; it lives as long as the row.
    TSmartListCell* GetCell(int index);
    // The cell if it was made, none otherwise.
    TSmartListCell* PeekCell(int index) const;

    TSmartListValue Values(int index) const { return FValues.at(index); }
    void SetValues(int index, const TSmartListValue& value);
    // A value the user changed in an editor: stored and reported, the editor left alone.
    void DoValueChanged(const TSmartListValue& value, int index);

    int Height() const;
    // Relative to the visible part of the row area, as a row window's top would be.
    int Top() const;
    void SetTop(int top);
    int Left() const;
    void SetLeft(int left);
    int Index() const { return FIndex; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool value);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value);
    bool Focused() const;
    TSmartListCell* FocusedCell() const;
    bool IsInView() const;
    void ScrollIntoView();
    void SetColor(const QColor& color);
    bool Checked() const;
    void SetChecked(bool value);
    bool AlphaBlend() const { return FAlphaBlend; }
    void SetAlphaBlend(bool value);
    int AlphaBlendValue() const { return FAlphaBlendValue; }
    void SetAlphaBlendValue(int value);
    TSmartListBar* Bar() const { return FBar; }

    void Delete();
    void Up();
    void Down();
    void SetFocus(int column);
    void SetFocus();
    void Select(int column);
    bool IsSelected() const;
    void Repaint();

    // The row's key events, raised as the view's with the focused cell's column.
    void OnItemKeyDown(int& key, TShiftState shift);
    void OnItemKeyUp(int& key, TShiftState shift);
    void OnItemKeyPress(QChar& key);
    void OnMouseEnter();
    void OnMouseLeave();
    void ApplySingleCheck(int index);

    // Layout bookkeeping of the view.
    int ContentTop() const { return FY; }
    void SetContentTop(int y) { FY = y; }
    // Where the program put the row window across, as an offset from the row area's left edge
    // before scrolling; re-stacking the rows brings it back to 0.
    int ContentLeft() const { return FX; }
    void SetContentLeft(int x) { FX = x; }
    // The row's cells have settings of their own: its height is its own to compute.
    void InvalidateHeight()
    {
        FHeight = -1;
        FCustomCells = true;
    }
    void ResetHeight() { FHeight = -1; }
    bool HasOwnCellSettings() const;
    // The row is being deleted: it takes no row window and no focus any more.
    bool Destroying() const { return FDestroying; }

private:
    friend class TSmartListItems;
    friend class TSmartListBar;
    friend class TSmartListCell;
    friend class TSmartListColumn;
    void DoColumnAdded(int index);
    void DoColumnDeleted(int index);
    // Makes the cells that wait for the row's colour, before the columns change.
    void MakeColouredCells();
    void SetSelectedCell(TSmartListCell* cell) { FSelectedCell = cell; }
    // A check value set together with the row's check box, without the box's click.
    void StoreSilently(int index, const TSmartListValue& value)
    {
        FValues[index] = value;
        FEditorTexts[index] = EditorCheckText(value.AsBool() && !value.IsEmpty());
    }
    // The cell refreshes its editor from the stored value; a cell not yet made is made for
    // the moment, since what its editor holds is kept by the row.
    void ShowValue(int index);
    static QString EditorCheckText(bool state) { return state ? QStringLiteral("1") : QString(); }

    TSmartListItems* FItems;
    void* FData = nullptr;
    TSmartListCell* FSelectedCell = nullptr;
    std::vector<TSmartListValue> FValues;
    // What each cell's editor holds: its text, or for a check box "1" when checked. The
    // row windows are shared by the rows in view, so this is the row's own, window or not.
    std::vector<QString> FEditorTexts;
    std::vector<std::unique_ptr<TSmartListCell>> FCells; // made on demand
    // The colour the row was given, which its cells made later take (invalid: none given).
    QColor FCellsColour;
    TSmartListBar* FBar = nullptr;
    int FIndex = 0;
    int FY = 0;
    int FX = 0;
    mutable int FHeight = -1;
    bool FVisible = true;
    bool FEnabled = true;
    bool FAlphaBlend = false;
    int FAlphaBlendValue = 255;
    bool FDestroying = false;
    bool FCustomCells = false;
};
