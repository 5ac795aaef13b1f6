#pragma once
// The editable list control: rows of typed cells under a header of columns, edited in place
// with editors (controls mode) or as a grid whose selected cell opens its editor on demand.
// Row windows exist only for rows in or near the visible area and are reused as the user
// scrolls; positions, heights, focus and hover behave as if every row had its window.
#include "gui/framework/smartlistcell.h"
#include "gui/framework/smartlistcolumns.h"
#include "gui/framework/smartlistitems.h"
#include "gui/framework/smartlistuseractions.h"
#include "platform/vcl/control.h"
#include "platform/vcl/headercontrol.h"

#include <QAbstractScrollArea>
#include <QDateTime>
#include <QFrame>
#include <functional>
#include <memory>
#include <vector>

class QImage;
class QScrollBar;
class QStandardItemModel;
class TSmartListBar;
class TSmartListMultiSelWnd;

// The scrolling area that carries the row windows.
class TSmartListBarBoard : public QAbstractScrollArea {
public:
    explicit TSmartListBarBoard(TSmartListView* list);
    TSmartListView* List() const { return FList; }
    // The list is going: the area tells it nothing more.
    void Detach() { FList = nullptr; }

protected:
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    TSmartListView* FList;
};

class TSmartListView : public QFrame, public Vcl::TWinControl {
    VCL_CLASS(TSmartListView)
public:
    explicit TSmartListView(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
    ~TSmartListView() override;
    QWidget* Widget() override { return this; }

    TSmartListItems* Items() { return FItems.get(); }
    TSmartListColumns* Columns() { return FColumns.get(); }
    TSmartListUserActions* UserActions() { return FUserActions.get(); }
    int Count() const;

    bool ShowColumnHeaders() const { return FShowColumnHeaders; }
    void SetShowColumnHeaders(bool value);
    bool ShowCheckBoxes() const { return FShowCheckBoxes; }
    void SetShowCheckBoxes(bool) {} // kept for the forms that set it; it never did anything
    int UpPicture = 0;
    int DownPicture = 1;
    int DeletePicture = 2;
    int EditPicture = 3;
    bool AllowUp = true;
    bool AllowDown = true;
    bool AllowDelete = true;
    bool DeleteConfirmation = false;
    // Glyphs of the cell buttons, indexed by the picture numbers; none draws captions only.
    std::vector<QImage>* ButtonImages = nullptr;
    int ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int value);
    bool AutoArrange = true;
    bool UnderUpdate() const { return FUnderUpdate; }
    int ItemsPerPage() const;
    QScrollBar* HorzScrollBar() const;
    QScrollBar* VertScrollBar() const;
    Qt::CursorShape ItemCursor() const { return FItemCursor; }
    void SetItemCursor(Qt::CursorShape cursor);
    bool ColumnClick() const { return FColumnClick; }
    void SetColumnClick(bool value);
    bool AllowMultiCheck() const { return FAllowMultiCheck; }
    void SetAllowMultiCheck(bool value);
    bool AllowControlsInGrid = false;
    bool AutoDefocus = true;
    // Set before rows are added: cells choose their editors when they are made.
    TNavigationMode NavigationMode = nmControls;
    bool Editing() const;
    int VirtualClientWidth() const;
    int VirtualClientHeight() const;
    // How far across the row area's content reaches: its horizontal scroll range.
    int RowsWidth() const;
    TSmartListMultiSelWnd* MultiSelWnd() const { return FSmartListMultiSelWnd; }

