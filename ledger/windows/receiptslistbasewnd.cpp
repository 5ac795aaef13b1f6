/*
 * Builds and drives both the receipt list window and the receipt pick window, with a set-up
 * structure supplying what differs between receipt families and a flag choosing the kind of
 * window. A change of period or kind refreshes the list. Just before the query executes, a hook
 * chooses the query id, reloads the period choices and passes two date bounds; just after it, the
 * pick window rewrites its booked values. New and cloned receipts come from the set-up's functions
 * and stay owned by the window. The constructor must have finished before the display mode is
 * applied, because that step uses the panels made there.
 */
#include "ledger/windows/receiptslistbasewnd.h"

#include "datacore/basicdataobject.h"
#include "datacore/dataobjectfactory.h"
#include "datacore/dataserverlink.h"
#include "datacore/selectfield.h"
#include "datacore/selectquery.h"
#include "datacore/selectrecord.h"
#include "datacore/selectresult.h"
#include "foundation/guiglossa.h"
#include "foundation/numbers.h"
#include "foundation/windows/waitcursor.h"
#include "gui/framework/progressbox.h"
#include "gui/framework/xdi.h"
#include "gui/lists/filters/filterwndparts.h"
#include "gui/lists/filters/listfilter.h"
#include "gui/lists/filters/listperiodfilterexframe.h"
#include "gui/lists/filters/listperiodfilterexwnd.h"
#include "gui/lists/filters/panelperiodfilterframe.h"
#include "gui/lists/filters/panelperiodfilterwnd.h"
#include "gui/lists/listsearchframe.h"
#include "gui/lists/objlistsidepanelframe.h"
#include "gui/lists/selectresultframe.h"
#include "ledger/windows/bookwindows.h"
#include "ledger/windows/productsfilterframe.h"
#include "ledger/windows/productsfilterwnd.h"
#include "ledger/windows/receipttypecomboframe.h"
#include "platform/vcl/actnlist.h"
#include "platform/vcl/colors.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/popupparent.h"
#include "platform/vcl/splitter.h"
#include "platform/vcl/stdctrls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>

VCL_DEFINE_CLASS(TReceiptsListBaseWnd, TObjectListBaseWndEx::StaticClass())

namespace {

// Column symbols used for both receipt families: the booked one finds the field to rewrite or
// draw, the issue date one is where the period filter in use is attached.
constexpr int kReceiptsBookedColumn = 665;
constexpr int kReceiptsIssueDateColumn = 664;
// The title filter's place in the filters panel, kept by the family that has none too.
constexpr QSize kReceiptsTitleFilterSize(300, 61);

// "TAK" or "NIE" as the pick window writes them.
QString ReceiptsBookedText(bool booked)
{
    // AfterQuery writes this text and DrawCell compares with it, so both must go through this
    // function; otherwise booked rows of the pick window would be drawn as unbooked.
    return QDX_LngStrW("NUMBERS", booked ? "Yes" : "No").toUpper();
}

} // namespace

