// The list control's keyboard, wheel and focus rules.
#include "gui/framework/smartlistbar.h"
#include "gui/framework/smartlistcell.h"
#include "gui/framework/smartlistcolumn.h"
#include "gui/framework/smartlistitem.h"
#include "gui/framework/smartlistview.h"
#include "foundation/strutils.h"
#include "platform/os/clock.h"
#include "platform/vcl/virtualkeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QLineEdit>
#include <QWheelEvent>

namespace {

// These keys are claimed by event() before the form can treat them as shortcuts or focus moves;
// other keys go through QFrame::event.
bool SmartListNavKey(int vk)
{
    switch (vk) {
    case Vcl::VK_TAB:
    case Vcl::VK_RETURN:
    case Vcl::VK_ESCAPE:
    case Vcl::VK_PRIOR:
    case Vcl::VK_NEXT:
    case Vcl::VK_END:
    case Vcl::VK_HOME:
    case Vcl::VK_LEFT:
    case Vcl::VK_UP:
    case Vcl::VK_RIGHT:
    case Vcl::VK_DOWN:
    case Vcl::VK_F2:
        return true;
    default:
        return false;
    }
}

// Right and Tab pass over action cells and everything dated, whatever the edit mode. The leftward
// test is narrower: a dtDate column whose mode is not emDateTime is passed over here but can be
// reached with Left.
bool SmartListSkippedRightwards(const TSmartListColumn* column)
{
    const TDataType type = column->DataType();
    return type == dtActions || type == dtDate || type == dtTime || type == dtDateTime
           || column->EditMode() == emDateTime;
}

bool SmartListSkippedLeftwards(const TSmartListColumn* column)
{
    return column->DataType() == dtActions || column->EditMode() == emDateTime;
}

} // namespace

// Searches the rest of the row only and never wraps into the next one. The result is null at the
// row's end or for a null cell, which GoToCell and SelectOrFocus accept, so callers can pass it
// straight on.
TSmartListCell* TSmartListView::FindNextEditableRightwards(TSmartListCell* cell)
{
    if (!cell)
        return nullptr;
    TSmartListItem* row = cell->Item();
    for (int i = cell->Index() + 1; i < row->CellCount(); ++i) {
        if (SmartListSkippedRightwards(FColumns->Columns(i)))
            continue;
        TSmartListCell* next = row->GetCell(i);
        if (next->Editable())
            return next;
    }
    return nullptr;
}

TSmartListCell* TSmartListView::FindNextEditableLeftwards(TSmartListCell* cell)
{
    if (!cell)
        return nullptr;
    TSmartListItem* row = cell->Item();
    for (int i = cell->Index() - 1; i >= 0; --i) {
        if (SmartListSkippedLeftwards(FColumns->Columns(i)))
            continue;
        TSmartListCell* next = row->GetCell(i);
        if (next->Editable())
            return next;
    }
    return nullptr;
}

// Stays in one column and tests only Editable(), not the column's type, so Up and Down can move
// within a date column that Right would pass over.
TSmartListCell* TSmartListView::FindNextEditableUpwards(TSmartListCell* cell)
{
    if (!cell)
        return nullptr;
    const int column = cell->Index();
    for (int r = cell->Item()->Index() - 1; r >= 0; --r) {
        TSmartListCell* next = FItems->Items(r)->GetCell(column);
        if (next->Editable())
            return next;
    }
    return nullptr;
}

TSmartListCell* TSmartListView::FindNextEditableDownwards(TSmartListCell* cell)
{
    if (!cell)
        return nullptr;
    const int column = cell->Index();
    for (int r = cell->Item()->Index() + 1; r < FItems->Count(); ++r) {
        TSmartListCell* next = FItems->Items(r)->GetCell(column);
        if (next->Editable())
            return next;
    }
    return nullptr;
}

// Falls back to SetFocus() without asking CanFocus(), because callers pass a cell already found
// editable, selectable or focusable. SelectOrFocus makes that extra test.
void TSmartListView::GoToCell(TSmartListCell* cell)
{
    if (!cell)
        return;
    if (cell->CanSelect())
        cell->Select();
    else
        cell->SetFocus();
    cell->ScrollIntoView();
}

void TSmartListView::SelectOrFocus(TSmartListCell* cell, bool scroll)
{
    if (!cell)
        return;
    if (cell->CanSelect())
        cell->Select();
    else if (cell->CanFocus())
        cell->SetFocus();
    if (scroll)
        cell->ScrollIntoView();
}

