#include "gui/framework/smartlistbar.h"

#include "foundation/windows/messageboxes.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/virtualkeys.h"
#include "gui/framework/smartlistcolumn.h"
#include "gui/framework/smartlistdateframe.h"
#include "gui/framework/smartlistdatetimeframe.h"
#include "gui/framework/smartlisteditors.h"
#include "gui/framework/smartlisteditorstyle.h"
#include "gui/framework/smartlistitem.h"
#include "gui/framework/smartlistitems.h"
#include "gui/framework/smartlistview.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/virtuallistview.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QTextDocument>
#include <QTextOption>
#include <QToolButton>

TSmartListBar::TSmartListBar(TSmartListView* view, QWidget* parent) : QWidget(parent), FView(view)
{
    // Not opaque, though every pixel is drawn: Qt would copy the pixels of a moved opaque
    // window before drawing it again, and a scroll moves and refills every row window.
    setAutoFillBackground(false);
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(false);
}

TSmartListBar::~TSmartListBar()
{
    if (FItem)
        FItem->FBar = nullptr;
}

int TSmartListBar::CellCount() const
{
    return FItem ? FItem->CellCount() : 0;
}

TSmartListCell* TSmartListBar::GetCell(int index) const
{
    return FItem ? FItem->GetCell(index) : nullptr;
}

QWidget* TSmartListBar::Editor(int column) const
{
    return column >= 0 && column < int(FSlots.size()) ? FSlots[column].Editor : nullptr;
}

QToolButton* TSmartListBar::EditButton(int column) const
{
    return column >= 0 && column < int(FSlots.size()) ? FSlots[column].EditButton : nullptr;
}

std::vector<QToolButton*> TSmartListBar::ActionButtons(int column) const
{
    std::vector<QToolButton*> out;
    if (column < 0 || column >= int(FSlots.size()))
        return out;
    const Slot& slot = FSlots[column];
    out = slot.UserButtons;
    for (QToolButton* b : {slot.Up, slot.Down, slot.Del})
        if (b)
            out.push_back(b);
    return out;
}

QToolButton* TSmartListBar::UpButton(int column) const
{
    return column >= 0 && column < int(FSlots.size()) ? FSlots[column].Up : nullptr;
}

QToolButton* TSmartListBar::DownButton(int column) const
{
    return column >= 0 && column < int(FSlots.size()) ? FSlots[column].Down : nullptr;
}

QToolButton* TSmartListBar::DeleteButton(int column) const
{
    return column >= 0 && column < int(FSlots.size()) ? FSlots[column].Del : nullptr;
}

bool TSmartListBar::HoldsFocus() const
{
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == this || isAncestorOf(focus));
}

void TSmartListBar::ClearSlot(Slot& slot)
{
    delete slot.Editor;
    delete slot.EditButton;
    for (QToolButton* b : slot.UserButtons)
        delete b;
    delete slot.Up;
    delete slot.Down;
    delete slot.Del;
    slot = Slot();
}

QToolButton* TSmartListBar::CreateButton(int imageIndex)
{
    // A flat speed button: it never takes the focus from the editor the user works in.
    auto* button = new Vcl::TSpeedButton(nullptr, this);
    button->setAutoRaise(true);
    const int size = FView->ButtonSize();
    button->resize(size, size);
    if (FView->ButtonImages && imageIndex >= 0 && imageIndex < int(FView->ButtonImages->size()))
        button->setIcon(QPixmap::fromImage(FView->ButtonImages->at(imageIndex)));
    button->show();
    return button;
}

