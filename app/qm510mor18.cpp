/*
 * Builds and drives the program's main window. Each command is a named action, and menus, toolbars
 * and language texts find it by that name, so one enabled state and one caption serve every place
 * that shows it. Many commands call the callbacks the modules left in MainWndWindows(); the
 * constructor disables those whose callbacks are not set, so the modules must join first. The mode
 * held by GetXDI() chooses between a small fixed toolbar window and a maximized frame with list
 * windows inside. Company switches call back into it to save, load and apply the view again.
 */
#include "app/qm510mor18.h"

#include "app/aboutqmwnd.h"
#include "app/backup/backupwnd.h"
#include "app/backup/csvwnd.h"
#include "app/closing.h"
#include "app/companies/multicompanygui.h"
#include "app/loadingcompanywnd.h"
#include "app/mainwndwindows.h"
#include "app/onlinebackup/onlinebackup.h"
#include "app/onlinebackup/remotearchive.h"
#include "app/onlinebackupwnd/onlinebackupwnd.h"
#include "app/runwindows.h"
#include "app/startup.h"
#include "foundation/guiglossa.h"
#include "foundation/myapplication.h"
#include "foundation/mysettings.h"
#include "foundation/windows/calcs.h"
#include "foundation/windows/hints.h"
#include "foundation/windows/htmltipwnd.h"
#include "foundation/windows/licencewnd.h"
#include "foundation/windows/messageboxes.h"
#include "foundation/windows/waitcursor.h"
#include "gui/framework/paintmenu.h"
#include "gui/framework/xdi.h"
#include "ledger/model/bookslist.h"
#include "ledger/model/company.h"
#include "ledger/model/customerscsv.h"
#include "ledger/model/vat7.h"
#include "ledger/model/vat7_v15.h"
#include "ledger/model/vat7_v16.h"
#include "ledger/model/vat7_v17.h"
#include "storage/databaseclient.h"
#include "storage/request.h"
#include "platform/os/exception.h"
#include "platform/vcl/actnlist.h"
#include "platform/vcl/application.h"
#include "platform/vcl/bevel.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/popupparent.h"
#include "platform/vcl/timer.h"
#include "platform/vcl/toolbar.h"
#include "storage/multistorage.h"
#include "storage/multistorageitem.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFrame>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

// Set by the constructor and cleared by the destructor, so it is null outside the window's life.
TQM510MOR18* MainWnd = nullptr;

namespace {

// Right clicks inside embedded HTML views show no menu of the view's own.
class TQmHtmlContextMenuFilter : public QObject {
public:
    using QObject::QObject;
    // Installed on the application, so it sees the events of all widgets. The click often arrives
    // at a browser's inner viewport and not at the browser itself, hence the climb through the
    // parents. Answering true swallows the event, so no menu opens.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ContextMenu)
            return false;
        for (QObject* o = watched; o; o = o->parent()) {
            if (qobject_cast<QTextBrowser*>(o))
                return true;
            // The climb ends at the nearest window, after that window itself was tested. A dialog
            // whose parent happens to stand inside a browser therefore keeps its own context
            // menus.
            if (o->isWidgetType() && static_cast<QWidget*>(o)->isWindow())
                break;
        }
        return false;
    }
};

// The first activation of the process starts the hint timer; later ones do not.
bool gQmFirstActivation = true;

QString MainWndText(const char* key)
{
    return QDX_LngStrW("QM510MOR18", key);
}

} // namespace

VCL_DEFINE_CLASS(TQM510MOR18, TBaseForm::StaticClass())

