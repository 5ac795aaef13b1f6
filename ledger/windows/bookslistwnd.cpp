#include "ledger/windows/bookslistwnd.h"

#include "datacore/dataserverlink.h"
#include "datacore/selectquery.h"
#include "foundation/guiglossa.h"
#include "foundation/mysettings.h"
#include "foundation/windows/messageboxes.h"
#include "foundation/windows/waitcursor.h"
#include "gui/framework/paintmenu.h"
#include "gui/framework/xdi.h"
#include "gui/lists/selectresultframe.h"
#include "ledger/model/book.h"
#include "ledger/model/documentservices.h"
#include "ledger/windows/bookpropertieswnd.h"
#include "ledger/windows/bookwindows.h"
#include "ledger/windows/bookwnd.h"
#include "platform/os/clock.h"
#include "platform/vcl/actnlist.h"
#include "platform/vcl/colors.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/popupparent.h"
#include "platform/vcl/stdctrls.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>

VCL_DEFINE_CLASS(TBooksListWnd, TObjectListBaseWndEx::StaticClass())

namespace {

TXDIWindow* GBooksListWnd = nullptr;

// The button runs the action and follows its enabled state.
void BooksListBindButton(QPushButton* button, Vcl::TAction* action)
{
    QObject::connect(button, &QPushButton::clicked, button, [action] { action->Execute(); });
    QObject::connect(action->Action(), &QAction::changed, button,
                     [button, action] { button->setEnabled(action->Enabled()); });
    button->setEnabled(action->Enabled());
}

} // namespace

TBooksListWnd::TBooksListWnd(Vcl::TComponent* owner, QWidget* parent) : TObjectListBaseWndEx(owner, parent)
{
    SetName(QStringLiteral("BooksListWnd"));
    SetCaption(QDX_LngStrW("BOOKSLISTWND", "BooksListWnd"));
    EditWindow = BookWnd();
    ObjectType = 21;
    Query->SetQueryId(26);
    Query->SetOrderMode(TSelectQuery::omNone);

    TSelectResultFrame* frame = SelectResultFrame;
    frame->IdColumn = 301;
    frame->ShowIdColumn = false;
    frame->SetListFontColor(Vcl::clNavy);
    frame->SumsEnabled = true;
    frame->SummedColumns.Clear();
    for (int column : {317, 318, 319, 320, 321})
        frame->SummedColumns.Include(column);
    frame->ClientSort = true;
    frame->AutoAlign = true;
    frame->SetAllColumnDecimals(2, 7);
    const std::vector<double> widths = {0.275, 0.1, 0.125, 0.125, 0.125, 0.125, 0.125};
    frame->SetColumnWidthFractions(&widths);

    ANewBook = new Vcl::TAction(this, ActionList);
    ANewBook->SetName(QStringLiteral("ANewBook"));
    ANewBook->SetCaption(QDX_LngStrW("BOOKSLISTWND", "ANewBook"));
    ANewBook->OnExecute = [this](Vcl::TComponent*) { ANewBookExecute(); };
    ANextYear = new Vcl::TAction(this, ActionList);
    ANextYear->SetName(QStringLiteral("ANextYear"));
    ANextYear->SetCaption(QDX_LngStrW("BOOKSLISTWND", "ANextYear"));
    ANextYear->OnExecute = [this](Vcl::TComponent*) { ANextYearExecute(); };
    AOpen->SetCaption(QDX_LngStrW("BOOKSLISTWND", "AOpen"));

    PopupMenu = new Vcl::TPopupMenu(this);
    PopupMenu->SetName(QStringLiteral("PopupMenu"));
    QMenu* menu = PopupMenu->Menu();
    menu->addAction(AOpen->Action());
    menu->addAction(ANextYear->Action());
    menu->addSeparator();
    menu->addAction(ASelectAll->Action());
    menu->addAction(ADelete->Action());
    frame->SetPopupMenu(PopupMenu);
    // The program's flat menu look (the desktop style draws it where it has its own).
    new TPaintMenu(PopupMenu, this);

    BottomPanel = new Vcl::TPanel(this, this);
    BottomPanel->SetName(QStringLiteral("BottomPanel"));
    BottomPanel->setFixedHeight(45);
    auto* buttons = new QHBoxLayout(BottomPanel);
    buttons->addStretch();
    BNewBook = new Vcl::TButton(this, BottomPanel);
    BNewBook->SetName(QStringLiteral("BNewBook"));
    BNewBook->SetCaption(ANewBook->Caption());
    BMenu = new Vcl::TButton(this, BottomPanel);
    BMenu->SetName(QStringLiteral("BMenu"));
    BMenu->SetCaption(QDX_LngStrW("BOOKSLISTWND", "BMenu"));
    BClose = new Vcl::TButton(this, BottomPanel);
    BClose->SetName(QStringLiteral("BClose"));
    BClose->SetCaption(QDX_LngStrW("BOOKSLISTWND", "BClose"));
    for (Vcl::TButton* button : {BNewBook, BMenu, BClose}) {
        button->setFixedSize(97, 33);
        buttons->addWidget(button);
    }
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->addWidget(BottomPanel, 3, 1);
    SetCancelButton(BClose);
    BooksListBindButton(BNewBook, ANewBook);
    connect(BMenu, &QPushButton::clicked, this, [this] { BMenuClick(); });
    connect(BClose, &QPushButton::clicked, this, [this] { BCloseClick(); });
    UpdateActionStates();
}

