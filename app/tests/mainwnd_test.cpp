// qm's main window over a data folder of the test's own, with the real glossa and the Polish
// texts: menus, tool bars, the two views, commands and the company and restore callbacks.
#include "app/aboutqmwnd.h"
#include "app/backup/backupwnd.h"
#include "app/closing.h"
#include "app/loadingcompanywnd.h"
#include "app/mainwndwindows.h"
#include "app/qm510mor18.h"
#include "app/runwindows.h"
#include "app/startup.h"
#include "app/startupmessagebox.h"
#include "apptestfolders.h"

#include "app/onlinebackup/remotearchive.h"
#include "foundation/glossastartup.h"
#include "foundation/guiglossa.h"
#include "foundation/mysettings.h"
#include "foundation/windows/licencewnd.h"
#include "foundation/windows/tests/modalanswer.h"
#include "gui/framework/paintmenu.h"
#include "gui/framework/xdi.h"
#include "ledger/model/bookslist.h"
#include "ledger/model/company.h"
#include "ledger/model/customer.h"
#include "ledger/model/dbstorage.h"
#include "ledger/model/vat7.h"
#include "ledger/model/vat7_v15.h"
#include "ledger/model/vat7_v16.h"
#include "ledger/model/vat7_v17.h"
#include "platform/os/files.h"
#include "platform/os/resources.h"
#include "platform/testing/inkpixels.h"
#include "platform/testing/ordinaryuser.h"
#include "platform/testing/screenshot.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/actnlist.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/screen.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/toolbar.h"
#include "storage/databaseerror.h"
#include "storage/globalcontainer.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTextBrowser>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Runs the main window over a test folder and answers its questions through a dialog service that
// records message texts and the names of modal forms, calls the hook a test has set and returns a
// set answer. The fixture installs that service, starts the texts, empties the window table and
// makes the window; TearDown undoes this. Tests put callbacks into MainWndWindows, refresh the
// commands, run actions or send mouse and key input, and then read the records. The last tests
// also read the declaration handed to the VAT-7 window.
class TMainWndDialogs : public Vcl::TDialogService {
public:
    int MessageBox(const QString& text, const QString&, unsigned) override
    {
        Texts << text;
        // The hook runs while the question stands, after its text is recorded, so a test can look
        // at the cursor or the windows as the user would find them at that moment.
        if (OnMessage)
            OnMessage();
        return Answer;
    }
    Vcl::TModalResult ShowModal(Vcl::TForm& form) override
    {
        Modal << form.Name();
        // Without a hook the form is not shown at all: its name is recorded and it counts as
        // cancelled. A test that needs the form on the screen has to show it in its hook.
        return OnModal ? OnModal(form) : Vcl::mrCancel;
    }
    // Both file choosers answer as if cancelled, so no file dialog can hold up a test.
    bool ChooseOpenFile(Vcl::TFileChoice&) override { return false; }
    bool ChooseSaveFile(Vcl::TFileChoice&) override { return false; }
    QStringList Texts;
    QStringList Modal;
    // Yes unless a test says otherwise, so a question lets the command go on by default.
    int Answer = Vcl::IDYES;
    std::function<Vcl::TModalResult(Vcl::TForm&)> OnModal;
    std::function<void()> OnMessage;
};

// The names of a menu's or tool bar's entries, "-" for a separator.
QStringList MainWndEntries(const QList<QAction*>& actions, const QWidget* bar = nullptr)
{
    QStringList names;
    // A separator is asked for first, then the action's own name; an unnamed action, such as the
    // one that holds a drop-down button, is named after its widget, which needs the bar. Without a
    // bar such an entry is left out of the list, so a comparison with the expected names would
    // come out short.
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
        // Installed before the data and the window are loaded, since loading can bring up a
        // message that would otherwise go to the former service. That one is kept for TearDown.
        previous = Vcl::SetDialogService(&dialogs);
        RecreateSettings();
        PrepareDataFolders();
        TStartupMessageBox sink;
        ASSERT_TRUE(Guiglossa::StartGUIGlossa(sink, Platform::FindResourceModule(QStringLiteral("qm")),
                                              Vcl::Application()));
        LoadDatabase();
        // Empties the table of window callbacks before the window is made, so that a command whose
        // window is not registered starts out disabled whatever ran earlier in the process.
        MainWndWindows() = TMainWndWindows();
        GetXDI()->SetMode(0);
        wnd = new TQM510MOR18(Vcl::Application());
        // As the program does once its windows are made.
        Guiglossa::Glossa().QDX_UpdateAll();
        // Goes through the advanced view and back, so a test starts in the simple view, mode 0,
        // after both views have been set up once with their texts in place.
        GetXDI()->SetMode(1);
        GetXDI()->SetMode(0);
    }
    void TearDown() override
    {
        // The window goes first, while its dialog service and its folders are still there. The
        // service is a member of this fixture, so the former one has to be back before the fixture
        // is destroyed.
        delete wnd;
        MainWndWindows() = TMainWndWindows();
        Vcl::SetDialogService(previous);
        Leave();
    }
    Vcl::TAction* Action(const char* name) const { return wnd->FindAction(QString::fromLatin1(name)); }
    QString Ini() const
    {
        // Reads the file anew at each call. A file that cannot be opened gives an empty string, so
        // a search in it fails instead of stopping the test.
        QFile file(SettingsFileName());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    static void Screenshot(QWidget* window, const char* name)
    {
        Testing::SaveScreenshot(window, QString::fromLatin1(name));
    }

    TMainWndDialogs dialogs;
    Vcl::TDialogService* previous = nullptr;
    // Null until SetUp has made the window. TearDown also runs after a SetUp that stopped at a
    // failed ASSERT, and deleting null does nothing.
    TQM510MOR18* wnd = nullptr;
};

