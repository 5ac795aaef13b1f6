/*
 * Shows the stored entry templates in a list with search, three filters and a button row, from
 * which they can be opened, added, cloned and deleted. The constructor builds the controls, joins
 * them to the result frame and places them last. Adding and cloning share one path: the handler
 * puts a new template into FPrepared and calls AddExternalObject, and PickExternalObject hands out
 * that pointer. The window keeps owning FPrepared, which the next add or clone replaces and the
 * destructor frees. The caption's counts are refreshed whenever the result frame reports changed
 * rows.
 */
#include "ledger/windows/bookitemtemplateslistwnd.h"

#include "datacore/dataserverlink.h"
#include "datacore/selectquery.h"
#include "datacore/selectresult.h"
#include "foundation/guiglossa.h"
#include "gui/framework/paintmenu.h"
#include "gui/framework/xdi.h"
#include "gui/lists/filters/listautosearchfilterframe.h"
#include "gui/lists/filters/listautosearchfilterwnd.h"
#include "gui/lists/filters/filterwndparts.h"
#include "gui/lists/filters/listfilter.h"
#include "gui/lists/filters/listmultifilterframe.h"
#include "gui/lists/filters/listmultifilterwnd.h"
#include "gui/lists/listsearchframe.h"
#include "gui/lists/objlistsidepanelframe.h"
#include "gui/lists/selectresultframe.h"
#include "ledger/model/bookitemtemplate.h"
#include "ledger/windows/bookitemtemplatewnd.h"
#include "platform/vcl/actnlist.h"
#include "platform/vcl/colors.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/stdctrls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>

#include <memory>

VCL_DEFINE_CLASS(TBookItemTemplatesListWnd, TObjectListBaseWndEx::StaticClass())

namespace {

// Language section for the window's texts; the captions of the buttons and of AClone are looked up
// in it by control name.
constexpr const char* kTemplatesListSection = "BOOKITEMTEMPLATESLISTWND";
constexpr int kTemplatesListIdColumn = 741;
// ApplyXDIMode hides and shows this column, and the decimals list has to change along with it.
constexpr int kTemplatesListAmountColumn = 237;

} // namespace