    TOnSmartListItemMove OnItemMove;
    TOnSmartListItemDelete OnItemDelete;
    TOnSmartListValueChanged OnValueChanged;
    TOnSmartListDrawCell OnDrawCell;
    TOnSmartListCompare OnCompare;
    TOnSmartListItemKeyPress OnItemKeyPress;
    TOnSmartListItemKeyEvent OnItemKeyDown;
    TOnSmartListItemKeyEvent OnItemKeyUp;
    TSmartListNotifyEvent OnWantNewItem;
    TSmartListNotifyEvent OnWantToExit;
    TSmartListNotifyEvent OnSelectionChanged;
    TSmartListNotifyEvent OnStartEditing;
    TSmartListNotifyEvent OnEndEditing;
    TSmartListNotifyEvent OnMultiCheck;
    TSmartListNotifyEvent OnScrolled;
    TOnSmartListItemEvent OnItemClick;
    TOnSmartListItemEvent OnStartItemHover;
    TOnSmartListItemEvent OnEndItemHover;
    TOnSmartListColumnEvent OnColumnClick;
    TOnWantStartEditing OnWantStartEditing;
    // The view's own key-down and key-press events, raised before its handling.
    std::function<void(int& key, TShiftState shift)> OnKeyDown;
    std::function<void(QChar& key)> OnKeyPress;
    // Leaving the view ends the editing of its selected cell in grid mode, then tells OnExit.
    void DoExit() override;

    void Clear();
    void BeginUpdate();
    void EndUpdate();
    void Arrange();
    void ArrangeBars();
    void ArrangeBoards();
    void Sort();
    void Defocus();
    // The focus request: a row's editor in controls mode, a selected cell in grid mode.
    void SetFocus();

    TSmartListCell* FindNextEditableRightwards(TSmartListCell* cell);
    TSmartListCell* FindNextEditableLeftwards(TSmartListCell* cell);
    TSmartListCell* FindNextEditableUpwards(TSmartListCell* cell);
    TSmartListCell* FindNextEditableDownwards(TSmartListCell* cell);
    static QWidget* FindNextToFocus(QWidget* control);

    // The colour of the lines between cells: the system's button face.
    QColor GridLineColor() const;
    // The side of every cell button: 22 pixels at 96 pixels per inch, 27 at 120.
    int ButtonSize() const;

    // What the model tells the view.
    // Rows from the index on changed place; the rows above keep theirs.
    void DoItemsListChanged(int from = 0);
    void DoItemAppended(TSmartListItem* item);
    void DoItemVisibilityChanged();
    void DoColumnAdded(int index);
    void DoColumnDeleted(int index);
    void DoArrangementChanged();
    void DoColumnChanged();
    void DoScrolled(int horizontal, int vertical);
    void DoItemClicked(TSmartListItem* item);
    void DoColumnClicked(TSmartListColumn* column);
    void DoItemSwapped(TSmartListItem* a, TSmartListItem* b);
    void DoItemDestroyed(TSmartListItem* item);
    void DoItemMoved(TSmartListItem* item);
    // A row window put elsewhere across by the program: moved there and repainted.
    void DoItemShifted(TSmartListItem* item);
    void RepaintItem(TSmartListItem* item);
    void FocusRow(TSmartListItem* item, int column);
    void InvalidateAll();