// The set-up is moved into FSetup in the initializer list, so the body reads FSetup and not the
// emptied parameter. What both windows have is built first; the pick branch then finishes and
// returns, leaving the menus, search, side strip and advanced panel null. That is why other
// methods test FPick or those pointers before using them.
TReceiptsListBaseWnd::TReceiptsListBaseWnd(Vcl::TComponent* owner, QWidget* parent, TReceiptsListSetup setup,
                                           TReceiptTypeComboFrame* typeFilterFrame, bool pick)
    : TObjectListBaseWndEx(owner, parent), TypeFilterFrame(typeFilterFrame), FSetup(std::move(setup)), FPick(pick)
{
    ObjectType = FSetup.ObjectType;
    // Wide enough for the filters panel in one row, the cost-update kinds' long texts beside the
    // title filter's room included.
    SetClientSize(940, pick ? 480 : 540);
    EditWindow = FSetup.EditWindow ? FSetup.EditWindow() : nullptr;
    // Kind 0 gives a starting id; BeforeQuery sets it again from the kind filter at each
    // execution.
    Query->SetQueryId(FSetup.QueryOfKind(0));
    Query->SetOrderMode(TSelectQuery::omNone);
    // The hooks call virtual methods through lambdas, so an override in a derived window takes
    // part in each run.
    Query->FOnBeforeExecute = [this](TSelectQuery&) { BeforeQuery(); };
    Query->FOnAfterExecute = [this](TSelectQuery&) { AfterQuery(); };

    // The filters panel: the period, the title and the kind.
    FiltersPanelControl = new Vcl::TPanel(this, this);
    FiltersPanelControl->SetName(QStringLiteral("FiltersPanel"));
    auto* filters = new QHBoxLayout(FiltersPanelControl);
    filters->setContentsMargins(4, 4, 4, 4);
    PeriodFilter = new TListPeriodFilterExFrame(this, FiltersPanelControl);
    PeriodFilter->SetName(QStringLiteral("PeriodFilter"));
    PeriodFilter->setFixedSize(320, 61);
    filters->addWidget(PeriodFilter);
    TListPeriodFilterExWnd* period = PeriodFilter->GetFilterWnd();
    // The period choices come from RangeFrom and RangeTo, filled in BeforeQuery. The listed rows
    // could not supply them, as they cover just the period already chosen.
    period->DatesFromData = false;
    period->SetAddToday(true);
    period->SetAddAll(true);
    if (FSetup.TitleColumn != 0) {
        TitleFilter = new TProductsFilterFrame(this, FiltersPanelControl);
        TitleFilter->setFixedSize(kReceiptsTitleFilterSize);
        filters->addWidget(TitleFilter);
        TitleFilter->GetFilterWnd()->SetPartialMatch(true);
    } else {
        // A family without a title filter keeps its room empty: "Rodzaj:" and the kind filter
        // stand where they stand in the other family's windows.
        auto* titleRoom = new QWidget(FiltersPanelControl);
        titleRoom->setObjectName(QStringLiteral("TitleFilterRoom"));
        titleRoom->setFixedSize(kReceiptsTitleFilterSize);
        filters->addWidget(titleRoom);
    }
    LType = new Vcl::TLabel(this, FiltersPanelControl);
    LType->SetName(QStringLiteral("LType"));
    LType->SetCaption(QDX_LngStrW(FPick ? FSetup.PickSection : FSetup.Section, "LType"));
    filters->addWidget(LType);
    TypeFilterFrame->setParent(FiltersPanelControl);
    filters->addWidget(TypeFilterFrame);
    filters->addStretch();
    FiltersPanel = FiltersPanelControl;

    // The result list.
    SelectResultFrame->IdColumn = FSetup.IdColumn;
    SelectResultFrame->ClientSort = true;
    SelectResultFrame->AutoAlign = true;
    SelectResultFrame->SetColumnClick(true);
    SelectResultFrame->SetListFontColor(Vcl::clNavy);
    // The frame gets the address of the vector, so it must be the member's, which lives as long as
    // the window, and not one local to the constructor.
    SelectResultFrame->SetColumnWidthFractions(&FSetup.WidthFractions);
    // The number of width shares stands for the number of shown columns: six shares set two
    // decimals on six columns.
    SelectResultFrame->SetAllColumnDecimals(2, int(FSetup.WidthFractions.size()));
    SelectResultFrame->OnDrawCell = [this](TSelectResultFrame*, TSelectField* field, bool& defaultDraw,
                                           const QStyleOptionViewItem&, QPainter& canvas, const QRect& cell,
                                           const QString&) { DrawCell(field, defaultDraw, canvas, cell); };
    // Without a title column the frame was not made and TitleFilter is still null, so no filter is
    // attached.
    if (TitleFilter)
        SelectResultFrame->AddFilter(FSetup.TitleColumn, TListFilter::fkText, TitleFilter->GetFilterWnd(), 0);

    ButtonsPanel = new Vcl::TPanel(this, this);
    ButtonsPanel->SetName(QStringLiteral("ButtonsPanel"));
    auto* buttons = new QHBoxLayout(ButtonsPanel);
    buttons->setContentsMargins(4, 4, 4, 4);
    auto button = [this](const char* name, const char* caption) {
        auto* made = new Vcl::TButton(this, ButtonsPanel);
        made->SetName(QString::fromLatin1(name));
        made->SetCaption(QString::fromUtf8(caption));
        return made;
    };
    TypeFilterFrame->OnTypeChange = [this](TReceiptTypeComboFrame*) { TypeFilterChanged(); };

    if (FPick) {
        SetBorderStyle(Vcl::bsSizeToolWin);
        SetCaption(QDX_LngStrW(FSetup.PickSection, "PickCaption"));
        BPick = button("BPick", "Wybierz");
        // The action's caption replaces the literal one, so the button reads the same as APick.
        BPick->SetCaption(APick->Caption());
        BCancel = button("BCancel", "Anuluj");
        buttons->addStretch();
        buttons->addWidget(BPick);
        buttons->addWidget(BCancel);
        connect(BPick, &QPushButton::clicked, this, [this] { APick->Execute(); });
        connect(BCancel, &QPushButton::clicked, this, [this] { BCancelClick(); });
        // The current period is selected before the handlers below are attached, so this first
        // selection does not reach PeriodChanged; PickReceipt runs the first query once the window
        // is complete.
        period->RebuildPeriods();
        period->SelectCurrentPeriod();
        SelectResultFrame->AddFilter(kReceiptsIssueDateColumn, TListFilter::fkDateRange, period, 0);
        period->OnPeriodTypeChange = [this](TListPeriodFilterWnd*) { PeriodTypeChanged(); };
        period->OnChange = [this](TListFilterBaseFrame*) { PeriodChanged(); };
        UpdateActionStates();
        return;
    }

    // The list window: menus, buttons, search, sums, the side strip and the advanced panel.
    AClone = new Vcl::TAction(this, ActionList);
    AClone->SetName(QStringLiteral("AClone"));
    AClone->SetCaption(QDX_LngStrW("BASEOBJECTLISTWND", "AClone"));
    AClone->OnExecute = [this](Vcl::TComponent*) { ACloneExecute(); };
    PopupMenu = new Vcl::TPopupMenu(this);
    PopupMenu->SetName(QStringLiteral("PopupMenu"));
    QMenu* menu = PopupMenu->Menu();
    menu->addAction(AOpen->Action());
    menu->addAction(AClone->Action());
    menu->addSeparator();
    menu->addAction(ASelectAll->Action());
    menu->addAction(ADelete->Action());
    menu->addSeparator();
    menu->addAction(APrint->Action());
    QMenu* saveAs = menu->addMenu(QDX_LngStrW("BASEOBJECTLISTWND", "popSaveReportAs"));
    saveAs->setObjectName(QStringLiteral("popSaveReportAs"));
    for (Vcl::TAction* output : {APdf, AHtml, AXls, ACsv})
        saveAs->addAction(output->Action());
    SelectResultFrame->SetPopupMenu(PopupMenu);

    PopupNew = new Vcl::TPopupMenu(this);
    PopupNew->SetName(QStringLiteral("PopupNew"));
    for (const auto& [name, kind] : FSetup.NewActions) {
        auto* action = new Vcl::TAction(this, ActionList);
        action->SetName(QString::fromLatin1(name));
        action->SetCaption(QDX_LngStrW(FSetup.Section, name));
        // The kind is copied into a plain variable because a lambda cannot capture a structured
        // binding before C++20; the copy also keeps the value after the loop ends.
        const unsigned newKind = kind;
        action->OnExecute = [this, newKind](Vcl::TComponent*) { NewReceipt(newKind); };
        PopupNew->Menu()->addAction(action->Action());
        NewReceiptActions.push_back(action);
    }

    BNew = button("BNew", "Nowy...");
    BMenu = button("BMenu", "Menu...");
    BClose = button("BClose", "Zamknij");
    // Each button's name is also its key in the family's text section, so renaming a button
    // changes which text it looks up.
    for (Vcl::TButton* b : {BNew, BMenu, BClose})
        b->SetCaption(QDX_LngStrW(FSetup.Section, b->Name().toLatin1().constData()));
    buttons->addWidget(BNew);
    buttons->addWidget(BMenu);
    buttons->addWidget(BClose);
    SearchPanel = new TListSearchFrame(this, ButtonsPanel);
    SearchPanel->SetName(QStringLiteral("SearchPanel"));
    SearchPanel->setMinimumHeight(48);
    buttons->addWidget(SearchPanel, 1);
    connect(BNew, &QPushButton::clicked, this, [this] { BNewClick(); });
    connect(BMenu, &QPushButton::clicked, this, [this] { BMenuClick(); });
    connect(BClose, &QPushButton::clicked, this, [this] { BCloseClick(); });
    SelectResultFrame->AttachSearch(SearchPanel, true);
    // The caption contains the number of shown rows, so it has to follow each change of the rows.
    SelectResultFrame->OnRowsChanged = [this](TSelectResultFrame*) { UpdateCaption(); };
    SelectResultFrame->SumsEnabled = true;
    SelectResultFrame->CreateSumPanel();
    for (int column : FSetup.NoHeaderFilterColumns)
        SelectResultFrame->NoHeaderFilterColumns.Include(column);

    SidePanelFrame = new TObjListSidePanelFrame(this, this);
    SidePanelFrame->SetName(QStringLiteral("SidePanelFrame"));
    SidePanelFrame->FiltersPanel = FiltersPanelControl;
    SidePanelFrame->ResultFrame = SelectResultFrame;
    SidePanelFrame->SearchPanel = SearchPanel;
    SidePanel = SidePanelFrame;
    AdvancedFiltersPanel = new Vcl::TPanel(this, this);
    AdvancedFiltersPanel->SetName(QStringLiteral("AdvancedFiltersPanel"));
    AdvancedFiltersPanel->setFixedWidth(200);
    AdvancedPeriodFilter = new TPanelPeriodFilterFrame(this, AdvancedFiltersPanel);
    AdvancedPeriodFilter->SetName(QStringLiteral("AdvancedPeriodFilter"));
    // The bar on the panel's right edge lets the user widen the period tree; it shows and
    // hides with the panel.
    Splitter = new Vcl::TSplitter(this, AdvancedFiltersPanel);
    Splitter->SetName(QStringLiteral("Splitter"));
    Splitter->SetControl(AdvancedFiltersPanel);
    auto* advanced = new QHBoxLayout(AdvancedFiltersPanel);
    advanced->setContentsMargins(0, 0, 0, 0);
    advanced->setSpacing(0);
    advanced->addWidget(AdvancedPeriodFilter);
    advanced->addWidget(Splitter);
    // Stays hidden until ApplyXDIMode finds that the period tree is in use.
    AdvancedFiltersPanel->hide();
    AdvancedPeriodFilter->GetFilterWnd()->YearsFromData = false;

    // No change handlers are attached yet, so this selection does not reach PeriodChanged;
    // ApplyXDIMode attaches them together with the issue date filter.
    period->RebuildPeriods();
    period->SelectCurrentPeriod();
    UpdateActionStates();
}

