/*
 * Lets the user pick one entry template in a modal window, and opens or refreshes the separate
 * window that lists the templates. The pick window is built once and reused, so
 * PickBookItemTemplate runs the query and fills the rows on each call before showing it, then
 * turns the modal result into an id. The list window is reached through gBookItemTemplatesList,
 * whose address goes to the window manager on opening and which is read again on reload.
 */
#include "ledger/windows/bookitemtemplatespickwnd.h"

#include "datacore/selectquery.h"
#include "foundation/guiglossa.h"
#include "gui/framework/xdi.h"
#include "gui/lists/selectresultframe.h"
#include "ledger/windows/actionbutton.h"
#include "ledger/windows/bookitemtemplateslistwnd.h"
#include "gui/framework/windowmadeonce.h"
#include "platform/vcl/actnlist.h"
#include "platform/vcl/application.h"
#include "platform/vcl/colors.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/popupparent.h"
#include "platform/vcl/stdctrls.h"

#include <QGridLayout>
#include <QHBoxLayout>

VCL_DEFINE_CLASS(TBookItemTemplatesPickWnd, TObjectListBaseWndEx::StaticClass())

namespace {

constexpr const char* kTemplatesPickSection = "BOOKITEMTEMPLATESPICKWND";

} // namespace

TBookItemTemplatesPickWnd::TBookItemTemplatesPickWnd(Vcl::TComponent* owner, QWidget* parent)
    : TObjectListBaseWndEx(owner, parent)
{
    SetName(QStringLiteral("BookItemTemplatesPickWnd"));
    SetCaption(QDX_LngStrW(kTemplatesPickSection, "Caption"));
    SetBorderStyle(Vcl::bsSizeToolWin);
    SetClientSize(712, 450);
    ObjectType = 36;
    Query->SetQueryId(33);
    Query->SetOrderMode(TSelectQuery::omNone);
    TSelectResultFrame* result = SelectResultFrame;
    result->IdColumn = 741;
    result->ShowIdColumn = false;
    result->ClientSort = true;
    result->AutoAlign = true;
    result->SetListFontColor(Vcl::clNavy);
    // Only name, description, book column and amount.
    for (int column : {242, 895})
        result->HiddenColumns.Include(unsigned(column));
    // Shares of the list's width for the four visible columns: 3 x 0.29 + 0.13 = 1. The vector is
    // static because its address is handed over, and a local one would be gone after the
    // constructor.
    static const std::vector<double> widths{0.29, 0.29, 0.29, 0.13};
    result->SetColumnWidthFractions(&widths);
    // The amount with two decimals, as amounts are shown everywhere.
    static const std::vector<int> decimals{0, 0, 0, 2};
    result->SetColumnDecimals(&decimals);
    result->SetMultiSelect(false);
    OnShellLoaded();

    auto* bottom = new QWidget(this);
    auto* buttons = new QHBoxLayout(bottom);
    buttons->setContentsMargins(4, 4, 4, 4);
    buttons->addStretch();
    BPick = new Vcl::TButton(this, bottom);
    BPick->SetName(QStringLiteral("BPick"));
    // The base pick action's button: its caption, enabled while a row is selected.
    LinkButtonToAction(BPick, APick);
    BCancel = new Vcl::TButton(this, bottom);
    BCancel->SetName(QStringLiteral("BCancel"));
    BCancel->SetCaption(QDX_LngStrW(kTemplatesPickSection, "BCancel"));
    buttons->addWidget(BPick);
    buttons->addWidget(BCancel);
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->addWidget(bottom, 3, 1);
    SetCancelButton(BCancel);
    connect(BCancel, &QPushButton::clicked, this, [this] { BCancelClick(); });
    UpdateActionStates();
}

void TBookItemTemplatesPickWnd::BCancelClick()
{
    SetModalResult(Vcl::mrCancel);
}

TBookItemTemplatesPickWnd* BookItemTemplatesPickWnd()
{
    return WindowMadeOnFirstUse<TBookItemTemplatesPickWnd>();
}

uint32_t PickBookItemTemplate(QWidget* owner)
{
    // The window keeps its rows between calls, so the query must run again here for templates
    // added or changed since the last pick to show up.
    TBookItemTemplatesPickWnd* window = BookItemTemplatesPickWnd();
    window->RunQuery();
    window->FillResult();
    if (Vcl::ShowModalOver(*window, owner) != Vcl::mrOk)
        return 0;
    // Multiple selection is switched off in the constructor, so index 0 is the one selected row.
    return window->SelectResultFrame->GetSelectedObjectId(0);
}

namespace {

// The open templates list, kept by the list-window manager.
TXDIWindow* gBookItemTemplatesList = nullptr;

} // namespace

void OpenBookItemTemplatesList()
{
    GetXDI()->OpenWindow(TXDI::WindowClass<TBookItemTemplatesListWnd>(), &gBookItemTemplatesList);
}

void ReloadBookItemTemplatesList()
{
    // With no list open the pointer is null, dynamic_cast gives null again and nothing is
    // reloaded.
    if (auto* list = dynamic_cast<TObjectListBaseWnd*>(gBookItemTemplatesList))
        list->Reload();
}