TEST_F(MainWndTest, MenusAndToolBarsHoldEveryCommandInItsPlace)
{
    EXPECT_EQ(MainWnd, wnd);
    EXPECT_EQ(wnd->Name(), QStringLiteral("QM510MOR18"));
    QStringList titles;
    // The ampersand marks the hotkey in a Qt menu text; it is taken out here to compare the words
    // and looked at by itself below.
    for (QAction* menu : wnd->MainMenu->actions())
        titles << menu->text().remove(u'&');
    EXPECT_EQ(titles, QStringList({QStringLiteral("Księga"), QStringLiteral("Ewidencje"), QStringLiteral("Deklaracje"),
                                   QStringLiteral("Słowniki"), QStringLiteral("Narzędzia"), QStringLiteral("Widok"),
                                   QStringLiteral("Pomoc")}));
    // Each title has its hotkey, Alt with the title's first letter.
    for (QAction* menu : wnd->MainMenu->actions())
        EXPECT_TRUE(menu->text().startsWith(u'&')) << menu->text().toStdString();
    const QList<QAction*> book = wnd->MainMenu->actions().front()->menu()->actions();
    // Order and separators count, so a command that moves breaks the comparison. A submenu appears
    // as one name, such as MMJpk, and its own entries are not listed.
    EXPECT_EQ(MainWndEntries(book).join(u','),
              QStringLiteral("ABooks,-,AVatRegisters,MMJpk,-,AAnnualReport,-,MMNewInternalReceipt,AInternalReceiptsList,"
                             "MMNewCostUpdateReceipt,ACostUpdateReceiptsList,-,AExit"));
    // Index 3 counts the separator too: ABooks, a separator, AVatRegisters, then the JPK submenu.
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
    // The menu bar and the calculators' menu have a painter each, owned by the window; under
    // the desktop style both stand aside.
    QList<TPaintMenu*> painters;
    // Looks among the components the window owns. The class is asked by name first, because the
    // static_cast that follows checks nothing itself.
    for (int i = 0; i < wnd->ComponentCount(); ++i)
        if (wnd->Components(i)->InheritsFrom("TPaintMenu"))
            painters << static_cast<TPaintMenu*>(wnd->Components(i));
    EXPECT_EQ(painters.size(), 2);
    for (TPaintMenu* painter : painters)
        EXPECT_TRUE(painter->IsVistaOrLater());

    EXPECT_EQ(Action("ABooks")->Caption(), QStringLiteral("Księga przychodów i rozchodów..."));
    EXPECT_EQ(Action("ANewCostIncreaseReceipt24d")->Caption(), QStringLiteral("Zwiększenia kosztów  (art. 24d)..."));
    EXPECT_EQ(Action("AMileage")->Caption(), QStringLiteral("Kilometrówka..."));
    // Goes through the actions themselves and not the menus, so one that stands in no menu or tool
    // bar must have a caption as well.
    for (Vcl::TAction* action : wnd->Actions())
        EXPECT_FALSE(action->Caption().isEmpty()) << action->Name().toStdString();
}

TEST_F(MainWndTest, TheKeyboardReachesACommandThroughItsMenusHotkeys)
{
    wnd->show();
    wnd->activateWindow();
    // Activation comes from the window system some time after the call, so the test waits for it
    // before it sends keys.
    ASSERT_TRUE(QTest::qWaitForWindowActive(wnd));
    // Alt+P opens "Pomoc", whose "O programie..." is chosen by its O.
    Testing::KeyThroughWindow(wnd, Qt::Key_P, Qt::AltModifier);
    // An open menu is Qt's active popup. If Alt+P opened none, the cast gives null and the test
    // stops before the null is used.
    auto* help = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(help, nullptr);
    Testing::KeyThroughWindow(help, Qt::Key_O);
    // The about form is not really shown here, as no hook is set; its name in the record is the
    // sign that the command ran.
    EXPECT_EQ(dialogs.Modal, QStringList{QStringLiteral("AboutQmWnd")});
    EXPECT_EQ(Action("AAbout")->Caption(), QStringLiteral("O programie..."));
}

// The window's activation (its caption written anew) runs when it becomes the program's active
// window again: after another window of the program closes, not after a message box.
TEST_F(MainWndTest, TheActivationRunsWhenAnotherWindowOfTheProgramClosesNotAfterAMessageBox)
{
    // Shows a window and waits until it is the active one. The hooks below use it to hand the
    // activation to another window and back, so that the activation events really take place.
    const auto takeActivation = [](QWidget* window) {
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    };
    takeActivation(wnd);
    ASSERT_EQ(QApplication::activeWindow(), wnd);
    const QString caption = wnd->Caption();
    // A caption the activation would not write: if it is still there the activation did not run,
    // and if the former caption is back it did.
    const QString other = QStringLiteral("inny tytuł");

    // A question answered No: its box takes the activation and gives it back.
    dialogs.Answer = Vcl::IDNO;
    dialogs.OnMessage = [&takeActivation, this] {
        // A plain QWidget and not a Vcl form, as it plays a message box, which is no window of the
        // program's own.
        QWidget box;
        takeActivation(&box);
        box.hide();
        takeActivation(wnd);
    };
    wnd->SetCaption(other);
    Testing::ChooseFromMenuBar(wnd->MainMenu, {QStringLiteral("Widok"), QStringLiteral("Interfejs rozszerzony")});
    ASSERT_EQ(dialogs.Texts.size(), 1);
    EXPECT_EQ(GetXDI()->Mode(), 0);
    EXPECT_EQ(wnd->Caption(), other);

    // The about window shown over it and closed.
    dialogs.OnModal = [&takeActivation, this](Vcl::TForm& form) {
        // The service leaves showing the form to its hook, so the form is shown, activated and
        // hidden here; only then can the main window get the activation back.
        takeActivation(&form);
        form.hide();
        takeActivation(wnd);
        return Vcl::mrOk;
    };
    Testing::ChooseFromMenuBar(wnd->MainMenu, {QStringLiteral("Pomoc"), QStringLiteral("O programie...")});
    EXPECT_TRUE(dialogs.Modal.contains(QStringLiteral("AboutQmWnd")));
    EXPECT_EQ(wnd->Caption(), caption);
}

