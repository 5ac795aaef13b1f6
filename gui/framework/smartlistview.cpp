#include "gui/framework/smartlistview.h"

#include "foundation/windows/picturacolor.h"

#include "gui/framework/smartlistbar.h"
#include "gui/framework/smartlistcell.h"
#include "gui/framework/smartlistcolumn.h"
#include "gui/framework/smartlisteditors.h"
#include "gui/framework/smartlistitem.h"
#include "gui/framework/smartlistmultiselwnd.h"
#include "platform/os/clock.h"
#include "platform/vcl/screenmetrics.h"

#include <QApplication>
#include <QComboBox>
#include <QHoverEvent>
#include <QHeaderView>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>
#include <utility>

VCL_DEFINE_CLASS(TSmartListView, Vcl::NamedClass("TScrollingWinControl", Vcl::TWinControl::StaticClass()))

TSmartListBarBoard::TSmartListBarBoard(TSmartListView* list) : QAbstractScrollArea(list), FList(list)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    viewport()->setAutoFillBackground(true);
    viewport()->setBackgroundRole(QPalette::Base);
    // Every move of the pointer over the rows, editors included: the hovered row is the one
    // under the pointer, also when the rows move and the pointer stands still.
    viewport()->setAttribute(Qt::WA_Hover);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void TSmartListBarBoard::scrollContentsBy(int dx, int dy)
{
    // The row windows that stay in view move with their pixels, which Qt copies: only the rows
    // that come into view are bound and painted. After a jump of a whole page nothing stays:
    // every window is bound anew and placed once.
    QWidget* area = viewport();
    if (std::abs(dx) < area->width() && std::abs(dy) < area->height())
        area->scroll(dx, dy);
    if (!FList)
        return;
    FList->UpdateBars();
    FList->DoScrolled(0, 0);
}

void TSmartListBarBoard::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    if (FList)
        FList->UpdateBars();
}