// In grid mode the selected cell alone decides, even when another cell holds the focus. A focused
// control counts only if no cell is selected and AllowControlsInGrid is set. KeyPress relies on
// this to leave typing to an editor that is already open.
bool TSmartListView::Editing() const
{
    if (NavigationMode == nmControls) {
        TSmartListItem* focused = FItems->Focused();
        return focused && focused->FocusedCell();
    }
    if (TSmartListCell* selected = FItems->SelectedCell())
        return selected->Editing();
    if (AllowControlsInGrid) {
        TSmartListItem* focused = FItems->Focused();
        return focused && focused->FocusedCell();
    }
    return false;
}

// Moves a page within the selected cell's column, stopping at the first and last row. With 20 rows
// and 8 per page, Page Down goes from row 5 to 13 and then to 19, since 13 + 8 passes the end;
// Page Up from 5 stops at 0. Ctrl jumps straight to the end row.
void TSmartListView::PageKey(bool down, bool ctrl, TSmartListCell* selected)
{
    const int perPage = ItemsPerPage();
    TSmartListItem* row = selected->Item();
    if (perPage < 0)
        return;
    const int last = FItems->Count() - 1;
    const int index = row->Index();
    if ((down && index == last) || (!down && index == 0))
        return;
    int target;
    if (ctrl)
        target = down ? last : 0;
    else if (down)
        target = index + perPage >= last ? last : index + perPage;
    else
        target = std::max(0, index - perPage);
    // The same column is tried first. If that cell takes neither selection nor focus, the nearest
    // editable cell to its left wins, then one to its right; with neither, GoToCell gets null and
    // nothing moves.
    TSmartListCell* cell = FItems->Items(target)->GetCell(selected->Index());
    if (cell->CanSelect()) {
        cell->Select();
        cell->ScrollIntoView();
    } else if (cell->CanFocus()) {
        cell->SetFocus();
        cell->ScrollIntoView();
    } else if (TSmartListCell* left = FindNextEditableLeftwards(cell)) {
        GoToCell(left);
    } else {
        GoToCell(FindNextEditableRightwards(cell));
    }
}

void TSmartListView::TabKey(TSmartListCell* selected)
{
    TSmartListItem* row = selected->Item();
    if (TSmartListCell* next = FindNextEditableRightwards(selected)) {
        SelectOrFocus(next, false);
        return;
    }
    // After the last editable cell of the last row only one of the three happens: a wanted new row
    // comes before leaving the list, and AutoDefocus counts only when neither handler is set.
    if (row->Index() == FItems->Count() - 1) {
        if (OnWantNewItem)
            OnWantNewItem(this);
        else if (OnWantToExit)
            OnWantToExit(this);
        else if (AutoDefocus)
            Defocus();
        return;
    }
    TSmartListItem* following = FItems->Items(row->Index() + 1);
    if (following->CellCount() == 0)
        return;
    // The first cell is tested on its own because the search starts one place to the right of the
    // cell it is given and would miss column 0.
    TSmartListCell* first = following->GetCell(0);
    if (first->CanSelect() || first->CanFocus())
        SelectOrFocus(first, false);
    else
        SelectOrFocus(FindNextEditableRightwards(first), false);
}

void TSmartListView::KeyDown(int key, TShiftState shift)
{
    // keyPressEvent never passes 0, so a zero after the call means the handler has consumed the
    // key. The handler hears keys in both navigation modes; the moves below need grid mode and a
    // selected cell.
    if (OnKeyDown) {
        OnKeyDown(key, shift);
        if (key == 0)
            return;
    }
    TSmartListCell* s = FItems->SelectedCell();
    if (NavigationMode != nmGrid || !s)
        return;
    const bool ctrl = shift & Qt::ControlModifier;
    TSmartListItem* row = s->Item();
    switch (key) {
    case Vcl::VK_RETURN:
    case Vcl::VK_F2:
        s->StartEditing();
        break;
    case Vcl::VK_RIGHT:
        GoToCell(FindNextEditableRightwards(s));
        break;
    case Vcl::VK_LEFT:
        GoToCell(FindNextEditableLeftwards(s));
        break;
    case Vcl::VK_DOWN:
        GoToCell(FindNextEditableDownwards(s));
        break;
    case Vcl::VK_UP:
        GoToCell(FindNextEditableUpwards(s));
        break;
    // Plain Home does nothing when no editable cell lies to the left. Ctrl+Home skips that test,
    // as it goes to the first row whatever the current column.
    case Vcl::VK_HOME: {
        TSmartListItem* target = ctrl ? FItems->Items(0) : row;
        if (!ctrl && !FindNextEditableLeftwards(s))
            break;
        TSmartListCell* first = target->GetCell(0);
        GoToCell(first->CanSelect() || first->CanFocus() ? first : FindNextEditableRightwards(first));
        break;
    }
    case Vcl::VK_END: {
        TSmartListItem* target = ctrl ? FItems->Items(FItems->Count() - 1) : row;
        if (!ctrl && !FindNextEditableRightwards(s))
            break;
        TSmartListCell* last = target->GetCell(target->CellCount() - 1);
        if (last->CanSelect() || last->CanFocus())
            SelectOrFocus(last, true);
        else
            GoToCell(FindNextEditableLeftwards(last));
        break;
    }
    case Vcl::VK_NEXT:
        PageKey(true, ctrl, s);
        break;
    case Vcl::VK_PRIOR:
        PageKey(false, ctrl, s);
        break;
    case Vcl::VK_TAB:
        if (ctrl) {
            if (OnWantToExit)
                OnWantToExit(this);
        } else {
            TabKey(s);
        }
        break;
    default:
        break;
    }
}