TEST_F(MainWndTest, TheDropDownToolButtonsHaveNoCaptionOrTipAndDropTheirMenu)
{
    // Four buttons share two menus: the simple tool bar has TBJpk and TBCalcs, the advanced one
    // TBJpk2 and TBCalcs2, and both buttons of a pair must drop the very same menu object.
    const std::pair<const char*, Vcl::TPopupMenu*> buttons[] = {
        {"TBJpk", wnd->JpkMenu}, {"TBJpk2", wnd->JpkMenu}, {"TBCalcs", wnd->popCalcs}, {"TBCalcs2", wnd->popCalcs}};
    for (const auto& [name, menu] : buttons) {
        const auto* button = wnd->findChild<QToolButton*>(QString::fromLatin1(name));
        ASSERT_TRUE(button) << name;
        EXPECT_TRUE(button->text().isEmpty()) << name;
        EXPECT_TRUE(button->toolTip().isEmpty()) << name;
        EXPECT_EQ(button->menu(), menu->Menu()) << name;
        // With InstantPopup a press anywhere on the button opens the menu at once, so the button
        // needs no command of its own.
        EXPECT_EQ(button->popupMode(), QToolButton::InstantPopup) << name;
    }
}

// The tool buttons show no hover text: their commands have no hint, and the caption is none.
TEST_F(MainWndTest, TheToolButtonsShowNoHoverText)
{
    // A callback that does nothing is enough to enable ABooks, so that its button is hovered in
    // the enabled state.
    MainWndWindows().OpenBooksList = [] {};
    wnd->UpdateCommands();
    wnd->show();
    wnd->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(wnd));
    int buttons = 0;
    for (QAction* action : wnd->SimpleToolBar->actions()) {
        QWidget* button = wnd->SimpleToolBar->widgetForAction(action);
        if (action->isSeparator() || !button)
            continue;
        ++buttons;
        EXPECT_EQ(Testing::HoverTextThroughWindow(button), QString()) << button->objectName().toStdString()
                                                                       << action->objectName().toStdString();
    }
    // The simple bar has thirteen entries, four of them separators, which leaves nine. The count
    // keeps the test from passing when the loop has skipped the buttons.
    EXPECT_EQ(buttons, 9);
}

// The "Widok" menu ticks the view in force and shows nothing beside the other, and draws its
// last separator, under which the list windows are listed when there are any.
TEST_F(MainWndTest, TheViewMenuShowsOnlyTheTickOfTheViewInForceAndItsLastSeparator)
{
    wnd->show();
    wnd->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(wnd));
    ASSERT_TRUE(Action("ASimpleView")->Checked());
    ASSERT_FALSE(Action("AAdvancedView")->Checked());
    Testing::ChooseFromMenuBar(wnd->MainMenu, {QStringLiteral("Widok")});
    QMenu* menu = wnd->MMView->SubMenu();
    // The menu has to be on the screen before it is grabbed, or the picture would not show what
    // the user sees; the wait gives up after five seconds.
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 5000));
    const QImage shown = menu->grab().toImage();
    // The pixels of a part of the menu unlike its ground (read at the right end of its first
    // entry, past the caption).
    const QRect first = menu->actionGeometry(menu->actions().constFirst());
    const QColor ground = shown.pixelColor(first.right() - 4, first.center().y());
    // Counts the pixels whose colour is not within the tolerance of 24 of the ground, so 0 means
    // an empty place. The right and bottom of a QRect belong to it, hence the <= in both loops.
    auto marks = [&shown, &ground](const QRect& part) {
        int count = 0;
        for (int y = part.top(); y <= part.bottom(); ++y)
            for (int x = part.left(); x <= part.right(); ++x)
                count += Testing::NearColour(shown.pixelColor(x, y), ground, 24) ? 0 : 1;
        return count;
    };
    // Where a tick stands: the entry's left end, within the menu's frame and before the caption.
    auto tickPlace = [menu](QAction* action) {
        const QRect entry = menu->actionGeometry(action);
        return QRect(entry.left() + 2, entry.top(), 22, entry.height());
    };
    EXPECT_GT(marks(tickPlace(Action("ASimpleView")->Action())), 0);
    EXPECT_EQ(marks(tickPlace(Action("AAdvancedView")->Action())), 0);
    QAction* last = menu->actions().constLast();
    ASSERT_TRUE(last->isSeparator());
    const QRect separator = menu->actionGeometry(last);
    ASSERT_GT(separator.height(), 0);
    // Its line across the entry's middle.
    const QRect line(separator.left() + 8, separator.center().y(), separator.width() - 16, 1);
    // Eight pixels are left off at both ends, so an entry 200 wide gives a line of 184. All of
    // them must differ from the ground; a gap in the line would fail.
    EXPECT_EQ(marks(line), line.width());
    Screenshot(menu, "mainwnd_viewmenu.png");
    // Closes the menu, which would otherwise stay open as the active popup when the window is
    // destroyed.
    Testing::KeyThroughWindow(menu, Qt::Key_Escape);
}