QWidget* TSmartListBar::CreateEditor(TSmartListCell::TEditorKind kind, int column)
{
    TSmartListColumn* col = FView->Columns()->Columns(column);
    QWidget* editor = nullptr;
    switch (kind) {
    case TSmartListCell::ekEdit: {
        auto* edit = new TSmartListEdit(nullptr, this);
        edit->SetAlignment(col->Alignment());
        connect(edit, &QLineEdit::textChanged, this, [this, edit](const QString& text) {
            if (TSmartListCell* cell = ReportingCell(edit))
                cell->OnEditChanged(text);
        });
        editor = edit;
        break;
    }
    case TSmartListCell::ekMemo: {
        auto* memo = new TSmartListMemo(nullptr, this);
        QTextOption option = memo->document()->defaultTextOption();
        option.setAlignment(Vcl::AlignmentFlags(Vcl::TAlignment(col->Alignment())) & Qt::AlignHorizontal_Mask);
        memo->document()->setDefaultTextOption(option);
        connect(memo, &QPlainTextEdit::textChanged, this, [this, memo] {
            if (TSmartListCell* cell = ReportingCell(memo))
                cell->OnMemoChanged(memo->Text());
        });
        editor = memo;
        break;
    }
    case TSmartListCell::ekComboText:
    case TSmartListCell::ekComboBool:
    case TSmartListCell::ekComboDict:
    case TSmartListCell::ekComboDictList: {
        auto* combo = new TSmartListComboBox(nullptr, this);
        combo->setEditable(kind == TSmartListCell::ekComboText || kind == TSmartListCell::ekComboDict);
        combo->addItems(ComboItems(kind, col));
        connect(combo, &QComboBox::activated, this, [this, combo](int index) {
            if (TSmartListCell* cell = ReportingCell(combo))
                cell->OnComboSelected(index, combo->currentText());
        });
        editor = combo;
        break;
    }
    case TSmartListCell::ekCheckBox: {
        auto* box = new TSmartListCheckBox(nullptr, this);
        // What the box fills its own square with, when it does, is the cell's colour (a
        // button's background role would paint the button grey).
        box->setBackgroundRole(QPalette::Window);
        connect(box, &QCheckBox::toggled, this, [this, box](bool state) {
            if (TSmartListCell* cell = ReportingCell(box))
                cell->OnCheckBoxClicked(state);
        });
        editor = box;
        break;
    }
    case TSmartListCell::ekDateFrame:
    case TSmartListCell::ekDateTimeFrame: {
        QWidget* frame = nullptr;
        if (kind == TSmartListCell::ekDateFrame) {
            auto* dateFrame = new TSmartListDateFrame(nullptr, this);
            dateFrame->SetAlignment(col->Alignment());
            dateFrame->OnDateChange = [this](void* sender, TDateTime date) {
                if (TSmartListCell* cell = ReportingCell(static_cast<QWidget*>(sender)))
                    cell->OnDateChanged(date);
            };
            frame = dateFrame;
        } else {
            auto* dateTimeFrame = new TSmartListDateTimeFrame(nullptr, this);
            dateTimeFrame->SetAlignment(col->Alignment());
            dateTimeFrame->OnDateChange = [this](void* sender, TDateTime date) {
                if (TSmartListCell* cell = ReportingCell(static_cast<QWidget*>(sender)))
                    cell->OnDateTimeChanged(date);
            };
            frame = dateTimeFrame;
        }
        editor = frame;
        break;
    }
    case TSmartListCell::ekNone:
        return nullptr;
    }
    // An edit, a memo, a combo box or a check box tells its cell when the user enters it.
    if (kind != TSmartListCell::ekDateFrame && kind != TSmartListCell::ekDateTimeFrame)
        if (auto* control = dynamic_cast<Vcl::TWinControl*>(editor))
            control->OnEnter = [this, editor](Vcl::TComponent*) {
                if (TSmartListCell* cell = GetCell(ColumnOf(editor)))
                    cell->OnControlEnter();
            };
    editor->hide(); // until the cell says it shows
    if (kind == TSmartListCell::ekEdit || kind == TSmartListCell::ekCheckBox)
        if (QStyle* style = TSmartListEditorStyle::Shared())
            editor->setStyle(style);
    editor->setFont(FView->font());
    // Rows come and go while the window runs, and the toolkit threads each new control onto
    // the end of the window's Tab chain: the window's last control would lead into the list.
    // The list moves between its cells itself, so its controls take the focus from the list or
    // by a click, never from the window's chain.
    auto offTheWindowsChain = [](QWidget* control) {
        if (control->focusPolicy() & Qt::TabFocus)
            control->setFocusPolicy(Qt::FocusPolicy(control->focusPolicy() & ~Qt::TabFocus));
    };
    offTheWindowsChain(editor);
    editor->installEventFilter(this);
    for (QWidget* child : editor->findChildren<QWidget*>()) {
        offTheWindowsChain(child);
        child->installEventFilter(this);
    }
    return editor;
}

QStringList TSmartListBar::ComboItems(TSmartListCell::TEditorKind kind, const TSmartListColumn* column)
{
    if (kind == TSmartListCell::ekComboText)
        return column->StringValues();
    if (kind == TSmartListCell::ekComboBool)
        return {QStringLiteral("TAK"), QStringLiteral("NIE")};
    QStringList captions;
    for (int i = 0; i < column->Dictionary().Count(); ++i)
        captions << column->Dictionary().GetCaptions(i);
    return captions;
}

