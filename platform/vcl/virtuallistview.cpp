#include "platform/vcl/virtuallistview.h"

#include "platform/vcl/comctrls.h"
#include "platform/vcl/listgrid.h"
#include "platform/vcl/listheader.h"
#include "platform/vcl/listmoves.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>
#include <utility>

namespace Vcl {

Qt::Alignment AlignmentFlags(TAlignment alignment)
{
    switch (alignment) {
    case taRightJustify:
        return Qt::AlignRight | Qt::AlignVCenter;
    case taCenter:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// The view's model: a count of items and the columns; the texts come from the view's owner.
class TVirtualListModel : public QAbstractTableModel {
public:
    struct TColumn {
        QString Caption;
        qintptr Tag = 0;
        TAlignment Alignment = taLeftJustify;
    };

    explicit TVirtualListModel(TVirtualListView* view) : FView(view) {}

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : FCount; }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(Columns.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return {};
        if (role == Qt::DisplayRole)
            return FView->OnData ? FView->OnData(index.row(), index.column()) : QString();
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(AlignmentFlags(Columns[size_t(index.column())].Alignment));
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || section < 0 || size_t(section) >= Columns.size())
            return {};
        if (role == Qt::DisplayRole)
            return Columns[size_t(section)].Caption;
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(AlignmentFlags(Columns[size_t(section)].Alignment));
        return {};
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    // Every item goes and the new count comes: selection and focus go with the old items,
    // while the columns keep their widths (a reset of the model would lose them).
    void SetCount(int count)
    {
        if (FCount > 0) {
            beginRemoveRows({}, 0, FCount - 1);
            FCount = 0;
            endRemoveRows();
        }
        if (count > 0) {
            beginInsertRows({}, 0, count - 1);
            FCount = count;
            endInsertRows();
        }
    }
    int Count() const { return FCount; }
    void AddColumn(const TColumn& column)
    {
        const int at = int(Columns.size());
        beginInsertColumns({}, at, at);
        Columns.push_back(column);
        endInsertColumns();
    }
    void ClearColumns()
    {
        if (Columns.empty())
            return;
        beginRemoveColumns({}, 0, int(Columns.size()) - 1);
        Columns.clear();
        endRemoveColumns();
    }
    void ColumnChanged(int index) { emit headerDataChanged(Qt::Horizontal, index, index); }

    std::vector<TColumn> Columns;

private:
    TVirtualListView* FView;
    int FCount = 0;
};

namespace {

class TVirtualListDelegate : public QStyledItemDelegate {
public:
    TVirtualListDelegate(TVirtualListView* view) : QStyledItemDelegate(view), FView(view) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (!FView->OnDrawCell) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        // The owner paints from its own data: the option's rectangle and state are all it needs,
        // and filling in the rest would ask the model for every role of every cell.
        painter->save();
        FView->OnDrawCell(*painter, option, index.row(), index.column());
        painter->restore();
    }

private:
    TVirtualListView* FView;
};

const TClass* VirtualListParent()
{
    return NamedClass("TCustomListView",
                      NamedClass("TCustomMultiSelectListControl",
                                 NamedClass("TCustomListControl", TWinControl::StaticClass())));
}

// The platform's window edge (SM_CXEDGE).
constexpr int kVirtualListEdge = 2;

} // namespace

const TClass* TVirtualListView::StaticClass()
{
    static const TClass record{"TVirtualListView", VirtualListParent()};
    return &record;
}

const TClass* TVirtualListView::ClassType() const
{
    return StaticClass();
}

TVirtualListView::TVirtualListView(TComponent* owner, QWidget* parent)
    : QTableView(parent ? parent : WidgetOf(owner)), TWinControl(owner), FModel(new TVirtualListModel(this))
{
    setModel(FModel);
    setItemDelegate(new TVirtualListDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // As the classic list view starts: one item selected at a time, no grid lines.
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setShowGrid(false);
    setCornerButtonEnabled(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    verticalHeader()->hide();
    // Every row is as high as the font asks; a fixed size spares measuring a hundred thousand.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    UpdateRowHeight();
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    // A column takes any width it is given, however narrow, as in the classic list view.
    horizontalHeader()->setMinimumSectionSize(0);
    // A column added without a width is 50 pixels wide there, whatever the style would choose.
    horizontalHeader()->setDefaultSectionSize(50);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    KeepListHeaderText(*horizontalHeader());
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        if (FColumnClick && OnColumnClick)
            OnColumnClick(section);
    });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] { FireCustomDraw(); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { FireCustomDraw(); });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (OnSelectionChange)
            OnSelectionChange();
    });
}