// Defined here, where the data object's header is included, because the unique_ptr needs the
// complete type to delete FNewReceipt.
TReceiptsListBaseWnd::~TReceiptsListBaseWnd() = default;

// Can run repeatedly: a panel is added just when the grid does not hold it yet. The cast relies on
// the window's layout being a grid.
void TReceiptsListBaseWnd::ArrangeRegions()
{
    TObjectListBaseWndEx::ArrangeRegions();
    auto* grid = static_cast<QGridLayout*>(layout());
    // The buttons take row 2 in the pick window and row 3 in the list window. They start in column
    // 1, as column 0 belongs to the side strip and the advanced panel.
    if (grid->indexOf(ButtonsPanel) < 0)
        grid->addWidget(ButtonsPanel, FPick ? 2 : 3, 1);
    if (AdvancedFiltersPanel && grid->indexOf(AdvancedFiltersPanel) < 0)
        grid->addWidget(AdvancedFiltersPanel, 0, 0, 4, 1);
    // The search panel stands in the button row: the side strip reaches down beside it, so its
    // search bar has the panel's height.
    if (!FPick && SidePanel && grid->indexOf(SidePanel) >= 0) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(SidePanel), &row, &column, &rows, &columns);
        // A strip that spans 3 rows, for example, is taken out and put back over rows 0 to 3; on
        // the next call it spans 4 and is left alone.
        if (rows < 4) {
            grid->removeWidget(SidePanel);
            grid->addWidget(SidePanel, 0, 0, 4, 1);
        }
    }
}