int TSmartListBar::ColumnOf(QObject* editor) const
{
    for (size_t i = 0; i < FSlots.size(); ++i)
        if (FSlots[i].Editor && (FSlots[i].Editor == editor || FSlots[i].Editor->isAncestorOf(qobject_cast<QWidget*>(editor))))
            return int(i);
    return -1;
}

TSmartListCell* TSmartListBar::ReportingCell(QObject* editor) const
{
    // Filling a shared window with a row's values reports nothing: what setting an editor
    // raises is raised by the cell, against what that row's editor holds.
    const int column = ColumnOf(editor);
    return !FFilling && column >= 0 ? GetCell(column) : nullptr;
}

void TSmartListBar::BuildSlot(int column)
{
    Slot& slot = FSlots[column];
    TSmartListCell* cell = GetCell(column);
    TSmartListColumn* col = cell->Column();
    if (col->DataType() == dtActions) {
        const int actions = FView->UserActions()->Count();
        const bool same = slot.Actions && int(slot.UserButtons.size()) == actions && (slot.Up != nullptr) == FView->AllowUp
                          && (slot.Down != nullptr) == FView->AllowDown && (slot.Del != nullptr) == FView->AllowDelete;
        if (same)
            return;
        ClearSlot(slot);
        slot.Actions = true;
        if (FView->AllowUp) {
            slot.Up = CreateButton(FView->UpPicture);
            connect(slot.Up, &QToolButton::clicked, this, [this] { OnUpClick(); });
        }
        if (FView->AllowDown) {
            slot.Down = CreateButton(FView->DownPicture);
            connect(slot.Down, &QToolButton::clicked, this, [this] { OnDownClick(); });
        }
        if (FView->AllowDelete) {
            slot.Del = CreateButton(FView->DeletePicture);
            connect(slot.Del, &QToolButton::clicked, this, [this] { OnDeleteClick(); });
        }
        for (int a = 0; a < actions; ++a) {
            TSmartListUserAction* action = FView->UserActions()->Items(a);
            QToolButton* button = CreateButton(action->ImageIndex);
            if (!action->Hint.isEmpty())
                button->setToolTip(action->Hint);
            button->setText(action->Caption);
            connect(button, &QToolButton::clicked, this, [this, column, a] {
                if (FItem)
                    GetCell(column)->OnUserActionButtonClick(a);
            });
            slot.UserButtons.push_back(button);
        }
        return;
    }
    if (slot.Actions)
        ClearSlot(slot);
    const TSmartListCell::TEditorKind kind = cell->EditorKind();
    // Combo boxes carry their column's lists; they are reused only within the column.
    if (slot.Kind != kind || !slot.Editor) {
        delete slot.Editor;
        slot.Editor = CreateEditor(kind, column);
        slot.Kind = kind;
    } else if (auto* combo = qobject_cast<QComboBox*>(slot.Editor)) {
        // The column's list may have changed since the box was filled: a box kept with old
        // entries would show, and store, by positions of another list.
        const QStringList items = ComboItems(kind, col);
        bool same = combo->count() == items.size();
        for (int i = 0; same && i < items.size(); ++i)
            same = combo->itemText(i) == items.at(i);
        if (!same) {
            const QSignalBlocker block(combo);
            combo->clear();
            combo->addItems(items);
        }
    }
    // The button is made again for another picture, so no row shows a picture not its own.
    if (slot.EditButton && (!cell->HasEditButton() || slot.EditButtonPicture != cell->EditButtonPicture())) {
        delete slot.EditButton;
        slot.EditButton = nullptr;
    }
    if (cell->HasEditButton() && !slot.EditButton) {
        slot.EditButton = CreateButton(cell->EditButtonPicture());
        slot.EditButtonPicture = cell->EditButtonPicture();
        connect(slot.EditButton, &QToolButton::clicked, this, [this, column] {
            if (FItem)
                GetCell(column)->OnEditButtonClicked();
        });
    }
}

