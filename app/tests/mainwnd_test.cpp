// qm's main window over a data folder of the test's own, with the real glossa and the Polish
// texts: menus, tool bars, the two views, commands and the company and restore callbacks.
#include "app/closing.h"
#include "app/mainwndwindows.h"
#include "app/qm510mor18.h"
#include "app/startup.h"
#include "app/startupmessagebox.h"
#include "apptestfolders.h"

#include "app/onlinebackup/remotearchive.h"
#include "foundation/glossastartup.h"
#include "foundation/guiglossa.h"
#include "foundation/mysettings.h"
#include "gui/framework/xdi.h"
#include "platform/os/files.h"
#include "platform/os/resources.h"
#include "platform/vcl/actnlist.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/toolbar.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace {

class TMainWndDialogs : public Vcl::TDialogService {
public:
    int MessageBox(const QString& text, const QString&, unsigned) override
    {
        Texts << text;
        return Answer;
    }
    Vcl::TModalResult ShowModal(Vcl::TForm& form) override
    {
        Modal << form.Name();
        return Vcl::mrCancel;
    }
    bool ChooseOpenFile(Vcl::TFileChoice&) override { return false; }
    bool ChooseSaveFile(Vcl::TFileChoice&) override { return false; }
    QStringList Texts;
    QStringList Modal;
    int Answer = Vcl::IDYES;
};

// The names of a menu's or tool bar's entries, "-" for a separator.
QStringList MainWndEntries(const QList<QAction*>& actions, const QWidget* bar = nullptr)
{
    QStringList names;
    for (QAction* action : actions) {
        if (action->isSeparator())
            names << QStringLiteral("-");
        else if (!action->objectName().isEmpty())
            names << action->objectName();
        else if (auto* toolBar = qobject_cast<const QToolBar*>(bar))
            names << toolBar->widgetForAction(action)->objectName();
    }
    return names;
}

class MainWndTest : public ::testing::Test, protected TAppTestFolders {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Enter());
        previous = Vcl::SetDialogService(&dialogs);
        RecreateSettings();
        PrepareDataFolders();
        TStartupMessageBox sink;
        ASSERT_TRUE(Guiglossa::StartGUIGlossa(sink, Platform::FindResourceModule(QStringLiteral("qm")),
                                              Vcl::Application()));
        LoadDatabase();
        MainWndWindows() = TMainWndWindows();
        GetXDI()->SetMode(0);
        wnd = new TQM510MOR18(Vcl::Application());
        // As the program does once its windows are made.
        Guiglossa::Glossa().QDX_UpdateAll();
        GetXDI()->SetMode(1);
        GetXDI()->SetMode(0);
    }
    void TearDown() override
    {
        delete wnd;
        MainWndWindows() = TMainWndWindows();
        Vcl::SetDialogService(previous);
        Leave();
    }
    Vcl::TAction* Action(const char* name) const { return wnd->FindAction(QString::fromLatin1(name)); }
    QString Ini() const
    {
        QFile file(SettingsFileName());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    static void Screenshot(QWidget* window, const char* name)
    {
        QDir().mkpath(QStringLiteral(QM_TEST_BIN_DIR "/../screenshots"));
        window->grab().save(QStringLiteral(QM_TEST_BIN_DIR "/../screenshots/") + QString::fromLatin1(name));
    }

    TMainWndDialogs dialogs;
    Vcl::TDialogService* previous = nullptr;
    TQM510MOR18* wnd = nullptr;
};