TBooksListWnd::~TBooksListWnd()
{
    if (GBooksListWnd == this)
        GBooksListWnd = nullptr;
}

void TBooksListWnd::BCloseClick()
{
    close();
}

void TBooksListWnd::BMenuClick()
{
    PopupMenuAtControl(BMenu, PopupMenu);
}

void TBooksListWnd::UpdateActionStates()
{
    TObjectListBaseWndEx::UpdateActionStates();
    ANextYear->SetEnabled(SelectResultFrame->GetSelectedCount() == 1);
}

void TBooksListWnd::OpenObject()
{
    TObjectListBaseWndEx::OpenObject();
    RefreshDependentLists();
}

void TBooksListWnd::RefreshDependentLists()
{
    const TBookWindows& w = BookWindows();
    for (const auto& reload : {w.ReloadCustomersList, w.ReloadBookItemTemplatesList, w.ReloadInternalReceiptsList,
                               w.ReloadCostUpdateReceiptsList})
        if (reload)
            reload();
}

TBasicDataObject* TBooksListWnd::PickExternalObject()
{
    if (!PendingBook)
        return nullptr;
    TBookPropertiesWnd* dialog = BookPropertiesWnd();
    dialog->Book = PendingBook.get();
    dialog->LoadBook();
    if (Vcl::ShowModalOver(*dialog, this) != Vcl::mrOk) {
        dialog->Book = nullptr;
        PendingBook.reset();
        return nullptr;
    }
    dialog->Book = nullptr;
    TWaitCursor wait;
    Datacore::RequireDataServerLink().InsertObject(*PendingBook, nullptr, nullptr);
    return PendingBook.get();
}

void TBooksListWnd::ANewBookExecute()
{
    PendingBook = std::make_unique<Qmdataspace::TBook>();
    PendingBook->Year.SetValue(Platform::CurrentDate().year());
    SettingsToCompany(Settings(), PendingBook->GetCompany());
    AddExternalObject();
    RefreshDependentLists();
}

void TBooksListWnd::ANextYearExecute()
{
    if (SelectResultFrame->GetSelectedCount() != 1)
        return;
    if (!ConfirmMsg(QDX_LngStrW("BOOKSLISTWND", "NextYearConfirm")))
        return;
    Qmdataspace::TBook model;
    model.SetId(SelectResultFrame->GetSelectedObjectId(0));
    {
        TWaitCursor wait;
        Datacore::RequireDataServerLink().LoadObject(model, 0);
    }
    PendingBook = std::make_unique<Qmdataspace::TBook>();
    PendingBook->AssignAsNewBook(model);
    AddExternalObject();
    RefreshDependentLists();
}

void OpenBooksListWnd()
{
    GetXDI()->OpenWindow(TXDI::WindowClass<TBooksListWnd>(), &GBooksListWnd);
}

TBooksListWnd* OpenedBooksListWnd()
{
    return dynamic_cast<TBooksListWnd*>(GBooksListWnd);
}
