#include "gui/framework/smartlistitem.h"

#include "gui/framework/smartlistbar.h"
#include "gui/framework/smartlistcell.h"
#include "gui/framework/smartlistcolumn.h"
#include "gui/framework/smartlistitems.h"
#include "gui/framework/smartlistview.h"
#include "platform/vcl/virtualkeys.h"

#include <QApplication>

TSmartListItem::TSmartListItem(TSmartListItems* items) : FItems(items)
{
    FValues.resize(items->List()->Columns()->Count());
    FEditorTexts.resize(FValues.size());
}

TSmartListItem::~TSmartListItem()
{
    FDestroying = true;
    FSelectedCell = nullptr;
    FCells.clear();
}

TSmartListView* TSmartListItem::List() const
{
    return FItems->List();
}

TSmartListCell* TSmartListItem::GetCell(int index)
{
    if (index < 0 || index >= CellCount())
        return nullptr;
    if (FCells.size() < FValues.size())
        FCells.resize(FValues.size());
    if (!FCells[index]) {
        FCells[index] = std::make_unique<TSmartListCell>(List()->Columns()->Columns(index), this);
        // Made now, it has the colour it would have had if made when the row was given it.
        if (FCellsColour.isValid())
            FCells[index]->FColor = FCellsColour;
    }
    return FCells[index].get();
}

TSmartListCell* TSmartListItem::PeekCell(int index) const
{
    return index >= 0 && index < int(FCells.size()) ? FCells[index].get() : nullptr;
}

bool TSmartListItem::HasOwnCellSettings() const
{
    for (const auto& cell : FCells)
        if (cell && cell->HasOwnSettings())
            return true;
    // The cells not made yet, which take the row's colour.
    if (FCellsColour.isValid() && FCellsColour != SmartListWindowColour(List()))
        for (int i = 0; i < CellCount(); ++i)
            if (!PeekCell(i))
                return true;
    return false;
}

void TSmartListItem::SetValues(int index, const TSmartListValue& value)
{
    if (index < 0 || index >= CellCount())
        return;
    TSmartListCell* cell = PeekCell(index);
    if (FValues[index] == value && cell && cell->Focused())
        return; // the user is typing this value: writing it back would move the caret
    TSmartListView* view = List();
    TSmartListColumn* column = view->Columns()->Columns(index);
    FValues[index] = value;
    if (!view->AllowMultiCheck() && column->DataType() == dtCheck && value == TSmartListValue(true))
        ApplySingleCheck(index);
    // A check box given another state clicks, as the user's click does: the row stores and
    // reports the value through it, before the report below.
    ShowValue(index);
    if (column->DataType() == dtCheck)
        column->DoCheckChanged();
    if (view->OnValueChanged)
        view->OnValueChanged(view, this, index);
}

void TSmartListItem::ShowValue(int index)
{
    if (TSmartListCell* cell = PeekCell(index)) {
        cell->DoValueChanged();
        return;
    }
    if (FBar) {
        GetCell(index)->DoValueChanged();
        return;
    }
    // Without a cell of its own the row's cell has the column's settings: a cell that would
    // have no editor, or only a hidden grid editor, only repaints, and there is no window.
    TSmartListView* view = List();
    TSmartListColumn* column = view->Columns()->Columns(index);
    if (!column->Editable() || column->DataType() == dtActions)
        return;
    if (view->NavigationMode == nmGrid
        && !(view->AllowControlsInGrid && TSmartListCell::IsSelectionControlMode(column->EditMode())))
        return;
    TSmartListCell cell(column, this);
    cell.DoValueChanged();
}

void TSmartListItem::DoValueChanged(const TSmartListValue& value, int index)
{
    if (index < 0 || index >= CellCount())
        return;
    FValues[index] = value;
    TSmartListView* view = List();
    if (!view->AllowMultiCheck() && view->Columns()->Columns(index)->DataType() == dtCheck
        && value == TSmartListValue(true))
        ApplySingleCheck(index);
    if (view->OnValueChanged)
        view->OnValueChanged(view, this, index);
}

void TSmartListItem::ApplySingleCheck(int index)
{
    for (int i = 0; i < FItems->Count(); ++i) {
        TSmartListItem* other = FItems->Items(i);
        if (other == this)
            continue;
        if (TSmartListCell* cell = other->PeekCell(index))
            cell->ClearCheckBox();
        other->StoreSilently(index, TSmartListValue(false));
        if (other->FBar)
            other->FBar->update();
    }
}

int TSmartListItem::Height() const
{
    if (!FCustomCells)
        return List()->RowHeight(nullptr);
    if (FHeight < 0)
        FHeight = List()->RowHeight(this);
    return FHeight;
}

int TSmartListItem::Top() const
{
    List()->EnsureStacked();
    return FY - List()->ScrollY();
}

void TSmartListItem::SetTop(int top)
{
    List()->EnsureStacked();
    List()->PlaceRow(this, top + List()->ScrollY(), FX);
    List()->DoItemMoved(nullptr);
}

int TSmartListItem::Left() const
{
    return FX - List()->ScrollX();
}

void TSmartListItem::SetLeft(int left)
{
    List()->PlaceRow(this, FY, left + List()->ScrollX());
    List()->DoItemShifted(this);
}

void TSmartListItem::SetVisible(bool value)
{
    if (value == FVisible)
        return;
    FVisible = value;
    List()->DoItemVisibilityChanged();
}

void TSmartListItem::SetEnabled(bool value)
{
    if (value == FEnabled)
        return;
    FEnabled = value;
    if (FBar) {
        FBar->setEnabled(value);
        FBar->update();
    }
}

