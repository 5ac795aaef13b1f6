/*
 * Shows the objects of an ObjectList as rows and lets the user add, edit, move, delete and pick
 * them. A row borrows its object through its data pointer, which is cleared before the object is
 * marked deleted. RowToObject and ObjectToRow carry the values between the two, and Updating is
 * held while code changes rows, so that those changes are not reported as the user's edits.
 * Decisions go through overridable methods that ask an event handler and, without one, allow the
 * step. The list is set first, then Rebuild makes the columns and rows.
 */
#include "gui/lists/objectsframe.h"

#include "datacore/basicobjectlist.h"
#include "datacore/dataobjectfactory.h"
#include "datacore/dataserverlink.h"
#include "datacore/dictionary.h"
#include "datacore/dictionaryitem.h"
#include "datacore/selectfield.h"
#include "datacore/selectrecord.h"
#include "foundation/guiglossa.h"
#include "foundation/numbers.h"
#include "foundation/windows/messageboxes.h"
#include "foundation/windows/waitcursor.h"
#include "gui/framework/smartlistcell.h"
#include "gui/framework/smartlistcolumn.h"
#include "gui/framework/smartlistitem.h"
#include "gui/framework/smartlistview.h"
#include "gui/lists/objectlistbasewnd.h"
#include "gui/lists/selectresultframe.h"
#include "platform/vcl/anchors.h"
#include "platform/vcl/colors.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/screenmetrics.h"
#include "platform/vcl/stdctrls.h"

#include <QApplication>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QStyle>
#include <QWindow>

#include <cmath>
#include <memory>

VCL_DEFINE_CLASS(TObjectsFrame, Vcl::TFrame::StaticClass())

namespace {

// A size in pixels keeps the text in step with the fixed button height of 27 pixels.
QFont ObjectsFrameButtonFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    return font;
}


// The data pointer is untyped, so the cast holds only as long as rows are given nothing but
// TBasicDataObject pointers or null.
TBasicDataObject* RowObject(const TSmartListItem* item)
{
    return item ? static_cast<TBasicDataObject*>(item->Data()) : nullptr;
}

} // namespace

TObjectsFrame::TObjectsFrame(Vcl::TComponent* owner, QWidget* parent) : Vcl::TFrame(owner, parent)
{
    SetName(QStringLiteral("ObjectsFrame"));
    // Set before the buttons are placed: their top, 180 - 27 = 153, counts from this height, and
    // the anchors then keep them at the bottom.
    resize(430, 180);
    // The frame takes the focus by Tab itself, and FrameEnter hands it on to the list.
    setFocusPolicy(Qt::TabFocus);
    OnEnter = [this](Vcl::TComponent*) { FrameEnter(); };

    BAdd = new Vcl::TButton(this, this);
    BAdd->SetName(QStringLiteral("BAdd"));
    BAdd->SetCaption(QDX_LngStrW("OBJECTSFRAME", "BAdd"));
    BAdd->setFont(ObjectsFrameButtonFont());
    BAdd->setGeometry(0, 180 - 27, 97, 27);
    Vcl::SetAnchors(BAdd, Vcl::akLeft | Vcl::akBottom);
    SBPick = new Vcl::TSpeedButton(this, this);
    SBPick->SetName(QStringLiteral("SBPick"));
    SBPick->SetCaption(QDX_LngStrW("OBJECTSFRAME", "SBPick"));
    SBPick->setFont(ObjectsFrameButtonFont());
    SBPick->setIcon(style()->standardIcon(QStyle::SP_FileDialogListView));
    SBPick->setGeometry(104, 180 - 27, 127, 27);
    Vcl::SetAnchors(SBPick, Vcl::akLeft | Vcl::akBottom);
    connect(BAdd, &QPushButton::clicked, this, [this] { BAddClick(); });
    connect(SBPick, &QToolButton::clicked, this, [this] { SBPickClick(); });

    // The list after the buttons: the order of making is the order of Tab, so the list is the
    // frame's last stop and "Dodaj" is reached from it by Shift+Tab.
    ListView = new TSmartListView(this, this);
    ListView->SetName(QStringLiteral("ListView"));
    QFont font(QStringLiteral("Arial"));
    // Keeps the text at about 13 pixels on any screen: 10 points at 96 pixels per inch, 8 points
    // at 120.
    font.setPointSize(int(std::lround(960.0 / Vcl::ScreenPixelsPerInch())));
    ListView->setFont(font);
    QPalette palette = ListView->palette();
    palette.setColor(QPalette::Text, Vcl::clNavy);
    palette.setColor(QPalette::WindowText, Vcl::clNavy);
    ListView->setPalette(palette);
    ListView->setFocusPolicy(Qt::StrongFocus);
    ListView->ButtonImages = &ImageList;
    ListView->OnItemDelete = [this](TSmartListItems* sender, TSmartListItem* item, bool& allow) {
        ListItemDeleting(sender, item, allow);
    };
    ListView->OnValueChanged = [this](TSmartListView* sender, TSmartListItem* item, int index) {
        RowEdited(sender, item, index);
    };

    PlaceListView();
}