TVirtualListView::~TVirtualListView()
{
    // The callbacks belong to the owner, which may already be half gone.
    OnData = nullptr;
    OnDrawCell = nullptr;
    OnSelectionChange = nullptr;
    OnCustomDraw = nullptr;
    setModel(nullptr);
    delete FModel;
}

int TVirtualListView::ColumnCount() const
{
    return int(FModel->Columns.size());
}

void TVirtualListView::SetColumnWidth(int index, int width)
{
    setColumnWidth(index, width);
}

int TVirtualListView::AddColumn(const QString& caption, qintptr tag)
{
    FModel->AddColumn({caption, tag, taLeftJustify});
    return ColumnCount() - 1;
}

void TVirtualListView::ClearColumns()
{
    FModel->ClearColumns();
}

QString TVirtualListView::ColumnCaption(int index) const
{
    return index >= 0 && index < ColumnCount() ? FModel->Columns[size_t(index)].Caption : QString();
}

qintptr TVirtualListView::ColumnTag(int index) const
{
    return index >= 0 && index < ColumnCount() ? FModel->Columns[size_t(index)].Tag : 0;
}

TAlignment TVirtualListView::ColumnAlignment(int index) const
{
    return index >= 0 && index < ColumnCount() ? FModel->Columns[size_t(index)].Alignment : taLeftJustify;
}

void TVirtualListView::SetColumnAlignment(int index, TAlignment alignment)
{
    if (index < 0 || index >= ColumnCount() || FModel->Columns[size_t(index)].Alignment == alignment)
        return;
    FModel->Columns[size_t(index)].Alignment = alignment;
    FModel->ColumnChanged(index);
    viewport()->update();
}

int TVirtualListView::ItemCount() const
{
    return FModel->Count();
}

void TVirtualListView::SetItemCount(int count)
{
    FModel->SetCount(std::max(count, 0));
}

void TVirtualListView::InvalidateItems()
{
    viewport()->update();
}

void TVirtualListView::BeginUpdate()
{
    setUpdatesEnabled(false);
}

void TVirtualListView::EndUpdate()
{
    setUpdatesEnabled(true);
}

bool TVirtualListView::MultiSelect() const
{
    return selectionMode() == QAbstractItemView::ExtendedSelection;
}

void TVirtualListView::SetMultiSelect(bool multiSelect)
{
    setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void TVirtualListView::SetGridLines(bool gridLines)
{
    if (gridLines == FGridLines)
        return;
    FGridLines = gridLines;
    UpdateRowHeight();
    viewport()->update();
}

void TVirtualListView::UpdateRowHeight()
{
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6 + (FGridLines ? kListGridLine : 0));
}

void TVirtualListView::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        UpdateRowHeight();
    if (event->type() == QEvent::PaletteChange)
        KeepListHeaderText(*horizontalHeader());
}

void TVirtualListView::SetColumnClick(bool columnClick)
{
    FColumnClick = columnClick;
    horizontalHeader()->setSectionsClickable(columnClick);
}

bool TVirtualListView::IsSelected(int item) const
{
    return item >= 0 && item < ItemCount() && selectionModel()->isRowSelected(item, {});
}

void TVirtualListView::SetSelected(int item, bool selected)
{
    if (item < 0 || item >= ItemCount() || ColumnCount() == 0)
        return;
    selectionModel()->select(FModel->index(item, 0), (selected ? QItemSelectionModel::Select
                                                                : QItemSelectionModel::Deselect) |
                                                         QItemSelectionModel::Rows);
}

