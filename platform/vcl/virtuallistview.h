#pragma once
// The class library's list view in report style and virtual mode: the list keeps no items,
// only their count; it asks for the text of a cell when it shows it, so a list of a hundred
// thousand rows costs what its visible rows cost. Items have the two states selected and
// focused; the selection lives in the view's selection model as ranges, and every question
// about it is answered from the ranges, never by asking each item.
#include "platform/vcl/control.h"

#include <QTableView>

#include <functional>
#include <utility>
#include <vector>

class QStyleOptionViewItem;

namespace Vcl {

class TImageList;
class TVirtualListModel;

enum TAlignment : unsigned char { taLeftJustify = 0, taRightJustify = 1, taCenter = 2 };

// Turns a column alignment into the Qt flags of a cell text (vertically centred).
VCL_EXPORT Qt::Alignment AlignmentFlags(TAlignment alignment);

class VCL_EXPORT TVirtualListView : public QTableView, public TWinControl {
    VCL_CLASS(TVirtualListView)
public:
    // A run of consecutive items, first and last inclusive.
    using TItemRun = std::pair<int, int>;

    explicit TVirtualListView(TComponent* owner = nullptr, QWidget* parent = nullptr);
    ~TVirtualListView() override;
    QWidget* Widget() override { return this; }

    // Columns: caption, tag (the owner's number for the column), alignment and width.
    int ColumnCount() const;
    int AddColumn(const QString& caption, qintptr tag);
    void ClearColumns();
    QString ColumnCaption(int index) const;
    qintptr ColumnTag(int index) const;
    TAlignment ColumnAlignment(int index) const;
    void SetColumnAlignment(int index, TAlignment alignment);
    int ColumnWidth(int index) const { return columnWidth(index); }
    // Stored as given, as the classic list view does; a caption wider than its column is cut.
    void SetColumnWidth(int index, int width);

    // Items. Setting the count drops the selection and the focus.
    int ItemCount() const;
    void SetItemCount(int count);
    // The texts of the shown items changed: they are asked for again at the next paint.
    void InvalidateItems();
    // Several changes of columns and count as one.
    void BeginUpdate();
    void EndUpdate();

    bool MultiSelect() const;
    void SetMultiSelect(bool multiSelect);
    bool ColumnClick() const { return FColumnClick; }
    void SetColumnClick(bool columnClick);
    bool HideSelection() const { return false; }
    // Lines between the rows and between the columns (GridLines), drawn as the classic list
    // view draws them (listgrid.h): over the whole client area in the button face's colour,
    // each row a pixel higher for its line. Off unless the window asks.
    bool GridLines() const { return FGridLines; }
    void SetGridLines(bool gridLines);
    // The image lists of the items' state and small pictures and of the large icons; not owned.
    TImageList* StateImages() const { return FStateImages; }
    void SetStateImages(TImageList* images) { FStateImages = images; }
    TImageList* SmallImages() const { return FSmallImages; }
    void SetSmallImages(TImageList* images) { FSmallImages = images; }
    TImageList* LargeImages() const { return FLargeImages; }
    void SetLargeImages(TImageList* images) { FLargeImages = images; }

    bool IsSelected(int item) const;
    void SetSelected(int item, bool selected);
    // The focused item, -1 when none.
    int FocusedItem() const;
    bool IsFocused(int item) const { return item >= 0 && item == FocusedItem(); }
    // Focuses the item (without changing the selection); false clears the focus when it is there.
    void SetFocused(int item, bool focused);
    int SelectedCount() const;
    // The selected items as ascending runs that neither overlap nor touch.
    std::vector<TItemRun> SelectedRuns() const;
    // The selection becomes exactly these runs (ascending, disjoint).
    void SetSelectedRuns(const std::vector<TItemRun>& runs);
    void SelectAllItems();
    void ClearSelectedItems();
    void MakeVisible(int item);
    // The item's bounds in the viewport (it moves left when the list scrolls sideways); empty
    // for an item that is not there.
    QRect ItemRect(int item) const;
    // The item at a point of the viewport, -1 when none.
    int ItemAt(const QPoint& point) const;
    // The left edge of the first column in the view's own coordinates, following the
    // horizontal scroll.
    int ColumnsLeft() const;
    // The usable width for columns: the view's width less a vertical scroll bar and the edges.
    int UsableWidth() const;

    // The text of a cell; the view asks only for what it shows.
    std::function<QString(int item, int column)> OnData;
    // Owner drawing of one cell; unset, the cell is drawn the standard way.
    std::function<void(QPainter& painter, const QStyleOptionViewItem& option, int item, int column)> OnDrawCell;
    std::function<void(int column)> OnColumnClick;
    // A click anywhere on the items' area, with its point in the viewport. A double click is
    // one click (its first) and then one double click, as in the classic list view: its second
    // press is no click.
    std::function<void(const QPoint& point)> OnClick;
    std::function<void()> OnDblClick;
    std::function<void(int key, Qt::KeyboardModifiers modifiers)> OnKeyDown;
    std::function<void(int key, Qt::KeyboardModifiers modifiers)> OnKeyUp;
    std::function<void()> OnSelectionChange;
    // After every paint of the items and after every change of column widths or scrolling.
    std::function<void()> OnCustomDraw;

protected:
    // Home, End, Page Up and Page Down move the focus from item to item as in the classic list
    // view (the toolkit's table would take Home and End along the row's cells).
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    // Taking the keyboard gives no item the focus: the first arrow key then goes to the first
    // item, End to the last.
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    // The rows follow the list's font; the list's font colour is its rows', the header keeps
    // the button text's (listheader.h).
    void changeEvent(QEvent* event) override;

private:
    void FireCustomDraw();
    // Every row is as high as the font asks, with a pixel more for a grid line.
    void UpdateRowHeight();

    TVirtualListModel* FModel;
    bool FColumnClick = true;
    bool FGridLines = false;
    TImageList* FStateImages = nullptr;
    TImageList* FSmallImages = nullptr;
    TImageList* FLargeImages = nullptr;
    // The left button's press under way is the second of a double click. A plain press clears
    // it, so a release lost to a window the double click opened takes no later click away.
    bool FSecondPress = false;
};

} // namespace Vcl