// The list view is destroyed after this body, when the frame that the two handlers refer to is no
// longer whole.
TObjectsFrame::~TObjectsFrame()
{
    // The rows only borrow their objects: the list view goes without asking anything.
    ListView->OnItemDelete = nullptr;
    ListView->OnValueChanged = nullptr;
}

// The strip for the buttons is a quarter higher than a button: 1.25 * 27 = 33.75, rounded to 34,
// so a frame 180 high gives the list 146.
int TObjectsFrame::ListBottom() const
{
    return ListFillsFrame ? height() : height() - int(std::lround(1.25 * BAdd->height()));
}

void TObjectsFrame::PlaceListView()
{
    // A frame lower than the button strip gives a list of height 0, not a negative one.
    ListView->setGeometry(0, 0, width(), std::max(0, ListBottom()));
}

void TObjectsFrame::resizeEvent(QResizeEvent* event)
{
    Vcl::TFrame::resizeEvent(event);
    PlaceListView();
    // The columns are made before the window is first laid out: they take their shares of the
    // width the list gets then, also when that is while the window is being shown (a page of a
    // page control gets its size only then). A list on screen keeps its columns as wide as they
    // are set.
    const QWindow* onScreen = window()->windowHandle();
    if (!isVisible() || !onScreen || !onScreen->isVisible())
        ApplyColumnShares();
}

void TObjectsFrame::FrameEnter()
{
    // Tested because entering the frame through one of its buttons must leave the focus on that
    // button.
    if (hasFocus() && ListView->isEnabled() && ListView->isVisible())
        ListView->setFocus();
}

void TObjectsFrame::BAddClick()
{
    AddObject();
}

void TObjectsFrame::SBPickClick()
{
    PickObjects();
}

// The children are set one by one as well, so enabling the frame also enables a button that was
// disabled on its own.
void TObjectsFrame::SetEnabled(bool enabled)
{
    setEnabled(enabled);
    SBPick->setEnabled(enabled);
    BAdd->setEnabled(enabled);
    ListView->setEnabled(enabled);
}

// Answers the list view's question whether a row may go. Under Updating the row goes without
// CanDeleteObject being asked. DeleteChecked, DeleteSelected and ClearAll have cleared the row's
// data by then, so the object is not marked deleted a second time.
void TObjectsFrame::ListItemDeleting(TSmartListItems*, TSmartListItem* item, bool& allow)
{
    allow = true;
    TBasicDataObject* object = RowObject(item);
    if (Updating || CanDeleteObject(object)) {
        // The row forgets the object before the object may be freed.
        item->SetData(nullptr);
        if (object && ObjectList)
            ObjectList->MarkDeleted(object);
        DoListChanged();
    } else {
        allow = false;
    }
}

// Needs at least one fraction for each column; a shorter list is refused and the earlier shares
// stay. The column count is returned either way, so it does not tell whether the widths were
// taken.
int TObjectsFrame::SetColumnWidths(const std::vector<double>& fractions)
{
    const int count = ListView->Columns()->Count();
    if (int(fractions.size()) < count)
        return count;
    FColumnShares = fractions;
    ApplyColumnShares();
    return count;
}

// Shares are parts of the list's inner width less a scroll bar, which is left out even when none
// is shown, so that its appearing does not cover a column. With 417 pixels inside and a bar of 17,
// a share of 0.25 gives 100.
void TObjectsFrame::ApplyColumnShares()
{
    const int count = ListView->Columns()->Count();
    if (FColumnShares.empty() || int(FColumnShares.size()) < count)
        return;
    const int scrollBar = ListView->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int available = ListView->contentsRect().width() - scrollBar;
    for (int i = 0; i < count; ++i)
        ListView->Columns()->Columns(i)->SetWidth(int(std::lround(available * FColumnShares[size_t(i)])));
}