TEST_F(MainWndTest, MenusAndToolBarsHoldEveryCommandInItsPlace)
{
    EXPECT_EQ(MainWnd, wnd);
    EXPECT_EQ(wnd->Name(), QStringLiteral("QM510MOR18"));
    QStringList titles;
    for (QAction* menu : wnd->MainMenu->actions())
        titles << menu->text();
    EXPECT_EQ(titles, QStringList({QStringLiteral("Księga"), QStringLiteral("Ewidencje"), QStringLiteral("Deklaracje"),
                                   QStringLiteral("Słowniki"), QStringLiteral("Narzędzia"), QStringLiteral("Widok"),
                                   QStringLiteral("Pomoc")}));
    const QList<QAction*> book = wnd->MainMenu->actions().front()->menu()->actions();
    EXPECT_EQ(MainWndEntries(book).join(u','),
              QStringLiteral("ABooks,-,AVatRegisters,MMJpk,-,AAnnualReport,-,MMNewInternalReceipt,AInternalReceiptsList,"
                             "MMNewCostUpdateReceipt,ACostUpdateReceiptsList,-,AExit"));
    EXPECT_EQ(book[3]->text(), QStringLiteral("JPK"));
    EXPECT_EQ(MainWndEntries(wnd->MMView->SubMenu()->actions()).join(u','), QStringLiteral("ASimpleView,AAdvancedView,-"));
    EXPECT_EQ(MainWndEntries(wnd->SimpleToolBar->actions(), wnd->SimpleToolBar).join(u','),
              QStringLiteral("ABooks,-,TBJpk,AVat7,-,ADepreciationRecord,APayroll,-,AOnlineBackup,ASettings,AAbout,-,TBCalcs"));
    EXPECT_EQ(MainWndEntries(wnd->AdvancedToolBar->actions(), wnd->AdvancedToolBar).join(u','),
              QStringLiteral("ABooks,-,AVatRegisters,TBJpk2,AVat7,-,ADepreciationRecord,AEquipmentRecord,APayroll,-,"
                             "ACustomers,ABookItemTemplates,-,AOnlineBackup,ABackup,AExchange,ASettings,AAbout,-,TBCalcs2"));
    EXPECT_EQ(MainWndEntries(wnd->popCalcs->Menu()->actions()).join(u','),
              QStringLiteral("ACCSalary,ALCSalary,ACInterest,ATInterest,ADepreciation,ACurrencies,AMileage,-,AVerifier"));
    EXPECT_EQ(MainWndEntries(wnd->JpkMenu->Menu()->actions()).join(u','), QStringLiteral("AJpkVat,AJpkPkpir"));

    EXPECT_EQ(Action("ABooks")->Caption(), QStringLiteral("Księga przychodów i rozchodów..."));
    EXPECT_EQ(Action("ANewCostIncreaseReceipt24d")->Caption(), QStringLiteral("Zwiększenia kosztów  (art. 24d)..."));
    EXPECT_EQ(Action("AMileage")->Caption(), QStringLiteral("Kilometrówka..."));
    for (Vcl::TAction* action : wnd->Actions())
        EXPECT_FALSE(action->Caption().isEmpty()) << action->Name().toStdString();
}

TEST_F(MainWndTest, CommandsWithoutTheirWindowAreDisabledUntilTheWindowIsRegistered)
{
    const QStringList enabled = {"ASimpleView", "AAdvancedView", "AHelp", "ALicence", "AAbout", "AExit",
                                 "ALCSalary", "ACCSalary", "ATInterest", "ACInterest", "ADepreciation",
                                 "AVerifier", "ACurrencies", "AMileage"};
    for (Vcl::TAction* action : wnd->Actions())
        EXPECT_EQ(action->Enabled(), enabled.contains(action->Name())) << action->Name().toStdString();
    EXPECT_FALSE(Action("ABooks")->Execute());
    EXPECT_FALSE(wnd->findChild<QWidget*>(QStringLiteral("TBJpk"))->isEnabled());

    int opened = 0;
    MainWndWindows().OpenBooksList = [&opened] { ++opened; };
    int picks = 0, shown = 0;
    MainWndWindows().PickVatRegister = [&picks] { return ++picks < 3; };
    MainWndWindows().ShowVatRegister = [&shown] { ++shown; };
    wnd->UpdateCommands();
    EXPECT_TRUE(Action("ABooks")->Execute());
    EXPECT_EQ(opened, 1);
    // The register picker comes back after each register until it is not closed with OK.
    EXPECT_TRUE(Action("AVatRegisters")->Execute());
    EXPECT_EQ(picks, 3);
    EXPECT_EQ(shown, 2);
}

