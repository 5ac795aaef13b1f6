/*
 * Runs one cell of a list row: chooses the editor for its column's type, turns the stored value
 * into text, paints it and stores what the editor reports. Values live in the row item, and
 * editors sit in a row window that exists just for rows in view, so the last text each editor held
 * is kept with the item. DoValueChanged compares the stored value's text with that held text and
 * passes a difference to the On...Changed handlers, which parse it and hand it to the item.
 * CanSelect decides between grid-style selection, with editing through StartEditing and
 * EndEditing, and a control that takes the focus itself.
 */
#include "gui/framework/smartlistcell.h"

#include "foundation/currency.h"
#include "foundation/numbers.h"
#include "gui/framework/smartlistbar.h"
#include "gui/framework/smartlistcelltext.h"
#include "gui/framework/smartlistcolumn.h"
#include "gui/framework/smartlisteditdialog.h"
#include "gui/framework/smartlistitem.h"
#include "gui/framework/smartlistitems.h"
#include "gui/framework/smartlistview.h"
#include "gui/framework/smartlistviewcommons.h"
#include "platform/os/ansicodec.h"
#include "platform/os/regionalsettings.h"
#include "platform/vcl/colors.h"
#include "platform/vcl/virtuallistview.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QDateTime>
#include <QPainter>

namespace {

// An amount as a currency cell shows it, from its exact digits (a double holds only 15 of them):
// with `digits` < 0 the shortest text, otherwise the number format with thousands grouping and
// that many decimals, rounded half away from zero. The separators are the regional settings'.
QString CurrencyCellText(Currency value, int digits)
{
    const QChar decimal = Platform::Regional().DecimalSeparator;
    const QChar thousands = Platform::Regional().ThousandSeparator;
    // Val counts ten-thousandths, so rounding matters just for 0 to 3 decimals; with 4 or more the
    // amount is already exact.
    if (digits >= 0 && digits < 4)
        value = RoundMoney(value, unsigned(digits));
    // The sign is read after rounding: -0.004 at two digits has become zero by now and shows
    // without a minus.
    const bool negative = value.Val < 0;
    // Negating in unsigned arithmetic is defined even for the lowest int64 value, whose positive
    // counterpart does not fit in int64.
    const uint64_t magnitude = negative ? uint64_t(0) - uint64_t(value.Val) : uint64_t(value.Val);
    const QString whole = QString::number(magnitude / 10000);
    // Padded to four places, otherwise 5.0025 would lose its zeros: 50025 % 10000 is 25 and must
    // read "0025".
    QString fraction = QStringLiteral("%1").arg(magnitude % 10000, 4, 10, QLatin1Char('0'));
    QString text;
    if (digits < 0) {
        // The shortest text drops trailing zeros: "5000" becomes "5", and "0000" becomes empty,
        // which also leaves out the decimal separator below. The whole part is not grouped here.
        while (fraction.endsWith(u'0'))
            fraction.chop(1);
        text = whole;
    } else {
        // The digits beyond the wanted count are zeros after the rounding above, so cutting is
        // exact; more than four decimals are filled with zeros, "5000" at six digits giving
        // "500000".
        fraction = digits <= 4 ? fraction.left(digits) : fraction + QString(digits - 4, u'0');
        for (qsizetype i = 0; i < whole.size(); ++i) {
            // A separator goes in wherever the digits still to come are a multiple of three: for
            // 1234567 that is before the 2 (six left) and before the 5 (three left).
            if (i > 0 && (whole.size() - i) % 3 == 0)
                text += thousands;
            text += whole.at(i);
        }
    }
    if (!fraction.isEmpty())
        text += decimal + fraction;
    if (negative && magnitude != 0)
        text.prepend(u'-');
    return text;
}

QString SmartListShortDate(TDateTime value)
{
    return DateTimeToQDate(value).toString(Platform::Regional().ShortDateFormat);
}

// Seconds are dropped, not rounded: 9:05:59 gives "09:05".
QString SmartListHourMinute(TDateTime value)
{
    int h = 0, m = 0, s = 0, ms = 0;
    DecodeTime(value, h, m, s, ms);
    return QStringLiteral("%1:%2").arg(h, 2, 10, QChar(u'0')).arg(m, 2, 10, QChar(u'0'));
}

// A composite editor passes the focus to a child widget, so a focused descendant counts as well. A
// null widget holds no focus.
bool SmartListHoldsFocus(const QWidget* widget)
{
    const QWidget* focus = QApplication::focusWidget();
    return widget && focus && (focus == widget || widget->isAncestorOf(focus));
}

} // namespace

