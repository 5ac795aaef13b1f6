/*
 * Runs the modal choice of one customer for the customer frame, searching either by name or by
 * NIP. The caller sets FFocusColumn, then calls RunQuery, which clears the last search and shows
 * the field for that column, and finally opens the window, when FormShow enters the same field.
 * The window is kept between uses, so anything left from an earlier choice has to be reset in
 * RunQuery.
 */
#include "ledger/windows/customerspickwnd.h"

#include "datacore/selectquery.h"
#include "foundation/guiglossa.h"
#include "gui/lists/filters/listautosearchfilterframe.h"
#include "gui/lists/filters/listautosearchfilterwnd.h"
#include "gui/lists/filters/listfilter.h"
#include "gui/lists/selectresultframe.h"
#include "ledger/windows/actionbutton.h"
#include "gui/framework/windowmadeonce.h"
#include "platform/vcl/actnlist.h"
#include "platform/vcl/application.h"
#include "platform/vcl/colors.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/stdctrls.h"

#include <QGridLayout>
#include <QHBoxLayout>

VCL_DEFINE_CLASS(TCustomersPickWnd, TObjectListBaseWnd::StaticClass())

namespace {

constexpr const char* kCustomersPickSection = "CUSTOMERSPICKWND";
// The name and NIP numbers are also the values FFocusColumn is compared with, so they must agree
// with those the customer frame passes.
constexpr int kPickIdColumn = 201;
constexpr int kPickNameColumn = 202;
constexpr int kPickNipColumn = 204;

} // namespace

TCustomersPickWnd::TCustomersPickWnd(Vcl::TComponent* owner, QWidget* parent) : TObjectListBaseWnd(owner, parent)
{
    SetName(QStringLiteral("CustomersPickWnd"));
    SetBorderStyle(Vcl::bsSizeToolWin);
    SetCaption(QDX_LngStrW(kCustomersPickSection, "CustomersPickWnd"));
    SetConstraints({520, 360, 0, 0});
    resize(640, 460);
    ObjectType = 16;
    Query->SetQueryId(25);

    TopPanel = new Vcl::TPanel(this, this);
    TopPanel->SetName(QStringLiteral("TopPanel"));
    TopPanel->SetBevelOuter(Vcl::TPanel::bvNone);
    TopPanel->setFixedHeight(60);
    NameFilter = new TListAutoSearchFilterFrame(this, TopPanel);
    NameFilter->SetName(QStringLiteral("NameFilter"));
    NIPFilter = new TListAutoSearchFilterFrame(this, TopPanel);
    NIPFilter->SetName(QStringLiteral("NIPFilter"));
    // Both search fields occupy the same spot because RunQuery shows at most one of them.
    NameFilter->move(2, 2);
    NIPFilter->move(2, 2);
    NameFilter->FilterWnd->SetDescription(QDX_LngStrW(kCustomersPickSection, "NameSearch"));
    NIPFilter->FilterWnd->SetDescription(QDX_LngStrW(kCustomersPickSection, "NIPSearch"));
    FiltersPanel = TopPanel;

    ButtonsPanel = new Vcl::TPanel(this, this);
    ButtonsPanel->SetName(QStringLiteral("ButtonsPanel"));
    ButtonsPanel->SetBevelOuter(Vcl::TPanel::bvNone);
    auto* buttons = new QHBoxLayout(ButtonsPanel);
    buttons->addStretch();
    APick = new Vcl::TAction(this, ActionList);
    APick->SetName(QStringLiteral("APick"));
    APick->SetCaption(QDX_LngStrW(kCustomersPickSection, "APick"));
    // The base finds the pick action through this pointer, so it is set before
    // AssignActionHandlers.
    PickAction = APick;
    BPick = new Vcl::TButton(this, ButtonsPanel);
    BPick->SetName(QStringLiteral("BPick"));
    BPick->setMinimumWidth(97);
    LinkButtonToAction(BPick, APick);
    BCancel = new Vcl::TButton(this, ButtonsPanel);
    BCancel->SetName(QStringLiteral("BCancel"));
    BCancel->SetCaption(QDX_LngStrW(kCustomersPickSection, "BCancel"));
    BCancel->setMinimumWidth(97);
    buttons->addWidget(BPick);
    buttons->addWidget(BCancel);
    static_cast<QGridLayout*>(layout())->addWidget(ButtonsPanel, 3, 1);
    // Making it the window's cancel button lets Escape do the same as a click on it.
    SetCancelButton(BCancel);
    QObject::connect(BCancel, &QPushButton::clicked, this, [this] { BCancelClick(); });
    AssignActionHandlers();

    TSelectResultFrame* frame = SelectResultFrame;
    frame->IdColumn = kPickIdColumn;
    frame->SetListFontColor(Vcl::clNavy);
    frame->ClientSort = true;
    frame->SetColumnClick(true);
    // Both filters are attached once, here; RunQuery later switches them on or off for each use.
    frame->AddFilter(kPickNameColumn, TListFilter::fkText, NameFilter->FilterWnd, 0);
    frame->AddFilter(kPickNipColumn, TListFilter::fkText, NIPFilter->FilterWnd, 0);
    // The shares are given in column order and fill the whole width: 0.35, 0.40 and 0.25 add up to
    // 1.
    const std::vector<double> widths{0.35, 0.40, 0.25};
    frame->SetColumnWidthFractions(&widths);
    ArrangeRegions();
}

// Prepares the search for the current FFocusColumn and then queries. Calling it before setting the
// column would show the field of the previous use.
int TCustomersPickWnd::RunQuery()
{
    // Both column filters are switched off first; otherwise a name searched last time could still
    // narrow a search by NIP.
    SetColumnFilter(kPickNameColumn, QString(), false);
    SetColumnFilter(kPickNipColumn, QString(), false);
    for (TListAutoSearchFilterFrame* search : {NameFilter, NIPFilter}) {
        search->FilterWnd->ClearValue();
        search->hide();
        // The left position is taken from the top one, so a field placed at (2, 2) stays there.
        search->move(search->y(), search->y());
    }
    // Only the matching field is shown and its filter switched on with an empty text. For another
    // column both stay hidden and the list is unfiltered by them.
    if (FFocusColumn == kPickNameColumn) {
        NameFilter->show();
        SetColumnFilter(kPickNameColumn, QString(), true);
    } else if (FFocusColumn == kPickNipColumn) {
        NIPFilter->show();
        SetColumnFilter(kPickNipColumn, QString(), true);
    }
    // The base query runs last, once the filters are in their new state, and its result is passed
    // on unchanged.
    return TObjectListBaseWnd::RunQuery();
}

void TCustomersPickWnd::BCancelClick()
{
    // The caller goes on only after mrOk, so this result leaves its customer as it was.
    SetModalResult(Vcl::mrCancel);
}

// Uses the same test as RunQuery, so the field entered is the one that was made visible there.
void TCustomersPickWnd::FormShow()
{
    if (FFocusColumn == kPickNameColumn)
        NameFilter->FrameEnter();
    else if (FFocusColumn == kPickNipColumn)
        NIPFilter->FrameEnter();
}

void TCustomersPickWnd::DoShow()
{
    // The base finishes its own showing first, and only then is the search field entered.
    TObjectListBaseWnd::DoShow();
    FormShow();
}

TCustomersPickWnd* CustomersPickWnd()
{
    return WindowMadeOnFirstUse<TCustomersPickWnd>();
}