// ApplyXDIMode attaches the filter this answer selects and BeforeQuery reads its dates from the
// same one. Both must ask here, or the list would be queried for a period other than the one
// shown.
bool TReceiptsListBaseWnd::UsesPanelPeriods() const
{
    return !FPick && XDIAware && GetXDI()->HeaderFilterMode();
}

// Attaches the period filter that fits the current mode to the issue date column, removing the
// earlier one first so that the column does not carry two. In panel mode it then refills the tree
// and selects the current month, whatever period was chosen before.
void TReceiptsListBaseWnd::ApplyXDIMode()
{
    TObjectListBaseWndEx::ApplyXDIMode();
    if (FPick)
        return;
    const bool panel = UsesPanelPeriods();
    AdvancedFiltersPanel->setVisible(panel);
    TListPeriodFilterExWnd* period = PeriodFilter->GetFilterWnd();
    period->OnPeriodTypeChange = [this](TListPeriodFilterWnd*) { PeriodTypeChanged(); };
    TPanelPeriodFilterWnd* tree = AdvancedPeriodFilter->GetFilterWnd();
    // The issue date is filtered by the period filter of the mode; its changes run the query
    // again, which the filter's own refresh of the rows would not do.
    SelectResultFrame->RemoveFilter(kReceiptsIssueDateColumn);
    SelectResultFrame->AddFilter(kReceiptsIssueDateColumn, TListFilter::fkDateRange,
                                 panel ? static_cast<TListFilterBaseFrame*>(tree) : period, 0);
    period->OnChange = [this](TListFilterBaseFrame*) { PeriodChanged(); };
    // The tree has no handler while it is cleared, loaded and given its month, as each of those
    // steps could otherwise start a query; it gets one at the end.
    tree->OnChange = nullptr;
    if (!panel)
        return;
    tree->ClearTree();
    TDateTime first = 0, last = 0;
    if (FSetup.DateRange)
        FSetup.DateRange(first, last);
    tree->RangeFrom = first;
    tree->RangeTo = last;
    tree->LoadValues(nullptr, 0);
    tree->SelectKind(TPanelPeriodFilterWnd::pkCurrentMonth);
    tree->OnChange = [this](TListFilterBaseFrame*) { PeriodChanged(); };
}