TQM510MOR18::TQM510MOR18(Vcl::TComponent* owner) : TBaseForm(owner)
{
    MainWnd = this;
    ActionList = new Vcl::TActionList(this);
    ActionList->SetName(QStringLiteral("ActionList"));

    // The names are keys: menus, toolbars, the table in UpdateCommands and the language texts
    // repeat them. Callers of FindAction use its answer without a test, so each name they ask for
    // must be added here, before BuildMenus runs, and a renamed action must be renamed in all
    // those places.
    AddAction("ABooks", &TQM510MOR18::ABooksExecute);
    AddAction("AVatRegisters", &TQM510MOR18::AVatRegistersExecute);
    AddAction("AJpkVat", &TQM510MOR18::AJpkVatExecute);
    AddAction("AJpkPkpir", &TQM510MOR18::AJpkPkpirExecute);
    AddAction("AVat7", &TQM510MOR18::AVat7Execute);
    AddAction("AAnnualReport", &TQM510MOR18::AAnnualReportExecute);
    AddAction("ANewInternalPurchaseReceipt", &TQM510MOR18::ANewInternalPurchaseReceiptExecute);
    AddAction("ANewInternalSalesReceipt", &TQM510MOR18::ANewInternalSalesReceiptExecute);
    AddAction("AInternalReceiptsList", &TQM510MOR18::AInternalReceiptsListExecute);
    AddAction("ANewCostDecreaseReceipt24d", &TQM510MOR18::ANewCostDecreaseReceipt24dExecute);
    AddAction("ANewCostIncreaseReceipt24d", &TQM510MOR18::ANewCostIncreaseReceipt24dExecute);
    AddAction("ANewCostDecreaseReceipt22p", &TQM510MOR18::ANewCostDecreaseReceipt22pExecute);
    AddAction("ACostUpdateReceiptsList", &TQM510MOR18::ACostUpdateReceiptsListExecute);
    AddAction("ADepreciationRecord", &TQM510MOR18::ADepreciationRecordExecute);
    AddAction("AEquipmentRecord", &TQM510MOR18::AEquipmentRecordExecute);
    AddAction("APayroll", &TQM510MOR18::APayrollExecute);
    AddAction("ACustomers", &TQM510MOR18::ACustomersExecute);
    AddAction("ABookItemTemplates", &TQM510MOR18::ABookItemTemplatesExecute);
    AddAction("AOnlineBackup", &TQM510MOR18::AOnlineBackupExecute);
    AddAction("ABackup", &TQM510MOR18::ABackupExecute);
    AddAction("AExchange", &TQM510MOR18::AExchangeExecute);
    AddAction("ASettings", &TQM510MOR18::ASettingsExecute);
    AddAction("ACompanies", &TQM510MOR18::ACompaniesExecute);
    AddAction("ASimpleView", &TQM510MOR18::ASimpleViewExecute);
    AddAction("AAdvancedView", &TQM510MOR18::AAdvancedViewExecute);
    AddAction("AHelp", &TQM510MOR18::AHelpExecute);
    AddAction("ALicence", &TQM510MOR18::ALicenceExecute);
    AddAction("AAbout", &TQM510MOR18::AAboutExecute);
    AddAction("AExit", &TQM510MOR18::AExitExecute);
    AddAction("ALCSalary", &TQM510MOR18::ALCSalaryExecute);
    AddAction("ACCSalary", &TQM510MOR18::ACCSalaryExecute);
    AddAction("ATInterest", &TQM510MOR18::ATInterestExecute);
    AddAction("ACInterest", &TQM510MOR18::ACInterestExecute);
    AddAction("ADepreciation", &TQM510MOR18::ADepreciationExecute);
    AddAction("AVerifier", &TQM510MOR18::AVerifierExecute);
    AddAction("ACurrencies", &TQM510MOR18::ACurrenciesExecute);
    AddAction("AMileage", &TQM510MOR18::AMileageExecute);
    FindAction(QStringLiteral("ASimpleView"))->Action()->setCheckable(true);
    FindAction(QStringLiteral("AAdvancedView"))->Action()->setCheckable(true);
    // The view commands tick themselves only through the view change.
    for (const char* name : {"ASimpleView", "AAdvancedView"}) {
        QAction* action = FindAction(QString::fromLatin1(name))->Action();
        // Qt flips a checkable action before it emits triggered, whatever the user answers to the
        // prompt afterwards. The tick is therefore set back from the mode itself: in mode 0 a
        // click on AAdvancedView ticks it, and if the prompt is declined the mode is still 0, so
        // the comparison with 1 gives false and the tick goes.
        QObject::connect(action, &QAction::triggered, action, [this, action] {
            action->setChecked(FindAction(QStringLiteral("ASimpleView"))->Action() == action
                                   ? GetXDI()->Mode() == 0
                                   : GetXDI()->Mode() == 1);
        });
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Needs the actions made above and must come before BuildToolBars, whose drop-down buttons
    // take the popup menus created here.
    BuildMenus();
    layout->setMenuBar(MainMenu);
    Vcl::UseMainMenuKeys(MainMenu);
    BuildToolBars();
    // Both bars stand in the layout, but a hidden widget takes no room there, so showing one and
    // hiding the other is all a view change needs.
    layout->addWidget(SimpleToolBar);
    layout->addWidget(AdvancedToolBar);
    Bevel = new Vcl::TBevel(this, this);
    Bevel->SetName(QStringLiteral("Bevel"));
    layout->addWidget(Bevel);
    MDIClient = new QMdiArea(this);
    MDIClient->setObjectName(QStringLiteral("MDIClient"));
    // The stretch of 1 gives the area all the height that the bars, the bevel and the status bar
    // leave over.
    layout->addWidget(MDIClient, 1);
    StatusBar = new Vcl::TStatusBar(this, this);
    StatusBar->SetName(QStringLiteral("StatusBar"));
    layout->addWidget(StatusBar);

    ActivateTimer = new Vcl::TTimer(this);
    ActivateTimer->SetName(QStringLiteral("ActivateTimer"));
    // The timer stays off until FormActivate arms it on the first activation. The hints then
    // appear a quarter of a second later, and the tick switches the timer off again.
    ActivateTimer->SetEnabled(false);
    ActivateTimer->SetInterval(250);
    ActivateTimer->OnTimer = [this](Vcl::TTimer*) { ActivateTimerTimer(); };

    OnCloseQuery = [this](Vcl::TComponent*, bool& canClose) { FormCloseQuery(canClose); };
    // The filter is a child of this window and is deleted with it; Qt then drops it from the
    // application's filters by itself.
    qApp->installEventFilter(new TQmHtmlContextMenuFilter(this));

    SetCaption(MyApp()->GetProductName());
    Vcl::Application()->SetMDIClient(MDIClient);
    GetXDI()->SetWindowMenu(MMView);
    // Closing the program closes the list windows that stand inside the main window. The
    // simple view has none there: the list windows it keeps hidden for their next opening stay,
    // so a close the user calls off leaves them as they were.
    SetListWindowsCloser([this] {
        // The children are collected as guarded pointers before the first one is closed, since
        // closing can delete a child or change the list being walked. A pointer whose child is
        // gone turns null and is skipped.
        QList<QPointer<QMdiSubWindow>> children;
        for (QMdiSubWindow* child : MDIClient->subWindowList())
            children << child;
        for (const QPointer<QMdiSubWindow>& child : children) {
            // A child closed already stands hidden until it is deleted.
            if (child && !child->isHidden() && child->widget())
                child->widget()->close();
        }
    });

    // The handlers below capture this window, while the objects holding them are reached through
    // global functions and can outlive it. The destructor therefore takes them off, and a handler
    // added here needs its counterpart there.
    Onlinebackup::TOnlineBackup* backup = Onlinebackup::GetOnlineBackup();
    backup->OnBeforeRestore = [this](Onlinebackup::TOnlineBackup* sender, Onlinebackup::TRemoteArchive* archive) {
        OnlineBackupBeforeRestore(sender, archive);
    };
    backup->OnAfterRestore = [this](Onlinebackup::TOnlineBackup* sender, Onlinebackup::TRemoteArchive* archive) {
        OnlineBackupAfterRestore(sender, archive);
    };
    TMultiCompanyGUI* companies = GetMultiCompanyGUI();
    // A mode switch needs the same saving before and the same loading after as a change of
    // company, so the two pairs share their methods.
    companies->OnBeforeModeSwitch = [this](TMultiCompanyGUI*, bool& goOn) { BeforeCompanySwitch(goOn); };
    companies->OnBeforeCompanySwitch = [this](TMultiCompanyGUI*, bool& goOn) { BeforeCompanySwitch(goOn); };
    companies->OnLoadAfterModeSwitch = [this](TMultiCompanyGUI*, bool& failed) { LoadCompany(failed); };
    companies->OnLoadAfterCompanySwitch = [this](TMultiCompanyGUI*, bool& failed) { LoadCompany(failed); };
    companies->OnCompaniesChanged = [this](TMultiCompanyGUI*) { AfterCompanySwitch(); };
    // The enabled states are computed once, here. A module that sets its callbacks later is not
    // offered until UpdateCommands runs again.
    UpdateCommands();
    // The window starts in the outfit of the simple view; OnXDIChanged shows the area when mode 1
    // is applied.
    MDIClient->hide();
}

TQM510MOR18::~TQM510MOR18()
{
    Onlinebackup::TOnlineBackup* backup = Onlinebackup::GetOnlineBackup();
    backup->OnBeforeRestore = nullptr;
    backup->OnAfterRestore = nullptr;
    *GetMultiCompanyGUI() = TMultiCompanyGUI();
    SetListWindowsCloser(nullptr);
    // The menu and the global pointer are withdrawn only while they still belong to this window,
    // so the end of this one does not take them from another main window that replaced it.
    if (GetXDI()->WindowMenu() == MMView)
        GetXDI()->SetWindowMenu(nullptr);
    if (MainWnd == this)
        MainWnd = nullptr;
}

// Binds the member function to the action, so a command handler can be a plain method without
// arguments. The name is given to the inner Qt action too. The window, passed as owner, frees the
// action; FActions only serves the lookup and the loops over all commands.
Vcl::TAction* TQM510MOR18::AddAction(const char* name, void (TQM510MOR18::*execute)())
{
    auto* action = new Vcl::TAction(this, ActionList);
    action->SetName(QString::fromLatin1(name));
    action->Action()->setObjectName(action->Name());
    action->OnExecute = [this, execute](Vcl::TComponent*) { (this->*execute)(); };
    FActions << action;
    return action;
}

// Compares names exactly, capitals included, and gives the first match, or null for an unknown
// name.
Vcl::TAction* TQM510MOR18::FindAction(const QString& name) const
{
    for (Vcl::TAction* action : FActions)
        if (action->Name() == name)
            return action;
    return nullptr;
}

// Without a parent the new menu goes to the end of the menu bar, with one to the end of the
// parent's submenu. The order of calls is thus the order on the screen, which is why BuildMenus
// alternates AddMenu and add on the same menu.
Vcl::TMenuItem* TQM510MOR18::AddMenu(const char* name, Vcl::TMenuItem* parent)
{
    auto* item = new Vcl::TMenuItem(this);
    item->SetName(QString::fromLatin1(name));
    item->Action()->setObjectName(item->Name());
    if (parent)
        parent->SubMenu()->addAction(item->Action());
    else
        MainMenu->addAction(item->Action());
    item->SubMenu();
    return item;
}

void TQM510MOR18::BuildMenus()
{
    MainMenu = new QMenuBar(this);
    MainMenu->setObjectName(QStringLiteral("MainMenu"));
    // Appends the named actions to a menu, with an empty name standing for a separator. The
    // actions are shared and not copied, so disabling one greys its entry in every menu and its
    // button on every bar.
    auto add = [this](Vcl::TMenuItem* menu, std::initializer_list<const char*> names) {
        for (const char* name : names) {
            if (!*name)
                menu->SubMenu()->addSeparator();
            else
                menu->SubMenu()->addAction(FindAction(QString::fromLatin1(name))->Action());
        }
    };
    // One list feeds both the submenu under MMTools and the popup of the toolbar button, so the
    // two offer the same entries in the same order. The array behind it lives as long as this
    // named list, which covers both uses.
    const std::initializer_list<const char*> calcs = {"ACCSalary", "ALCSalary", "ACInterest", "ATInterest",
                                                      "ADepreciation", "ACurrencies", "AMileage", "", "AVerifier"};

    Vcl::TMenuItem* book = AddMenu("MMBook");
    add(book, {"ABooks", "", "AVatRegisters"});
    add(AddMenu("MMJpk", book), {"AJpkVat", "AJpkPkpir"});
    add(book, {"", "AAnnualReport", ""});
    add(AddMenu("MMNewInternalReceipt", book), {"ANewInternalPurchaseReceipt", "ANewInternalSalesReceipt"});
    add(book, {"AInternalReceiptsList"});
    add(AddMenu("MMNewCostUpdateReceipt", book),
        {"ANewCostDecreaseReceipt24d", "ANewCostIncreaseReceipt24d", "ANewCostDecreaseReceipt22p"});
    add(book, {"ACostUpdateReceiptsList", "", "AExit"});
    add(AddMenu("MMRecords"), {"ADepreciationRecord", "AEquipmentRecord", "", "APayroll"});
    add(AddMenu("MMDeclarations"), {"AVat7"});
    add(AddMenu("MMDictionaries"), {"ACustomers", "ABookItemTemplates"});
    Vcl::TMenuItem* tools = AddMenu("MMTools");
    add(tools, {"AOnlineBackup", "", "ABackup", "AExchange", ""});
    add(AddMenu("MMVerifiers", tools), calcs);
    add(tools, {"", "ASettings", "ACompanies"});
    // Kept in a member because the constructor hands this menu to the list-window manager and the
    // destructor compares it when taking it back.
    MMView = AddMenu("MMView");
    // The list-window manager adds the entries of the open list windows after the separator.
    add(MMView, {"ASimpleView", "AAdvancedView", ""});
    add(AddMenu("MMHelp"), {"AHelp", "", "ALicence", "AAbout"});

    JpkMenu = new Vcl::TPopupMenu(this);
    JpkMenu->SetName(QStringLiteral("JpkMenu"));
    for (const char* name : {"AJpkVat", "AJpkPkpir"})
        JpkMenu->Menu()->addAction(FindAction(QString::fromLatin1(name))->Action());
    popCalcs = new Vcl::TPopupMenu(this);
    popCalcs->SetName(QStringLiteral("popCalcs"));
    for (const char* name : calcs) {
        if (!*name)
            popCalcs->Menu()->addSeparator();
        else
            popCalcs->Menu()->addAction(FindAction(QString::fromLatin1(name))->Action());
    }
    // The program's flat menu look, one painter for each menu (the desktop style draws them
    // where it has its own).
    new TPaintMenu(MainMenu, this);
    new TPaintMenu(popCalcs, this);
}

void TQM510MOR18::BuildToolBars()
{
    const std::pair<const char*, QStyle::StandardPixmap> icons[] = {
        {"ABooks", QStyle::SP_FileDialogDetailedView},
        {"AVatRegisters", QStyle::SP_FileDialogListView},
        {"AVat7", QStyle::SP_FileIcon},
        {"ADepreciationRecord", QStyle::SP_DriveHDIcon},
        {"AEquipmentRecord", QStyle::SP_ComputerIcon},
        {"APayroll", QStyle::SP_DirHomeIcon},
        {"ACustomers", QStyle::SP_DirIcon},
        {"ABookItemTemplates", QStyle::SP_FileDialogContentsView},
        {"AOnlineBackup", QStyle::SP_DriveNetIcon},
        {"ABackup", QStyle::SP_DialogSaveButton},
        {"AExchange", QStyle::SP_BrowserReload},
        {"ASettings", QStyle::SP_FileDialogInfoView},
        {"AAbout", QStyle::SP_MessageBoxInformation},
        {"AHelp", QStyle::SP_DialogHelpButton},
    };
    // The pictures are set on the shared actions, so the menu entries get them along with the
    // buttons.
    for (const auto& [name, icon] : icons)
        FindAction(QString::fromLatin1(name))->Action()->setIcon(style()->standardIcon(icon));

    // Fills a bar from left to right. Names beginning with TBJpk or TBCalcs are no actions and
    // must be caught before FindAction, which would answer null for them. The test on the
    // beginning lets each bar have a button name of its own, as TBJpk and TBJpk2, over the same
    // popup menu.
    auto fill = [this](Vcl::TToolBar* bar, std::initializer_list<const char*> names) {
        for (const char* name : names) {
            if (!*name)
                bar->AddSeparator();
            // The drop-down buttons carry no caption of their own: their picture and their
            // menu's entries say what they hold.
            else if (QString::fromLatin1(name).startsWith(QLatin1String("TBJpk")))
                bar->AddDropDown(QString::fromLatin1(name), QString(), JpkMenu)
                    ->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));
            else if (QString::fromLatin1(name).startsWith(QLatin1String("TBCalcs")))
                bar->AddDropDown(QString::fromLatin1(name), QString(), popCalcs)
                    ->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
            else
                bar->AddAction(FindAction(QString::fromLatin1(name)));
        }
    };
    SimpleToolBar = new Vcl::TToolBar(this, this);
    SimpleToolBar->SetName(QStringLiteral("SimpleToolBar"));
    SimpleToolBar->setIconSize(QSize(32, 32));
    SimpleToolBar->SetButtonWidth(72);
    SimpleToolBar->SetButtonHeight(64);
    fill(SimpleToolBar, {"ABooks", "", "TBJpk", "AVat7", "", "ADepreciationRecord", "APayroll", "", "AOnlineBackup",
                         "ASettings", "AAbout", "", "TBCalcs"});
    AdvancedToolBar = new Vcl::TToolBar(this, this);
    AdvancedToolBar->SetName(QStringLiteral("AdvancedToolBar"));
    AdvancedToolBar->setIconSize(QSize(24, 24));
    AdvancedToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    AdvancedToolBar->SetButtonWidth(40);
    AdvancedToolBar->SetButtonHeight(36);
    fill(AdvancedToolBar, {"ABooks", "", "AVatRegisters", "TBJpk2", "AVat7", "", "ADepreciationRecord",
                           "AEquipmentRecord", "APayroll", "", "ACustomers", "ABookItemTemplates", "",
                           "AOnlineBackup", "ABackup", "AExchange", "ASettings", "AAbout", "", "TBCalcs2"});
    // Both bars show pictures alone, so a command newly put on a bar needs a row in the icon table
    // above.
    SimpleToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    AdvancedToolBar->hide();
}