// Takes one number for each column, in column order. Too short a list changes nothing, and surplus
// values are ignored.
int TObjectsFrame::SetColumnAlignments(const std::vector<uint8_t>& alignments)
{
    const int count = ListView->Columns()->Count();
    if (int(alignments.size()) < count)
        return count;
    for (int i = 0; i < count; ++i)
        ListView->Columns()->Columns(i)->SetAlignment(TSmartListAlignment(alignments[i]));
    return count;
}

// Just stores the pointer: the rows of the former list stay until Rebuild or ReloadRows, so one of
// them should follow.
void TObjectsFrame::SetObjectList(TBasicObjectList* list)
{
    ObjectList = list;
}

void TObjectsFrame::SetPickWindow(TObjectListBaseWnd* window)
{
    PickWindow = window;
}

// False keeps the object in the list but gives it no row; ValidateRows, which goes by rows, then
// passes over it too.
bool TObjectsFrame::ShowObject(TBasicDataObject*)
{
    return true;
}

void TObjectsFrame::RowEdited(TSmartListView*, TSmartListItem* item, int columnIndex)
{
    // The values go to the object and back, so the row shows what the object made of them.
    // Updating keeps the writing back from counting as another edit. Both flags are restored
    // before DoObjectChanged, which reports nothing while Updating is set.
    if (!Updating && RefreshRowAfterEdit) {
        QScopedValueRollback<bool> updating(Updating, true);
        QScopedValueRollback<bool> editing(RowEditing, true);
        RowToObject(item, false);
        ObjectToRow(item);
    }
    DoObjectChanged(item, columnIndex);
}

void TObjectsFrame::FillDictionary(TSmartListDictionary* target, const TDictionary& source)
{
    target->Clear();
    // The dictionary may give null for an index; such entries are left out.
    for (unsigned i = 0; i < source.GetCount(); ++i)
        if (const TDictionaryItem* item = source.GetDictionaryItem(i))
            target->Add(int(item->GetId()), item->GetText());
}

// The caller sets accept beforehand; without a handler it stays as it was.
void TObjectsFrame::AcceptNewObject(TBasicDataObject* object, bool& accept)
{
    if (OnAcceptNewObject)
        OnAcceptNewObject(this, object, accept);
}

bool TObjectsFrame::CanPick()
{
    bool allow = true;
    if (OnCanPick)
        OnCanPick(this, allow);
    return allow;
}

// The handler answers the opposite question, whether to reject, so its answer is turned round.
bool TObjectsFrame::AcceptPickedObject(TBasicDataObject* picked)
{
    if (!OnRejectPickedObject)
        return true;
    bool reject = false;
    OnRejectPickedObject(this, picked, reject);
    return !reject;
}

// For PickMode 2: an override adds the new objects made from the picked one, and PickObjects then
// owns them. As it stands nothing is added.
void TObjectsFrame::ExpandPickedObject(TBasicDataObject*, std::vector<TBasicDataObject*>&) {}

// Puts the user into the first cell that can be selected or, failing that, focused, whichever
// comes first. Check box columns are passed over, since a new row is to be filled in and not
// checked.
void TObjectsFrame::EditFirstCell(TSmartListItem* item)
{
    if (!item)
        return;
    for (int i = 0; i < item->CellCount(); ++i) {
        TSmartListCell* cell = item->GetCell(i);
        if (cell->Column() && cell->Column()->DataType() == dtCheck)
            continue;
        if (cell->CanSelect()) {
            item->Select(i);
            break;
        }
        if (cell->CanFocus()) {
            item->SetFocus(i);
            break;
        }
    }
    // Choosing the cell may already have put the focus on an editor inside the list; taking it
    // back would disturb the typing.
    if (ListView->isEnabled() && ListView->isVisible() && !ListView->hasFocus()
        && !ListView->isAncestorOf(QApplication::focusWidget()))
        ListView->setFocus();
    item->ScrollIntoView();
}

// Called when PickMode is neither 0 nor 2, to fill the new object from the picked one. Without an
// override the new object stays as created.
void TObjectsFrame::CopyFromPicked(TBasicDataObject*, TBasicDataObject*) {}

void TObjectsFrame::DoObjectChanged(TSmartListItem* item, int columnIndex)
{
    if (!Updating && OnObjectChanged)
        OnObjectChanged(this, RowObject(item), columnIndex);
}

