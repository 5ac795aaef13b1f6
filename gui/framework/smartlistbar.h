#pragma once
// The window of a row in the list's row area. The view keeps a few of these and binds them
// to the rows in and near the visible area, so the number of widgets does not grow with the
// number of rows; editors of one kind are kept across binds.
#include "gui/framework/smartlistcell.h"

#include <QStringList>
#include <QWidget>
#include <vector>

class QKeyEvent;
class QToolButton;

class TSmartListBar : public QWidget {
public:
    TSmartListBar(TSmartListView* view, QWidget* parent);
    ~TSmartListBar() override;

    TSmartListView* List() const { return FView; }
    TSmartListItem* Item() const { return FItem; }
    // Binds the window to a row (none releases it), building or reusing the editors.
    void Bind(TSmartListItem* item);
    int CellCount() const;
    TSmartListCell* GetCell(int index) const;
    QWidget* Editor(int column) const;
    QToolButton* EditButton(int column) const;
    // The row buttons of an action cell: user actions first, then up, down and delete.
    std::vector<QToolButton*> ActionButtons(int column) const;
    QToolButton* UpButton(int column) const;
    QToolButton* DownButton(int column) const;
    QToolButton* DeleteButton(int column) const;
    TSmartListCell* FindPointedCell(const QPoint& point) const;

    // The cell's editor again: kind, value and placement.
    void RebuildCell(int column);
    // Drops every editor and button: the columns changed.
    void ResetSlots();
    void ShowCellValue(int column);
    void DoArrangementChanged();
    void PlaceCell(int column);
    void SetFocusCell(int column);
    // True when the keyboard focus is on the window or inside it.
    bool HoldsFocus() const;
    void OnDeleteClick();
    void OnUpClick();
    void OnDownClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct Slot {
        TSmartListCell::TEditorKind Kind = TSmartListCell::ekNone;
        QWidget* Editor = nullptr;
        QToolButton* EditButton = nullptr;
        int EditButtonPicture = -1;
        std::vector<QToolButton*> UserButtons;
        QToolButton* Up = nullptr;
        QToolButton* Down = nullptr;
        QToolButton* Del = nullptr;
        bool Actions = false;
    };
    void BuildSlot(int column);
    void ClearSlot(Slot& slot);
    QWidget* CreateEditor(TSmartListCell::TEditorKind kind, int column);
    // The entries a combo box of the kind offers in the column, in their order.
    static QStringList ComboItems(TSmartListCell::TEditorKind kind, const TSmartListColumn* column);
    QToolButton* CreateButton(int imageIndex);
    void FillEditor(int column);
    int ColumnOf(QObject* editor) const;
    TSmartListCell* ReportingCell(QObject* editor) const;
    // The row-window key rules for a key seen first here; true when it was used.
    bool RowKeyDown(int key, TShiftState shift);
    // True for a key event that an editor of the row, holding the focus, left unused and
    // that now reaches its parent: the row's events were raised for it already.
    bool PassedUpFromEditor(QObject* receiver) const;

    TSmartListView* FView;
    TSmartListItem* FItem = nullptr;
    std::vector<Slot> FSlots;
    bool FFilling = false;
    // A left press on the window waits for its release: the click is made only when the
    // button comes up inside the window, as the classic click is.
    bool FClickPending = false;
};