TEST_F(MainWndTest, EveryEnabledCommandOpensAWindowOrSaysSomething)
{
    EXPECT_TRUE(Action("AAbout")->Execute());
    EXPECT_TRUE(Action("ALicence")->Execute());
    EXPECT_EQ(dialogs.Modal, QStringList({QStringLiteral("AboutQmWnd"), QStringLiteral("LicenceWnd")}));
    // No help file beside the program: the command says so.
    EXPECT_TRUE(Action("AHelp")->Execute());
    ASSERT_EQ(dialogs.Texts.size(), 1);
    EXPECT_EQ(dialogs.Texts.back(), QStringLiteral("Nie można odnaleźć pliku pomocy."));
    // The labour-law salary calculator is not among the programs: its command says so.
    EXPECT_TRUE(Action("ALCSalary")->Execute());
    ASSERT_EQ(dialogs.Texts.size(), 2);
    EXPECT_TRUE(dialogs.Texts.back().startsWith(QStringLiteral("Nie można uruchomić pliku"))
                && dialogs.Texts.back().contains(QStringLiteral("paycalc")))
        << dialogs.Texts.back().toStdString();
}

TEST_F(MainWndTest, TheAdvancedViewAnsweredYesIsAnMdiFrameAndIsSavedOnClosing)
{
    wnd->show();
    ASSERT_EQ(GetXDI()->Mode(), 0);
    EXPECT_TRUE(Action("ASimpleView")->Checked());
    EXPECT_FALSE(wnd->MDIClient->isVisible());
    EXPECT_EQ(wnd->width(), (wnd->SimpleToolBar->ButtonCount() - 2) * wnd->SimpleToolBar->ButtonWidth());
    EXPECT_EQ(wnd->minimumSize(), wnd->maximumSize()); // a fixed window
    Screenshot(wnd, "mainwnd.png");

    dialogs.Answer = Vcl::IDNO;
    Action("AAdvancedView")->Execute();
    EXPECT_EQ(GetXDI()->Mode(), 0);
    EXPECT_FALSE(Action("AAdvancedView")->Checked());
    dialogs.Answer = Vcl::IDYES;
    Action("AAdvancedView")->Execute();
    ASSERT_EQ(dialogs.Texts.size(), 2);
    EXPECT_TRUE(dialogs.Texts.back().startsWith(QStringLiteral("Rozszerzony interfejs użytkownika")));
    EXPECT_EQ(GetXDI()->Mode(), 1);
    EXPECT_EQ(Settings()->View(), 1);
    EXPECT_EQ(wnd->FormStyle(), Vcl::fsMDIForm);
    EXPECT_TRUE(wnd->MDIClient->isVisible());
    EXPECT_EQ(Vcl::Application()->MDIClient(), wnd->MDIClient);
    EXPECT_TRUE(wnd->AdvancedToolBar->isVisible());
    EXPECT_FALSE(wnd->SimpleToolBar->isVisible());
    EXPECT_TRUE(Action("AAdvancedView")->Checked());
    EXPECT_FALSE(Action("ASimpleView")->Checked());
    EXPECT_TRUE(wnd->isMaximized());
    EXPECT_EQ(wnd->minimumWidth(), wnd->AdvancedToolBar->ButtonCount() * wnd->AdvancedToolBar->ButtonWidth());
    Screenshot(wnd, "mainwnd_advanced.png");

    // Already there: nothing is asked.
    Action("AAdvancedView")->Execute();
    EXPECT_EQ(dialogs.Texts.size(), 2);

    EXPECT_TRUE(wnd->close());
    EXPECT_TRUE(Ini().contains(QStringLiteral("View=1"))) << Ini().toStdString();
    EXPECT_EQ(wnd->StatusBar->PanelText(), QString());

    // And back, asked the other question.
    Action("ASimpleView")->Execute();
    EXPECT_EQ(dialogs.Texts.back(), QStringLiteral("Na pewno powrócić do interfejsu uproszczonego?"));
    EXPECT_EQ(GetXDI()->Mode(), 0);
    EXPECT_EQ(Settings()->View(), 0);
}

TEST_F(MainWndTest, ClosingShowsTheSavingTextWhileItWrites)
{
    QStringList seen;
    Platform::SetAtomicWriteHook([this, &seen](qint64, qint64) {
        seen << wnd->StatusBar->PanelText();
        return true;
    });
    wnd->StatusBar->SetPanelText(QStringLiteral("gotowe"));
    bool canClose = false;
    wnd->FormCloseQuery(canClose);
    EXPECT_TRUE(canClose);
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_EQ(seen.front(), QStringLiteral(" Zapisywanie danych i ustawień..."));
    EXPECT_EQ(wnd->StatusBar->PanelText(), QStringLiteral("gotowe"));
    EXPECT_TRUE(QFile::exists(DataFileName()));
}