TBookItemTemplatesListWnd::TBookItemTemplatesListWnd(Vcl::TComponent* owner, QWidget* parent)
    : TObjectListBaseWndEx(owner, parent)
{
    SetName(QStringLiteral("BookItemTemplatesListWnd"));
    SetClientSize(1070, 420);
    EditWindow = BookItemTemplateWnd();
    ObjectType = 36;
    Query->SetQueryId(33);
    Query->SetOrderMode(TSelectQuery::omNone);

    TSelectResultFrame* result = SelectResultFrame;
    result->IdColumn = kTemplatesListIdColumn;
    result->ShowIdColumn = false;
    result->ClientSort = true;
    result->AutoAlign = true;
    result->SetListFontColor(Vcl::clNavy);
    // One share per shown column, adding up to 1 (five times 0.18 plus 0.10); the narrow fourth
    // one is the column that gets two decimals in ApplyXDIMode. The vector is static because its
    // address is passed on, so it stays valid after the constructor returns.
    static const std::vector<double> widths{0.18, 0.18, 0.18, 0.10, 0.18, 0.18};
    result->SetColumnWidthFractions(&widths);
    result->OnRowsChanged = [this](TSelectResultFrame*) { UpdateCaption(); };

    // UpdateActionStates uses AClone without a null check, so the action has to exist before
    // anything can trigger that method.
    AClone = new Vcl::TAction(this, ActionList);
    AClone->SetName(QStringLiteral("AClone"));
    AClone->SetCaption(QDX_LngStrW(kTemplatesListSection, "AClone"));
    AClone->OnExecute = [this](Vcl::TComponent* sender) { ACloneExecute(sender); };
    OnShellLoaded();
    PopupMenu = new Vcl::TPopupMenu(this);
    PopupMenu->SetName(QStringLiteral("PopupMenu"));
    QMenu* menu = PopupMenu->Menu();
    menu->addAction(AOpen->Action());
    menu->addAction(AClone->Action());
    menu->addSeparator();
    menu->addAction(ASelectAll->Action());
    menu->addAction(ADelete->Action());
    result->SetPopupMenu(PopupMenu);
    PaintMenu = new TPaintMenu(PopupMenu, this);

    ListSearchFrame = new TListSearchFrame(this, this);
    ListSearchFrame->SetName(QStringLiteral("ListSearchFrame"));
    // Takes the frame's initial height as its minimum, so the layout cannot squeeze the search row
    // below it.
    ListSearchFrame->setMinimumHeight(ListSearchFrame->height());
    result->AttachSearch(ListSearchFrame, true);
    SearchFrame = ListSearchFrame;

    PFilters = new Vcl::TPanel(this, this);
    PFilters->SetName(QStringLiteral("PFilters"));
    PFilters->SetBevelOuter(Vcl::TPanel::bvNone);
    auto* filters = new QHBoxLayout(PFilters);
    filters->setContentsMargins(0, 0, 0, 0);
    EventFilter = new TListAutoSearchFilterFrame(this, PFilters);
    EventFilter->SetName(QStringLiteral("EventFilter"));
    CustomerFilter = new TListAutoSearchFilterFrame(this, PFilters);
    CustomerFilter->SetName(QStringLiteral("CustomerFilter"));
    AccountFilter = new TListMultifilterFrame(this, PFilters);
    AccountFilter->SetName(QStringLiteral("AccountFilter"));
    // The order in this list is the order of the filters from left to right; the stretch added
    // after it keeps them together at the left.
    for (Vcl::TFrame* filter : std::initializer_list<Vcl::TFrame*>{EventFilter, CustomerFilter, AccountFilter})
        Filterwndparts::AddToRow(*filters, *filter);
    filters->addStretch();
    result->AddFilter(235, TListFilter::fkText, EventFilter->GetFilterWnd(), 0);
    result->AddFilter(242, TListFilter::fkText, CustomerFilter->GetFilterWnd(), 0);
    result->AddFilter(238, TListFilter::fkText, AccountFilter->FilterWnd, 0);
    FiltersPanel = PFilters;

    ObjListSidePanel = new TObjListSidePanelFrame(this, this);
    ObjListSidePanel->SetName(QStringLiteral("ObjListSidePanel"));
    ObjListSidePanel->SearchPanel = ListSearchFrame;
    ObjListSidePanel->FiltersPanel = PFilters;
    ObjListSidePanel->ResultFrame = result;
    SidePanel = ObjListSidePanel;

    PButtons = new Vcl::TPanel(this, this);
    PButtons->SetName(QStringLiteral("PButtons"));
    PButtons->SetBevelOuter(Vcl::TPanel::bvNone);
    auto* buttons = new QHBoxLayout(PButtons);
    buttons->setContentsMargins(4, 4, 4, 4);
    // The name serves both as the control's name and as the key of its caption, so renaming a
    // button also needs a matching language entry.
    auto button = [this](const char* name) {
        auto* made = new Vcl::TButton(this, PButtons);
        made->SetName(QString::fromLatin1(name));
        made->SetCaption(QDX_LngStrW(kTemplatesListSection, name));
        return made;
    };
    BAdd = button("BAdd");
    BMenu = button("BMenu");
    BClose = button("BClose");
    buttons->addWidget(BAdd);
    buttons->addWidget(BMenu);
    buttons->addStretch();
    buttons->addWidget(BClose);
    SetCancelButton(BClose);
    connect(BAdd, &QPushButton::clicked, this, [this] { BAddClick(); });
    connect(BMenu, &QPushButton::clicked, this, [this] { BMenuClick(); });
    connect(BClose, &QPushButton::clicked, this, [this] { BCloseClick(); });
    // Has to come after PButtons is made, because ArrangeRegions puts that panel into the grid.
    ArrangeRegions();
    UpdateCaption();
}

TBookItemTemplatesListWnd::~TBookItemTemplatesListWnd()
{
    FormDestroy();
}

void TBookItemTemplatesListWnd::FormDestroy()
{
    // Deleting null does nothing, and the pointer is reset afterwards, so this may run with no
    // template prepared or more than once.
    delete FPrepared;
    FPrepared = nullptr;
}