QColor SmartListWindowColour(const TSmartListView* view)
{
    return view->palette().color(QPalette::Base);
}

// The column's settings are copied once, so a later change of the column does not reach a cell
// that exists. The column's setters rely on this: they have the cells made before they change a
// setting, and those keep the old one.
TSmartListCell::TSmartListCell(TSmartListColumn* column, TSmartListItem* item)
    : FColumn(column),
      FItem(item),
      FEditMode(column->EditMode()),
      FEditable(column->Editable()),
      FShowEditButton(column->ShowEditButton()),
      FEditDialog(column->EditDialog()),
      FEditButtonPicture(column->EditButtonPicture()),
      FDigits(column->Digits()),
      FColor(SmartListWindowColour(item->List()))
{
}

TSmartListCell::~TSmartListCell()
{
    if (FItem->FDestroying)
        return; // the whole row goes: no selection events for its cells
    TSmartListItems* items = FItem->Items();
    // The items object holds a plain pointer to the last edited cell, which would dangle once this
    // cell is gone.
    if (items->FLastEditedCell == this)
        items->FLastEditedCell = nullptr;
    // The selection is cleared before the event is raised, so a handler that asks for the selected
    // cell is not given the one being destroyed.
    if (FItem->SelectedCell() == this) {
        FItem->SetSelectedCell(nullptr);
        if (items->FSelected == FItem)
            items->FSelected = nullptr;
        if (List()->OnSelectionChanged)
            List()->OnSelectionChanged(List());
    }
}

// Compares with the column's and the list's present settings, not with those at creation: a cell
// that was never touched has settings of its own once its column changes. The value and the
// editing state play no part.
bool TSmartListCell::HasOwnSettings() const
{
    return FEditMode != FColumn->EditMode() || FEditable != FColumn->Editable()
           || FShowEditButton != FColumn->ShowEditButton() || FEditDialog != FColumn->EditDialog()
           || FEditButtonPicture != FColumn->EditButtonPicture() || FDigits != FColumn->Digits()
           || FColor != SmartListWindowColour(List());
}

// Looked up through the column at each call rather than stored, so it follows the column when the
// order changes.
int TSmartListCell::Index() const
{
    return FColumn->Index();
}

TSmartListView* TSmartListCell::List() const
{
    return FItem->List();
}

TSmartListBar* TSmartListCell::Bar() const
{
    return FItem->Bar();
}

// Null whenever the row has no window, so callers have to test the result.
QWidget* TSmartListCell::Control() const
{
    return Bar() ? Bar()->Editor(Index()) : nullptr;
}

int TSmartListCell::Left() const
{
    return FColumn->Left();
}

void TSmartListCell::SetEditable(bool value)
{
    if (value == FEditable)
        return;
    // The flag changes first because what follows depends on it: EditorKind() reads it, and
    // through that the minimum height and the editor to build.
    FEditable = value;
    FItem->InvalidateHeight();
    if (Bar())
        Bar()->RebuildCell(Index());
    // A new editor, empty, takes the stored value.
    HeldText().clear();
    // With the held text cleared, a value that shows as "12" differs from "" and is taken in like
    // typed text, while one that shows as empty text changes nothing.
    DoValueChanged();
    List()->DoColumnChanged();
}

void TSmartListCell::SetEditMode(TEditMode value)
{
    if (value == FEditMode)
        return;
    // The mode picks between check box and combo box and can also decide whether the cell is
    // selectable, so height, editor and value are all refreshed as in SetEditable.
    FEditMode = value;
    FItem->InvalidateHeight();
    if (Bar())
        Bar()->RebuildCell(Index());
    // A new editor, empty, takes the stored value.
    HeldText().clear();
    DoValueChanged();
    List()->DoColumnChanged();
}

// The button counts towards the height of a cell without an editor, see GetMinHeight(). The held
// text stays, and the value is not taken in again.
void TSmartListCell::SetShowEditButton(bool value)
{
    if (value == FShowEditButton)
        return;
    FShowEditButton = value;
    FItem->InvalidateHeight();
    if (Bar())
        Bar()->RebuildCell(Index());
    List()->DoColumnChanged();
}