// Enables a command only when the callbacks its handler calls without a test are set. AVat7 has
// three for that reason. A handler that comes to rely on another callback must get it added to its
// row. The reload callbacks are left out because their callers test them, and commands that need
// no module, such as ABackup, have no row and keep their state.
void TQM510MOR18::UpdateCommands()
{
    const TMainWndWindows& w = MainWndWindows();
    const std::pair<const char*, bool> commands[] = {
        {"ABooks", bool(w.OpenBooksList)},
        {"AVatRegisters", w.PickVatRegister && w.ShowVatRegister},
        {"AJpkVat", bool(w.RunJpkVat)},
        {"AJpkPkpir", bool(w.RunJpkPkpir)},
        {"AVat7", w.ShowVat7Create && w.ShowVat7 && w.SettingsToCompany},
        {"AAnnualReport", bool(w.RunAnnualReport)},
        {"ANewInternalPurchaseReceipt", bool(w.NewInternalReceipt)},
        {"ANewInternalSalesReceipt", bool(w.NewInternalReceipt)},
        {"AInternalReceiptsList", bool(w.OpenInternalReceiptsList)},
        {"ANewCostDecreaseReceipt24d", bool(w.NewCostUpdateReceipt)},
        {"ANewCostIncreaseReceipt24d", bool(w.NewCostUpdateReceipt)},
        {"ANewCostDecreaseReceipt22p", bool(w.NewCostUpdateReceipt)},
        {"ACostUpdateReceiptsList", bool(w.OpenCostUpdateReceiptsList)},
        {"ADepreciationRecord", bool(w.ShowFixedAssetsRecord)},
        {"AEquipmentRecord", bool(w.ShowEquipmentRecord)},
        {"APayroll", bool(w.ShowPayroll)},
        {"ACustomers", bool(w.OpenCustomersList)},
        {"ABookItemTemplates", bool(w.OpenBookItemTemplatesList)},
        {"ASettings", bool(w.ShowSettings)},
    };
    for (const auto& [name, enabled] : commands)
        FindAction(QString::fromLatin1(name))->SetEnabled(enabled);
    // A drop-down of disabled commands only is disabled itself.
    const bool jpk = bool(w.RunJpkVat) || bool(w.RunJpkPkpir);
    // The drop-down buttons are not actions, so the state of the entries does not reach them; each
    // bar's button is found by its own name and set by hand. One available JPK command is enough
    // to keep them usable.
    for (const QString& name : {QStringLiteral("TBJpk"), QStringLiteral("TBJpk2")})
        if (auto* button = findChild<QToolButton*>(name))
            button->setEnabled(jpk);
}

