#include "platform/vcl/treeview.h"

#include "platform/vcl/classinfo.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionViewItem>

namespace Vcl {

VCL_DEFINE_CLASS(TTreeView, NamedClass("TCustomTreeView", TWinControl::StaticClass()))

TTreeView::TTreeView(TComponent* owner, QWidget* parent)
    : QTreeWidget(parent ? parent : WidgetOf(owner)), TWinControl(owner)
{
    // One column of node texts without a caption; one node selected at a time.
    setHeaderHidden(true);
    setSelectionMode(SingleSelection);
    setIndentation(19);
    UpdateUnfocusedSelection();
}

void TTreeView::SetHideSelection(bool hide)
{
    FHideSelection = hide;
    UpdateUnfocusedSelection();
}

void TTreeView::UpdateUnfocusedSelection()
{
    // The colours of the selection while the tree lacks the focus: none (the node as any other)
    // or the button face under the node's ordinary text.
    QPalette colours = palette();
    const QPalette::ColorRole ground = FHideSelection ? QPalette::Base : QPalette::Button;
    const QPalette::ColorRole text = FHideSelection ? QPalette::Text : QPalette::ButtonText;
    colours.setColor(QPalette::Inactive, QPalette::Highlight, colours.color(QPalette::Active, ground));
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText, colours.color(QPalette::Active, text));
    setPalette(colours);
}

void TTreeView::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (hasFocus()) {
        QTreeWidget::drawRow(painter, option, index);
        return;
    }
    QStyleOptionViewItem unfocused = option;
    unfocused.state &= ~QStyle::State_Active;
    QTreeWidget::drawRow(painter, unfocused, index);
}

QItemSelectionModel::SelectionFlags TTreeView::selectionCommand(const QModelIndex& index, const QEvent* event) const
{
    if (!index.isValid())
        return QItemSelectionModel::NoUpdate;
    const QItemSelectionModel::SelectionFlags command = QTreeWidget::selectionCommand(index, event);
    // The toolkit's single selection lets Ctrl take the node out of it; the classic tree keeps it.
    if (command & QItemSelectionModel::Deselect)
        return QItemSelectionModel::ClearAndSelect | (command & (QItemSelectionModel::Rows | QItemSelectionModel::Columns));
    return command;
}

void TTreeView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Backspace && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (QTreeWidgetItem* parent = currentItem() ? currentItem()->parent() : nullptr) {
            setCurrentItem(parent);
            scrollToItem(parent);
        }
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void TTreeView::mousePressEvent(QMouseEvent* event)
{
    FRightPressIgnored = event->button() == Qt::RightButton && !FRightClickSelect;
    if (FRightPressIgnored) {
        // The classic tree takes the focus but keeps its selection; the context menu still comes.
        setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    QTreeWidget::mousePressEvent(event);
}

void TTreeView::mouseReleaseEvent(QMouseEvent* event)
{
    if (FRightPressIgnored && event->button() == Qt::RightButton) {
        FRightPressIgnored = false;
        event->accept();
        return;
    }
    QTreeWidget::mouseReleaseEvent(event);
}

} // namespace Vcl