// The dialog is referenced, not owned: the destructor leaves it alone. Null is allowed and makes a
// click on the button do nothing. The row height does not depend on it.
void TSmartListCell::SetEditDialog(TSmartListEditDialog* value)
{
    if (value == FEditDialog)
        return;
    FEditDialog = value;
    if (Bar())
        Bar()->RebuildCell(Index());
}

void TSmartListCell::SetEditButtonPicture(int value)
{
    if (value == FEditButtonPicture)
        return;
    FEditButtonPicture = value;
    if (Bar())
        Bar()->RebuildCell(Index());
}

void TSmartListCell::SetDigits(int value)
{
    if (value == FDigits)
        return;
    FDigits = value;
    // Where an editor is shown this can alter the stored value, not just its look: an amount of
    // 1.239 set to two digits now reads 1.24, differs from the held text and is stored as 1.24.
    DoValueChanged();
}

void TSmartListCell::SetColor(const QColor& color)
{
    if (color == FColor)
        return;
    FColor = color;
    if (Bar())
        Bar()->ShowCellValue(Index());
    FItem->Repaint();
}

// The modes whose control can work directly in the grid: when the list has AllowControlsInGrid,
// such a cell is operated through its control instead of being selected.
bool TSmartListCell::IsSelectionControlMode(TEditMode mode)
{
    return mode == emCombo || mode == emComboList || mode == emCheckBox || mode == emDateTime;
}

// Selecting and focusing exclude each other: CanFocus() refuses a cell that passes here. Date,
// time and action columns are not selectable in any mode.
bool TSmartListCell::CanSelect() const
{
    const TSmartListView* view = List();
    const TDataType type = FColumn->DataType();
    return view->NavigationMode == nmGrid && FItem->Visible() && FItem->Enabled() && FEditable && type != dtDateTime
           && type != dtDate && type != dtTime && type != dtActions
           && !(view->AllowControlsInGrid && InSelectionControlMode());
}

bool TSmartListCell::CanFocus() const
{
    const TDataType type = FColumn->DataType();
    if (CanSelect() || type == dtDateTime || type == dtDate || type == dtTime || type == dtActions)
        return false;
    if (EditorKind() == ekNone || !FItem->Visible() || !FItem->Enabled())
        return false;
    // A row without a window gets one when it is asked for the focus.
    QWidget* control = Control();
    return !control || control->isEnabled();
}

// A selectable cell answers false even while its line edit has the focus; Editing() covers that
// case.
bool TSmartListCell::Focused() const
{
    return !CanSelect() && SmartListHoldsFocus(Control());
}

// The flag alone is not enough: a row may have lost its window or been disabled since editing
// began, and then the cell does not count as being edited.
bool TSmartListCell::Editing() const
{
    return FEditing && Control() && CanSelect();
}

// In control mode an editable cell shows its editor all the time; in the grid it does so for a
// live selection control or during editing.
bool TSmartListCell::EditorShown() const
{
    if (!FEditable)
        return false;
    const TSmartListView* view = List();
    if (view->NavigationMode == nmControls)
        return true;
    return (view->AllowControlsInGrid && InSelectionControlMode()) || Editing();
}

TSmartListCell::TEditorKind TSmartListCell::EditorKind() const
{
    const TDataType type = FColumn->DataType();
    if (type == dtActions || !FEditable)
        return ekNone;
    // The selectable test has to come before the switch: in the grid a number, bool or memo column
    // is edited in a plain line edit, whatever its type would get in control mode.
    if ((type == dtStr && FColumn->EditMode() != emCombo) || CanSelect())
        return ekEdit;
    if (type == dtStr)
        return ekComboText;
    const bool combo = FEditMode == emCombo || FEditMode == emComboList;
    switch (type) {
    case dtText:
        return ekMemo;
    case dtBool:
        return combo ? ekComboBool : ekCheckBox;
    case dtInt:
        return combo ? (FEditMode == emComboList ? ekComboDictList : ekComboDict) : ekEdit;
    case dtFloat:
    case dtCurr:
        return ekEdit;
    case dtDateTime:
        return ekDateTimeFrame;
    case dtDate:
        return ekDateFrame;
    case dtCheck:
        return ekCheckBox;
    // Types without an editor of their own, such as dtBitSet and dtTime, end here and are shown as
    // painted text or changed through the edit button.
    default:
        return ekNone;
    }
}