void TQM510MOR18::OnShellLoaded()
{
    TBaseForm::OnShellLoaded();
    // An action for which the language has no text keeps the caption it already has instead of
    // losing it.
    for (Vcl::TAction* action : FActions) {
        const QString text = QDX_LngStrW("QM510MOR18", action->Name().toLatin1().constData());
        if (!text.isEmpty())
            action->SetCaption(text);
    }
    UpdateCaption();
}

// Works the title out anew from the storage on each call and keeps nothing, so it can be called
// after any step that may have changed the company. In mode 2 with a company selected whose
// description is Alfa, the title is the product name followed by [Alfa]; in the other cases it is
// the product name alone.
void TQM510MOR18::UpdateCaption()
{
    TMultiStorage& storage = GetMultiStorage();
    if (storage.GetMode() == 2 && storage.GetSelected())
        SetCaption(MyApp()->GetProductName() + QStringLiteral(" [") + storage.GetSelected()->GetDescription()
                   + QStringLiteral("]"));
    else
        SetCaption(MyApp()->GetProductName());
}

// Fits the window to the mode: 0 is the simple view, 1 the advanced one, and another value changes
// nothing. The views can follow each other in either order within one run, so whatever one branch
// sets the other must set as well, or a piece of the former view stays behind.
void TQM510MOR18::OnXDIChanged()
{
    QAction* simple = FindAction(QStringLiteral("ASimpleView"))->Action();
    QAction* advanced = FindAction(QStringLiteral("AAdvancedView"))->Action();
    switch (GetXDI()->Mode()) {
    case 0: {
        SetFormStyle(Vcl::fsNormal);
        MDIClient->hide();
        AdvancedToolBar->hide();
        SimpleToolBar->show();
        SetBorderStyle(Vcl::bsSingle);
        SetBorderIcons(Vcl::biSystemMenu | Vcl::biMinimize);
        // Ends the maximized state the advanced view may have left, before the size is fixed.
        showNormal();
        // The least size of the advanced view must go first, or it could keep the window larger
        // than the simple bar needs.
        SetConstraints({});
        // The height is summed from the size hints, not from the present heights, because the
        // layout may not have placed the bar shown a moment ago. The list area is hidden and adds
        // nothing.
        const int height = MainMenu->sizeHint().height() + StatusBar->sizeHint().height()
            + SimpleToolBar->sizeHint().height() + Bevel->sizeHint().height();
        // Two buttons' worth is taken off the counted width: a count of 13 at 72 pixels would give
        // 11 * 72 = 792 pixels.
        const int width = (SimpleToolBar->ButtonCount() - 2) * SimpleToolBar->ButtonWidth();
        setFixedSize(width, height);
        // The whole window, its frame included, in the middle of the desktop.
        const QRect desktop = screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
        // The desktop's own left and top are added because the free area need not begin at 0, for
        // example beside a panel or on a second screen. A window of 800 by 200 on a free area of
        // 1920 by 1040 at 0, 0 goes to 560, 420.
        PlaceWhole([desktop](const QSize& window) {
            return QPoint(desktop.left() + (desktop.width() - window.width()) / 2,
                          desktop.top() + (desktop.height() - window.height()) / 2);
        });
        // Setting a tick from code does not emit triggered, so the view commands are not run again
        // from here.
        simple->setChecked(true);
        advanced->setChecked(false);
        break;
    }
    case 1:
        SetFormStyle(Vcl::fsMDIForm);
        SetBorderStyle(Vcl::bsSizeable);
        SetBorderIcons(Vcl::biSystemMenu | Vcl::biMinimize | Vcl::biMaximize);
        // The simple view's fixed size goes; the least size bounds the window, frame included.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        // At least the whole bar must fit in width, and four bar heights in height; 20 buttons of
        // 40 pixels would ask for 800. The two zeros set no upper limit.
        SetConstraints({AdvancedToolBar->ButtonCount() * AdvancedToolBar->ButtonWidth(),
                        4 * AdvancedToolBar->sizeHint().height(), 0, 0});
        SimpleToolBar->hide();
        AdvancedToolBar->show();
        MDIClient->show();
        simple->setChecked(false);
        advanced->setChecked(true);
        // Maximizing waits until the fixed size is lifted and the border allows it.
        showMaximized();
        break;
    default:
        break;
    }
}

