/*
 * Builds the customers dictionary window on the general object list: it creates the actions,
 * filters, buttons, side strip and menu, and hands them to the base through the base's own
 * pointers. The base and the result frame then do the querying, filtering and editing. What
 * remains here is small: the open action's state, the caption with its counts, and the handlers of
 * two buttons. The constructor's order matters, since handlers and regions are set up from
 * pointers assigned before them.
 */
#include "ledger/windows/customerslistwnd.h"

#include "datacore/selectquery.h"
#include "datacore/selectresult.h"
#include "foundation/guiglossa.h"
#include "gui/framework/paintmenu.h"
#include "gui/lists/filters/filterwndparts.h"
#include "gui/lists/filters/listfilter.h"
#include "gui/lists/filters/listfilterframe.h"
#include "gui/lists/filters/listfilterwnd.h"
#include "gui/lists/filters/listmultifilterframe.h"
#include "gui/lists/filters/listmultifilterwnd.h"
#include "gui/lists/listsearchframe.h"
#include "gui/lists/objlistsidepanelframe.h"
#include "gui/lists/selectresultframe.h"
#include "ledger/windows/actionbutton.h"
#include "ledger/windows/customerwnd.h"
#include "platform/vcl/actnlist.h"
#include "platform/vcl/colors.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/stdctrls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>

VCL_DEFINE_CLASS(TCustomersListWnd, TObjectListBaseWnd::StaticClass())

namespace {

constexpr const char* kCustomersListSection = "CUSTOMERSLISTWND";
// These are the query's column numbers, used below for sorting, visibility and filters. The pick
// window uses the same numbers for id, name and NIP.
constexpr int kCustomersListIdColumn = 201;
constexpr int kCustomersListNameColumn = 202;
constexpr int kCustomersListAddressColumn = 203;
constexpr int kCustomersListNipColumn = 204;

} // namespace