TEST_F(MainWndTest, CommandsWithoutTheirWindowAreDisabledUntilTheWindowIsRegistered)
{
    // The commands that work with an empty window table. The comparison goes both ways: one that
    // is enabled but not named here fails just as one that is named but disabled.
    const QStringList enabled = {"AOnlineBackup", "ABackup", "AExchange", "ASimpleView", "AAdvancedView", "ACompanies", "AHelp", "ALicence", "AAbout", "AExit",
                                 "ALCSalary", "ACCSalary", "ATInterest", "ACInterest", "ADepreciation",
                                 "AVerifier", "ACurrencies", "AMileage"};
    for (Vcl::TAction* action : wnd->Actions())
        EXPECT_EQ(action->Enabled(), enabled.contains(action->Name())) << action->Name().toStdString();
    // For a disabled command Execute returns false, which tells it from a command that ran.
    EXPECT_FALSE(Action("ABooks")->Execute());
    EXPECT_FALSE(wnd->findChild<QWidget*>(QStringLiteral("TBJpk"))->isEnabled());

    int opened = 0;
    MainWndWindows().OpenBooksList = [&opened] { ++opened; };
    int picks = 0, shown = 0;
    // Gives true, true and then false: a register is shown after the first two pickings and the
    // third ends the round, hence 3 pickings and 2 registers below.
    MainWndWindows().PickVatRegister = [&picks](QWidget*) { return ++picks < 3; };
    MainWndWindows().ShowVatRegister = [&shown](QWidget*) { ++shown; };
    // A command's state is worked out in UpdateCommands, so a callback registered after the last
    // refresh would leave its command disabled.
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
    // The service cancels each form without showing it, so the three commands return at once and
    // leave their names in the order they were run.
    EXPECT_TRUE(Action("AAbout")->Execute());
    EXPECT_TRUE(Action("ALicence")->Execute());
    EXPECT_TRUE(Action("AOnlineBackup")->Execute());
    EXPECT_EQ(dialogs.Modal, QStringList({QStringLiteral("AboutQmWnd"), QStringLiteral("LicenceWnd"),
                                          QStringLiteral("OnlineBackupWnd")}));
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

TEST_F(MainWndTest, TheAboutWindowHeadsItsLinksWithItsLanguageText)
{
    // Made with the windows of the run, which then take their texts.
    AboutQmWnd();
    Guiglossa::Glossa().QDX_UpdateAll();
    QString heading;
    QString link;
    // The texts are copied out while the hook runs, since the form is reached there; the checks
    // follow after the click has returned. A form of another class would make the cast throw.
    dialogs.OnModal = [&](Vcl::TForm& form) {
        heading = dynamic_cast<TAboutQmWnd&>(form).LInfo->Caption();
        link = dynamic_cast<TAboutQmWnd&>(form).LWWW->Caption();
        return Vcl::mrCancel;
    };
    wnd->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(wnd));
    // The button is found through its action, so the test goes by a mouse click on the tool bar
    // and not just by the action.
    QWidget* button = wnd->SimpleToolBar->widgetForAction(Action("AAbout")->Action());
    ASSERT_TRUE(button);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(heading, QStringLiteral("Kontakt z producentem programu:"));
    // The maker's address as the window's own section has it.
    EXPECT_EQ(link, QDX_LngStrW("ABOUTQMWND", "LWWW"));
    EXPECT_EQ(link, QStringLiteral("https://www.morvane.example/"));
}

// A command that fails (here the store refuses the payroll) is not caught by the main window:
// the application shows the failure, the program goes on, and nothing of the closing runs.
TEST_F(MainWndTest, ACommandThatFailsIsShownAndTheProgramGoesOn)
{
    const QString refused =
        QStringLiteral("Nie można uzyskać dostępu do obiektu, gdyż jest on otwarty przez innego użytkownika.");
    MainWndWindows().ShowPayroll = [refused](QWidget*) { throw Network::EDatabaseError(refused); };
    wnd->UpdateCommands();
    wnd->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(wnd));
    int writes = 0;
    // The closing would write its files through this hook, so a count that stays 0 shows that none
    // of it ran. Returning true lets a write go on.
    Platform::SetAtomicWriteHook([&writes](qint64, qint64) {
        ++writes;
        return true;
    });
    QWidget* button = wnd->SimpleToolBar->widgetForAction(Action("APayroll")->Action());
    ASSERT_TRUE(button);
    // Clicked twice: the second click shows that the window still takes commands after the first
    // failure, which gives the same text two times.
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseClick(button, Qt::LeftButton);
    // The hook refers to the local counter, so it is taken out while that still exists.
    Platform::SetAtomicWriteHook(nullptr);
    EXPECT_EQ(dialogs.Texts, QStringList(2, refused));
    EXPECT_TRUE(wnd->isVisible());
    EXPECT_EQ(writes, 0);
}

TEST_F(MainWndTest, TheAboutWindowsLicenceButtonShowsTheProgramsLicenceWindow)
{
    // The user makes the program's licence window larger from the menu; the about window's
    // button shows that same window, as the user left it.
    QList<Vcl::TForm*> licences;
    QList<QSize> sizes;
    QStringList texts;
    dialogs.OnModal = [&](Vcl::TForm& form) -> Vcl::TModalResult {
        // The hook is entered again from within itself: the click on BLicence brings up the
        // licence form through the same service, and that inner call takes the second branch.
        if (auto* about = dynamic_cast<TAboutQmWnd*>(&form)) {
            return AnswerModal(form, [about](Vcl::TForm&) {
                EXPECT_TRUE(QTest::qWaitForWindowExposed(about));
                Testing::ClickThroughWindow(about->BLicence);
            });
        }
        if (auto* licence = dynamic_cast<TLicenceWnd*>(&form)) {
            licences << &form;
            // The size is noted before the form is resized, so the list holds what each showing
            // began with. The second entry is 1000 by 700 only if the window kept the size the
            // first showing gave it.
            sizes << form.size();
            texts << licence->Memo->Text();
            form.resize(1000, 700);
        }
        return Vcl::mrCancel;
    };
    EXPECT_TRUE(Action("ALicence")->Execute());
    EXPECT_TRUE(Action("AAbout")->Execute());
    ASSERT_EQ(licences.size(), 2);
    // Compares pointers: both showings must be the one object that LicenceWnd returns, not two
    // windows that look alike.
    EXPECT_EQ(licences, QList<Vcl::TForm*>(2, LicenceWnd()));
    EXPECT_EQ(sizes[1], QSize(1000, 700));
    EXPECT_FALSE(texts[1].isEmpty());
}