// The key depends on the kind filter, and the text takes two arguments in a fixed order: first the
// count of all receipts, then the rows shown.
void TReceiptsListBaseWnd::UpdateCaption()
{
    if (FPick)
        return;
    const int total = FSetup.Count ? FSetup.Count() : 0;
    // A negative count is raised to 0 before the cast; as a 32-bit unsigned number, -1 would read
    // 4294967295.
    const QString all = QString::number(unsigned(std::max(total, 0)));
    const QString shown = QString::number(unsigned(SelectResultFrame->GetRowCount()));
    SetCaption(QDX_LngStrW(FSetup.Section, FSetup.CaptionKey(TypeFilterFrame->GetType()),
                           Guiglossa::QDX_StrArgsW(all, shown), 2));
}

void TReceiptsListBaseWnd::PeriodTypeChanged()
{
    // The object lives until the method returns, so the wait cursor covers the whole refresh.
    TWaitCursor wait;
    RefreshList();
}

void TReceiptsListBaseWnd::PeriodChanged()
{
    TWaitCursor wait;
    RefreshList();
}

void TReceiptsListBaseWnd::TypeFilterChanged()
{
    RefreshList();
}

// Called through FOnBeforeExecute, so the id and dates are taken from the filters as they stand at
// each execution; the change handlers need only ask for a refresh.
void TReceiptsListBaseWnd::BeforeQuery()
{
    Query->SetQueryId(FSetup.QueryOfKind(TypeFilterFrame->GetType()));
    SelectResultFrame->SetColumnWidthFractions(&FSetup.WidthFractions);

    // The date bounds first: rebuilding the top filter's periods from them may move its choice
    // (a month with no receipts that is no longer the current one leaves the list), and the
    // list must show the period the filter shows.
    TDateTime first = 0, last = 0;
    // Without a date function both bounds stay 0.
    if (FSetup.DateRange)
        FSetup.DateRange(first, last);
    TListPeriodFilterExWnd* period = PeriodFilter->GetFilterWnd();
    period->RangeFrom = first;
    period->RangeTo = last;
    period->LoadValues(nullptr, 0);
    if (AdvancedPeriodFilter) {
        TPanelPeriodFilterWnd* tree = AdvancedPeriodFilter->GetFilterWnd();
        // The tree receives just the new bounds here; its contents are loaded in ApplyXDIMode, so
        // the user's choice in it is not reset by a query.
        tree->RangeFrom = first;
        tree->RangeTo = last;
    }

    TListFilterBaseFrame* active = UsesPanelPeriods() ? static_cast<TListFilterBaseFrame*>(AdvancedPeriodFilter->GetFilterWnd())
                                                      : static_cast<TListFilterBaseFrame*>(PeriodFilter->GetFilterWnd());
    QString from = active->GetValue(0);
    QString to = active->GetValue(1);
    // Before a period is chosen the list covers every date: the query needs both bounds.
    if (from.isEmpty() || to.isEmpty()) {
        // One missing bound replaces both: a filled first date with an empty last date also widens
        // to the full span.
        from = DateToDBStr(Filterwndparts::kAllFirstDay);
        to = DateToDBStr(Filterwndparts::AllLastDay());
    }
    // The query is handed a pointer to this list, so it is a member and outlives the method. The
    // order is first date, then last.
    FParameters = QStringList{from, to};
    Query->SetParameters(&FParameters);
}