// False makes AddObject drop the new object before it reaches the list.
bool TObjectsFrame::InitNewObject(TBasicDataObject* object)
{
    bool accept = true;
    if (OnInitNewObject)
        OnInitNewObject(this, object, accept);
    return accept;
}

// Lends the object the list as its parent for the time of the edit, so that code run by edit can
// reach the list although the object is not in it yet. The parent is taken away again whatever the
// answer.
bool TObjectsFrame::EditNewUnderList(TBasicDataObject* object, const std::function<bool()>& edit)
{
    object->SetParent(ObjectList);
    const bool accepted = edit();
    object->SetParent(nullptr);
    return accepted;
}

bool TObjectsFrame::CanAddObject()
{
    bool allow = true;
    if (OnCanAddObject)
        OnCanAddObject(this, allow);
    return allow;
}

void TObjectsFrame::DoObjectAdded(TBasicDataObject* object)
{
    if (OnObjectAdded)
        OnObjectAdded(this, object);
}

void TObjectsFrame::DoListChanged()
{
    if (OnListChanged)
        OnListChanged(this);
}

void TObjectsFrame::BeforeLoadPicked(TBasicDataObject* object)
{
    if (OnBeforeLoadPicked)
        OnBeforeLoadPicked(this, object);
}

// Starts at the frame's parent and takes the nearest form; null when the frame stands in none.
Vcl::TForm* TObjectsFrame::FindOwnerForm()
{
    for (QWidget* widget = parentWidget(); widget; widget = widget->parentWidget())
        if (auto* form = dynamic_cast<Vcl::TForm*>(widget))
            return form;
    return nullptr;
}

int TObjectsFrame::GetRowCount()
{
    return ListView->Items()->Count();
}

int TObjectsFrame::GetCheckedCount()
{
    return ListView->Items()->CheckedCount();
}

// The data is set before ObjectToRow, which has only the row to find the object by.
TSmartListItem* TObjectsFrame::AddRow(TBasicDataObject* object)
{
    TSmartListItem* item = ListView->Items()->Add();
    item->SetData(object);
    QScopedValueRollback<bool> updating(Updating, true);
    ObjectToRow(item);
    return item;
}

// Appends without clearing, so callers empty the list first. Objects marked deleted remain in
// ObjectList and are skipped here, so a row's index need not be the object's index in the list.
void TObjectsFrame::LoadRows()
{
    if (!ObjectList)
        return;
    QScopedValueRollback<bool> updating(Updating, true);
    for (unsigned i = 0; i < ObjectList->GetCount(); ++i) {
        TBasicDataObject* object = ObjectList->GetItem(i);
        if (!object || object->IsDeleted() || !ShowObject(object))
            continue;
        TSmartListItem* item = ListView->Items()->Add();
        item->SetData(object);
        ObjectToRow(item);
    }
}

// The rows keep their places and their object pointers; the values of the two objects are
// exchanged and shown anew. Edits still held in the cells are written to the objects first, or
// ObjectToRow would overwrite them. False means the swap was refused and nothing was exchanged.
bool TObjectsFrame::ExchangeRows(TSmartListItem* a, TSmartListItem* b)
{
    RowToObject(a, false);
    RowToObject(b, false);
    TBasicDataObject* first = RowObject(a);
    TBasicDataObject* second = RowObject(b);
    if (!CanSwapObjects(first, second))
        return false;
    const bool checks = ListView->Columns()->CheckColumn() != nullptr;
    // Read before the rows are filled again, as that may change the check cells.
    const bool aChecked = checks && a->Checked();
    const bool bChecked = checks && b->Checked();
    if (ObjectList)
        ObjectList->ExchangeValues(first, second);
    ObjectToRow(a);
    ObjectToRow(b);
    if (checks) {
        // The check marks travel with the values.
        a->SetChecked(bChecked);
        b->SetChecked(aChecked);
    }
    return true;
}

void TObjectsFrame::SwapRows(TSmartListItem* a, TSmartListItem* b)
{
    if (!a || !b)
        return;
    // Callers of ExchangeRows hold Updating, since it rewrites cells and check marks.
    QScopedValueRollback<bool> updating(Updating, true);
    if (ExchangeRows(a, b))
        DoObjectsSwapped(RowObject(a), RowObject(b));
}