// Choosing the view already in use asks nothing and changes nothing. Otherwise the view is applied
// before it is stored, so if applying it raises an exception, the settings still name the former
// view.
void TQM510MOR18::ASimpleViewExecute()
{
    if (GetXDI()->Mode() == 0)
        return;
    if (ConfirmMsg(MainWndText("SimpleViewPrompt"))) {
        GetXDI()->SetMode(0);
        Settings()->SetView(0);
    }
}

void TQM510MOR18::AAdvancedViewExecute()
{
    if (GetXDI()->Mode() == 1)
        return;
    if (ConfirmMsg(MainWndText("AdvancedViewPrompt"))) {
        GetXDI()->SetMode(1);
        Settings()->SetView(1);
    }
}

void TQM510MOR18::DoActivate()
{
    TBaseForm::DoActivate();
    FormActivate();
}

void TQM510MOR18::FormActivate()
{
    UpdateCaption();
    update();
    // The flag belongs to the process and not to the window, so a main window made again would not
    // repeat the hints.
    if (gQmFirstActivation) {
        ActivateTimer->SetEnabled(true);
        gQmFirstActivation = false;
    }
}

void TQM510MOR18::ActivateTimerTimer()
{
    // Switched off before the hints are shown: if a hint runs an event loop of its own, a further
    // tick would otherwise start the hints a second time.
    ActivateTimer->SetEnabled(false);
    // The interface hint introduces the simple view: the advanced view turns it off before any
    // hint page is asked for.
    if (GetXDI()->Mode() == 1)
        Settings()->SetShowGUIHint(false);
    ShowMainWindowHints(*HTMLTipWnd(), *Settings(), GetXDI()->Mode() == 1);
}