void TBookItemTemplatesListWnd::ArrangeRegions()
{
    TObjectListBaseWndEx::ArrangeRegions();
    auto* grid = qobject_cast<QGridLayout*>(layout());
    // The base arrangement may be repeated, so the panel is added only while the grid does not
    // hold it yet; a layout that is not a grid is left alone.
    if (grid && grid->indexOf(PButtons) < 0)
        grid->addWidget(PButtons, 3, 1);
}

void TBookItemTemplatesListWnd::ApplyXDIMode()
{
    TObjectListBaseWndEx::ApplyXDIMode();
    if (!XDIAware)
        return;
    // The advanced view shows no amounts and filters in the column headers instead.
    // Amounts with two decimals; the decimals go by the shown columns.
    static const std::vector<int> withAmount{0, 0, 0, 2, 0, 0};
    // One entry fewer than withAmount: decimals count by shown column, so hiding the amount takes
    // its 2 out of the list. With six entries here, the 2 would land on the column that moved into
    // fourth place.
    static const std::vector<int> withoutAmount{0, 0, 0, 0, 0};
    if (GetXDI()->HeaderFilterMode()) {
        SelectResultFrame->HiddenColumns.Include(kTemplatesListAmountColumn);
        SelectResultFrame->SetColumnDecimals(&withoutAmount);
    } else {
        SelectResultFrame->HiddenColumns.Exclude(kTemplatesListAmountColumn);
        SelectResultFrame->SetColumnDecimals(&withAmount);
    }
}

// Returns the template that BAddClick or ACloneExecute prepared, or null before the first of them.
// The window still owns it, so the caller must not delete it.
TBasicDataObject* TBookItemTemplatesListWnd::PickExternalObject()
{
    return FPrepared;
}

void TBookItemTemplatesListWnd::UpdateActionStates()
{
    TObjectListBaseWndEx::UpdateActionStates();
    AClone->SetEnabled(SelectResultFrame->GetSelectedCount() == 1);
}

void TBookItemTemplatesListWnd::UpdateCaption()
{
    // Without a query result the first count is 0. The second counts the rows in the list, so 120
    // records with 15 rows left give "120" and "15", in that order.
    const QString listed = QString::number(Query->GetResult() ? Query->GetResult()->GetRecordCount() : 0u);
    const QString shown = QString::number(SelectResultFrame->GetRowCount());
    SetCaption(QDX_LngStrW(kTemplatesListSection, "Caption", Guiglossa::QDX_StrArgsW(listed, shown), 2));
}

void TBookItemTemplatesListWnd::BAddClick()
{
    // Frees the template of the previous add or clone; a pointer obtained from PickExternalObject
    // earlier is invalid from here on.
    delete FPrepared;
    FPrepared = new Qmdataspace::TBookItemTemplate;
    AddExternalObject();
}

void TBookItemTemplatesListWnd::BMenuClick()
{
    PopupMenuAtControl(BMenu, PopupMenu);
}

void TBookItemTemplatesListWnd::BCloseClick()
{
    close();
}

void TBookItemTemplatesListWnd::ACloneExecute(Vcl::TComponent*)
{
    // GetSelectedObjectId(0) needs a selected row, so the condition that enables AClone is checked
    // again here.
    if (SelectResultFrame->GetSelectedCount() != 1)
        return;
    auto source = std::make_unique<Qmdataspace::TBookItemTemplate>();
    // The id must be set before LoadObject, as it tells which template to read.
    source->SetId(SelectResultFrame->GetSelectedObjectId(0));
    Datacore::RequireDataServerLink().LoadObject(*source, 0);
    // The old template is dropped only after loading, so an exception from LoadObject leaves
    // FPrepared as it was, and the unique_ptr frees the half-loaded source.
    delete FPrepared;
    FPrepared = new Qmdataspace::TBookItemTemplate;
    FPrepared->AssignAsNew(*source, false);
    // The loaded original is no longer needed once its values are taken over, so it is released
    // before AddExternalObject runs.
    source.reset();
    AddExternalObject();
}