TEST_F(MainWndTest, TheAdvancedViewAnsweredYesIsAnMdiFrameAndIsSavedOnClosing)
{
    wnd->show();
    ASSERT_EQ(GetXDI()->Mode(), 0);
    EXPECT_TRUE(Action("ASimpleView")->Checked());
    EXPECT_FALSE(wnd->MDIClient->isVisible());
    // The width follows the tool bar, two button widths less than its count gives: with 13 buttons
    // of 50 pixels it would be 11 times 50, or 550.
    EXPECT_EQ(wnd->width(), (wnd->SimpleToolBar->ButtonCount() - 2) * wnd->SimpleToolBar->ButtonWidth());
    EXPECT_EQ(wnd->minimumSize(), wnd->maximumSize()); // a fixed window
    Screenshot(wnd, "mainwnd.png");

    // Refused first: the mode and the tick must stay as they were. The same command is then
    // accepted, so two questions have been asked in all.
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
    // The least width bounds the window, frame included.
    EXPECT_EQ(wnd->minimumWidth() + wnd->frameGeometry().width() - wnd->width(),
              wnd->AdvancedToolBar->ButtonCount() * wnd->AdvancedToolBar->ButtonWidth());
    Screenshot(wnd, "mainwnd_advanced.png");

    // Already there: nothing is asked.
    Action("AAdvancedView")->Execute();
    EXPECT_EQ(dialogs.Texts.size(), 2);

    // Closing writes the settings, so the file is read after it. The window object outlives the
    // close, and the test goes on to use it for the way back.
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
    // Runs at the writes themselves, so what it notes is the text in the status bar at that
    // moment; true lets the write go on.
    Platform::SetAtomicWriteHook([this, &seen](qint64, qint64) {
        seen << wnd->StatusBar->PanelText();
        return true;
    });
    // A text of the test's own, so that the end can tell the former text put back from a panel
    // merely cleared.
    wnd->StatusBar->SetPanelText(QStringLiteral("gotowe"));
    // Starts as false, so the true checked below must come from FormCloseQuery.
    bool canClose = false;
    wnd->FormCloseQuery(canClose);
    EXPECT_TRUE(canClose);
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_EQ(seen.front(), QStringLiteral(" Zapisywanie danych i ustawień..."));
    EXPECT_EQ(wnd->StatusBar->PanelText(), QStringLiteral("gotowe"));
    // The data file is there, so the closing really wrote it and did more than change the text.
    EXPECT_TRUE(QFile::exists(DataFileName()));
}

// The close runs under the hourglass and each of its questions stands under the normal cursor
// while it asks: the settings, the data file and the autobackup all refuse their write here,
// and the user goes on each time.
TEST_F(MainWndTest, TheClosingQuestionsShowTheNormalCursorAndTheCloseTheHourglass)
{
    // Reads the cursor at the top of Qt's override stack; when none is set, that counts as the
    // arrow.
    auto shape = [] {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        return cursor ? cursor->shape() : Qt::ArrowCursor;
    };
    QList<Qt::CursorShape> writing;
    // Notes the cursor and refuses the write. A refusal leads the close to a question, and the
    // answer Yes sends it on to the next file, which gives the three texts checked below in their
    // order.
    Platform::SetAtomicWriteHook([&](qint64, qint64) {
        writing << shape();
        return false;
    });
    QList<Qt::CursorShape> asking;
    dialogs.OnMessage = [&] { asking << shape(); };
    dialogs.Answer = Vcl::IDYES;
    wnd->show();
    Testing::CloseBoxThroughWindow(wnd);
    EXPECT_FALSE(wnd->isVisible());
    ASSERT_EQ(dialogs.Texts.size(), 3) << dialogs.Texts.join(u'\n').toStdString();
    EXPECT_TRUE(dialogs.Texts[0].startsWith(QStringLiteral("Nie można zapisać ogólnych ustawień programu")));
    EXPECT_TRUE(dialogs.Texts[1].startsWith(QStringLiteral("Nie można zapisać pliku danych")));
    EXPECT_TRUE(dialogs.Texts[2].startsWith(QStringLiteral("Nie udało się zapisać automatycznej kopii zapasowej")));
    EXPECT_EQ(asking, QList<Qt::CursorShape>(3, Qt::ArrowCursor));
    ASSERT_FALSE(writing.isEmpty());
    // The number of write attempts is left open. Whatever it is, each was made under the
    // hourglass, so the hourglass came back after the questions as well.
    EXPECT_EQ(writing, QList<Qt::CursorShape>(writing.size(), Qt::WaitCursor));
    // The default cursor once the close is over.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(Vcl::Screen()->Cursor(), Vcl::crDefault);
}

TEST_F(MainWndTest, BeforeACompanySwitchAutobackupStoreAndSettingsAreWrittenInThatOrder)
{
    QList<QList<bool>> states;
    // Notes which of the three files exist just before a write, in the order autobackup, data,
    // settings. A file that has been written shows up as true in the state noted at a later write.
    Platform::SetAtomicWriteHook([&states](qint64, qint64) {
        const QList<bool> state = {QFile::exists(AutoBackupFileName()), QFile::exists(DataFileName()),
                                   QFile::exists(SettingsFileName())};
        // Kept only when it differs from the last one, so several calls made for the same file
        // leave a single entry.
        if (states.isEmpty() || states.back() != state)
            states << state;
        return true;
    });
    bool goOn = true;
    wnd->BeforeCompanySwitch(goOn);
    EXPECT_TRUE(goOn);
    // Nothing there, then the autobackup, then the data file too. The settings are written last
    // and no later write notes them, so their file is checked by itself below.
    EXPECT_EQ(states, QList<QList<bool>>({{false, false, false}, {true, false, false}, {true, true, false}}));
    EXPECT_TRUE(QFile::exists(SettingsFileName()));
    EXPECT_TRUE(dialogs.Texts.isEmpty());
}