// The window closes only if CloseApplication agrees. The former status text returns on each way
// out, after an exception too, since a close that was called off leaves the window in use.
void TQM510MOR18::FormCloseQuery(bool& canClose)
{
    const QString status = StatusBar->PanelText();
    StatusBar->SetPanelText(QStringLiteral(" ") + MainWndText("Saving"));
    // Draws the message at once. An ordinary update would wait for the event loop, which does not
    // run while the saving holds it up.
    StatusBar->repaint();
    try {
        canClose = CloseApplication();
    } catch (...) {
        StatusBar->SetPanelText(status);
        throw;
    }
    StatusBar->SetPanelText(status);
}

void TQM510MOR18::BeforeCompanySwitch(bool& goOn)
{
    TWaitCursor wait;
    // The advanced view's list windows close first. What the closing answers does not hold the
    // switch back: a window that refused stays open until the loaded company's view is applied,
    // which discards every list window when it is another view.
    if (GetXDI()->Mode() == 1)
        GetXDI()->CloseAll();
    MakeAutoBackup(true);
    // The books of the open company must reach its data file before another company's data
    // replace them in memory, or the entries of this session are gone without a word (the
    // autobackup may be off). A failed save therefore stops the switch, and the save's own
    // warning, with the file and the cause, tells why; a good save shows nothing.
    if (!SaveDatabase(false)) {
        goOn = false;
        return;
    }
    // Reached only once the books are saved; a switch stopped above leaves this method without
    // writing the settings.
    SaveSettings(true);
}

void TQM510MOR18::LoadCompany(bool& /*failed*/)
{
    TWaitCursor wait;
    TLoadingCompanyWnd* loading = LoadingCompanyWnd();
    {
        // The loading window stands over this one while it is shown.
        const Vcl::TPopupParentLink popup(loading, this);
        loading->show();
        // Painted directly, because the loading that follows keeps the event loop from doing it.
        loading->Repaint();
        setEnabled(false);
        // Runs even if the loading throws; without it the main window would stay disabled. Being
        // declared after the popup link, the guard acts before the link is undone. The main window
        // is enabled before the loading window hides, so the activation has a window of this
        // program to return to.
        const auto done = qScopeGuard([this, loading] {
            setEnabled(true);
            loading->hide();
        });
        // The company is opened as at start-up: a settings or data file that cannot be read is
        // reported, a damaged data file is rescued beside itself and the company starts with an
        // empty store. The controller's failure flag is left as it is.
        InitApplication(false);
    }
    // The settings read just now belong to the company that was opened and can name another view
    // than the one on the screen, so the mode is applied again, after the main window is usable.
    GetXDI()->SetMode(int8_t(Settings()->View()));
    UpdateCaption();
}