bool TSmartListCell::HasEditButton() const
{
    return FColumn->DataType() != dtActions && FShowEditButton;
}

void TSmartListCell::Select()
{
    FItem->Items()->Select(FItem, Index());
}

bool TSmartListCell::IsSelected() const
{
    return FItem->Items()->SelectedCell() == this;
}

void TSmartListCell::ScrollIntoView()
{
    FColumn->ScrollIntoView();
    FItem->ScrollIntoView();
}

// Selectable cells are refused by CanFocus() and are reached through Select() instead.
void TSmartListCell::SetFocus()
{
    if (!CanFocus())
        return;
    List()->FocusRow(FItem, Index());
}

// Returns true only when editing has really begun; a cell already in editing, one that is not
// selectable, a missing editor or a handler's refusal gives false.
bool TSmartListCell::StartEditing()
{
    if (Editing() || !CanSelect())
        return false;
    TSmartListView* view = List();
    // A row out of view has no editor. Scrolling to it and updating the bars gives it a window,
    // and the control is checked again afterwards in case it still has none.
    if (!Bar()) {
        FItem->ScrollIntoView();
        view->UpdateBars();
    }
    QWidget* control = Control();
    if (!control)
        return false;
    // Asked before anything is changed, so a refusal leaves value, editor and selection as they
    // were.
    if (view->OnWantStartEditing) {
        bool allow = true;
        view->OnWantStartEditing(view, this, allow);
        if (!allow)
            return false;
    }
    // Must come before the text is set below: that step may already store the value rounded to the
    // cell's digits, and RestoreValue() has to bring back the one from before.
    BackupValue();
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        // The window is shared by the rows in view: the change is raised against what this
        // row's editor holds, as the classic edit raises it when its text is set (a number
        // is thus read back on the cell's digits; an unchanged text raises nothing).
        const QString text = FItem->Values(Index()).AsString();
        {
            const QSignalBlocker block(edit);
            edit->setText(text);
        }
        if (text != HeldText())
            OnEditChanged(text);
    }
    // Set before the editor is shown and focused, and before the repaint, because Draw() leaves
    // out the highlight and the text of a cell that is being edited.
    FEditing = true;
    control->show();
    control->setFocus();
    FItem->Repaint();
    FItem->Items()->FLastEditedCell = this;
    if (view->OnStartEditing)
        view->OnStartEditing(this);
    return true;
}

// Neither saves nor restores: each change of the text was stored by OnEditChanged() as it came. To
// cancel, the caller uses RestoreValue().
void TSmartListCell::EndEditing()
{
    if (!Editing())
        return;
    TSmartListView* view = List();
    // Cleared before the focus moves, so a call back into EndEditing() during the focus change
    // returns at once.
    FEditing = false;
    view->setFocus(); // first: hiding the focused editor would pass the focus on by itself
    Control()->hide();
    FItem->Repaint();
    if (view->OnEndEditing)
        view->OnEndEditing(this);
}

void TSmartListCell::BackupValue()
{
    FBackupValue = FItem->Values(Index()).AsString();
}

void TSmartListCell::RestoreValue()
{
    // The text goes back as it was saved, a text also in a number column: every reader
    // converts it back to the number it shows.
    FItem->SetValues(Index(), TSmartListValue(FBackupValue));
}

// Each CR LF pair becomes one space, "A\r\nB" giving "A B"; a lone CR or LF stays in the text.
QString TSmartListCell::MakeSingleLine(const QString& text)
{
    QString out = text;
    out.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    return out;
}