TEST_F(MainWndTest, ACompanySwitchStopsWhenTheDataFileCannotBeWritten)
{
    // The data file refuses every write; the autobackup goes through.
    Platform::SetAtomicWriteHook([](qint64, qint64) { return !QFile::exists(AutoBackupFileName()); });
    // The autobackup is written first, while its file does not exist and the hook answers true.
    // Once it exists the hook answers false, so the data file is the first to be refused.
    bool goOn = true;
    wnd->BeforeCompanySwitch(goOn);
    EXPECT_FALSE(goOn);
    ASSERT_EQ(dialogs.Texts.size(), 1);
    // The save's own warning, naming the file and the cause.
    const QString& warning = dialogs.Texts.front();
    EXPECT_TRUE(warning.startsWith(QStringLiteral("Nie można zapisać pliku danych ") + DataFileName()
                                   + QStringLiteral(". Komunikat błędu: ")))
        << warning.toStdString();
    EXPECT_TRUE(warning.endsWith(QStringLiteral(
        "Sprawdź co jest tego przyczyną, gdyż jeśli plik nie zostanie odblokowany do czasu zakończenia pracy "
        "programu, dane wprowadzone w bieżącej sesji zostaną utracone.")))
        << warning.toStdString();
    // The settings come after the data file in the order of writing, so a switch that stops at the
    // data file leaves no settings file behind.
    EXPECT_FALSE(QFile::exists(SettingsFileName()));
}

TEST_F(MainWndTest, LoadingAnotherCompanyAppliesItsWindowModeAndReenablesTheWindow)
{
    Settings()->SetView(1);
    ASSERT_TRUE(SaveSettings(true));
    // The file holds view 1 while the memory goes back to 0, so mode 1 after the load can only
    // have come from the file.
    Settings()->SetView(0);
    bool failed = false;
    wnd->LoadCompany(failed);
    EXPECT_FALSE(failed);
    EXPECT_EQ(GetXDI()->Mode(), 1);
    EXPECT_TRUE(wnd->isEnabled());
}

// While a company loads, the loading window is up over the disabled main window, on the screen
// since before the load began; both go back once the load is over. The damaged data file's
// warning shows what the user sees meanwhile.
TEST_F(MainWndTest, WhileACompanyLoadsTheLoadingWindowStandsOverTheDisabledMainWindow)
{
    // Three hundred bytes of x are not a data file that can be read, so the load has to report it.
    // That message calls the hook while the load is still under way.
    QFile damaged(DataFileName());
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray(300, 'x'));
    damaged.close();
    ASSERT_TRUE(wnd->isVisible());
    bool seen = false;
    dialogs.OnMessage = [&] {
        // Just the first message is looked at. The flag also tells, after the load, that there was
        // one; without it a load with no message would pass with nothing checked.
        if (seen)
            return;
        seen = true;
        TLoadingCompanyWnd* loading = LoadingCompanyWnd();
        EXPECT_TRUE(loading->isVisible());
        EXPECT_TRUE(loading->windowHandle()->isExposed());
        EXPECT_FALSE(wnd->isEnabled());
        ASSERT_NE(loading->windowHandle(), nullptr);
        // The transient parent is what makes the window system keep the loading window above the
        // main window. Once the load is over this tie is expected to be gone.
        EXPECT_EQ(loading->windowHandle()->transientParent(), wnd->windowHandle());
    };
    bool failed = false;
    wnd->LoadCompany(failed);
    EXPECT_TRUE(seen);
    EXPECT_TRUE(wnd->isEnabled());
    EXPECT_FALSE(LoadingCompanyWnd()->isVisible());
    ASSERT_NE(LoadingCompanyWnd()->windowHandle(), nullptr);
    EXPECT_EQ(LoadingCompanyWnd()->windowHandle()->transientParent(), nullptr);
}

// A company whose settings or data file cannot be read is opened as the program starts on
// it: the failure is reported, a damaged data file is rescued beside itself, and the company
// goes on with an empty store. The controller's failure flag is not the main window's to set.
TEST_F(MainWndTest, ACompanyWithAnUnreadableFileIsOpenedAsAtStartUp)
{
    const struct {
        const char* Name;
        bool DamagedData; // else the settings file may not be read
        const char* Warning;
    } cases[] = {{"damaged data file", true, "Plik danych "},
                 {"unreadable settings", false, "Nie można odczytać ogólnych ustawień programu z pliku qm.ini"}};
    for (const auto& c : cases) {
        dialogs.Texts.clear();
        const QByteArray damagedBytes(300, 'x');
        if (c.DamagedData) {
            // The file is closed when this variable goes out of scope at the end of the branch, so
            // the bytes are on the disk before the load reads them.
            QFile damaged(DataFileName());
            ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
            damaged.write(damagedBytes);
        } else {
            QFile settings(SettingsFileName());
            ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
            settings.write("[GENERAL]\r\n");
            settings.close();
            // No one is given the right to read the file, which is what makes the load fail for an
            // ordinary user.
            ASSERT_TRUE(settings.setPermissions(QFileDevice::Permissions()));
            // The folders go to the ordinary user under whose rights the load runs, so that the
            // settings file alone is out of reach and not the folder around it.
            Testing::GiveToOrdinaryUser(root.path());
            Testing::GiveToOrdinaryUser(runtime.path());
        }
        // What the former company left in memory.
        Dbstorage::GetDBStorage()->FindContainer(16)->Insert(new Qmdataspace::TCustomer(nullptr, 0, true));
        // The former company's customer and name must both be gone after the load, which shows
        // that the memory was cleared although a file could not be read.
        Settings()->SetCompanyFullName(QStringLiteral("Firma poprzednia"));
        bool failed = false;
        {
            // Root reads every file: the company is opened with an ordinary user's rights.
            std::optional<Testing::TOrdinaryUser> user;
            // Needed for the settings case alone. The optional ends with this block, so the checks
            // and the removal of the file come after the user's object is gone.
            if (!c.DamagedData)
                user.emplace();
            wnd->LoadCompany(failed);
        }
        EXPECT_FALSE(failed) << c.Name;
        EXPECT_TRUE(wnd->isEnabled()) << c.Name;
        EXPECT_FALSE(LoadingCompanyWnd()->isVisible()) << c.Name;
        // Just one message: the file that is not at fault in this case must not be reported as
        // well.
        ASSERT_EQ(dialogs.Texts.size(), 1) << c.Name;
        EXPECT_TRUE(dialogs.Texts[0].startsWith(QString::fromUtf8(c.Warning))) << dialogs.Texts[0].toStdString();
        EXPECT_EQ(Dbstorage::GetDBStorage()->ObjectCount(16), 0u) << c.Name;
        EXPECT_EQ(Settings()->CompanyFullName(), QString()) << c.Name;
        // The rescued copy has the data file's name with _bck added and must hold the 300 bytes
        // unchanged. In both branches the bad file is removed, so the next case meets only its
        // own.
        if (c.DamagedData) {
            QFile rescued(DataFileName() + QStringLiteral("_bck"));
            ASSERT_TRUE(rescued.open(QIODevice::ReadOnly)) << c.Name;
            EXPECT_EQ(rescued.readAll(), damagedBytes);
            ASSERT_TRUE(QFile::remove(DataFileName()));
        } else {
            ASSERT_TRUE(QFile::remove(SettingsFileName()));
        }
    }
}