    // Layout of the rows without windows.
    int RowHeight(const TSmartListItem* item) const;
    int EditorHeight(TSmartListCell::TEditorKind kind) const;
    int ContentHeight() const;
    // Whether a shown row reaches below the top of the row area (ContentHeight() > 0).
    bool HasShownRows() const;
    int ScrollY() const;
    int ScrollX() const;
    int RowAreaHeight() const;
    int RowAreaWidth() const;
    void ScrollToY(int y);
    void ScrollToX(int x);
    void EnsureStacked() const;
    // Puts a row's window at a place of the row area (its top and its offset across, before
    // scrolling); a place that differs from the one it had is a move of the window, told to
    // the owner as a scroll once RaiseRowMoves runs.
    void PlaceRow(TSmartListItem* item, int top, int left) const;
    // One OnScrolled for every row window moved since the last call.
    void RaiseRowMoves();
    // Binds row windows to the rows in and near the visible area.
    void UpdateBars();
    // Where the pointer stands over the row area (on the screen), or that it left the area.
    void PointerAt(QPoint global);
    void PointerGone();
    // The row whose window is under the pointer, or none.
    TSmartListItem* RowUnderPointer() const;
    // The hovered row becomes the one under the pointer: the row left hears the end of its
    // hover, the row now under the pointer the start of its own.
    void SyncHover();
    TSmartListBar* BarOf(const TSmartListItem* item) const;
    int BarCount() const { return int(FBars.size()); }
    TSmartListBarBoard* BarBoard() const { return FBarBoard; }
    Vcl::THeaderControl* Header() const { return FHeader; }
    QWidget* HeaderBoard() const { return FHeaderBoard; }
    // What holds the header strip: the inside of the border across, as high as the strip.
    QWidget* HeaderClip() const { return FHeaderClip; }
    // Puts the header strip over its columns: inside the view's border, as far left as the rows
    // are scrolled across. The one placement of the strip, for a scroll, a resized column and a
    // new size alike.
    void PlaceHeader();
    void BuildHeader();
    void RemoveHeader();

protected:
    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class TSmartListBar;
    friend class TSmartListBarBoard;
    void KeyDown(int key, TShiftState shift);
    void KeyPress(QChar key);
    bool MouseWheel(int delta);
    void GoToCell(TSmartListCell* cell);
    void SelectOrFocus(TSmartListCell* cell, bool scroll);
    void PageKey(bool down, bool ctrl, TSmartListCell* selected);
    void TabKey(TSmartListCell* selected);
    void MarkUnstacked(int index);
    // The rows from the index on are stacked anew, all of them when the program put a row
    // elsewhere; true in that case.
    bool Restack(int from);
    // Every row takes (added) or drops the cell of the column at the index.
    void ChangeColumns(int index, bool added);
    void UpdateScrollRange();

    std::unique_ptr<TSmartListItems> FItems;
    std::unique_ptr<TSmartListColumns> FColumns;
    std::unique_ptr<TSmartListUserActions> FUserActions;
    bool FShowCheckBoxes = false;
    bool FShowColumnHeaders = true;
    int FItemHeight = -1;
    bool FUnderUpdate = false;
    // A row given the focus while the list is under update and has no row window yet: it takes
    // the focus once the update ends and the rows in view have their windows.
    TSmartListItem* FPendingFocusItem = nullptr;
    int FPendingFocusColumn = -1;
    QDateTime FLastWheelTime;
    Qt::CursorShape FItemCursor = Qt::ArrowCursor;
    bool FColumnClick = false;
    bool FAllowMultiCheck = true;
    TSmartListMultiSelWnd* FSmartListMultiSelWnd = nullptr;
    QWidget* FHeaderClip = nullptr;
    QWidget* FHeaderBoard = nullptr;
    Vcl::THeaderControl* FHeader = nullptr;
    QStandardItemModel* FHeaderModel = nullptr;
    TSmartListBarBoard* FBarBoard = nullptr;
    std::vector<TSmartListBar*> FBars;
    // Rows are stacked lazily: rows before FStackedUpTo have their place in FStackYs (the
    // top a row has or would have when shown), so appending a row never walks the others.
    mutable int FStackedUpTo = 0;
    mutable std::vector<int> FStackYs;
    mutable int FStackBottom = 0;
    // Row windows moved and not yet told (rows are stacked lazily, so a move may be found
    // while a getter asks for a row's place).
    mutable int FRowMoves = 0;
    bool FManualTops = false;
    // A row window stands elsewhere across: the next re-stacking takes every row back to the left.
    mutable bool FShiftedRows = false;
    mutable int FDefaultRowHeight = -1;
    mutable int FEditorHeights[10] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    bool FUpdatingBars = false;
    // Rows and columns are not linked while the rows take or drop a column's cell.
    bool FChangingColumns = false;
    // A row whose window the next binding keeps, in view or not.
    TSmartListItem* FKeptBound = nullptr;
    // The pointer's place on the screen while it is over the row area.
    QPoint FPointer;
    bool FPointerIn = false;
    bool FSyncingHover = false;
    int FLastScrollX = 0;
    int FLastScrollY = 0;
};