// Turns the raw booked value into text: "0" and an empty value become "NIE", others "TAK". It must
// run once per fetched result, since "NIE" is neither "0" nor empty and a second pass would make
// it "TAK". Records without the column are passed over.
void TReceiptsListBaseWnd::AfterQuery()
{
    if (!FPick)
        return;
    TSelectResult* result = Query->GetResult();
    if (!result)
        return;
    for (unsigned i = 0; i < result->GetRecordCount(); ++i)
        if (TSelectField* booked = result->GetRecord(i)->FieldBySymbol(kReceiptsBookedColumn))
            booked->SetValue(ReceiptsBookedText(booked->GetValue() != QStringLiteral("0") &&
                                                !booked->GetValue().isEmpty()));
}

void TReceiptsListBaseWnd::DrawCell(TSelectField* field, bool& defaultDraw, QPainter& canvas, const QRect& cell)
{
    // The grid draws a cell itself only when its handler says so.
    defaultDraw = true;
    if (!field || field->GetColumnSymbol() != kReceiptsBookedColumn)
        return;
    const QString& value = field->GetValue();
    // The list window holds the raw "1" and the pick window the text from AfterQuery, so both
    // forms count as booked. Other values, empty ones included, are drawn with -1.
    const bool booked = value == QStringLiteral("1") || value == ReceiptsBookedText(true);
    // Without its glyphs the cell keeps its text.
    try {
        DrawProgressBoxCentered(canvas, unsigned(cell.left()), unsigned(cell.top()), unsigned(cell.right()),
                                unsigned(cell.bottom()), booked ? 1 : -1);
        // Set after the drawing call, so that an exception from it leaves the value true.
        defaultDraw = false;
    } catch (const EResNotFound&) {
    }
}