bool TSmartListBarBoard::viewportEvent(QEvent* event)
{
    if (!FList)
        return QAbstractScrollArea::viewportEvent(event);
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        // The event's place on the screen is not always given (an entry made by the toolkit
        // has none); its place in the area is.
        FList->PointerAt(viewport()->mapToGlobal(static_cast<QHoverEvent*>(event)->position().toPoint()));
        return true;
    case QEvent::HoverLeave:
        FList->PointerGone();
        return true;
    case QEvent::WindowBlocked:
        // A window a modal run disables takes no pointer, wherever the pointer stands; it
        // comes back to the rows when the pointer next moves over them.
        FList->PointerGone();
        break;
    case QEvent::Wheel:
        // The wheel turns where the pointer stands.
        FList->PointerAt(viewport()->mapToGlobal(static_cast<QWheelEvent*>(event)->position().toPoint()));
        break;
    default:
        break;
    }
    if (event->type() == QEvent::Wheel && FList->NavigationMode == nmGrid && FList->Items()->SelectedCell()) {
        FList->wheelEvent(static_cast<QWheelEvent*>(event));
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

TSmartListView::TSmartListView(Vcl::TComponent* owner, QWidget* parent)
    : QFrame(parent ? parent : Vcl::WidgetOf(owner)), TWinControl(owner)
{
    // The classic sunken client edge: two pixels of 3D border, whatever the style would draw.
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    FItems = std::make_unique<TSmartListItems>(this);
    FColumns = std::make_unique<TSmartListColumns>(this);
    FColumns->SetupHeader();
    FLastWheelTime = Platform::CurrentDateTime();
    FBarBoard = new TSmartListBarBoard(this);
    FSmartListMultiSelWnd = new TSmartListMultiSelWnd(nullptr, this);
    FUserActions = std::make_unique<TSmartListUserActions>(this);
    ArrangeBoards();
}

TSmartListView::~TSmartListView()
{
    disconnect(qApp, nullptr, this, nullptr);
    // Hiding a bar that holds the focus hands the focus to the list, whose focus-in would bind
    // rows to bars again, rows that are freed below while the bars live on: nothing is bound
    // any more while the list goes.
    FUpdatingBars = true;
    // A row editor holding the focus gives it up first: hidden while the list is half gone, it
    // would hand the focus to a control whose window no longer answers what it is, and crash.
    if (QWidget* focused = QApplication::focusWidget(); focused && isAncestorOf(focused))
        focused->clearFocus();
    for (TSmartListBar* bar : FBars)
        bar->Bind(nullptr);
    FItems.reset();
    FColumns.reset();
    // The area outlives the list's own part while the window goes; what it still hears (the
    // pointer leaving it, a last resize) is no longer the list's.
    FBarBoard->Detach();
}

int TSmartListView::Count() const
{
    return FItems->Count();
}

void TSmartListView::SetShowColumnHeaders(bool value)
{
    if (value == FShowColumnHeaders)
        return;
    FShowColumnHeaders = value;
    FColumns->SetupHeader();
    if (AutoArrange)
        ArrangeBars();
    ArrangeBoards();
}

void TSmartListView::BuildHeader()
{
    // The strip lies in a clip over the border's inside, as a classic child window lies in its
    // parent's client area: wider than the view or scrolled across, it is seen only within the
    // border. A clip and not a mask on the strip: the toolkit takes an opaque widget's mask,
    // as far as it reaches, for what the widget covers, and left the rows beneath unpainted.
    FHeaderClip = new QWidget(this);
    FHeaderClip->setObjectName(QStringLiteral("HeaderClip"));
    FHeaderBoard = new QWidget(FHeaderClip);
    FHeaderBoard->setObjectName(QStringLiteral("HeaderBoard"));
    FHeaderBoard->setAutoFillBackground(true);
    FHeaderBoard->setBackgroundRole(QPalette::Base);
    FHeaderBoard->resize(width(), 25);
    PlaceHeader();
    FHeader = new Vcl::THeaderControl(FHeaderBoard);
    FHeaderModel = new QStandardItemModel(0, 0, FHeader);
    FHeader->setModel(FHeaderModel);
    FHeader->setFont(font());
    FHeader->setGeometry(0, 0, width(), 25);
    FHeader->setSectionResizeMode(QHeaderView::Interactive);
    FHeader->setStretchLastSection(false);
    FHeader->setMinimumSectionSize(0);
    FHeader->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    FHeader->setHighlightSections(false);
    SetColumnClick(FColumnClick);
    connect(FHeader, &QHeaderView::sectionClicked, this, [this](int section) { FColumns->OnSectionClick(section); });
    connect(FHeader, &QHeaderView::sectionResized, this, [this] { FColumns->OnHeaderResize(); });
    FHeader->show();
    FHeaderBoard->show();
    if (parentWidget())
        FHeaderClip->show();
}

void TSmartListView::RemoveHeader()
{
    delete FHeaderClip;
    FHeaderClip = nullptr;
    FHeaderBoard = nullptr;
    FHeader = nullptr;
    FHeaderModel = nullptr;
}

void TSmartListView::SetItemHeight(int value)
{
    FItemHeight = value;
    DoColumnChanged();
}

int TSmartListView::ItemsPerPage() const
{
    if (FItems->Count() == 0)
        return -1;
    const int h = FItems->Items(0)->Height();
    return h > 0 ? RowAreaHeight() / h : 0;
}

QScrollBar* TSmartListView::HorzScrollBar() const
{
    return FBarBoard->horizontalScrollBar();
}

QScrollBar* TSmartListView::VertScrollBar() const
{
    return FBarBoard->verticalScrollBar();
}

void TSmartListView::SetItemCursor(Qt::CursorShape cursor)
{
    FItemCursor = cursor;
    for (TSmartListBar* bar : FBars)
        bar->setCursor(cursor);
}

void TSmartListView::SetColumnClick(bool value)
{
    FColumnClick = value;
    // The header's sections are buttons that follow the pointer only while clicking them does
    // something.
    if (FHeader) {
        FHeader->SetStyle(value ? Vcl::hsButtons : Vcl::hsFlat);
        FHeader->SetHotTrack(value);
    }
}

void TSmartListView::SetAllowMultiCheck(bool value)
{
    if (value == FAllowMultiCheck)
        return;
    FAllowMultiCheck = value;
    if (TSmartListColumn* check = FColumns->CheckColumn())
        check->SetupCheckBox();
}

int TSmartListView::VirtualClientWidth() const
{
    return std::max(contentsRect().width(), RowsWidth());
}

int TSmartListView::RowsWidth() const
{
    // The row area reaches across as far as the row windows it holds: the columns' width while
    // a row is shown (every shown row has some height), nothing without one.
    return HasShownRows() ? FColumns->TotalWidth() : 0;
}

int TSmartListView::VirtualClientHeight() const
{
    return std::max(contentsRect().height(), ContentHeight() + FColumns->HeaderHeight());
}

namespace {

// The classic system colour of a button's face (its index 15 among the system colours).
constexpr Pictura::TColor kSmartListButtonFace = Pictura::TColor(0x8000000F);

} // namespace

QColor TSmartListView::GridLineColor() const
{
    // The button face as every system colour is resolved, whatever the view's own palette
    // or state.
    const Pictura::TColor rgb = Pictura::ColorToRGB(kSmartListButtonFace);
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

int TSmartListView::ButtonSize() const
{
    return Vcl::ScaleFrom120Ppi(27);
}

void TSmartListView::Clear()
{
    FPendingFocusItem = nullptr;
    FItems->Clear();
}

void TSmartListView::BeginUpdate()
{
    FBarBoard->viewport()->setUpdatesEnabled(false);
    if (FHeaderBoard)
        FHeaderBoard->setUpdatesEnabled(false);
    FUnderUpdate = true;
}

void TSmartListView::EndUpdate()
{
    FBarBoard->viewport()->setUpdatesEnabled(true);
    if (FHeaderBoard)
        FHeaderBoard->setUpdatesEnabled(true);
    FUnderUpdate = false;
    if (TSmartListColumn* check = FColumns->CheckColumn())
        check->DoCheckChanged();
    UpdateBars();
    InvalidateAll();
    if (TSmartListItem* pending = std::exchange(FPendingFocusItem, nullptr)) {
        // Only a row still in the list: it may have gone while the update lasted.
        for (int i = 0; i < FItems->Count(); ++i)
            if (FItems->Items(i) == pending) {
                FocusRow(pending, FPendingFocusColumn);
                break;
            }
    }
    RaiseRowMoves();
    DoScrolled(0, 0);
}

void TSmartListView::InvalidateAll()
{
    update();
    FBarBoard->viewport()->update();
    for (TSmartListBar* bar : FBars)
        if (bar->Item())
            bar->update();
    if (FHeaderBoard)
        FHeaderBoard->update();
}

void TSmartListView::Arrange()
{
    InvalidateAll();
    ArrangeBoards();
    ArrangeBars();
}

void TSmartListView::ArrangeBoards()
{
    const QRect client = contentsRect();
    const int headerHeight = FColumns ? FColumns->HeaderHeight() : 0;
    FBarBoard->setGeometry(client.left(), client.top() + headerHeight, client.width(),
                           std::max(0, client.height() - headerHeight));
    PlaceHeader();
    if (FColumns)
        FColumns->DoListResized();
    UpdateScrollRange();
}

// --- stacking and the row windows -------------------------------------------------------

bool TSmartListView::Restack(int from)
{
    // Stacking places every row, also one whose place the program wrote.
    if (!FManualTops) {
        MarkUnstacked(from);
        return false;
    }
    FManualTops = false;
    MarkUnstacked(0);
    return true;
}

void TSmartListView::MarkUnstacked(int index)
{
    // From the row before: the stack's bottom is found again even when the last rows went.
    // A row put elsewhere across is taken back with all the others, as stacking places every row.
    FStackedUpTo = FShiftedRows ? 0 : std::min(FStackedUpTo, std::max(0, index - 1));
}

void TSmartListView::EnsureStacked() const
{
    const int count = FItems->Count();
    if (int(FStackYs.size()) != count)
        FStackYs.resize(count);
    if (FStackedUpTo >= count) {
        FStackedUpTo = count;
        if (count == 0)
            FStackBottom = 0;
        return;
    }
    int y = 0;
    if (FStackedUpTo > 0) {
        const TSmartListItem* previous = FItems->Items(FStackedUpTo - 1);
        y = FStackYs[FStackedUpTo - 1] + (previous->Visible() ? previous->Height() : 0);
    }
    for (int i = FStackedUpTo; i < count; ++i) {
        TSmartListItem* item = FItems->Items(i);
        FStackYs[i] = y;
        if (item->Visible()) {
            if (!FManualTops)
                PlaceRow(item, y, 0);
            y += item->Height();
        }
    }
    if (!FManualTops && FStackedUpTo == 0)
        FShiftedRows = false;
    FStackBottom = y;
    FStackedUpTo = count;
}

bool TSmartListView::HasShownRows() const
{
    // What ContentHeight() > 0 tells, without the walk over every row that rows placed by the
    // program take: the list asks it for each row added, and a month of a big year has tens of
    // thousands.
    if (!FManualTops) {
        EnsureStacked();
        return FStackBottom > 0;
    }
    for (int i = 0; i < FItems->Count(); ++i) {
        const TSmartListItem* item = FItems->Items(i);
        if (item->Visible() && item->ContentTop() + item->Height() > 0)
            return true;
    }
    return false;
}

int TSmartListView::ContentHeight() const
{
    EnsureStacked();
    if (!FManualTops)
        return FStackBottom;
    int bottom = 0;
    for (int i = 0; i < FItems->Count(); ++i) {
        const TSmartListItem* item = FItems->Items(i);
        if (item->Visible())
            bottom = std::max(bottom, item->ContentTop() + item->Height());
    }
    return bottom;
}

void TSmartListView::PlaceRow(TSmartListItem* item, int top, int left) const
{
    if (item->ContentTop() == top && item->ContentLeft() == left)
        return;
    item->SetContentTop(top);
    item->SetContentLeft(left);
    ++FRowMoves;
}

void TSmartListView::RaiseRowMoves()
{
    // Counted down before each call: a handler that moves rows again adds its own moves.
    while (FRowMoves > 0) {
        --FRowMoves;
        DoScrolled(0, 0);
    }
}

void TSmartListView::ArrangeBars()
{
    // Only the rows that take another place tell the owner: a stack that stays as it was
    // raises nothing.
    FManualTops = false;
    MarkUnstacked(0);
    EnsureStacked();
    UpdateBars();
    RaiseRowMoves();
}

int TSmartListView::ScrollY() const
{
    return FBarBoard->verticalScrollBar()->value();
}

int TSmartListView::ScrollX() const
{
    return FBarBoard->horizontalScrollBar()->value();
}

int TSmartListView::RowAreaHeight() const
{
    return FBarBoard->viewport()->height();
}

int TSmartListView::RowAreaWidth() const
{
    return FBarBoard->viewport()->width();
}

void TSmartListView::UpdateScrollRange()
{
    if (!FBarBoard || !FItems)
        return;
    QScrollBar* v = FBarBoard->verticalScrollBar();
    QScrollBar* h = FBarBoard->horizontalScrollBar();
    const int area = RowAreaHeight();
    v->setPageStep(std::max(1, area));
    v->setSingleStep(std::max(1, RowHeight(nullptr)));
    // The content's height once: RowsWidth would reckon it again.
    const int content = ContentHeight();
    v->setRange(0, std::max(0, content - area));
    h->setPageStep(std::max(1, RowAreaWidth()));
    h->setRange(0, std::max(0, (content > 0 ? FColumns->TotalWidth() : 0) - RowAreaWidth()));
}

void TSmartListView::ScrollToY(int y)
{
    UpdateScrollRange();
    FBarBoard->verticalScrollBar()->setValue(y);
}

void TSmartListView::ScrollToX(int x)
{
    UpdateScrollRange();
    FBarBoard->horizontalScrollBar()->setValue(x);
}

TSmartListBar* TSmartListView::BarOf(const TSmartListItem* item) const
{
    return item ? item->Bar() : nullptr;
}

void TSmartListView::UpdateBars()
{
    if (FUpdatingBars || FUnderUpdate || !FItems || !FColumns)
        return;
    FUpdatingBars = true;
    EnsureStacked();
    UpdateScrollRange();
    if (!isVisible()) {
        FUpdatingBars = false;
        if (FItems->Hovering())
            SyncHover();
        return; // nothing to show yet: rows get windows when the list is shown
    }
    const int top = ScrollY();
    const int bottom = top + RowAreaHeight();
    const int margin = 2 * std::max(1, RowHeight(nullptr));
    // A row being deleted gets no window: deleting the row whose window held the focus hands the
    // focus on while the row is still in the list, and a window bound to it then outlived it and
    // crashed the next layout.
    std::vector<TSmartListItem*> wanted;
    const int count = FItems->Count();
    if (FManualTops) {
        for (int i = 0; i < count; ++i) {
            TSmartListItem* item = FItems->Items(i);
            if (item->Visible() && !item->Destroying() && item->ContentTop() + item->Height() > top - margin
                && item->ContentTop() < bottom + margin)
                wanted.push_back(item);
        }
    } else {
        auto first = std::upper_bound(FStackYs.begin(), FStackYs.end(), top - margin);
        int i = int(first - FStackYs.begin()) - 1;
        for (i = std::max(0, i); i < count && FStackYs[i] < bottom + margin; ++i)
            if (FItems->Items(i)->Visible() && !FItems->Items(i)->Destroying())
                wanted.push_back(FItems->Items(i));
    }
    // Rows whose window holds the focus or an open editor keep it wherever they are.
    if (FKeptBound && FKeptBound->Visible() && !FKeptBound->Destroying()
        && std::find(wanted.begin(), wanted.end(), FKeptBound) == wanted.end())
        wanted.push_back(FKeptBound);
    for (TSmartListBar* bar : FBars) {
        TSmartListItem* item = bar->Item();
        if (!item || item->Destroying() || std::find(wanted.begin(), wanted.end(), item) != wanted.end())
            continue;
        bool pinned = bar->HoldsFocus();
        if (TSmartListCell* selected = FItems->SelectedCell(); selected && selected->Item() == item)
            pinned = pinned || selected->Editing();
        if (pinned)
            wanted.push_back(item);
    }
    std::vector<TSmartListBar*> spare;
    for (TSmartListBar* bar : FBars)
        if (!bar->Item() || std::find(wanted.begin(), wanted.end(), bar->Item()) == wanted.end())
            spare.push_back(bar);
    for (TSmartListItem* item : wanted) {
        if (item->Bar())
            continue;
        TSmartListBar* bar = nullptr;
        if (!spare.empty()) {
            bar = spare.back();
            spare.pop_back();
        } else {
            bar = new TSmartListBar(this, FBarBoard->viewport());
            FBars.push_back(bar);
        }
        bar->Bind(item);
    }
    for (TSmartListBar* bar : spare)
        if (bar->Item())
            bar->Bind(nullptr);
        else
            bar->hide();
    const int x = -ScrollX();
    const int width = FColumns->TotalWidth();
    for (TSmartListItem* item : wanted) {
        TSmartListBar* bar = item->Bar();
        bar->setGeometry(x + item->ContentLeft(), item->ContentTop() - top, width, item->Height());
        bar->show();
    }
    FUpdatingBars = false;
    if (FPointerIn || FItems->Hovering())
        SyncHover();
}

int TSmartListView::EditorHeight(TSmartListCell::TEditorKind kind) const
{
    int& cached = FEditorHeights[kind];
    if (cached >= 0)
        return cached;
    switch (kind) {
    case TSmartListCell::ekEdit:
    case TSmartListCell::ekMemo: {
        QLineEdit probe;
        probe.setFont(font());
        cached = probe.sizeHint().height();
        break;
    }
    case TSmartListCell::ekComboText:
    case TSmartListCell::ekComboBool:
    case TSmartListCell::ekComboDict:
    case TSmartListCell::ekComboDictList: {
        QComboBox probe;
        probe.setFont(font());
        cached = probe.sizeHint().height();
        break;
    }
    case TSmartListCell::ekCheckBox: {
        QCheckBox probe;
        probe.setFont(font());
        cached = probe.sizeHint().height();
        break;
    }
    case TSmartListCell::ekDateFrame:
    case TSmartListCell::ekDateTimeFrame:
        cached = ButtonSize();
        break;
    case TSmartListCell::ekNone:
        cached = 0;
        break;
    }
    return cached;
}

int TSmartListView::RowHeight(const TSmartListItem* item) const
{
    if (!item) {
        if (FDefaultRowHeight < 0) {
            // A row whose cells copy their columns: the same height for every such row.
            TSmartListItem probe(FItems.get());
            int height = FItemHeight;
            for (int i = 0; i < FColumns->Count(); ++i)
                height = std::max(height, TSmartListCell(FColumns->Columns(i), &probe).GetMinHeight());
            FDefaultRowHeight = std::max(height, 1);
        }
        return FDefaultRowHeight;
    }
    int height = FItemHeight;
    auto* row = const_cast<TSmartListItem*>(item);
    for (int i = 0; i < row->CellCount(); ++i)
        height = std::max(height, row->GetCell(i)->GetMinHeight());
    return std::max(height, 1);
}

// --- the row under the pointer -------------------------------------------------------------

void TSmartListView::PointerAt(QPoint global)
{
    FPointer = global;
    FPointerIn = true;
    SyncHover();
}

void TSmartListView::PointerGone()
{
    FPointerIn = false;
    SyncHover();
}

TSmartListItem* TSmartListView::RowUnderPointer() const
{
    if (!FPointerIn || !isVisible())
        return nullptr;
    QWidget* area = FBarBoard->viewport();
    const QPoint at = area->mapFromGlobal(FPointer);
    if (!area->rect().contains(at))
        return nullptr;
    // The row window the toolkit finds under the point: the one the pointer enters.
    for (QWidget* w = area->childAt(at); w && w != area; w = w->parentWidget())
        if (auto* bar = dynamic_cast<TSmartListBar*>(w))
            return bar->Item() && !bar->Item()->Destroying() ? bar->Item() : nullptr;
    return nullptr;
}

void TSmartListView::SyncHover()
{
    // Rows move under a pointer that stands still (a scroll, a sort, a deleted row) and row
    // windows are bound to other rows: the hover is the row's, never its window's.
    if (FSyncingHover || FUnderUpdate || FUpdatingBars || !FItems)
        return;
    FSyncingHover = true;
    // A handler may move the rows in turn: the row under the pointer is looked for again.
    for (int round = 0; round < 4; ++round) {
        TSmartListItem* under = RowUnderPointer();
        TSmartListItem* hovering = FItems->Hovering();
        if (under == hovering)
            break;
        if (hovering)
            hovering->OnMouseLeave();
        else
            under->OnMouseEnter();
    }
    FSyncingHover = false;
}

// --- what the model reports ---------------------------------------------------------------

void TSmartListView::DoItemsListChanged(int from)
{
    if (AutoArrange)
        Restack(from);
    UpdateBars();
    RaiseRowMoves();
}

void TSmartListView::DoItemAppended(TSmartListItem* item)
{
    bool restackedAll = false;
    if (AutoArrange) {
        // Only the new row is placed: the rows above it keep their places, unless the program
        // put one elsewhere.
        restackedAll = Restack(FItems->Count() - 1);
        if (!FUnderUpdate)
            EnsureStacked();
    } else {
        // A new row's window stands at the top of the row area, where it is made.
        PlaceRow(item, 0, 0);
        FManualTops = true;
    }
    if (!FUnderUpdate && isVisible()) {
        EnsureStacked();
        if (item->ContentTop() < ScrollY() + RowAreaHeight() + 2 * item->Height() || FManualTops || restackedAll)
            UpdateBars();
        else
            UpdateScrollRange();
    }
    RaiseRowMoves();
}

void TSmartListView::DoItemVisibilityChanged()
{
    if (AutoArrange)
        Restack(0);
    UpdateBars();
    RaiseRowMoves();
}

void TSmartListView::DoItemMoved(TSmartListItem* item)
{
    if (!item)
        FManualTops = true;
    else if (AutoArrange)
        Restack(std::max(0, item->Index() - 1));
    UpdateBars();
    RaiseRowMoves();
}

void TSmartListView::DoItemShifted(TSmartListItem* item)
{
    FShiftedRows = true;
    UpdateBars();
    if (TSmartListBar* bar = BarOf(item))
        bar->update();
    RaiseRowMoves();
}

void TSmartListView::DoItemSwapped(TSmartListItem* a, TSmartListItem* b)
{
    // Nothing is re-stacked: two shown rows exchange their places, every other row stays.
    EnsureStacked();
    if (a->Visible() && b->Visible()) {
        const int ya = a->ContentTop();
        PlaceRow(a, b->ContentTop(), a->ContentLeft());
        PlaceRow(b, ya, b->ContentLeft());
    }
    // Rows of different heights, or a shown row changing places with a hidden one, leave the
    // shown rows where no stack of the new order puts them: their places are their own until
    // the rows are stacked again.
    if (a->Visible() != b->Visible() || (a->Visible() && a->Height() != b->Height()))
        FManualTops = true;
    UpdateBars();
    RaiseRowMoves();
}

void TSmartListView::DoItemDestroyed(TSmartListItem* item)
{
    for (TSmartListBar* bar : FBars)
        if (bar->Item() && (!item || bar->Item() == item))
            bar->Bind(nullptr);
}

void TSmartListView::DoColumnAdded(int index)
{
    ChangeColumns(index, true);
}

void TSmartListView::DoColumnDeleted(int index)
{
    ChangeColumns(index, false);
}

void TSmartListView::ChangeColumns(int index, bool added)
{
    // The row whose window holds the focus keeps it, in the cell it was in when that cell stays.
    // Row windows are emptied while the rows take or drop the column's cell, and hiding the one
    // that held the focus handed the focus to the list, whose focus request bound rows against
    // columns they were not linked with yet (std::out_of_range reached the user). The list
    // holds the focus for the time of the change, and nothing binds rows until they are linked.
    TSmartListItem* focusedRow = nullptr;
    int focusedColumn = -1;
    bool onTheRowWindow = false;
    for (TSmartListBar* bar : FBars) {
        if (!bar->Item() || !bar->HoldsFocus())
            continue;
        // The place of the focused editor among the row's cells as they stand: the columns may
        // have changed already, and a cell finds its editor by its column's new place.
        focusedRow = bar->Item();
        QWidget* focus = QApplication::focusWidget();
        onTheRowWindow = focus == bar;
        for (int i = 0; i < focusedRow->CellCount(); ++i)
            if (QWidget* editor = bar->Editor(i); editor && (editor == focus || editor->isAncestorOf(focus)))
                focusedColumn = i;
    }
    if (focusedColumn >= 0) {
        if (added && focusedColumn >= index)
            ++focusedColumn;
        else if (!added)
            focusedColumn = focusedColumn == index ? -1 : focusedColumn - (focusedColumn > index ? 1 : 0);
    }
    {
        const bool updating = std::exchange(FUpdatingBars, true);
        FChangingColumns = true;
        if (focusedRow)
            setFocus(Qt::OtherFocusReason);
        for (TSmartListBar* bar : FBars) {
            bar->Bind(nullptr);
            bar->ResetSlots();
        }
        if (added)
            FItems->DoColumnAdded(index);
        else
            FItems->DoColumnDeleted(index);
        FChangingColumns = false;
        FUpdatingBars = updating;
    }
    // A focused row out of view keeps its window, as it did before.
    FKeptBound = focusedRow;
    DoColumnChanged();
    if (focusedRow && hasFocus()) {
        if (onTheRowWindow && focusedRow->Bar())
            focusedRow->Bar()->setFocus(Qt::OtherFocusReason);
        else
            FocusRow(focusedRow, focusedColumn);
    }
    FKeptBound = nullptr;
}

void TSmartListView::DoColumnChanged()
{
    FDefaultRowHeight = -1;
    for (int i = 0; i < FItems->Count(); ++i)
        FItems->Items(i)->ResetHeight();
    MarkUnstacked(0);
    for (TSmartListBar* bar : FBars)
        if (TSmartListItem* item = bar->Item())
            bar->Bind(item);
    UpdateBars();
    RaiseRowMoves();
}

void TSmartListView::DoArrangementChanged()
{
    for (TSmartListBar* bar : FBars)
        bar->DoArrangementChanged();
    UpdateBars();
    if (FColumns)
        FColumns->DoListResized();
}

void TSmartListView::DoScrolled(int, int)
{
    const int x = ScrollX();
    const int y = ScrollY();
    PlaceHeader();
    FLastScrollX = x;
    FLastScrollY = y;
    if (OnScrolled)
        OnScrolled(this);
}

void TSmartListView::PlaceHeader()
{
    if (!FHeaderBoard)
        return;
    const QRect inside = contentsRect();
    FHeaderClip->setGeometry(inside.left(), inside.top(), inside.width(), FHeaderBoard->height());
    // The row area has no scroll bars yet while the view is being made.
    FHeaderBoard->move(-(FBarBoard ? ScrollX() : 0), 0);
}

void TSmartListView::DoItemClicked(TSmartListItem* item)
{
    if (OnItemClick)
        OnItemClick(this, item);
}

void TSmartListView::DoColumnClicked(TSmartListColumn* column)
{
    if (FColumnClick && OnColumnClick)
        OnColumnClick(this, column);
}

void TSmartListView::RepaintItem(TSmartListItem* item)
{
    if (item && item->Bar())
        item->Bar()->update();
}

void TSmartListView::FocusRow(TSmartListItem* item, int column)
{
    if (item->Destroying() || FChangingColumns)
        return;
    if (FUnderUpdate && !item->Bar()) {
        item->ScrollIntoView();
        FPendingFocusItem = item;
        FPendingFocusColumn = column;
        return;
    }
    if (!item->Bar()) {
        item->ScrollIntoView();
        UpdateBars();
    }
    if (TSmartListBar* bar = item->Bar())
        bar->SetFocusCell(column);
}

// --- sorting --------------------------------------------------------------------------------

void TSmartListView::Sort()
{
    if (!OnCompare || FItems->Count() == 0)
        return;
    auto compare = [this](TSmartListItem* a, TSmartListItem* b) {
        int result = 0;
        OnCompare(this, a, b, result);
        return result;
    };
    // The pivot is the row that stood at the middle when the partition began, held by itself:
    // compared by its index, it would change whenever a swap moved it, and the rows came out
    // unsorted (10, 100, 9, 9 gave 9, 10, 9, 100). The scans stop at the range's ends, so a
    // comparison that is not consistent cannot run past the rows.
    std::function<void(int, int)> quickSort = [&](int l, int r) {
        while (l < r) {
            int i = l;
            int j = r;
            TSmartListItem* pivot = FItems->Items((l + r) / 2);
            do {
                while (i < r && compare(FItems->Items(i), pivot) < 0)
                    ++i;
                while (j > l && compare(FItems->Items(j), pivot) > 0)
                    --j;
                if (i <= j) {
                    if (i != j)
                        FItems->Swap(FItems->Items(i), FItems->Items(j));
                    ++i;
                    --j;
                }
            } while (i <= j);
            // The smaller side first keeps the recursion shallow on any input.
            if (j - l < r - i) {
                if (l < j)
                    quickSort(l, j);
                l = i;
            } else {
                if (i < r)
                    quickSort(i, r);
                r = j;
            }
        }
    };
    if (FItems->Count() == 1) {
        compare(FItems->Items(0), FItems->Items(0));
        return;
    }
    {
        // The row windows are bound to the rows in view once, when the rows stand sorted.
        const bool updating = std::exchange(FUpdatingBars, true);
        quickSort(0, FItems->Count() - 1);
        FUpdatingBars = updating;
    }
    UpdateBars();
    InvalidateAll();
}

// --- window events --------------------------------------------------------------------------

void TSmartListView::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    ArrangeBoards();
    UpdateBars();
}

void TSmartListView::hideEvent(QHideEvent* event)
{
    QFrame::hideEvent(event);
    // A hidden list is under no pointer.
    PointerGone();
}

void TSmartListView::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    ArrangeBoards();
    UpdateBars();
}

void TSmartListView::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        std::fill(std::begin(FEditorHeights), std::end(FEditorHeights), -1);
        FColumns->DoFontChanged();
        for (TSmartListBar* bar : FBars) {
            bar->setFont(font());
            bar->ResetSlots();
            if (TSmartListItem* item = bar->Item())
                bar->Bind(item);
        }
        DoColumnChanged();
    }
}
