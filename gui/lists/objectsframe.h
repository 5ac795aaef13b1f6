#pragma once
// The embedded editor of a list of sub-objects inside an edit window (the entries of a book,
// the VAT items of an entry, partners, employees ...): one row of the editable list control
// per object, cell edits written back into the objects, new objects added, existing objects
// picked from a modal pick window and copied in, rows deleted, moved and swapped. It never
// stores anything: the owning edit window saves the object tree that holds the list.
//
// A concrete frame supplies its columns and the mapping between a row and its object
// (CreateColumns, ObjectToRow, RowToObject) and tunes the rest through the virtual hooks and
// the closures the owning window assigns; a closure that is not set allows, accepts and does
// not reject. Each row carries its object in its data pointer; an object with the deleted
// flag has no row.
#include "platform/vcl/form.h"

#include <QImage>

#include <cstdint>
#include <functional>
#include <vector>

class QPushButton;
class TBasicDataObject;
class TBasicObjectList;
class TDictionary;
class TObjectListBaseWnd;
class TSelectRecord;
class TSmartListDictionary;
class TSmartListItem;
class TSmartListItems;
class TSmartListView;

namespace Vcl {
class TButton;
class TControl;
class TPopupMenu;
class TSpeedButton;
class TWinControl;
} // namespace Vcl

class TObjectsFrame : public Vcl::TFrame {
    VCL_CLASS(TObjectsFrame)
public:
    using TAllowEvent = std::function<void(TObjectsFrame* sender, bool& allow)>;
    using TObjectAnswerEvent = std::function<void(TObjectsFrame* sender, TBasicDataObject* object, bool& answer)>;
    using TObjectEvent = std::function<void(TObjectsFrame* sender, TBasicDataObject* object)>;
    using TObjectChangedEvent =
        std::function<void(TObjectsFrame* sender, TBasicDataObject* object, int columnIndex)>;
    using TNotifyEvent = std::function<void(TObjectsFrame* sender)>;
    using TSwapAllowEvent =
        std::function<void(TObjectsFrame* sender, TBasicDataObject* a, TBasicDataObject* b, bool& allow)>;
    using TSwappedEvent = std::function<void(TObjectsFrame* sender, TBasicDataObject* a, TBasicDataObject* b)>;