// Moves the values by step rows. With 3 rows, row 2 and step +1 the target is 3, outside the list,
// and the move is refused. Afterwards item is still the same row but shows the neighbour's values;
// the moved ones are in other.
bool TObjectsFrame::MoveRow(TSmartListItem* item, int step)
{
    if (!item || !RowObject(item))
        return false;
    const int target = item->Index() + step;
    if (target < 0 || target >= ListView->Items()->Count())
        return false;
    TSmartListItem* other = ListView->Items()->Items(target);
    if (!RowObject(other))
        return false;
    QScopedValueRollback<bool> updating(Updating, true);
    const bool wasSelected = item->IsSelected();
    TSmartListCell* selectedCell = item->SelectedCell();
    const int cellIndex = selectedCell ? selectedCell->Index() : -1;
    // Handing the rows over from top to bottom gives CanSwapObjects and DoObjectsSwapped the same
    // order of arguments for both directions.
    TSmartListItem* upper = step < 0 ? other : item;
    TSmartListItem* lower = step < 0 ? item : other;
    if (!ExchangeRows(upper, lower))
        return false;
    other->ScrollIntoView();
    // The selection follows the values.
    if (ListView->NavigationMode == nmGrid && wasSelected && cellIndex >= 0)
        other->Select(cellIndex);
    DoObjectsSwapped(RowObject(upper), RowObject(lower));
    return true;
}

bool TObjectsFrame::MoveRowUp(TSmartListItem* item)
{
    return MoveRow(item, -1);
}

bool TObjectsFrame::MoveRowDown(TSmartListItem* item)
{
    return MoveRow(item, +1);
}

// The menu opens with its corner at the control's top left corner, in screen coordinates.
void TObjectsFrame::PopupMenuAtControl(Vcl::TWinControl* control, Vcl::TPopupMenu* menu)
{
    const QPoint origin = control->Widget()->mapToGlobal(QPoint(0, 0));
    menu->Popup(origin.x(), origin.y());
}

void TObjectsFrame::PopupMenuAtGraphicControl(Vcl::TControl* control, Vcl::TPopupMenu* menu)
{
    // A control without a window of its own is placed in its parent's coordinates.
    QWidget* widget = control->Widget();
    QWidget* parent = widget->parentWidget();
    const QPoint origin = parent ? parent->mapToGlobal(widget->pos()) : widget->mapToGlobal(QPoint(0, 0));
    menu->Popup(origin.x(), origin.y());
}

bool TObjectsFrame::CanDeleteObject(TBasicDataObject* object)
{
    bool allow = true;
    if (OnCanDeleteObject)
        OnCanDeleteObject(this, object, allow);
    return allow;
}

// Here i counts the checked rows, not all rows.
TBasicDataObject* TObjectsFrame::GetCheckedObject(int i)
{
    return RowObject(ListView->Items()->GetCheckedItems(i));
}

bool TObjectsFrame::CanSwapObjects(TBasicDataObject* a, TBasicDataObject* b)
{
    bool allow = true;
    if (OnCanSwapObjects)
        OnCanSwapObjects(this, a, b, allow);
    return allow;
}

void TObjectsFrame::DoObjectsSwapped(TBasicDataObject* a, TBasicDataObject* b)
{
    if (OnObjectsSwapped)
        OnObjectsSwapped(this, a, b);
}

// Gets the pick window ready with fresh rows but does not show it: PickWindowModal does that next.
// False when no pick window is set.
bool TObjectsFrame::ShowPickWindow()
{
    if (!PickWindow)
        return false;
    PickWindow->RunQuery();
    PickWindow->FillResult();
    PickWindow->SelectResultFrame->SetMultiSelect(MultiPick);
    // The modal pick window stays above the edit window.
    PickWindow->SetPopup(Vcl::pmExplicit, FindOwnerForm());
    return true;
}

bool TObjectsFrame::PickWindowModal()
{
    return PickWindow && PickWindow->ShowModal() == Vcl::mrOk;
}

int TObjectsFrame::GetPickObjectType()
{
    return PickWindow ? int(PickWindow->ObjectType) : 0;
}

// Read after the pick window has closed, so its rows and selection must last until PickObjects is
// done.
int TObjectsFrame::GetPickedCount()
{
    return PickWindow ? PickWindow->SelectResultFrame->GetSelectedCount() : 0;
}

int TObjectsFrame::GetPickedObjectId(int i)
{
    return PickWindow ? int(PickWindow->SelectResultFrame->GetSelectedObjectId(i)) : 0;
}

// A 0 here or for the id column makes PickObjects treat all rows as being of the window's own
// object type.
int TObjectsFrame::GetPickTypeColumn()
{
    return PickWindow ? PickWindow->SelectResultFrame->TypeColumn : 0;
}