// Hands out a plain pointer while the window keeps ownership; the object lasts until the next new
// or cloned receipt replaces it or the window is destroyed.
TBasicDataObject* TReceiptsListBaseWnd::PickExternalObject()
{
    return FNewReceipt.get();
}

void TReceiptsListBaseWnd::NewReceipt(unsigned kind)
{
    // Dropping the earlier receipt first means that a set-up without a maker leaves null behind,
    // not a stale receipt.
    FNewReceipt.reset();
    if (!FSetup.NewReceipt)
        return;
    FNewReceipt.reset(FSetup.NewReceipt(kind));
    if (FNewReceipt)
        AddExternalObject();
}

// Works on exactly one selected row. The stored receipt is loaded into a temporary object, which
// the set-up copies into a new receipt and which is deleted when the method ends.
void TReceiptsListBaseWnd::ACloneExecute()
{
    if (SelectResultFrame->GetSelectedCount() != 1 || !FSetup.CloneReceipt)
        return;
    std::unique_ptr<TBasicDataObject> source(TDataObjectFactory::CreateByType(uint16_t(FSetup.ObjectType), false));
    if (!source)
        return;
    // The id goes in before the load, because LoadObject learns from the object itself which
    // receipt to fetch.
    source->SetId(SelectResultFrame->GetSelectedObjectId(0));
    Datacore::RequireDataServerLink().LoadObject(*source, 0);
    // Released in a step of its own: the next line runs CloneReceipt before its reset deletes
    // anything, so the old receipt would otherwise still exist during the copying.
    FNewReceipt.reset();
    FNewReceipt.reset(FSetup.CloneReceipt(source.get()));
    if (FNewReceipt)
        AddExternalObject();
}

void TReceiptsListBaseWnd::UpdateActionStates()
{
    TObjectListBaseWndEx::UpdateActionStates();
    // AClone is null in the pick window. With no row or several rows selected the command is
    // disabled, matching the check in ACloneExecute.
    if (AClone)
        AClone->SetEnabled(SelectResultFrame->GetSelectedCount() == 1);
}

void TReceiptsListBaseWnd::BCloseClick()
{
    close();
}

namespace {

// The list's buttons drop their menus down from under them, leaving the button in view.
void PopupMenuUnder(QWidget* button, Vcl::TPopupMenu* menu)
{
    // The point is the button's lower left corner in screen coordinates: a button 25 high at (100,
    // 500) opens its menu at (100, 525).
    const QPoint below = button->mapToGlobal(QPoint(0, button->height()));
    menu->Popup(below.x(), below.y());
}

} // namespace

void TReceiptsListBaseWnd::BMenuClick()
{
    PopupMenuUnder(BMenu, PopupMenu);
}

void TReceiptsListBaseWnd::BNewClick()
{
    PopupMenuUnder(BNew, PopupNew);
}


void TReceiptsListBaseWnd::BCancelClick()
{
    // PickReceipt treats a result other than mrOk as no choice and answers 0.
    SetModalResult(Vcl::mrCancel);
}

uint32_t PickReceipt(TReceiptsListBaseWnd& pick, QWidget* owner)
{
    // The query runs and the rows are filled in before the window is shown, so it opens with the
    // current period's receipts.
    pick.RunQuery();
    pick.FillResult();
    // Confirming with no row selected also gives 0, so callers need to test just that one value;
    // with several rows selected the first one counts.
    if (Vcl::ShowModalOver(pick, owner) != Vcl::mrOk || pick.SelectResultFrame->GetSelectedCount() == 0)
        return 0;
    return pick.SelectResultFrame->GetSelectedObjectId(0);
}