QString TSmartListCell::BuildValueStr() const
{
    const TSmartListValue value = FItem->Values(Index());
    const TDataType type = FColumn->DataType();
    // The grid shows the value's own text for every type: digits, dictionary captions and date
    // formats below apply in control mode.
    if (type == dtStr || List()->NavigationMode == nmGrid)
        return MakeSingleLine(value.AsString());
    const TSmartListDictionary& dictionary = FColumn->Dictionary();
    switch (type) {
    case dtText:
        return value.AsString();
    case dtBool:
        return value == TSmartListValue(true) ? QStringLiteral("TAK") : QStringLiteral("NIE");
    case dtInt: {
        if (dictionary.Count() == 0)
            return QString::number(value.AsInt());
        const int index = dictionary.IndexOf(value.AsInt());
        // An id that is not in the dictionary shows as blank. The empty check keeps an unset value
        // from showing the caption of whatever id AsInt() gives for it.
        return index >= 0 && !value.IsEmpty() ? dictionary.GetCaptions(index) : QString();
    }
    case dtBitSet:
        if (dictionary.Count() == 0)
            return QString::number(value.AsInt());
        return dictionary.GetBitSetCaption(static_cast<unsigned>(value.AsInt()));
    case dtFloat:
        return FloatToDisplayStr(value.AsDouble(), FDigits, true, false);
    case dtCurr:
        return CurrencyCellText(value.AsCurrency(), FDigits);
    case dtDateTime:
        // A zero TDateTime stands for no date and shows as blank; the date and time cases below do
        // the same.
        if (value == TSmartListValue(TDateTime(0)))
            return QString();
        return SmartListShortDate(value.AsDateTime()) + u' ' + SmartListHourMinute(value.AsDateTime());
    case dtDate:
        if (value == TSmartListValue(TDateTime(0)))
            return QString();
        return SmartListShortDate(value.AsDateTime());
    case dtTime:
        if (value == TSmartListValue(TDateTime(0)))
            return QString();
        return SmartListHourMinute(value.AsDateTime());
    default:
        return QString();
    }
}

// The first match decides: editor, edit button, action buttons, then plain text at one and a half
// font heights, cut to whole pixels (a font height of 15 gives 22). The extra pixel leaves room
// for the grid line at the bottom.
int TSmartListCell::GetMinHeight() const
{
    TSmartListView* view = List();
    const TEditorKind kind = EditorKind();
    if (kind != ekNone)
        return view->EditorHeight(kind) + 1;
    if (HasEditButton())
        return view->ButtonSize() + 1;
    bool buttons = false;
    // An action cell needs button height only if the list offers at least one button; otherwise it
    // counts as text.
    if (FColumn->DataType() == dtActions)
        buttons = view->AllowUp || view->AllowDown || view->AllowDelete || view->UserActions()->Count() > 0;
    if (!buttons)
        return int(1.5 * QFontMetrics(view->font()).height());
    return view->ButtonSize() + 1;
}

void TSmartListCell::Draw(QPainter& painter, int rowHeight)
{
    TSmartListView* view = List();
    const int left = Left();
    const QRect r(left, 0, FColumn->Width(), rowHeight); // right and bottom are exclusive here
    // During a bulk update only the grid lines are painted, and neither values nor the owner's
    // handler are touched.
    if (!view->UnderUpdate()) {
        const bool selected = IsSelected() && !Editing();
        const QPalette& palette = view->palette();
        QColor textColor;
        if (selected) {
            painter.fillRect(r, palette.color(QPalette::Highlight));
            textColor = SmartListWindowColour(view); // the text in the window colour
        } else {
            painter.fillRect(r, FColor);
            // A disabled row's text is the classic gray, RGB 128, 128, 128 (the toolkit's own
            // gray is lighter).
            textColor = FItem->Enabled() ? palette.color(QPalette::WindowText) : Vcl::clGray;
        }
        // In the grid the cell paints its own text unless an editor covers it, that is, during
        // editing or with a live selection control.
        const bool gridText = view->NavigationMode == nmGrid && !Editing()
                              && !(view->AllowControlsInGrid && InSelectionControlMode());
        const bool showsText = (!FEditable || gridText) && FColumn->DataType() != dtActions;
        // The text is built only when it is shown or the owner's drawing asks for it: an
        // editor shows its own.
        if (showsText || view->OnDrawCell) {
            const QString text = BuildValueStr();
            bool drawText = true;
            if (view->OnDrawCell) {
                // Starts as false, so a handler replaces the standard text unless it asks for it
                // by setting the flag. It is also called for cells whose editor shows the value.
                bool defaultDraw = false;
                view->OnDrawCell(view, FItem, Index(), text, QRect(r.left(), r.top(), r.width() - 1, r.height() - 1),
                                 defaultDraw);
                drawText = defaultDraw;
            }
            if (drawText && showsText) {
                QRect tr = r.adjusted(0, 0, -1, -1);
                // Keeps the text clear of the edit button at the right edge.
                if (HasEditButton())
                    tr.setRight(tr.right() - view->ButtonSize() - 1);
                const int inset = painter.fontMetrics().horizontalAdvance(u'i');
                tr.adjust(inset, 0, -inset, 0);
                const Qt::Alignment h =
                    Vcl::AlignmentFlags(Vcl::TAlignment(FColumn->Alignment())) & Qt::AlignHorizontal_Mask;
                painter.setPen(textColor);
                SmartListCellText::Draw(painter, tr, h, text);
            }
        }
    }
    // The grid: the bottom and right edges, one pixel wide.
    const QColor line = view->GridLineColor();
    // Painted last, so neither the background nor the owner's drawing covers the lines. For a cell
    // at left 100, 80 wide and 20 high, they lie at y = 19 and x = 179, just outside the 79 by 19
    // area given to the handler.
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), line);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), line);
}