int TObjectsFrame::GetPickIdColumn()
{
    return PickWindow ? PickWindow->SelectResultFrame->IdColumn : 0;
}

TSelectRecord* TObjectsFrame::GetPickedRecord(int i)
{
    return PickWindow ? PickWindow->SelectResultFrame->GetSelectedObject(i) : nullptr;
}

void TObjectsFrame::ReleasePickWindow()
{
    if (PickWindow)
        PickWindow->SetPopupParent(nullptr);
}

void TObjectsFrame::DoObjectDeleted(TBasicDataObject* object)
{
    if (OnObjectDeleted)
        OnObjectDeleted(this, object);
}

void TObjectsFrame::Rebuild()
{
    ListView->BeginUpdate();
    ListView->AutoArrange = false;
    // The guard also runs when making the columns or rows throws, which would otherwise leave the
    // list frozen. Arranging comes before EndUpdate, so that the finished layout is what gets
    // drawn.
    const auto end = qScopeGuard([this] {
        ListView->AutoArrange = true;
        ListView->Arrange();
        ListView->EndUpdate();
    });
    ListView->Clear();
    CreateColumns();
    LoadRows();
}

// Unlike Rebuild this clears the rows alone, so the columns and the widths the user gave them
// stay.
void TObjectsFrame::ReloadRows()
{
    ListView->BeginUpdate();
    ListView->AutoArrange = false;
    const auto end = qScopeGuard([this] {
        ListView->AutoArrange = true;
        ListView->Arrange();
        ListView->EndUpdate();
    });
    ListView->Items()->Clear();
    LoadRows();
}

// Writes the rows to their objects from the top and stops at the first that is refused; the rows
// above it have been written by then. Without a list there is nothing to write and the answer is
// true.
bool TObjectsFrame::ValidateRows(bool check)
{
    if (!ObjectList)
        return true;
    for (int i = 0; i < ListView->Items()->Count(); ++i)
        if (!RowToObject(ListView->Items()->Items(i), check))
            return false;
    return true;
}

void TObjectsFrame::ClearAll()
{
    // Lets the rows go without CanDeleteObject being asked for each.
    QScopedValueRollback<bool> updating(Updating, true);
    // The rows let go of their objects before any of them is freed.
    for (int i = 0; i < ListView->Items()->Count(); ++i)
        ListView->Items()->Items(i)->SetData(nullptr);
    if (ObjectList)
        ObjectList->MarkAllDeleted();
    ListView->Items()->Clear();
}

void TObjectsFrame::ArrangeView()
{
    ListView->Arrange();
}

// Shows the objects' present values; anything in the cells not yet written to the objects is lost.
int TObjectsFrame::UpdateAllRows()
{
    QScopedValueRollback<bool> updating(Updating, true);
    const int count = ListView->Items()->Count();
    for (int i = 0; i < count; ++i)
        ObjectToRow(ListView->Items()->Items(i));
    return count;
}

TBasicDataObject* TObjectsFrame::AddObject()
{
    if (!ObjectList || !CanAddObject())
        return nullptr;
    // The pointer owns the object until the list has taken it, so each early return below frees
    // it.
    std::unique_ptr<TBasicDataObject> object(TDataObjectFactory::CreateByType(ObjectList->GetTypeId(), false));
    if (!object || !InitNewObject(object.get()))
        return nullptr;
    TBasicDataObject* added = object.get();
    if (!ObjectList->Add(added))
        return nullptr;
    // Released only after Add has succeeded: from here the list holds the object, and a second
    // owner would free it twice.
    object.release();
    added->SetInserted(true);
    TSmartListItem* item = AddRow(added);
    EditFirstCell(item);
    DoObjectAdded(added);
    return added;
}

// Takes an object made elsewhere, without asking CanAddObject. One that is already in the list
// gets its row without being added again; if the list refuses it, it stays with the caller.
void TObjectsFrame::AppendObject(TBasicDataObject* object)
{
    if (!object || !ObjectList)
        return;
    if (ObjectList->IndexOf(object) < 0 && !ObjectList->Add(object))
        return;
    object->SetInserted(true);
    TSmartListItem* item = AddRow(object);
    EditFirstCell(item);
    DoObjectAdded(object);
}

// False also for an object that has no row, such as one ShowObject hides.
bool TObjectsFrame::IsObjectChecked(TBasicDataObject* object)
{
    for (int i = 0; i < ListView->Items()->Count(); ++i) {
        TSmartListItem* item = ListView->Items()->Items(i);
        if (RowObject(item) == object)
            return item->Checked();
    }
    return false;
}