void TSmartListView::KeyPress(QChar key)
{
    // The owner's handler runs first; a character it clears still opens the selected cell, on
    // its old text.
    if (OnKeyPress)
        OnKeyPress(key);
    // KeyDown has run for the same keystroke, so Return may have opened the editor by now; its
    // text must not be replaced by that key's character.
    if (NavigationMode != nmGrid || Editing())
        return;
    if (key == QChar(Vcl::VK_TAB) || key == QChar(Vcl::VK_RETURN) || key == QChar(Vcl::VK_ESCAPE))
        return;
    TSmartListCell* s = FItems->SelectedCell();
    if (!s || !s->StartEditing())
        return;
    // A typed character replaces the text; a blank opens the editor on the old text. The
    // character is kept as typed, even one the 8-bit code page lacks.
    const QString typed(key);
    const QStringView text = TrimControls(typed);
    if (text.size() == 1) {
        // Only a line edit takes the typed character. With another kind of control the editor just
        // opens and the character is dropped.
        if (auto* edit = qobject_cast<QLineEdit*>(s->Control())) {
            edit->setText(text.toString());
            // The cursor goes behind the character with nothing selected, so the next one is
            // added: typing 1 and 2 gives 12.
            edit->setSelection(1, 0);
            edit->setCursorPosition(1);
        }
    }
}

// One wheel step moves one editable cell up or down in the column. Steps within 50 ms of the last
// accepted one are ignored and do not restart the interval: of steps at 0, 30 and 60 ms, the
// second is ignored.
bool TSmartListView::MouseWheel(int delta)
{
    const QDateTime now = Platform::CurrentDateTime();
    TSmartListCell* s = FItems->SelectedCell();
    if (FLastWheelTime.msecsTo(now) < 50 || NavigationMode != nmGrid || !s || delta == 0)
        return false;
    TSmartListCell* next = delta < 0 ? FindNextEditableDownwards(s) : FindNextEditableUpwards(s);
    if (next) {
        if (next->CanSelect())
            next->Select();
        next->ScrollIntoView();
    }
    FLastWheelTime = now;
    return true;
}

bool TSmartListView::event(QEvent* event)
{
    if (NavigationMode == nmGrid && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        const int vk = Vcl::VirtualKeyCode(keyEvent);
        if (SmartListNavKey(vk)) {
            // The dialog must not use these keys for its buttons or its focus chain.
            if (event->type() == QEvent::ShortcutOverride) {
                event->accept();
                return true;
            }
            // Called directly because QWidget::event would take Tab for a focus change before any
            // key handler saw it.
            keyPressEvent(keyEvent);
            return true;
        }
    }
    return QFrame::event(event);
}

// Returning true tells Qt the focus move is done, so Tab cannot carry the focus off the grid.
// While an editor inside holds the focus, hasFocus() is false and the normal chain applies.
bool TSmartListView::focusNextPrevChild(bool next)
{
    if (NavigationMode == nmGrid && hasFocus())
        return true;
    return QFrame::focusNextPrevChild(next);
}

void TSmartListView::keyPressEvent(QKeyEvent* event)
{
    // A key the platform has no code for is no key-down; its character is still typed.
    const int vk = Vcl::VirtualKeyCode(event);
    if (vk != 0)
        KeyDown(vk, event->modifiers());
    // Tab, Enter and Esc are characters too: the key-press event hears them, and only the
    // typing that opens an editor passes them over.
    if (const QChar key = Vcl::KeyCharacter(event); !key.isNull())
        KeyPress(key);
    if (NavigationMode == nmGrid)
        event->accept();
    else
        event->ignore();
}