TEST_F(MainWndTest, ASettingsRestoreKeepsTheRunningView)
{
    GetXDI()->SetMode(1);
    Settings()->SetView(1);
    // Through the local backup window's handlers.
    wnd->BackupBeforeSettingsRestore();
    Settings()->SetView(0); // what the restored file holds
    wnd->BackupAfterSettingsRestore();
    // The view was 1 when the first handler ran, the restore put 0 into the settings, and the
    // second handler wrote the 1 back.
    EXPECT_EQ(Settings()->View(), 1);

    // Through the online backup: a settings archive keeps the view, a data archive leaves it be.
    Onlinebackup::TRemoteArchive settingsArchive;
    settingsArchive.FFileType = 2;
    wnd->OnlineBackupBeforeRestore(nullptr, &settingsArchive);
    // Again plays the restored file: the settings change to 0 between the two handlers, and the
    // second must bring back 1.
    Settings()->SetView(0);
    wnd->OnlineBackupAfterRestore(nullptr, &settingsArchive);
    EXPECT_EQ(Settings()->View(), 1);
    Onlinebackup::TRemoteArchive dataArchive;
    // For this type the handlers leave the view alone, so the 0 set between them stands although
    // the XDI still runs in mode 1.
    dataArchive.FFileType = 1;
    wnd->OnlineBackupBeforeRestore(nullptr, &dataArchive);
    Settings()->SetView(0);
    wnd->OnlineBackupAfterRestore(nullptr, &dataArchive);
    EXPECT_EQ(Settings()->View(), 0);
}

TEST_F(MainWndTest, TheLocalBackupWindowHoldsTheSettingsRestoreHandlersOnlyWhileShown)
{
    bool handlersSet = false;
    // The handlers are looked at from the hook, that is, while the command has the window up;
    // after the command has returned they would be found empty.
    dialogs.OnModal = [&handlersSet](Vcl::TForm& form) {
        const auto& backup = static_cast<TBackupWnd&>(form);
        handlersSet = backup.OnBeforeSettingsRestore && backup.OnAfterSettingsRestore;
        return Vcl::mrCancel;
    };
    EXPECT_TRUE(Action("ABackup")->Execute());
    EXPECT_EQ(dialogs.Modal, QStringList{QStringLiteral("BackupWnd")});
    EXPECT_TRUE(handlersSet);
    // BackupWnd gives the form after its showing has ended, and both handlers must be empty again
    // by then.
    EXPECT_FALSE(BackupWnd()->OnBeforeSettingsRestore);
    EXPECT_FALSE(BackupWnd()->OnAfterSettingsRestore);
}

// Counts the context-menu events that reach the browser and opens no menu for them, so an event
// stopped on its way shows as a count that stays 0.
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
    // Sent to the viewport, where a right click on the page arrives. A Qt scroll area hands that
    // event on to contextMenuEvent, so the count would be 1 if nothing held it back.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), browser.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(browser.viewport(), &event);
    EXPECT_EQ(browser.Menus, 0);
}

} // namespace

namespace {

// A month, the form its declaration should have, and whether the company is a partnership in this
// case.
struct TMainWndVat7Case {
    int Year, Month;
    TVat7Form Form;
    bool Partnership;
};

// The taxpayer and boxes the declaration window was given, read while it is shown.
struct TMainWndVat7Shown {
    int Count = 0;
    // Only a starting value; Count tells whether the declaration window was asked for at all.
    TVat7Form Form = TVat7Form::Vat7;
    bool ClassMatches = false;
    QString TaxOffice, FirstName, LastName, Phone, FullName, Nip;
    bool Correction = false;
    unsigned Year = 0, Month = 0;
};

// Copies the boxes of a declaration of class TDecl into shown, so that they can be checked after
// the window's callback has returned. When the declaration is of another class the cast gives
// null, ClassMatches becomes false and the texts stay empty.
template <class TDecl> void MainWndReadVat7(Qmdataspace::TDeclaration& declaration, TMainWndVat7Shown& shown)
{
    auto* vat7 = dynamic_cast<TDecl*>(&declaration);
    shown.ClassMatches = vat7 != nullptr;
    if (!vat7)
        return;
    const Qmdataspace::TVat7Boxes& boxes = vat7->GetVat7Data()->Boxes();
    shown.TaxOffice = boxes.TaxOffice().AsString();
    shown.Correction = boxes.Correction().GetValue();
    shown.FirstName = boxes.FirstName().AsString();
    shown.LastName = boxes.LastName().AsString();
    shown.Phone = boxes.Phone().AsString();
    shown.Year = boxes.Year().GetValue();
    shown.Month = boxes.Month().GetValue();
    shown.FullName = vat7->GetCompany()->FullName.AsString();
    shown.Nip = vat7->GetCompany()->Nip.AsString();
}

} // namespace