// A reference into the row item, so assigning to it changes the row's record. It is kept there
// because the editor widget may be serving another row.
QString& TSmartListCell::HeldText() const
{
    return FItem->FEditorTexts[Index()];
}

void TSmartListCell::DoValueChanged()
{
    // The row window is shared by the rows in view and is filled without its change events;
    // what the classic controls raise when the program sets them is raised here, against
    // what this row's editor holds: a text or check state other than the one held is taken
    // back like a typed one (parsed and stored, OnValueChanged), an equal one changes nothing.
    // A date frame reports every date it is given, equal or not.
    if (Bar())
        Bar()->ShowCellValue(Index());
    if (!FEditable)
        return;
    const TSmartListView* view = List();
    // A grid cell outside editing has just painted text, so there is no editor that would report a
    // change.
    if (view->NavigationMode == nmGrid && !(view->AllowControlsInGrid && InSelectionControlMode()) && !Editing())
        return;
    const TEditorKind kind = EditorKind();
    if (kind == ekCheckBox) {
        const TSmartListValue value = FItem->Values(Index());
        // An empty value counts as unchecked. The unchecked state is held as an empty text, which
        // is why a non-empty one means checked below.
        const QString state = TSmartListItem::EditorCheckText(value.AsBool() && !value.IsEmpty());
        if (state != HeldText())
            OnCheckBoxClicked(!state.isEmpty());
        return;
    }
    if (kind == ekDateFrame) {
        OnDateChanged(FItem->Values(Index()).AsDateTime());
        return;
    }
    if (kind == ekDateTimeFrame) {
        OnDateTimeChanged(FItem->Values(Index()).AsDateTime());
        return;
    }
    if (kind != ekEdit && kind != ekMemo)
        return; // a combo box raises nothing when set by the program
    const QString text = BuildValueStr();
    if (text == HeldText())
        return;
    if (kind == ekEdit && FColumn->DataType() == dtInt && FColumn->Dictionary().Count() > 0
        && view->NavigationMode != nmGrid) {
        // An edit box of a dictionary column shows the entry's caption: read back as a
        // number it would replace the stored id with 0 or stray digits of the caption.
        HeldText() = text;
        return;
    }
    if (kind == ekMemo)
        OnMemoChanged(text);
    else
        OnEditChanged(text);
}

void TSmartListCell::DoCheckChanged(bool state)
{
    // The held state has to follow the box: left behind, the next DoValueChanged() would see a
    // difference and raise the change that was meant to stay silent.
    HeldText() = TSmartListItem::EditorCheckText(state);
    if (auto* box = qobject_cast<QCheckBox*>(Control())) {
        const QSignalBlocker block(box);
        box->setChecked(state);
    }
}

// The box's signals are not blocked here, unlike in DoCheckChanged(); FClearing makes
// OnCheckBoxClicked() return before it stores anything.
void TSmartListCell::ClearCheckBox()
{
    FClearing = true;
    HeldText() = TSmartListItem::EditorCheckText(false);
    if (auto* box = qobject_cast<QCheckBox*>(Control()))
        box->setChecked(false);
    FClearing = false;
}