void TSmartListBar::Bind(TSmartListItem* item)
{
    if (FItem && FItem != item) {
        // Cells that hold nothing of their own are made again when the row returns.
        TSmartListItem* old = FItem;
        old->FBar = nullptr;
        TSmartListItems* items = old->Items();
        for (auto& cell : old->FCells)
            if (cell && !cell->HasOwnSettings() && items->SelectedCell() != cell.get()
                && items->LastEditedCell() != cell.get())
                cell.reset();
    }
    if (FItem != item)
        FClickPending = false; // a press on another row is no click on this one
    FItem = item;
    if (!item) {
        hide();
        return;
    }
    item->FBar = this;
    const int count = item->CellCount();
    while (int(FSlots.size()) > count) {
        ClearSlot(FSlots.back());
        FSlots.pop_back();
    }
    FSlots.resize(count);
    for (int i = 0; i < count; ++i)
        BuildSlot(i);
    setEnabled(item->Enabled());
    if (cursor().shape() != FView->ItemCursor())
        setCursor(FView->ItemCursor());
    for (int i = 0; i < count; ++i)
        FillEditor(i);
    DoArrangementChanged();
}

void TSmartListBar::ResetSlots()
{
    for (Slot& slot : FSlots)
        ClearSlot(slot);
    FSlots.clear();
}

void TSmartListBar::RebuildCell(int column)
{
    if (!FItem || column < 0 || column >= int(FSlots.size()))
        return;
    BuildSlot(column);
    FillEditor(column);
    PlaceCell(column);
    update();
}

void TSmartListBar::ShowCellValue(int column)
{
    FillEditor(column);
    update();
}

void TSmartListBar::FillEditor(int column)
{
    if (!FItem || column < 0 || column >= int(FSlots.size()))
        return;
    TSmartListCell* cell = GetCell(column);
    QWidget* editor = FSlots[column].Editor;
    if (!editor)
        return;
    const bool grid = FView->NavigationMode == nmGrid;
    const bool controlInGrid = FView->AllowControlsInGrid && cell->InSelectionControlMode();
    const bool editing = cell->Editing();
    editor->setVisible(!grid || controlInGrid || editing);
    if (!cell->Editable() || (grid && !controlInGrid && !editing))
        return;
    // The window serves whichever row is in view: filling it is no change of the row's
    // editors, so nothing is reported here. The changes that setting an editor raises are
    // raised by the cell against what the row's own editor holds (TSmartListCell::
    // DoValueChanged), so they come once, not again each time the row scrolls into view.
    FFilling = true;
    const TSmartListValue value = FItem->Values(column);
    const TDataType type = cell->Column()->DataType();
    if (auto* box = qobject_cast<QCheckBox*>(editor)) {
        box->setChecked(value.AsBool() && !value.IsEmpty());
        if (box->palette().color(QPalette::Window) != cell->Color()) {
            // The row window paints the cell's colour behind the box; only a selected grid
            // cell's highlight must not show through. A box that fills its own background
            // is opaque, and every opaque box makes Qt's bookkeeping of a scrolled page
            // slower.
            box->setAutoFillBackground(grid);
            QPalette palette = box->palette();
            palette.setColor(QPalette::Window, cell->Color());
            box->setPalette(palette);
        }
    } else if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        if (type == dtBool)
            combo->setCurrentIndex(value == TSmartListValue(true) ? 0 : 1);
        else if (type == dtInt && cell->EditMode() == emComboList)
            combo->setCurrentIndex(value.IsEmpty() ? -1 : cell->Column()->Dictionary().IndexOf(value.AsInt()));
        else {
            combo->setCurrentIndex(-1);
            combo->setEditText(cell->BuildValueStr());
        }
    } else if (auto* frame = dynamic_cast<TSmartListDateFrame*>(editor)) {
        SmartListDateFrameBackground(frame, cell->Color());
        frame->SetDate(value.AsDateTime());
    } else if (auto* frame = dynamic_cast<TSmartListDateTimeFrame*>(editor)) {
        SmartListDateFrameBackground(frame, cell->Color());
        frame->SetDate(value.AsDateTime());
    } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        Vcl::SetEditText(edit, cell->BuildValueStr());
    } else if (auto* memo = dynamic_cast<Vcl::TMemo*>(editor)) {
        memo->SetText(cell->BuildValueStr());
    }
    FFilling = false;
}