    explicit TObjectsFrame(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
    ~TObjectsFrame() override;

    TAllowEvent OnCanAddObject;
    TAllowEvent OnCanPick;
    TObjectAnswerEvent OnInitNewObject;
    TObjectAnswerEvent OnAcceptNewObject;
    TObjectEvent OnBeforeLoadPicked;
    // Answers reject; it starts false.
    TObjectAnswerEvent OnRejectPickedObject;
    TObjectAnswerEvent OnCanDeleteObject;
    TObjectEvent OnObjectDeleted;
    TObjectEvent OnObjectAdded;
    TObjectChangedEvent OnObjectChanged;
    TNotifyEvent OnListChanged;
    TSmartListView* ListView;
    TBasicObjectList* ObjectList = nullptr;   // not owned
    TObjectListBaseWnd* PickWindow = nullptr; // not owned
    // The frame itself fills or rewrites rows: no change events, row deletion unconditional.
    bool Updating = false;
    // After a cell edit the row goes into its object and the object is shown again.
    bool RefreshRowAfterEdit = false;
    // Set while RowEdited writes a row back and shows it again.
    bool RowEditing = false;
    // How picked objects become list objects: 0 a copy, 1 a new object filled from the
    // picked one (CopyFromPicked), 2 the objects ExpandPickedObject makes of it.
    int8_t PickMode = 0;
    bool MultiPick = false;
    bool ConfirmDeleteChecked = false;
    bool ConfirmDeleteSelected = false;
    // Empty: the standard question.
    QString DeleteCheckedPrompt;
    QString DeleteSelectedPrompt;
    TSwapAllowEvent OnCanSwapObjects;
    TSwappedEvent OnObjectsSwapped;
    // Picked objects are loaded together through one temporary list.
    bool LoadPickedInBatch = false;

    virtual void ListItemDeleting(TSmartListItems* sender, TSmartListItem* item, bool& allow);
    virtual void ObjectToRow(TSmartListItem* item) = 0;
    // False when the row cannot be taken over; check is false when the frame only
    // synchronises a row.
    virtual bool RowToObject(TSmartListItem* item, bool check) = 0;
    // Clears the columns and creates the frame's own.
    virtual void CreateColumns() = 0;
    // Column i gets the share fractions[i] of the width left of the vertical scroll bar, now
    // and when the frame is sized before it shows (the columns are made before a window is
    // laid out); fewer fractions than columns change nothing. The column count.
    virtual int SetColumnWidths(const std::vector<double>& fractions);
    // Fewer alignments (TSmartListAlignment values) than columns change nothing.
    virtual int SetColumnAlignments(const std::vector<uint8_t>& alignments);
    virtual void SetObjectList(TBasicObjectList* list);
    virtual void SetPickWindow(TObjectListBaseWnd* window);
    virtual bool ShowObject(TBasicDataObject* object);
    virtual void RowEdited(TSmartListView* sender, TSmartListItem* item, int columnIndex);
    // One cell dictionary entry per dictionary item: its id and text.
    virtual void FillDictionary(TSmartListDictionary* target, const TDictionary& source);
    virtual void AcceptNewObject(TBasicDataObject* object, bool& accept);
    virtual bool CanPick();
    virtual bool AcceptPickedObject(TBasicDataObject* picked);
    virtual void ExpandPickedObject(TBasicDataObject* picked, std::vector<TBasicDataObject*>& newObjects);
    virtual void EditFirstCell(TSmartListItem* item);
    virtual void CopyFromPicked(TBasicDataObject* picked, TBasicDataObject* newObject);
    virtual void DoObjectChanged(TSmartListItem* item, int columnIndex);
    virtual bool InitNewObject(TBasicDataObject* object);
    virtual bool CanAddObject();
    virtual void DoObjectAdded(TBasicDataObject* object);
    virtual void DoListChanged();
    virtual void BeforeLoadPicked(TBasicDataObject* object);
    // The nearest parent that is a window; null when none.
    virtual Vcl::TForm* FindOwnerForm();
    virtual int GetRowCount();
    virtual int GetCheckedCount();
    virtual TSmartListItem* AddRow(TBasicDataObject* object);
    virtual void LoadRows();
    virtual bool MoveRowUp(TSmartListItem* item);
    virtual bool MoveRowDown(TSmartListItem* item);
    virtual void SwapRows(TSmartListItem* a, TSmartListItem* b);
    virtual void PopupMenuAtControl(Vcl::TWinControl* control, Vcl::TPopupMenu* menu);
    virtual void PopupMenuAtGraphicControl(Vcl::TControl* control, Vcl::TPopupMenu* menu);
    virtual bool CanDeleteObject(TBasicDataObject* object);
    virtual TBasicDataObject* GetCheckedObject(int i);
    virtual bool CanSwapObjects(TBasicDataObject* a, TBasicDataObject* b);
    virtual void DoObjectsSwapped(TBasicDataObject* a, TBasicDataObject* b);
    // Runs the pick window's query, sets its multi-selection and its popup parent; false
    // without a pick window.
    virtual bool ShowPickWindow();
    // True when the pick window closes with OK.
    virtual bool PickWindowModal();
    virtual int GetPickObjectType();
    virtual int GetPickedCount();
    virtual int GetPickedObjectId(int i);
    virtual int GetPickTypeColumn();
    virtual int GetPickIdColumn();
    virtual TSelectRecord* GetPickedRecord(int i);
    virtual void ReleasePickWindow();
    virtual void DoObjectDeleted(TBasicDataObject* object);
    // Columns and rows anew.
    virtual void Rebuild();
    // RowToObject on every row; false at the first that fails, true without a list.
    virtual bool ValidateRows(bool check);
    // Every object marked deleted and every row gone; the columns stay.
    virtual void ClearAll();
    virtual void ArrangeView();
    virtual int UpdateAllRows();
    // The "Dodaj" button: a new object of the list's type with its row; null when refused.
    virtual TBasicDataObject* AddObject();
    // An object made elsewhere joins the list as a new one, with its row.
    virtual void AppendObject(TBasicDataObject* object);
    virtual bool IsObjectChecked(TBasicDataObject* object);
    virtual bool IsFirstRowChecked();
    virtual bool IsLastRowChecked();
    virtual bool MoveCheckedUp();
    virtual bool MoveCheckedDown();
    virtual bool MoveFocusedUp();
    virtual bool MoveFocusedDown();
    virtual bool DeleteChecked();
    virtual bool DeleteSelected();
    // Rows anew, the columns kept.
    virtual void ReloadRows();
    // The "Słownik..." button; the last object added, null when none.
    virtual TBasicDataObject* PickObjects();
    virtual void SetEnabled(bool enabled);

    Vcl::TSpeedButton* SBPick;
    Vcl::TButton* BAdd;
    // Glyphs of the list's cell buttons.
    std::vector<QImage> ImageList;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void FrameEnter();
    void BAddClick();
    void SBPickClick();
    // The list view's height: the frame's less room for the buttons below it, or the whole
    // frame's when the list fills it.
    int ListBottom() const;
    void PlaceListView();
    // The frame shows none of its buttons and its list fills it; set by a frame built so.
    bool ListFillsFrame = false;
    // Exchanges the two rows' values through their objects, the check marks with them;
    // false when refused.
    bool ExchangeRows(TSmartListItem* a, TSmartListItem* b);
    // Exchanges the row with its neighbour above (-1) or below (+1); false when nothing moves.
    bool MoveRow(TSmartListItem* item, int step);
    // Runs the editor of a new object while it stands under the frame's list, as the objects
    // already in it do (its editor may look up the tree); the list takes it for good only
    // after the editor's OK. The editor's answer.
    bool EditNewUnderList(TBasicDataObject* object, const std::function<bool()>& edit);

private:
    // The shares last given to SetColumnWidths, kept for the sizes the frame gets before it
    // shows.
    std::vector<double> FColumnShares;
    void ApplyColumnShares();
};