int TVirtualListView::FocusedItem() const
{
    const QModelIndex current = selectionModel()->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void TVirtualListView::SetFocused(int item, bool focused)
{
    if (item < 0 || item >= ItemCount() || ColumnCount() == 0)
        return;
    if (focused)
        selectionModel()->setCurrentIndex(FModel->index(item, 0), QItemSelectionModel::NoUpdate);
    else if (FocusedItem() == item)
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

std::vector<TVirtualListView::TItemRun> TVirtualListView::SelectedRuns() const
{
    std::vector<TItemRun> runs;
    const QItemSelection selection = selectionModel()->selection();
    runs.reserve(size_t(selection.size()));
    for (const QItemSelectionRange& range : selection)
        if (range.isValid())
            runs.emplace_back(range.top(), range.bottom());
    std::sort(runs.begin(), runs.end());
    // Ranges of single cells or of overlapping clicks come apart; one run per stretch of rows.
    std::vector<TItemRun> merged;
    for (const TItemRun& run : runs) {
        if (!merged.empty() && run.first <= merged.back().second + 1)
            merged.back().second = std::max(merged.back().second, run.second);
        else
            merged.push_back(run);
    }
    return merged;
}

void TVirtualListView::SetSelectedRuns(const std::vector<TItemRun>& runs)
{
    if (ColumnCount() == 0)
        return;
    QItemSelection selection;
    const int last = ColumnCount() - 1;
    for (const TItemRun& run : runs)
        if (run.first >= 0 && run.second < ItemCount() && run.first <= run.second)
            selection.append(QItemSelectionRange(FModel->index(run.first, 0), FModel->index(run.second, last)));
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

int TVirtualListView::SelectedCount() const
{
    int count = 0;
    for (const TItemRun& run : SelectedRuns())
        count += run.second - run.first + 1;
    return count;
}

void TVirtualListView::SelectAllItems()
{
    if (ItemCount() > 0 && ColumnCount() > 0)
        SetSelectedRuns({{0, ItemCount() - 1}});
}

void TVirtualListView::ClearSelectedItems()
{
    selectionModel()->clearSelection();
}

void TVirtualListView::MakeVisible(int item)
{
    if (item >= 0 && item < ItemCount() && ColumnCount() > 0)
        scrollTo(FModel->index(item, 0), QAbstractItemView::EnsureVisible);
}

QRect TVirtualListView::ItemRect(int item) const
{
    if (item < 0 || item >= ItemCount())
        return {};
    int width = 0;
    for (int c = 0; c < ColumnCount(); ++c)
        width += columnWidth(c);
    return QRect(ColumnCount() ? columnViewportPosition(0) : 0, rowViewportPosition(item), width, rowHeight(item));
}

int TVirtualListView::ItemAt(const QPoint& point) const
{
    const int item = rowAt(point.y());
    if (item < 0 || !ItemRect(item).contains(point))
        return -1;
    return item;
}

int TVirtualListView::ColumnsLeft() const
{
    return viewport()->x() + (ColumnCount() ? columnViewportPosition(0) : 0);
}

int TVirtualListView::UsableWidth() const
{
    return width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) - 3 * kVirtualListEdge;
}

void TVirtualListView::FireCustomDraw()
{
    if (OnCustomDraw)
        OnCustomDraw();
}

QModelIndex TVirtualListView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const TListMove move = ListMoveOfCursorAction(action);
    const QModelIndex current = currentIndex();
    if (current.isValid()) {
        const int top = std::max(rowAt(0), 0);
        const int perPage = rowHeight(top) > 0 ? viewport()->height() / rowHeight(top) : 1;
        const int row = ClassicListMove(move, {current.row(), top, perPage, ItemCount()});
        if (row >= 0)
            return FModel->index(row, current.column());
    } else if (const int row = ClassicListMove(move, {-1, 0, 1, ItemCount()}); row >= 0) {
        return FModel->index(row, 0);
    }
    return QTableView::moveCursor(action, modifiers);
}

void TVirtualListView::focusInEvent(QFocusEvent* event)
{
    const bool hadCurrent = currentIndex().isValid();
    QTableView::focusInEvent(event);
    ForgetCurrentGivenOnEntry(*this, hadCurrent);
}

void TVirtualListView::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    if (FGridLines) {
        QPainter painter(viewport());
        painter.setClipRegion(event->region());
        DrawListGridLines(painter, *this, *horizontalHeader(), rowAt(0), verticalHeader()->defaultSectionSize());
    }
    FireCustomDraw();
}

void TVirtualListView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        FSecondPress = false;
    QTableView::mousePressEvent(event);
}

void TVirtualListView::mouseReleaseEvent(QMouseEvent* event)
{
    QTableView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const bool secondPress = std::exchange(FSecondPress, false);
    if (!secondPress && OnClick)
        OnClick(event->position().toPoint());
}

void TVirtualListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTableView::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    FSecondPress = true;
    if (OnDblClick)
        OnDblClick();
}

void TVirtualListView::keyPressEvent(QKeyEvent* event)
{
    if (OnKeyDown)
        OnKeyDown(event->key(), event->modifiers());
    QTableView::keyPressEvent(event);
}

void TVirtualListView::keyReleaseEvent(QKeyEvent* event)
{
    QTableView::keyReleaseEvent(event);
    if (OnKeyUp && !event->isAutoRepeat())
        OnKeyUp(event->key(), event->modifiers());
}

} // namespace Vcl