bool TObjectsFrame::IsFirstRowChecked()
{
    return ListView->Items()->Count() > 0 && ListView->Items()->Items(0)->Checked();
}

bool TObjectsFrame::IsLastRowChecked()
{
    const int count = ListView->Items()->Count();
    return count > 0 && ListView->Items()->Items(count - 1)->Checked();
}

bool TObjectsFrame::MoveCheckedUp()
{
    TSmartListItem* item = ListView->Items()->Checked();
    return item && MoveRowUp(item);
}

bool TObjectsFrame::MoveCheckedDown()
{
    TSmartListItem* item = ListView->Items()->Checked();
    return item && MoveRowDown(item);
}

// Goes by the selected row, whatever is checked; the result is false when no row is selected or
// the move is refused.
bool TObjectsFrame::MoveFocusedUp()
{
    TSmartListItem* item = ListView->Items()->Selected();
    return item && MoveRowUp(item);
}

bool TObjectsFrame::MoveFocusedDown()
{
    TSmartListItem* item = ListView->Items()->Selected();
    return item && MoveRowDown(item);
}

// First parts the checked rows from their objects, then removes the rows in one go, so the indexes
// stay valid during the loop. False means that the user declined; with nothing checked the answer
// is still true.
bool TObjectsFrame::DeleteChecked()
{
    if (ConfirmDeleteChecked) {
        const QString prompt = DeleteCheckedPrompt.isEmpty() ? QDX_LngStrW("OBJECTSFRAME", "DeleteCheckedConfirm")
                                                             : DeleteCheckedPrompt;
        if (!ConfirmMsg(prompt))
            return false;
    }
    QScopedValueRollback<bool> updating(Updating, true);
    TSmartListItems* items = ListView->Items();
    for (int i = 0; i < items->Count(); ++i) {
        TSmartListItem* item = items->Items(i);
        TBasicDataObject* object = RowObject(item);
        if (!item->Checked() || !object)
            continue;
        // Told while the object is still whole, before it is marked deleted.
        DoObjectDeleted(object);
        // The row forgets the object before the object may be freed.
        item->SetData(nullptr);
        if (ObjectList)
            ObjectList->MarkDeleted(object);
    }
    items->DeleteChecked();
    DoListChanged();
    return true;
}

bool TObjectsFrame::DeleteSelected()
{
    TSmartListItems* items = ListView->Items();
    TSmartListItem* selected = items->Selected();
    // Nothing selected counts as done: false is kept for a declined confirmation.
    if (!selected)
        return true;
    if (ConfirmDeleteSelected) {
        const QString prompt = DeleteSelectedPrompt.isEmpty()
                                   ? QDX_LngStrW("OBJECTSFRAME", "DeleteSelectedConfirm")
                                   : DeleteSelectedPrompt;
        if (!ConfirmMsg(prompt))
            return false;
    }
    // Row and cell positions are noted now, since neither may be asked for once the row is gone.
    const int rowIndex = selected->Index();
    TSmartListCell* cell = selected->SelectedCell();
    const int cellIndex = cell ? cell->Index() : 0;
    {
        QScopedValueRollback<bool> updating(Updating, true);
        if (TBasicDataObject* object = RowObject(selected)) {
            selected->SetData(nullptr);
            if (ObjectList)
                ObjectList->MarkDeleted(object);
        }
        items->DeleteSelected();
    }
    DoListChanged();
    // The row that moves into the gap is selected, or the new last one: deleting row 4 of 5 leaves
    // 4 rows, and min(4, 3) selects row 3.
    if (items->Count() > 0)
        items->Select(items->Items(std::min(rowIndex, items->Count() - 1)), cellIndex);
    return true;
}