void TSmartListBar::PlaceCell(int column)
{
    if (!FItem || column < 0 || column >= int(FSlots.size()))
        return;
    Slot& slot = FSlots[column];
    TSmartListColumn* col = FView->Columns()->Columns(column);
    const int left = col->Left();
    const int width = col->Width();
    const int size = FView->ButtonSize();
    const int rowHeight = height();
    auto centredTop = [rowHeight](int h) { return h < rowHeight ? (rowHeight - h) / 2 : 0; };
    if (slot.Actions) {
        std::vector<QToolButton*> buttons = ActionButtons(column);
        if (buttons.empty())
            return;
        const int free = std::max(0, (width - int(buttons.size()) * size) / 2);
        const int offset = col->Alignment() == taCenter ? free : col->Alignment() == taRightJustify ? 2 * free : 0;
        // The row's buttons stand at its top, whatever its height; only editors and the edit
        // button are centred in a taller row.
        int x = left + offset;
        for (QToolButton* b : buttons) {
            b->setGeometry(x, 0, size, size);
            x += size;
        }
        return;
    }
    if (QWidget* editor = slot.Editor) {
        const int h = FView->EditorHeight(slot.Kind);
        if (qobject_cast<QCheckBox*>(editor)) {
            int x = left;
            if (h < width)
                x = left + (width - h) / 2;
            editor->setGeometry(x, centredTop(h), h, h);
        } else {
            int w = width - 1;
            if (slot.EditButton)
                w -= size;
            editor->setGeometry(left, centredTop(h), std::max(0, w), h);
        }
    }
    if (slot.EditButton)
        slot.EditButton->setGeometry(left + width - size - 1, centredTop(size), size, size);
}

void TSmartListBar::DoArrangementChanged()
{
    if (!FItem)
        return;
    resize(FView->Columns()->TotalWidth(), FItem->Height());
    for (int i = 0; i < int(FSlots.size()); ++i)
        PlaceCell(i);
    update();
}

void TSmartListBar::SetFocusCell(int column)
{
    if (!FItem || !isEnabled())
        return;
    if (column >= 0) {
        if (column < CellCount())
            if (QWidget* editor = Editor(column); editor && GetCell(column)->CanFocus())
                editor->setFocus(Qt::TabFocusReason); // as the platform's edits, entering selects all
        return;
    }
    for (int i = 0; i < CellCount(); ++i) {
        TSmartListCell* cell = GetCell(i);
        if (cell->Column()->Editable() && cell->CanFocus() && Editor(i)) {
            Editor(i)->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

TSmartListCell* TSmartListBar::FindPointedCell(const QPoint& point) const
{
    if (!FItem)
        return nullptr;
    int right = 0;
    for (int i = 0; i < CellCount(); ++i) {
        right += FView->Columns()->Columns(i)->Width();
        if (right >= point.x())
            return GetCell(i);
    }
    return nullptr;
}

void TSmartListBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!FItem) {
        painter.fillRect(rect(), palette().color(QPalette::Base));
        return;
    }
    painter.setFont(FView->font());
    for (int i = 0; i < CellCount(); ++i)
        GetCell(i)->Draw(painter, height());
}

void TSmartListBar::mousePressEvent(QMouseEvent* event)
{
    if (!FItem || event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    FClickPending = true;
}

void TSmartListBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !FClickPending) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    FClickPending = false;
    // A press dragged off the row and let go elsewhere is no click.
    if (!FItem || !rect().contains(event->position().toPoint()))
        return;
    TSmartListItem* item = FItem;
    if (TSmartListCell* cell = FindPointedCell(event->position().toPoint())) {
        if (cell->IsSelected()) {
            cell->StartEditing();
        } else {
            cell->Select();
            FView->SetFocus();
        }
    }
    FView->DoItemClicked(item);
}

void TSmartListBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click is no click of its own when the button comes up.
    FClickPending = false;
    if (FItem)
        if (TSmartListCell* cell = FindPointedCell(event->position().toPoint()))
            cell->StartEditing();
}

bool TSmartListBar::RowKeyDown(int key, TShiftState shift)
{
    TSmartListItems* items = FView->Items();
    const bool ctrl = shift & Qt::ControlModifier;
    TSmartListCell* focused = FItem ? FItem->FocusedCell() : nullptr;
    if (key == Vcl::VK_TAB && !ctrl && focused) {
        if (TSmartListCell* next = FView->FindNextEditableRightwards(focused)) {
            if (next->CanSelect()) {
                next->Select();
                FView->setFocus();
            } else {
                next->SetFocus();
            }
        } else if (FItem->Index() == items->Count() - 1) {
            if (FView->OnWantNewItem)
                FView->OnWantNewItem(this);
            else if (FView->OnWantToExit)
                FView->OnWantToExit(this);
            else if (FView->AutoDefocus)
                FView->Defocus();
        } else {
            TSmartListItem* following = items->Items(FItem->Index() + 1);
            TSmartListCell* first = following->CellCount() > 0 ? following->GetCell(0) : nullptr;
            if (first && !first->CanSelect() && !first->CanFocus())
                first = FView->FindNextEditableRightwards(first);
            if (first) {
                if (first->CanSelect()) {
                    first->Select();
                    FView->setFocus();
                } else {
                    first->SetFocus();
                }
            }
        }
        return true;
    }
    if (key == Vcl::VK_TAB && ctrl) {
        if (FView->OnWantToExit)
            FView->OnWantToExit(this);
        return true;
    }
    TSmartListCell* selected = items->SelectedCell();
    if (key == Vcl::VK_RETURN && selected) {
        if (selected->Editing())
            selected->EndEditing();
        return true;
    }
    if (key == Vcl::VK_TAB && selected) {
        if (selected->Editing())
            selected->EndEditing();
        FView->KeyDown(key, shift);
        return true;
    }
    if (key == Vcl::VK_ESCAPE && selected && selected->Editing()) {
        selected->EndEditing();
        selected->RestoreValue();
        return true;
    }
    return false;
}

