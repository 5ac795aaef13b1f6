#pragma once
// Common controls: list view with columns, page control with tab sheets.
#include "platform/vcl/control.h"

#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTreeWidget>

namespace Vcl {

// A list view in report style: its columns are the header's sections.
class VCL_EXPORT TListView : public QTreeWidget, public TWinControl {
    VCL_CLASS(TListView)
public:
    explicit TListView(TComponent* owner = nullptr, QWidget* parent = nullptr);
    QWidget* Widget() override { return this; }
    int ColumnCount() const { return columnCount(); }
    QString ColumnCaption(int index) const;
    void SetColumnCaption(int index, const QString& caption);
    // Replaces the columns by ones with these captions.
    void SetColumns(const QStringList& captions);
    // The width of the client area: inside the frame, left of a vertical scroll bar that shows.
    // It follows the list's bounds at once, as the classic control's does, also before the list
    // first shows (the toolkit lays its client area out only as it delivers the new size).
    int ClientWidth();
    // Lines between the rows and between the columns (GridLines), drawn by the list over its
    // whole client area in the button face's colour, as the classic list view draws them; a
    // row is a pixel higher for its line. Off unless the window asks.
    bool GridLines() const { return FGridLines; }
    void SetGridLines(bool gridLines);
    // The height of a row as the list measures it, given the style's proposal: a pixel more
    // for its grid line. A list that sizes its rows itself answers its own.
    virtual void CNMeasureItem(int& itemHeight) const;

protected:
    // Home, End, Page Up and Page Down move the focus as in the classic list view.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    // Taking the keyboard gives no item the focus, as in the classic list view.
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // The list's font colour is its rows': the header keeps the button text's (listheader.h).
    void changeEvent(QEvent* event) override;

private:
    bool FGridLines = false;
    // The height of a row of the list's font, for the grid of a list with no row in view.
    int EmptyRowPitch();
};

// The rows' painter of a list view: each row as high as the list measures it
// (TListView::CNMeasureItem).
class VCL_EXPORT TListViewDelegate : public QStyledItemDelegate {
public:
    explicit TListViewDelegate(TListView* list) : QStyledItemDelegate(list), FList(list) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    TListView* FList;
};

class TTabSheet;

// A page control. Its tabs may be given a width and a height, as the platform's TabWidth and
// TabHeight give them; a tab is never narrower than its caption needs in the font it is drawn
// in, nor lower than the caption's line, so a caption is never cut.
class VCL_EXPORT TPageControl : public QTabWidget, public TWinControl {
    VCL_CLASS(TPageControl)
public:
    explicit TPageControl(TComponent* owner = nullptr, QWidget* parent = nullptr);
    QWidget* Widget() override { return this; }
    // 0: each tab as wide (high) as its caption needs.
    void SetTabWidth(int width);
    void SetTabHeight(int height);
    // The tabs' width as a share of the control's own width, followed as the control is resized
    // (a form that sets its TabWidth from its page control's width).
    void SetTabWidthShare(double share);
    int TabWidth() const;
    int TabHeight() const { return FTabHeight; }
    // Its sheets, in the order of their pages.
    QList<TControl*> Controls() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int FTabWidth = 0;
    int FTabHeight = 0;
    double FTabWidthShare = 0;
    void TabSizesChanged();
};

// One page of a page control; its caption is the tab's text.
class VCL_EXPORT TTabSheet : public QWidget, public TWinControl {
    VCL_CLASS(TTabSheet)
public:
    TTabSheet(TComponent* owner, TPageControl* pageControl);
    QWidget* Widget() override { return this; }
    QString Caption() const;
    void SetCaption(const QString& caption);

private:
    TPageControl* FPageControl;
};

} // namespace Vcl
