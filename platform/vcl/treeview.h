#pragma once
// The classic tree view: nodes on levels, one of them selected, no column header.
#include "platform/vcl/control.h"

#include <QTreeWidget>

namespace Vcl {

class VCL_EXPORT TTreeView : public QTreeWidget, public TWinControl {
    VCL_CLASS(TTreeView)
public:
    explicit TTreeView(TComponent* owner = nullptr, QWidget* parent = nullptr);
    QWidget* Widget() override { return this; }

    // How far a level stands right of its parent's (19 pixels unless the window says).
    int Indent() const { return indentation(); }
    void SetIndent(int indent) { setIndentation(indent); }
    // True (the default): the selected node is drawn as selected only while the tree has the
    // focus. False: it stays marked when the focus goes elsewhere, on the button face.
    bool HideSelection() const { return FHideSelection; }
    void SetHideSelection(bool hide);
    // A right click selects the node under the mouse only when set; by default it leaves the
    // selection where it was.
    bool RightClickSelect() const { return FRightClickSelect; }
    void SetRightClickSelect(bool select) { FRightClickSelect = select; }

protected:
    // One node always stays selected: a node the user points at is selected alone (Ctrl does
    // not take the selection away), and the empty room beside the nodes changes nothing.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;
    // Backspace goes to the parent of the selected node.
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The toolkit draws the selection of an unfocused tree as a focused one's while its window
    // is active; a tree without the focus draws it in its unfocused colours.
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    void UpdateUnfocusedSelection();

    bool FHideSelection = true;
    bool FRightClickSelect = false;
    bool FRightPressIgnored = false;
};

} // namespace Vcl