TEST_F(MainWndTest, TheVat7CommandFillsADeclarationOfThePeriodsEditionAndShowsItsWindow)
{
    // The name and the phone come from the settings, the tax office and the correction mark from
    // the dialog's answer, and the company's data from SettingsToCompany. Different texts in each
    // show that every source reached its own box.
    Settings()->SetVat7FirstName(QStringLiteral("Jolanta"));
    Settings()->SetVat7LastName(QStringLiteral("Wiśniewska"));
    Settings()->SetVat7Phone(QStringLiteral("12 345 67 89"));
    // The months stand on both sides of each change of form: December 2015 and January 2016, June
    // and July 2016, December 2016 and January 2017. The partnership flag alternates.
    const TMainWndVat7Case cases[] = {
        {2015, 12, TVat7Form::Vat7, false},    {2016, 1, TVat7Form::Vat7_v15, true},
        {2016, 6, TVat7Form::Vat7_v15, false}, {2016, 7, TVat7Form::Vat7_v16, true},
        {2016, 12, TVat7Form::Vat7_v16, false}, {2017, 1, TVat7Form::Vat7_v17, true},
    };
    for (const TMainWndVat7Case& c : cases) {
        // Names the case by year and month in one number, such as 201512 for December 2015.
        SCOPED_TRACE(c.Year * 100 + c.Month);
        bool partnership = c.Partnership;
        // Inside the loop this counter hides the fixture's dialog service of the same name.
        int dialogs = 0;
        MainWndWindows().ShowVat7Create = [&](Qmdataspace::TBooksList& books, QWidget*) {
            ++dialogs;
            // The test stores no books, so the list handed to the dialog is empty.
            EXPECT_EQ(books.GetCount(), 0u);
            TVat7CreateAnswer answer;
            answer.Ok = true;
            answer.PeriodStart = EncodeDate(c.Year, c.Month, 1);
            // The 28th exists in each month, so the same line gives a period end within the month
            // for all six cases.
            answer.PeriodEnd = EncodeDate(c.Year, c.Month, 28);
            answer.TaxOffice = QStringLiteral("Urząd Skarbowy Kraków-Krowodrza");
            answer.Correction = true;
            return answer;
        };
        MainWndWindows().SettingsToCompany = [&](Qmdataspace::TCompany& company) {
            company.FullName.SetValue(QStringLiteral("Wiśniewscy spółka jawna"));
            company.Nip.SetValue(QStringLiteral("6771234567"));
            company.IsPartnership.SetValue(partnership);
        };
        TMainWndVat7Shown shown;
        MainWndWindows().ShowVat7 = [&](TVat7Form form, Qmdataspace::TDeclaration& declaration, QWidget*) {
            ++shown.Count;
            shown.Form = form;
            // Picks the class that belongs to the form given, so ClassMatches is true only when
            // the form and the declaration's class agree.
            switch (form) {
            case TVat7Form::Vat7:
                MainWndReadVat7<Qmdataspace::TVat7>(declaration, shown);
                break;
            case TVat7Form::Vat7_v15:
                MainWndReadVat7<Qmdataspace::TVat7_v15>(declaration, shown);
                break;
            case TVat7Form::Vat7_v16:
                MainWndReadVat7<Qmdataspace::TVat7_v16>(declaration, shown);
                break;
            case TVat7Form::Vat7_v17:
                MainWndReadVat7<Qmdataspace::TVat7_v17>(declaration, shown);
                break;
            }
        };
        // Refreshed after the callbacks are in place, since the command stays disabled while
        // ShowVat7 is missing, as the next test checks.
        wnd->UpdateCommands();
        ASSERT_TRUE(Action("AVat7")->Enabled());
        EXPECT_TRUE(Action("AVat7")->Execute());
        EXPECT_EQ(dialogs, 1);
        ASSERT_EQ(shown.Count, 1);
        EXPECT_EQ(shown.Form, c.Form);
        EXPECT_TRUE(shown.ClassMatches);
        EXPECT_EQ(shown.TaxOffice, QStringLiteral("Urząd Skarbowy Kraków-Krowodrza"));
        EXPECT_TRUE(shown.Correction);
        EXPECT_EQ(shown.FirstName, QStringLiteral("Jolanta"));
        EXPECT_EQ(shown.LastName, QStringLiteral("Wiśniewska"));
        EXPECT_EQ(shown.Phone, QStringLiteral("12 345 67 89"));
        EXPECT_EQ(shown.Year, unsigned(c.Year));
        EXPECT_EQ(shown.Month, unsigned(c.Month));
        EXPECT_EQ(shown.Nip, QStringLiteral("6771234567"));
        // Only a partnership keeps its full name on the declaration.
        EXPECT_EQ(shown.FullName, partnership ? QStringLiteral("Wiśniewscy spółka jawna") : QString());
    }
}

TEST_F(MainWndTest, TheVat7CommandWaitsForItsWindowsAndShowsNoneWhenTheDialogIsCancelled)
{
    int dialogs = 0, shown = 0, copied = 0;
    MainWndWindows().ShowVat7Create = [&](Qmdataspace::TBooksList&, QWidget*) {
        ++dialogs;
        TVat7CreateAnswer answer;
        // Ok is not set here, while the period is filled in all the same: the command has to go by
        // Ok and not by whether there are dates.
        answer.PeriodStart = EncodeDate(2017, 1, 1);
        answer.PeriodEnd = EncodeDate(2017, 1, 31);
        return answer;
    };
    MainWndWindows().SettingsToCompany = [&](Qmdataspace::TCompany&) { ++copied; };
    wnd->UpdateCommands();
    // The dialog and the company callback are there but the declaration window is not, so the
    // command stays disabled until ShowVat7 is added and the commands are refreshed.
    EXPECT_FALSE(Action("AVat7")->Enabled());
    MainWndWindows().ShowVat7 = [&](TVat7Form, Qmdataspace::TDeclaration&, QWidget*) { ++shown; };
    wnd->UpdateCommands();
    ASSERT_TRUE(Action("AVat7")->Enabled());
    EXPECT_TRUE(Action("AVat7")->Execute());
    EXPECT_EQ(dialogs, 1);
    // The command stops right after the dialog: the company's data is not asked for and no
    // declaration is shown.
    EXPECT_EQ(copied, 0);
    EXPECT_EQ(shown, 0);
}