TCustomersListWnd::TCustomersListWnd(Vcl::TComponent* owner, QWidget* parent) : TObjectListBaseWnd(owner, parent)
{
    SetName(QStringLiteral("CustomersListWnd"));
    resize(1040, 520);
    // Rows are added and edited in the editor that CustomerWnd() returns, not in one built here.
    EditWindow = CustomerWnd();
    ObjectType = 16;
    Query->SetQueryId(25);
    // The query orders by id; the user can still re-sort the loaded rows by clicking a column, as
    // ClientSort and SetColumnClick are turned on below.
    Query->SetOrderByColumn(kCustomersListIdColumn);
    Query->SetOrderMode(TSelectQuery::omColumn);

    // The captions come from the section of the base list, so these common actions don't need
    // texts in this window's own section.
    auto action = [this](const char* name, const char* key) {
        auto* made = new Vcl::TAction(this, ActionList);
        made->SetName(QString::fromLatin1(name));
        made->SetCaption(QDX_LngStrW("BASEOBJECTLISTWND", key));
        return made;
    };
    AOpen = action("AOpen", "AOpen");
    AAdd = action("AAdd", "AAdd");
    ADelete = action("ADelete", "ADelete");
    ASelectAll = action("ASelectAll", "ASelectAll");
    APrint = action("APrint", "APrint");
    AHtml = action("AHtml", "AHtml");
    AXls = action("AXls", "AXls");
    ACsv = action("ACsv", "ACsv");
    APdf = action("APdf", "APdf");
    // The base knows the actions only by these pointers, so all of them are set before
    // AssignActionHandlers runs.
    OpenAction = AOpen;
    AddAction = AAdd;
    DeleteAction = ADelete;
    SelectAllAction = ASelectAll;
    PrintAction = APrint;
    HtmlAction = AHtml;
    XlsAction = AXls;
    CsvAction = ACsv;
    PdfAction = APdf;
    AssignActionHandlers();

    FilterPanel = new Vcl::TPanel(this, this);
    FilterPanel->SetName(QStringLiteral("FilterPanel"));
    FilterPanel->SetBevelOuter(Vcl::TPanel::bvNone);
    auto* filters = new QHBoxLayout(FilterPanel);
    filters->setContentsMargins(2, 2, 2, 2);
    NameFilter = new TListMultifilterFrame(this, FilterPanel);
    NameFilter->SetName(QStringLiteral("NameFilter"));
    AddressFilter = new TListFilterFrame(this, FilterPanel);
    AddressFilter->SetName(QStringLiteral("AddressFilter"));
    NipFilter = new TListMultifilterFrame(this, FilterPanel);
    NipFilter->SetName(QStringLiteral("NipFilter"));
    // AddToRow places the filters from left to right in this order, and the stretch after the loop
    // keeps them at the left edge.
    for (Vcl::TFrame* filter : std::initializer_list<Vcl::TFrame*>{NameFilter, AddressFilter, NipFilter})
        Filterwndparts::AddToRow(*filters, *filter);
    filters->addStretch();
    // The base gets the panel through this pointer, which must be set before ArrangeRegions at the
    // end.
    FiltersPanel = FilterPanel;

    ButtonsPanel = new Vcl::TPanel(this, this);
    ButtonsPanel->SetName(QStringLiteral("ButtonsPanel"));
    ButtonsPanel->SetBevelOuter(Vcl::TPanel::bvNone);
    auto* buttons = new QHBoxLayout(ButtonsPanel);
    BAdd = new Vcl::TButton(this, ButtonsPanel);
    BAdd->SetName(QStringLiteral("BAdd"));
    // The button is tied to the action instead of having a click handler of its own, unlike BMenu
    // and BClose, which are connected further down.
    LinkButtonToAction(BAdd, AAdd);
    BMenu = new Vcl::TButton(this, ButtonsPanel);
    BMenu->SetName(QStringLiteral("BMenu"));
    BMenu->SetCaption(QDX_LngStrW(kCustomersListSection, "BMenu"));
    BClose = new Vcl::TButton(this, ButtonsPanel);
    BClose->SetName(QStringLiteral("BClose"));
    BClose->SetCaption(QDX_LngStrW(kCustomersListSection, "BClose"));
    for (Vcl::TButton* button : {BAdd, BMenu, BClose}) {
        button->setMinimumWidth(97);
        buttons->addWidget(button);
    }
    // The search frame stands in the button row, right of the buttons.
    SearchPanel = new TListSearchFrame(this, ButtonsPanel);
    SearchPanel->SetName(QStringLiteral("SearchPanel"));
    SearchPanel->setMinimumHeight(48);
    buttons->addWidget(SearchPanel, 1);
    // The cast is unchecked and relies on the base constructor having installed a grid layout. The
    // buttons take row 3 of column 1, leaving column 0 to the side strip.
    static_cast<QGridLayout*>(layout())->addWidget(ButtonsPanel, 3, 1);

    SidePanelFrame = new TObjListSidePanelFrame(this, this);
    SidePanelFrame->SetName(QStringLiteral("SidePanelFrame"));
    // The strip works on panels made elsewhere, so it is created after them and given their
    // pointers here.
    SidePanelFrame->SearchPanel = SearchPanel;
    SidePanelFrame->FiltersPanel = FilterPanel;
    SidePanelFrame->ResultFrame = SelectResultFrame;
    SidePanel = SidePanelFrame;
    // The strip reaches down beside the button row, where the search frame stands.
    static_cast<QGridLayout*>(layout())->addWidget(SidePanelFrame, 0, 0, 4, 1);
    QObject::connect(BMenu, &QPushButton::clicked, this, [this] { BMenuClick(); });
    QObject::connect(BClose, &QPushButton::clicked, this, [this] { BCloseClick(); });

    PopupMenu = new Vcl::TPopupMenu(this);
    PopupMenu->SetName(QStringLiteral("PopupMenu"));
    new TPaintMenu(PopupMenu, this);
    QMenu* menu = PopupMenu->Menu();
    // The menu reuses the QAction behind each action, so one SetEnabled call on an action shows in
    // the menu as well.
    menu->addAction(AOpen->Action());
    menu->addAction(AAdd->Action());
    menu->addAction(ADelete->Action());
    menu->addAction(ASelectAll->Action());
    menu->addSeparator();
    menu->addAction(APrint->Action());
    popSaveReportAs = new Vcl::TMenuItem(this, PopupMenu);
    popSaveReportAs->SetName(QStringLiteral("popSaveReportAs"));
    popSaveReportAs->SetCaption(QDX_LngStrW(kCustomersListSection, "popSaveReportAs"));
    QMenu* saveAs = popSaveReportAs->SubMenu();
    // The four file formats go into a submenu, while printing stays in the main menu.
    for (Vcl::TAction* output : {APdf, AHtml, AXls, ACsv})
        saveAs->addAction(output->Action());

    TSelectResultFrame* frame = SelectResultFrame;
    // The id column is hidden from the user but still names the object behind each row.
    frame->IdColumn = kCustomersListIdColumn;
    frame->HiddenColumns.Include(kCustomersListIdColumn);
    TColsRange visible;
    for (int column : {kCustomersListNameColumn, kCustomersListAddressColumn, kCustomersListNipColumn})
        visible.Include(column);
    frame->SetVisibleColumns(visible);
    // The fractions belong to name, address and NIP in that order. They add up to 0.95, so a
    // twentieth of the width is not given to a column.
    const std::vector<double> widths{0.35, 0.40, 0.20};
    frame->SetColumnWidthFractions(&widths);
    frame->SetListFontColor(Vcl::clNavy);
    frame->SetPopupMenu(PopupMenu);
    frame->AttachSearch(SearchPanel, true);
    frame->ClientSort = true;
    frame->SetColumnClick(true);
    frame->SetMultiSelect(true);
    // Filtering changes the number of rows shown, so the caption is rebuilt whenever the rows
    // change.
    frame->OnRowsChanged = [this](TSelectResultFrame*) { UpdateCaption(); };
    // The address filter is set to match part of the text, so a street name can find an address
    // that also holds a number and a town.
    AddressFilter->FilterWnd->SetPartialMatch(true);
    // Each filter window is bound to its column here; the frames in the panel are only where the
    // user sets the values.
    frame->AddFilter(kCustomersListNameColumn, TListFilter::fkText, NameFilter->FilterWnd, 0);
    frame->AddFilter(kCustomersListAddressColumn, TListFilter::fkText, AddressFilter->FilterWnd, 0);
    frame->AddFilter(kCustomersListNipColumn, TListFilter::fkText, NipFilter->FilterWnd, 0);
    ArrangeRegions();
    // The first caption is made before a query has necessarily run, which UpdateCaption allows for
    // by counting a missing result as 0.
    UpdateCaption();
    UpdateActionStates();
}