bool TSmartListBar::PassedUpFromEditor(QObject* receiver) const
{
    // Keys go to the window's focused widget; one that it leaves unused travels up through
    // its parents, and the row already saw it where it was aimed.
    auto* widget = qobject_cast<QWidget*>(receiver);
    QWidget* focus = widget ? widget->window()->focusWidget() : nullptr;
    return focus && focus != widget && widget->isAncestorOf(focus) && ColumnOf(focus) >= 0;
}

bool TSmartListBar::eventFilter(QObject* watched, QEvent* event)
{
    if (!FItem)
        return false;
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        const int vk = Vcl::VirtualKeyCode(key);
        if (vk == Vcl::VK_TAB || ((vk == Vcl::VK_RETURN || vk == Vcl::VK_ESCAPE) && FView->Items()->SelectedCell())) {
            event->accept();
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::KeyPress && !PassedUpFromEditor(watched)) {
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        // Every key goes on to the editor unless a handler takes it (a key-down set to 0, a
        // character set to #0) or the row uses it; a key without a code raises no key-down.
        const int vk = Vcl::VirtualKeyCode(keyEvent);
        int key = vk;
        TSmartListItem* item = FItem;
        item->OnItemKeyDown(key, keyEvent->modifiers());
        if (vk != 0 && key == 0)
            return true;
        if (key != 0 && RowKeyDown(key, keyEvent->modifiers()))
            return true;
        if (QChar ch = Vcl::KeyCharacter(keyEvent); !ch.isNull()) {
            item->OnItemKeyPress(ch);
            if (ch.isNull())
                return true;
        }
        return false;
    }
    if (event->type() == QEvent::KeyRelease && !PassedUpFromEditor(watched)) {
        const int vk = Vcl::VirtualKeyCode(static_cast<QKeyEvent*>(event));
        if (vk == 0)
            return false;
        int key = vk;
        FItem->OnItemKeyUp(key, static_cast<QKeyEvent*>(event)->modifiers());
        return key == 0;
    }
    return false;
}

void TSmartListBar::keyPressEvent(QKeyEvent* event)
{
    if (!FItem || PassedUpFromEditor(this)) {
        event->ignore();
        return;
    }
    const int vk = Vcl::VirtualKeyCode(event);
    int key = vk;
    FItem->OnItemKeyDown(key, event->modifiers());
    if (key == 0 ? vk == 0 : !RowKeyDown(key, event->modifiers()))
        event->ignore();
}

void TSmartListBar::keyReleaseEvent(QKeyEvent* event)
{
    if (!FItem || PassedUpFromEditor(this)) {
        event->ignore();
        return;
    }
    const int vk = Vcl::VirtualKeyCode(event);
    if (vk == 0) {
        event->ignore();
        return;
    }
    int key = vk;
    FItem->OnItemKeyUp(key, event->modifiers());
}

bool TSmartListBar::event(QEvent* event)
{
    // Tab on the row window belongs to the list's navigation, never to the dialog's focus
    // chain, which QWidget::event would consult before the key handler.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QWidget::event(event);
}

void TSmartListBar::OnDeleteClick()
{
    if (!FItem)
        return;
    if (FView->DeleteConfirmation && MsgBox(QStringLiteral("Na pewno usunąć rekord?"), Vcl::MB_YESNO | Vcl::MB_ICONQUESTION) != Vcl::IDYES)
        return;
    FItem->Delete();
}

void TSmartListBar::OnUpClick()
{
    if (FItem)
        FItem->Up();
}

void TSmartListBar::OnDownClick()
{
    if (FItem)
        FItem->Down();
}