void TQM510MOR18::AfterCompanySwitch()
{
    UpdateCaption();
}

// Restored settings bring their own view with them, while the windows on the screen stay in the
// present one. This and RestoreWindowMode carry the present mode across the restore; the saved
// value is meaningful only between the two calls.
void TQM510MOR18::SaveWindowMode()
{
    FSavedWindowMode = uint8_t(GetXDI()->Mode());
}

void TQM510MOR18::RestoreWindowMode()
{
    // Only the setting is corrected; the mode itself did not change, so no view change is started.
    Settings()->SetView(FSavedWindowMode);
    CopyLayoutsFromSettings();
}

void TQM510MOR18::BackupBeforeSettingsRestore()
{
    SaveWindowMode();
}

void TQM510MOR18::BackupAfterSettingsRestore()
{
    RestoreWindowMode();
}

// A missing archive or one of another file type is passed over. The handler after the restore
// tests the same condition, so that a mode it puts back was saved just before; the two tests must
// change together.
void TQM510MOR18::OnlineBackupBeforeRestore(Onlinebackup::TOnlineBackup*, Onlinebackup::TRemoteArchive* archive)
{
    if (archive && archive->FFileType == 2)
        SaveWindowMode();
}

void TQM510MOR18::OnlineBackupAfterRestore(Onlinebackup::TOnlineBackup*, Onlinebackup::TRemoteArchive* archive)
{
    if (archive && archive->FFileType == 2)
        RestoreWindowMode();
}

void TQM510MOR18::ShowModalWindow(Vcl::TForm& form)
{
    Vcl::ShowModalOver(form, this);
}

// The handlers call their callbacks without testing them and rely on UpdateCommands having
// disabled a command whose callback is not set. Code that calls a handler by another way must make
// that test itself.
void TQM510MOR18::ABooksExecute() { MainWndWindows().OpenBooksList(); }
void TQM510MOR18::ACustomersExecute() { MainWndWindows().OpenCustomersList(); }
void TQM510MOR18::ABookItemTemplatesExecute() { MainWndWindows().OpenBookItemTemplatesList(); }
void TQM510MOR18::AInternalReceiptsListExecute() { MainWndWindows().OpenInternalReceiptsList(); }
void TQM510MOR18::ACostUpdateReceiptsListExecute() { MainWndWindows().OpenCostUpdateReceiptsList(); }

void TQM510MOR18::AVatRegistersExecute()
{
    const TMainWndWindows& w = MainWndWindows();
    // Choosing and viewing take turns: after a register is closed the choice is offered again,
    // until it is declined. The chosen register does not pass through here, so the two callbacks
    // must share it between themselves.
    while (w.PickVatRegister(this))
        w.ShowVatRegister(this);
}

void TQM510MOR18::AJpkVatExecute() { MainWndWindows().RunJpkVat(this); }
void TQM510MOR18::AJpkPkpirExecute() { MainWndWindows().RunJpkPkpir(this); }
namespace {

// Runs the action on the declaration as the concrete class of its edition: the editions share
// no base that reaches their boxes.
template <class TAction> void Qm510WithVat7(TVat7Form form, Qmdataspace::TDeclaration& declaration, TAction action)
{
    // The casts check nothing at run time, so the form must be the one the declaration was made
    // for; AVat7Execute passes one value to both steps. A new edition needs its own case here, as
    // a form without one runs no action. The action is compiled for each class, so all of them
    // must offer the members it uses.
    switch (form) {
    case TVat7Form::Vat7:
        action(static_cast<Qmdataspace::TVat7&>(declaration));
        return;
    case TVat7Form::Vat7_v15:
        action(static_cast<Qmdataspace::TVat7_v15&>(declaration));
        return;
    case TVat7Form::Vat7_v16:
        action(static_cast<Qmdataspace::TVat7_v16&>(declaration));
        return;
    case TVat7Form::Vat7_v17:
        action(static_cast<Qmdataspace::TVat7_v17&>(declaration));
        return;
    }
}

} // namespace

// Asks for the period and the books, makes a declaration of the fitting edition, fills it from
// books and settings and shows it. A cancelled dialog ends the command before anything is loaded.
void TQM510MOR18::AVat7Execute()
{
    const TMainWndWindows& w = MainWndWindows();
    Qmdataspace::TBooksList books;
    const TVat7CreateAnswer answer = w.ShowVat7Create(books, this);
    if (!answer.Ok)
        return;
    // The dialog leaves only the picked ids: load the books with their content.
    books.GetQuery()->SetQueryId(0);
    books.Load(0);

    // The start of the declared period picks the edition, not today's date, so a declaration made
    // late still gets the form of its own period.
    const TVat7Form form = Vat7FormFor(answer.PeriodStart);
    std::unique_ptr<Qmdataspace::TDeclaration> declaration = NewVat7Declaration(form);
    Qm510WithVat7(form, *declaration, [&](auto& vat7) {
        Qmdataspace::TVat7Boxes& boxes = vat7.GetVat7Data()->Boxes();
        boxes.TaxOffice().SetValue(answer.TaxOffice);
        boxes.Correction().SetValue(answer.Correction);
        vat7.CalculateFromBooks(answer.PeriodStart, answer.PeriodEnd, books);
        boxes.FirstName().SetValue(Settings()->Vat7FirstName());
        boxes.LastName().SetValue(Settings()->Vat7LastName());
        boxes.Phone().SetValue(Settings()->Vat7Phone());
        if (Qmdataspace::TCompany* company = vat7.GetCompany()) {
            w.SettingsToCompany(*company);
            // Only a partnership keeps a full name here. The name is cleared after
            // SettingsToCompany, because that call could fill it again.
            if (!company->IsPartnership.GetValue())
                company->FullName.SetValue(QString());
        }
    });
    // The window gets a reference only. The declaration is freed when this command returns, so the
    // callback must not return while something still uses it.
    w.ShowVat7(form, *declaration, this);
}
void TQM510MOR18::AAnnualReportExecute() { MainWndWindows().RunAnnualReport(this); }