bool TSmartListItem::Focused() const
{
    return FBar && FBar->HoldsFocus();
}

TSmartListCell* TSmartListItem::FocusedCell() const
{
    if (!FBar)
        return nullptr;
    for (int i = 0; i < CellCount(); ++i)
        if (TSmartListCell* cell = PeekCell(i); cell && cell->Focused())
            return cell;
    return nullptr;
}

bool TSmartListItem::IsInView() const
{
    const int top = Top();
    return top >= 0 && top + Height() <= List()->RowAreaHeight();
}

void TSmartListItem::ScrollIntoView()
{
    if (IsInView())
        return;
    TSmartListView* view = List();
    const int top = Top();
    if (top < 0)
        view->ScrollToY(top + view->ScrollY());
    else
        view->ScrollToY(top + view->ScrollY() + Height() - view->RowAreaHeight());
}

void TSmartListItem::SetColor(const QColor& color)
{
    // A row without a window keeps the colour for the cells it has not made: colouring every
    // row of a long list made an object for each cell of each row, most never shown. A row
    // with a window shows its cells, which are made now.
    FCellsColour = color;
    for (int i = 0; i < CellCount(); ++i) {
        if (TSmartListCell* cell = FBar ? GetCell(i) : PeekCell(i))
            cell->SetColor(color);
    }
}

void TSmartListItem::MakeColouredCells()
{
    // The row's colour belongs to the cells it had when it was given it, not to a column
    // added or moved in afterwards.
    if (!FCellsColour.isValid())
        return;
    for (int i = 0; i < CellCount(); ++i)
        GetCell(i);
    FCellsColour = QColor();
}

bool TSmartListItem::Checked() const
{
    TSmartListColumn* check = List()->Columns()->CheckColumn();
    return check && FValues[check->Index()].AsBool();
}

void TSmartListItem::SetChecked(bool value)
{
    if (TSmartListColumn* check = List()->Columns()->CheckColumn())
        SetValues(check->Index(), TSmartListValue(value));
}

void TSmartListItem::SetAlphaBlend(bool value)
{
    FAlphaBlend = value;
    if (FBar)
        FBar->setWindowOpacity(FAlphaBlend ? FAlphaBlendValue / 255.0 : 1.0);
}

void TSmartListItem::SetAlphaBlendValue(int value)
{
    FAlphaBlendValue = value;
    SetAlphaBlend(FAlphaBlend);
}

void TSmartListItem::Delete()
{
    FItems->Delete(this);
}

void TSmartListItem::Up()
{
    FItems->Up(this);
}

void TSmartListItem::Down()
{
    FItems->Down(this);
}

void TSmartListItem::SetFocus(int column)
{
    if (FVisible && FEnabled)
        List()->FocusRow(this, column);
}

void TSmartListItem::SetFocus()
{
    List()->FocusRow(this, -1);
}

void TSmartListItem::Select(int column)
{
    FItems->Select(this, column);
}

bool TSmartListItem::IsSelected() const
{
    return FItems->Selected() == this;
}

void TSmartListItem::Repaint()
{
    if (FBar)
        FBar->update();
}

void TSmartListItem::OnItemKeyDown(int& key, TShiftState shift)
{
    TSmartListView* view = List();
    TSmartListCell* focused = FocusedCell();
    if (view->OnItemKeyDown && key != 0)
        view->OnItemKeyDown(view, this, focused ? focused->Index() : -1, key, shift);
}

void TSmartListItem::OnItemKeyUp(int& key, TShiftState shift)
{
    TSmartListView* view = List();
    TSmartListCell* focused = FocusedCell();
    if (view->OnItemKeyUp)
        view->OnItemKeyUp(view, this, focused ? focused->Index() : -1, key, shift);
}

void TSmartListItem::OnItemKeyPress(QChar& key)
{
    TSmartListView* view = List();
    TSmartListCell* focused = FocusedCell();
    const bool tabOrEnter = key == QChar(Vcl::VK_TAB) || key == QChar(Vcl::VK_RETURN);
    if ((FItems->SelectedCell() && tabOrEnter) || (focused && key == QChar(Vcl::VK_TAB))) {
        key = QChar(0);
        return;
    }
    if (view->OnItemKeyPress)
        view->OnItemKeyPress(view, this, focused ? focused->Index() : -1, key);
}

void TSmartListItem::OnMouseEnter()
{
    // The handler is told first and still sees the row it came from as the hovered one;
    // leaving works the same way round.
    TSmartListView* view = List();
    if (view->OnStartItemHover)
        view->OnStartItemHover(view, this);
    FItems->FHovering = this;
}

void TSmartListItem::OnMouseLeave()
{
    TSmartListView* view = List();
    if (view->OnEndItemHover)
        view->OnEndItemHover(view, this);
    FItems->FHovering = nullptr;
}

void TSmartListItem::DoColumnAdded(int index)
{
    MakeColouredCells();
    FValues.insert(FValues.begin() + index, TSmartListValue());
    FEditorTexts.insert(FEditorTexts.begin() + index, QString());
    if (!FCells.empty())
        FCells.insert(FCells.begin() + std::min<size_t>(index, FCells.size()), nullptr);
    FHeight = -1;
}

void TSmartListItem::DoColumnDeleted(int index)
{
    MakeColouredCells();
    FValues.erase(FValues.begin() + index);
    FEditorTexts.erase(FEditorTexts.begin() + index);
    if (index < int(FCells.size()))
        FCells.erase(FCells.begin() + index);
    FHeight = -1;
}