// Adds objects made from the rows chosen in the pick window and returns the last one added, or
// null. In PickMode 0 the picked object has the list's own type and is copied, in 2
// ExpandPickedObject makes any number of new ones, and otherwise CopyFromPicked fills a single new
// one.
TBasicDataObject* TObjectsFrame::PickObjects()
{
    if (!CanPick())
        return nullptr;
    TBasicDataObject* result = nullptr;
    TSmartListItem* lastRow = nullptr;
    std::unique_ptr<TBasicObjectList> batch;
    bool updating = false;
    std::unique_ptr<TWaitCursor> wait;
    // The end steps run however the pick ends: without a pick window, cancelled, done or by an
    // exception. The list is arranged again every time; redrawing is switched back on only
    // where it was switched off.
    const auto end = qScopeGuard([&] {
        wait.reset();
        ReleasePickWindow();
        batch.reset();
        ListView->AutoArrange = true;
        ListView->Arrange();
        if (lastRow)
            EditFirstCell(lastRow);
        if (updating)
            ListView->EndUpdate();
    });
    if (!ShowPickWindow() || !PickWindowModal())
        return nullptr;
    wait = std::make_unique<TWaitCursor>();
    ListView->BeginUpdate();
    ListView->AutoArrange = false;
    updating = true;

    const int count = GetPickedCount();
    if (LoadPickedInBatch) {
        // The batch holds bare objects with just their ids, and one Load then fetches them
        // together instead of one call for each picked row.
        batch = std::make_unique<TBasicObjectList>(uint16_t(GetPickObjectType()), nullptr, 0, 0);
        for (int i = 0; i < count; ++i)
            if (TBasicDataObject* item = batch->AddNew())
                item->SetId(uint32_t(GetPickedObjectId(i)));
        batch->Load(0);
    }
    // Without a list the type is 0, and whatever is made below is dropped again.
    const uint16_t itemType = ObjectList ? ObjectList->GetTypeId() : 0;
    for (int i = 0; i < count; ++i) {
        std::vector<TBasicDataObject*> made;
        std::unique_ptr<TBasicDataObject> own;
        // Borrowed either from the batch or from own, which is filled only when there is no batch.
        TBasicDataObject* picked = nullptr;
        if (batch) {
            picked = i < int(batch->GetCount()) ? batch->GetItem(unsigned(i)) : nullptr;
        } else {
            uint16_t type = PickMode == 0 ? itemType : uint16_t(GetPickObjectType());
            uint32_t id = uint32_t(GetPickedObjectId(i));
            const int typeColumn = GetPickTypeColumn();
            const int idColumn = GetPickIdColumn();
            if (PickMode != 0 && typeColumn != 0 && idColumn != 0) {
                // A pick window whose rows mix several object types names each row's type.
                if (TSelectRecord* record = GetPickedRecord(i)) {
                    const TSelectField* typeField = record->FieldBySymbol(uint32_t(typeColumn));
                    const TSelectField* idField = record->FieldBySymbol(uint32_t(idColumn));
                    // A missing type or id field counts as 0; a row for which no object can be
                    // created is passed over.
                    type = uint16_t(typeField ? TextToInt(typeField->GetValue()) : 0);
                    id = uint32_t(idField ? TextToInt(idField->GetValue()) : 0);
                }
            }
            own.reset(TDataObjectFactory::CreateByType(type, false));
            if (own) {
                own->SetId(id);
                // The handler sees the object with its id set but before its data is loaded.
                BeforeLoadPicked(own.get());
                Datacore::RequireDataServerLink().LoadObject(*own, 0);
            }
            picked = own.get();
        }
        if (!picked)
            continue;
        if (PickMode == 2) {
            if (AcceptPickedObject(picked))
                ExpandPickedObject(picked, made);
        } else {
            std::unique_ptr<TBasicDataObject> newObject(TDataObjectFactory::CreateByType(itemType, false));
            if (!newObject || !AcceptPickedObject(picked))
                continue;
            if (PickMode == 0)
                newObject->AssignAsNew(*picked, false);
            else
                CopyFromPicked(picked, newObject.get());
            // From here until the loop below takes them over, the vector's plain pointers are the
            // only hold on the new objects.
            made.push_back(newObject.release());
        }
        // Frees the singly loaded object, so picked must not be used past this point. An object
        // from the batch lives until the end steps.
        own.reset();
        for (TBasicDataObject* object : made) {
            // Frees the object if it is refused at any step below; it is released only once the
            // list has it.
            std::unique_ptr<TBasicDataObject> candidate(object);
            bool accept = true;
            AcceptNewObject(object, accept);
            if (!accept || !ObjectList)
                continue;
            // An object that was put into the list while it was made or accepted is not added
            // twice.
            if (ObjectList->IndexOf(object) < 0 && !ObjectList->Add(object))
                continue;
            candidate.release();
            object->SetInserted(true);
            // Only the last row is remembered: the end steps start editing there once, not at each
            // added row.
            lastRow = AddRow(object);
            result = object;
            DoObjectAdded(object);
        }
    }
    return result;
}