// The base sets its states first and this method then overrides the one for opening. With 0 or 3
// rows selected AOpen is disabled, with exactly 1 it is enabled.
void TCustomersListWnd::UpdateActionStates()
{
    TObjectListBaseWnd::UpdateActionStates();
    AOpen->SetEnabled(SelectResultFrame->GetSelectedCount() == 1);
}

// Adds nothing to the base's step.
void TCustomersListWnd::OnShellLoaded()
{
    TObjectListBaseWnd::OnShellLoaded();
}

// The total is taken from the query result and the shown count from the list. With 120 customers
// loaded and 8 left by the filters, the text receives 120 first and 8 second, so the caption's
// text must keep that order.
void TCustomersListWnd::UpdateCaption()
{
    const TSelectResult* result = Query->GetResult();
    const unsigned total = result ? result->GetRecordCount() : 0;
    const unsigned shown = unsigned(SelectResultFrame->GetRowCount());
    SetCaption(QDX_LngStrW(kCustomersListSection, "Caption",
                           Guiglossa::QDX_StrArgsW(QString::number(total), QString::number(shown)), 2));
}

void TCustomersListWnd::BCloseClick()
{
    close();
}

void TCustomersListWnd::BMenuClick()
{
    // The popup needs screen coordinates. The point at the button's left edge and full height,
    // such as (0, 25) for a button 25 pixels high, is mapped so that the menu opens right below
    // it.
    const QPoint below = BMenu->mapToGlobal(QPoint(0, BMenu->height()));
    PopupMenu->Popup(below.x(), below.y());
}