TEST_F(MainWndTest, BeforeACompanySwitchAutobackupStoreAndSettingsAreWrittenInThatOrder)
{
    QList<QList<bool>> states;
    Platform::SetAtomicWriteHook([&states](qint64, qint64) {
        const QList<bool> state = {QFile::exists(AutoBackupFileName()), QFile::exists(DataFileName()),
                                   QFile::exists(SettingsFileName())};
        if (states.isEmpty() || states.back() != state)
            states << state;
        return true;
    });
    bool goOn = true;
    wnd->BeforeCompanySwitch(goOn);
    EXPECT_TRUE(goOn);
    EXPECT_EQ(states, QList<QList<bool>>({{false, false, false}, {true, false, false}, {true, true, false}}));
    EXPECT_TRUE(QFile::exists(SettingsFileName()));
    EXPECT_TRUE(dialogs.Texts.isEmpty());
}

TEST_F(MainWndTest, ACompanySwitchStopsWhenTheDataFileCannotBeWritten)
{
    // The data file refuses every write; the autobackup goes through.
    Platform::SetAtomicWriteHook([](qint64, qint64) { return !QFile::exists(AutoBackupFileName()); });
    bool goOn = true;
    wnd->BeforeCompanySwitch(goOn);
    EXPECT_FALSE(goOn);
    ASSERT_EQ(dialogs.Texts.size(), 1);
    EXPECT_TRUE(dialogs.Texts.front().startsWith(QStringLiteral("Nie można zapisać pliku danych ") + DataFileName()))
        << dialogs.Texts.front().toStdString();
    EXPECT_FALSE(QFile::exists(SettingsFileName()));
}

TEST_F(MainWndTest, LoadingAnotherCompanyAppliesItsWindowModeAndReenablesTheWindow)
{
    Settings()->SetView(1);
    ASSERT_TRUE(SaveSettings(true));
    Settings()->SetView(0);
    bool failed = false;
    wnd->LoadCompany(failed);
    EXPECT_FALSE(failed);
    EXPECT_EQ(GetXDI()->Mode(), 1);
    EXPECT_TRUE(wnd->isEnabled());
}

TEST_F(MainWndTest, ACompanyWhoseDataFileCannotBeReadIsNotTaken)
{
    {
        QFile damaged(DataFileName());
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write(QByteArray(300, 'x'));
    }
    bool failed = false;
    wnd->LoadCompany(failed);
    EXPECT_TRUE(failed);
    EXPECT_TRUE(wnd->isEnabled());
    EXPECT_EQ(dialogs.Texts.size(), 1); // the unreadable file was reported
}

TEST_F(MainWndTest, ASettingsRestoreKeepsTheRunningView)
{
    GetXDI()->SetMode(1);
    Settings()->SetView(1);
    // Through the local backup window's handlers.
    wnd->BackupBeforeSettingsRestore();
    Settings()->SetView(0); // what the restored file holds
    wnd->BackupAfterSettingsRestore();
    EXPECT_EQ(Settings()->View(), 1);

    // Through the online backup: a settings archive keeps the view, a data archive leaves it be.
    Onlinebackup::TRemoteArchive settingsArchive;
    settingsArchive.FFileType = 2;
    wnd->OnlineBackupBeforeRestore(nullptr, &settingsArchive);
    Settings()->SetView(0);
    wnd->OnlineBackupAfterRestore(nullptr, &settingsArchive);
    EXPECT_EQ(Settings()->View(), 1);
    Onlinebackup::TRemoteArchive dataArchive;
    dataArchive.FFileType = 1;
    wnd->OnlineBackupBeforeRestore(nullptr, &dataArchive);
    Settings()->SetView(0);
    wnd->OnlineBackupAfterRestore(nullptr, &dataArchive);
    EXPECT_EQ(Settings()->View(), 0);
}

class TCountingBrowser : public QTextBrowser {
public:
    int Menus = 0;

protected:
    void contextMenuEvent(QContextMenuEvent*) override { ++Menus; }
};

TEST_F(MainWndTest, EmbeddedHtmlViewsShowNoContextMenu)
{
    TCountingBrowser browser;
    browser.show();
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), browser.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(browser.viewport(), &event);
    EXPECT_EQ(browser.Menus, 0);
}

} // namespace