void TSmartListCell::OnEditChanged(const QString& text)
{
    // Held before the value is stored, so a comparison made while storing already sees the new
    // text.
    HeldText() = text;
    // Numbers are read from the code page's bytes; texts keep every character typed.
    const QByteArray ansi = Platform::StringToAnsi(text);
    TSmartListValue value;
    switch (FColumn->DataType()) {
    case dtInt:
        value = TSmartListValue(TSmartListViewCommons::StrToIntEx(ansi));
        break;
    case dtFloat:
        value = TSmartListValue(TSmartListViewCommons::Approx(TSmartListViewCommons::StrToDoubleEx(ansi), FDigits));
        break;
    case dtCurr: {
        // A typed amount is an exact decimal: it is rounded on its digits, not as a double.
        Currency amount = TSmartListViewCommons::StrToCurrEx(ansi);
        try {
            // Negative digits mean no rounding; the test also keeps them from turning into a huge
            // unsigned count.
            if (FDigits >= 0)
                amount = RoundMoney(amount, unsigned(FDigits));
        } catch (const ECurrencyOverflow&) {
            // An amount that rounding pushes out of range is stored as zero.
            amount = Currency();
        }
        value = TSmartListValue(amount);
        break;
    }
    default:
        value = TSmartListValue(text);
        break;
    }
    FItem->DoValueChanged(value, Index());
}

void TSmartListCell::OnMemoChanged(const QString& text)
{
    HeldText() = text;
    FItem->DoValueChanged(TSmartListValue(text), Index());
}

void TSmartListCell::OnCheckBoxClicked(bool state)
{
    HeldText() = TSmartListItem::EditorCheckText(state);
    if (FClearing)
        return;
    FItem->DoValueChanged(TSmartListValue(state), Index());
    // The header box is set from a count of the checked rows, so the new state has to be stored
    // first.
    if (FColumn->DataType() == dtCheck)
        FColumn->DoCheckChanged();
}

// The held text is left alone, since DoValueChanged() does not compare combo boxes. For dtBool the
// first entry is true and any other index false; for dtInt the index is a position in the
// dictionary, whose id is stored, and one out of range is ignored.
void TSmartListCell::OnComboSelected(int index, const QString& text)
{
    switch (FColumn->DataType()) {
    case dtBool:
        FItem->DoValueChanged(TSmartListValue(index == 0), Index());
        break;
    case dtInt:
        if (index >= 0 && index < FColumn->Dictionary().Count())
            FItem->DoValueChanged(TSmartListValue(FColumn->Dictionary().GetIds(index)), Index());
        break;
    case dtStr:
        FItem->DoValueChanged(TSmartListValue(text), Index());
        break;
    default:
        break;
    }
}

void TSmartListCell::OnDateChanged(TDateTime date)
{
    FItem->DoValueChanged(TSmartListValue(date), Index());
}

void TSmartListCell::OnDateTimeChanged(TDateTime date)
{
    FItem->DoValueChanged(TSmartListValue(date), Index());
}

// When a live control in the grid takes the focus, the cell selection is dropped, so no other cell
// stays highlighted beside it.
void TSmartListCell::OnControlEnter()
{
    TSmartListView* view = List();
    if (view->NavigationMode != nmGrid || !view->AllowControlsInGrid || !InSelectionControlMode())
        return;
    if (!SmartListHoldsFocus(Control()))
        return;
    // Fetched before the selection is cleared, as this row has to be repainted to lose its
    // highlight.
    TSmartListItem* previous = FItem->Items()->Selected();
    FItem->Items()->ClearSelection();
    if (previous)
        previous->Repaint();
}

void TSmartListCell::OnEditButtonClicked()
{
    if (!FEditDialog)
        return;
    // One dialog can serve many cells, since each takes it from its column, so row and column are
    // set anew before every showing.
    FEditDialog->SetItem(FItem);
    FEditDialog->SetColumn(FColumn);
    FEditDialog->ShowModal();
}

// The action is a position in the list's user actions; one out of range, or an action without a
// handler, does nothing.
void TSmartListCell::OnUserActionButtonClick(int action)
{
    TSmartListView* view = List();
    if (action < 0 || action >= view->UserActions()->Count())
        return;
    TSmartListUserAction* userAction = view->UserActions()->Items(action);
    if (userAction->OnTrigger)
        userAction->OnTrigger(view, FItem, userAction);
}