void TQM510MOR18::CreateInternalReceipt(int documentType)
{
    const TMainWndWindows& w = MainWndWindows();
    // An answer of 0 reloads nothing. The reload is also limited to the advanced view and to a
    // callback that is set, since UpdateCommands does not demand it for this command.
    if (w.NewInternalReceipt(documentType, this) != 0 && GetXDI()->Mode() == 1 && w.ReloadInternalReceiptsList)
        w.ReloadInternalReceiptsList();
}

void TQM510MOR18::CreateCostUpdateReceipt(int documentType)
{
    const TMainWndWindows& w = MainWndWindows();
    if (w.NewCostUpdateReceipt(documentType, this) != 0 && GetXDI()->Mode() == 1 && w.ReloadCostUpdateReceiptsList)
        w.ReloadCostUpdateReceiptsList();
}

void TQM510MOR18::ADepreciationRecordExecute() { MainWndWindows().ShowFixedAssetsRecord(this); }

void TQM510MOR18::AEquipmentRecordExecute()
{
    // Extended action 8 first brings the equipment record in line with the book entries.
    // A failure raises the client's error, which ends the command before the window opens.
    Network::TDatabaseClient& client = Network::GetDatabaseClient();
    // The request object belongs to the shared client, so fields left by an earlier command are
    // cleared before new ones are added.
    client.Request().Clear();
    client.Request().Add(QByteArrayLiteral("action"), QStringLiteral("51"));
    client.Request().Add(QByteArrayLiteral("exaction"), QStringLiteral("8"));
    // The returned text is dropped; the call is made for its effect on the record, which must be
    // complete before the window reads it.
    client.ExecuteToText();
    MainWndWindows().ShowEquipmentRecord(this);
}

void TQM510MOR18::APayrollExecute() { MainWndWindows().ShowPayroll(this); }
void TQM510MOR18::AOnlineBackupExecute() { ShowModalWindow(*OnlineBackupWnd()); }

void TQM510MOR18::ABackupExecute()
{
    TBackupWnd* wnd = BackupWnd();
    wnd->OnBeforeSettingsRestore = [this](TBackupWnd*) { BackupBeforeSettingsRestore(); };
    wnd->OnAfterSettingsRestore = [this](TBackupWnd*) { BackupAfterSettingsRestore(); };
    // The settings-restore handlers belong to this showing only, however it ends.
    auto after = [this, wnd] {
        UpdateCaption();
        wnd->OnBeforeSettingsRestore = nullptr;
        wnd->OnAfterSettingsRestore = nullptr;
    };
    // The clean-up must run on both ways out. Handlers left on the window would still point to
    // this main window at a later showing.
    try {
        ShowModalWindow(*wnd);
    } catch (...) {
        after();
        throw;
    }
    after();
}

void TQM510MOR18::AExchangeExecute()
{
    TCsvWnd* wnd = CsvWnd();
    wnd->FUtility = Qmdataspace::GetCsvExchangeUtility();
    ShowModalWindow(*wnd);
}

void TQM510MOR18::ASettingsExecute()
{
    // The settings are saved only when the dialog answers true, while the title is refreshed
    // either way.
    if (MainWndWindows().ShowSettings(this)) {
        TWaitCursor wait;
        SaveSettings(false);
    }
    UpdateCaption();
}

void TQM510MOR18::ACompaniesExecute() { GetMultiCompanyGUI()->Execute(); }

void TQM510MOR18::AHelpExecute()
{
    // The path starts from the program's directory, so the help is found whatever the current
    // directory is.
    OpenHelpFile(QDir(MyApp()->GetDirectory()).filePath(QStringLiteral("qm.chm")));
}

void TQM510MOR18::ALicenceExecute() { ShowModalWindow(*LicenceWnd()); }
void TQM510MOR18::AAboutExecute() { ShowModalWindow(*AboutQmWnd()); }
// Takes the same way as the window's close button, so FormCloseQuery saves first and can call the
// exit off.
void TQM510MOR18::AExitExecute() { close(); }
void TQM510MOR18::ALCSalaryExecute() { RunCalc(cvtLSalary); }
void TQM510MOR18::ACCSalaryExecute() { RunCalc(cvtCSalary); }
void TQM510MOR18::ATInterestExecute() { RunCalc(cvtTInterest); }
void TQM510MOR18::ACInterestExecute() { RunCalc(cvtCInterest); }
void TQM510MOR18::ADepreciationExecute() { RunCalc(cvtDepreciation); }
void TQM510MOR18::AVerifierExecute() { RunCalc(cvtIdentifiers); }
void TQM510MOR18::ACurrenciesExecute() { RunCalc(cvtCurrencies); }
void TQM510MOR18::AMileageExecute() { RunCalc(cvtMileage); }

// The one table through which the modules and this window meet. It is made at the first call, so
// the modules can fill it before the main window exists, and the returned reference is writable
// for that purpose.
TMainWndWindows& MainWndWindows()
{
    static TMainWndWindows windows;
    return windows;
}