void TSmartListView::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    if (NavigationMode == nmGrid && FItems->SelectedCell()) {
        // The event is accepted even if MouseWheel refuses the step; otherwise a step inside the
        // 50 ms would pass on to the parent and could scroll something else.
        MouseWheel(delta);
        event->accept();
        return;
    }
    QApplication::sendEvent(FBarBoard->verticalScrollBar(), event);
}

// In controls mode the first usable row gets the focus. In grid mode an existing selection or
// focused row is kept; otherwise the first editable cell, row by row, is chosen. If that search
// finds none, the view does not take the focus.
void TSmartListView::SetFocus()
{
    if (NavigationMode == nmControls) {
        for (int i = 0; i < FItems->Count(); ++i) {
            TSmartListItem* item = FItems->Items(i);
            if (item->Visible() && item->Enabled() && !item->Destroying()) {
                FocusRow(item, -1);
                return;
            }
        }
        return;
    }
    const bool rowFocused = FItems->Focused() != nullptr;
    if (!FItems->SelectedCell() && !rowFocused && FItems->Count() > 0 && FColumns->Count() > 0) {
        for (int r = 0; r < FItems->Count(); ++r) {
            TSmartListItem* item = FItems->Items(r);
            if (!item->Visible() || !item->Enabled())
                continue;
            for (int c = 0; c < item->CellCount(); ++c) {
                TSmartListCell* cell = item->GetCell(c);
                if (!cell->Editable())
                    continue;
                if (AllowControlsInGrid && cell->InSelectionControlMode()) {
                    FocusRow(item, -1);
                } else {
                    // The selection must come before setFocus(): focusInEvent calls SetFocus again
                    // while no cell is selected.
                    cell->Select();
                    setFocus();
                }
                return;
            }
        }
        return;
    }
    setFocus();
}

void TSmartListView::focusInEvent(QFocusEvent* event)
{
    QFrame::focusInEvent(event);
    if (FChangingColumns)
        return; // the list holds the focus while its rows take or drop a column
    // Shift+Tab from the control after the list comes back into it at the last control of its
    // rows, the one before that control in the window's tab order.
    if (NavigationMode == nmControls && event->reason() == Qt::BacktabFocusReason) {
        // Searches from the last row upwards and from the right in each row. If no cell can take
        // the focus, control falls through to SetFocus below.
        for (int r = FItems->Count() - 1; r >= 0; --r) {
            TSmartListItem* item = FItems->Items(r);
            if (!item->Visible() || !item->Enabled())
                continue;
            for (int c = item->CellCount() - 1; c >= 0; --c) {
                if (TSmartListCell* cell = item->GetCell(c); cell->Editable() && cell->CanFocus()) {
                    cell->SetFocus();
                    return;
                }
            }
        }
    }
    if (NavigationMode == nmControls || !FItems->SelectedCell())
        SetFocus();
}

// The focus went from the view, or an editor in it, to another control of its form.
void TSmartListView::DoExit()
{
    // While the view goes, its rows are no longer there to end.
    if (FItems && NavigationMode == nmGrid)
        if (TSmartListCell* s = FItems->SelectedCell(); s && s->Editing()) {
            s->EditingClosed();
            s->Control()->hide();
            s->Item()->Repaint();
            if (OnEndEditing)
                OnEndEditing(s);
        }
    TWinControl::DoExit();
}

// Gives null for a control that is no Tab stop or has no parent. The chain is circular, so coming
// back to the control ends the search; widgets inside siblings, or inside the control itself, are
// passed over because their parent differs.
QWidget* TSmartListView::FindNextToFocus(QWidget* control)
{
    if (!control || !(control->focusPolicy() & Qt::TabFocus) || !control->parentWidget())
        return nullptr;
    QWidget* parent = control->parentWidget();
    // The focus chain is the tab order: the first sibling after the control, wrapping round
    // to the lowest one.
    for (QWidget* w = control->nextInFocusChain(); w && w != control; w = w->nextInFocusChain()) {
        if (w->parentWidget() == parent && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisible())
            return w;
    }
    return nullptr;
}

// Only the list's own parent is searched for the next control; without one there the focus
// goes to the parent's parent (a group box or a window holds it), whatever lies beyond.
void TSmartListView::Defocus()
{
    if (!parentWidget())
        return;
    if (QWidget* next = FindNextToFocus(this)) {
        next->setFocus(Qt::TabFocusReason);
        return;
    }
    QWidget* grand = parentWidget()->parentWidget();
    // Can it take the focus: shown and enabled. A form holds the focus itself although it is
    // no Tab stop, so its focus policy is not asked.
    if (grand && grand->isVisible() && grand->isEnabled())
        grand->setFocus(Qt::TabFocusReason);
}
