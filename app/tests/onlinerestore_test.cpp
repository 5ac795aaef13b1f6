// The online backup as the program wires it at start-up and in its main window, against a
// loopback service: the service's restore replaces what is in memory and writes no file, the
// remote folder window's restore of the books writes the data file at once; the password window
// the service asks for shows the normal cursor over the hourglass of the sending.
#include "shelltest.h"

#include "app/onlinebackup/onlinebackup.h"
#include "app/onlinebackup/tests/onlinebackuptest.h"
#include "foundation/textmorphlib.h"
#include "app/onlinebackupwnd/onlinebackuppasswordwnd.h"
#include "app/onlinebackupwnd/onlinebackupwnd.h"
#include "platform/os/filenames.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/screen.h"
#include "platform/vcl/stdctrls.h"

#include <QApplication>
#include <QTest>

namespace {

QByteArray OnlineRestoreArchiveReply(const QByteArray& bytes)
{
    return Obtest::ServiceReply({"<archive><contents>" + bytes.toBase64() + "</contents></archive>"});
}

class OnlineRestoreTest : public TShellTest {
protected:
    void SetUp() override
    {
        TShellTest::SetUp();
        Textmorph::InitTextmorph(Platform::ProgramFile(QStringLiteral("textmorph.dll")));
        Start();
        // The service as a user names it in the configuration, read as the start-up reads it.
        ShellTestWriteBytes(OnlineBackupConfigFileName(),
                            "[ONLINEBACKUP]\r\nHost=127.0.0.1:" + QByteArray::number(server.Port())
                                + "\r\nLogin=jan.kowalski\r\nCAFile=" + server.CAFile().toUtf8() + "\r\n");
        ConfigureOnlineBackup();
    }
    void TearDown() override
    {
        Onlinebackup::TOnlineBackup* backup = Onlinebackup::GetOnlineBackup();
        backup->FServerAddress.clear();
        backup->FCAFile.clear();
        Network::TOnlineBackupClient* client = Network::GetOnlineBackupClient();
        client->FServerAddress.clear();
        client->FHttpsOptions.CAFile.clear();
        TShellTest::TearDown();
    }
    // Logs in and lists a store archive and a settings archive.
    void ConnectAndList()
    {
        Onlinebackup::TOnlineBackup* backup = Onlinebackup::GetOnlineBackup();
        server.AddReply(Obtest::AccountReply("s1"));
        backup->Connect();
        server.AddReply(Obtest::ServiceReply(
            {"<remotefolder>"
             "<item name=\"dane.bck\" appname=\"qm\" appcode=\"QM510MOR18\" size=\"3\" transfersize=\"40\""
             " creationtime=\"2019-03-01 10:00:00\" filetype=\"1\"/>"
             "<item name=\"ustawienia.ini\" appname=\"qm\" appcode=\"QM510MOR18\" size=\"3\" transfersize=\"40\""
             " creationtime=\"2019-03-01 10:00:00\" filetype=\"2\"/>"
             "</remotefolder>"}));
        backup->ListArchives();
        ASSERT_EQ(backup->GetRemoteFolder().GetArchiveCount(), 2);
    }

    // The books a restore brings back, then one more customer: the books the data file holds
    // as the program last wrote them.
    struct TBooks {
        QByteArray Restored;
        QByteArray Former;
    };
    TBooks BooksToRestore(const QString& dataFile)
    {
        TBooks books;
        ShellTestAddCustomer();
        books.Restored = ShellTestStoreArchive();
        ShellTestAddCustomer();
        books.Former = ShellTestStoreArchive();
        EXPECT_NE(books.Restored, books.Former);
        ShellTestWriteBytes(dataFile, books.Former);
        return books;
    }

    QmTesting::TLoopbackHttpsServer server;
};

TEST_F(OnlineRestoreTest, ARestoreWritesNoFileOfTheCompanyAndClosingWritesTheRestoredBooks)
{
    const QString dataFile = Root() + QStringLiteral("/qm.dat");
    const QString iniFile = Root() + QStringLiteral("/qm.ini");
    const QString autobackups = Root() + QStringLiteral("/Autobackup");
    const QByteArray ini = "[GENERAL]\r\nView=0\r\n";
    const auto [restored, former] = BooksToRestore(dataFile);
    ShellTestWriteBytes(iniFile, ini);
    ConnectAndList();
    Onlinebackup::TRemoteFolder& folder = Onlinebackup::GetOnlineBackup()->GetRemoteFolder();

    server.AddReply(OnlineRestoreArchiveReply(restored));
    EXPECT_TRUE(Onlinebackup::GetOnlineBackup()->RetrieveArchive(folder.GetArchive(0)));
    EXPECT_EQ(ShellTestStoreArchive(), restored);
    // Settings that name the other view: the running program keeps its own.
    server.AddReply(OnlineRestoreArchiveReply("[GENERAL]\r\nView=1\r\nDoAutobackup=1\r\n"));
    EXPECT_TRUE(Onlinebackup::GetOnlineBackup()->RetrieveArchive(folder.GetArchive(1)));
    EXPECT_EQ(Settings()->View(), 0);

    EXPECT_TRUE(dialogs.Texts.isEmpty()) << dialogs.Texts.join(u'|').toStdString();
    EXPECT_EQ(ShellTestFileBytes(dataFile), former);
    EXPECT_EQ(ShellTestFileBytes(iniFile), ini);
    EXPECT_FALSE(QFileInfo::exists(autobackups));

    EXPECT_TRUE(wnd->close());
    EXPECT_EQ(ShellTestFileBytes(dataFile), restored);
    EXPECT_EQ(ShellTestFileBytes(autobackups + QStringLiteral("/autobackup 2019-03-07 14.05.bck")), restored);
}

// "Przywróć" of the remote folder window over a store archive: the restored books are in the
// data file at once, before the program says the restore succeeded, so a crash after that
// message cannot bring the former books back.
TEST_F(OnlineRestoreTest, AStoreRestoredFromTheFolderWindowIsInTheDataFileAtOnce)
{
    const QString dataFile = Root() + QStringLiteral("/qm.dat");
    const QByteArray restored = BooksToRestore(dataFile).Restored;
    server.AddReply(Obtest::AccountReply("s1"));
    server.AddReply(Obtest::ServiceReply(
        {"<remotefolder>"
         "<item name=\"dane.bck\" appname=\"qm\" appcode=\"QM510MOR18\" size=\"3\" transfersize=\"40\""
         " creationtime=\"2019-03-01 10:00:00\" filetype=\"1\"/>"
         "</remotefolder>"}));
    server.AddReply(OnlineRestoreArchiveReply(restored));
    const QString told = QDX_LngStrW("ONLINEBACKUPWND", "DataRestoredSuccessfully");
    QByteArray onDiskWhenTold;
    dialogs.OnBox = [&](const QString& text) {
        if (text == told)
            onDiskWhenTold = ShellTestFileBytes(dataFile);
    };
    dialogs.Handlers[QStringLiteral("OnlineBackupWnd")] = [&](Vcl::TForm& form) {
        auto& folder = static_cast<TOnlineBackupWnd&>(form);
        Testing::ClickThroughWindow(folder.SBConnect);
        ASSERT_EQ(folder.DirectoryListing->topLevelItemCount(), 1);
        QTreeWidgetItem* row = folder.DirectoryListing->topLevelItem(0);
        Testing::ClickThroughWindowAt(folder.DirectoryListing->viewport(),
                                      folder.DirectoryListing->visualItemRect(row).center());
        Testing::ClickThroughWindow(folder.SBRestore);
        form.SetModalResult(Vcl::mrCancel);
    };
    wnd->show();
    wnd->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(wnd));
    Testing::ChooseFromMenuBar(wnd->MainMenu, {QStringLiteral("Narzędzia"), QStringLiteral("Kopia online...")});
    EXPECT_TRUE(dialogs.Texts.contains(told)) << dialogs.Texts.join(u'|').toStdString();
    EXPECT_EQ(ShellTestStoreArchive(), restored);
    EXPECT_EQ(onDiskWhenTold, restored);
    EXPECT_EQ(ShellTestFileBytes(dataFile), restored);
}

// "Połącz" of the remote folder window: the service wants the account's password, which the
// password window asks for in the middle of the sending, under its hourglass. The window shows
// the normal cursor while the user types; the hourglass goes with the sending.
TEST_F(OnlineRestoreTest, ThePasswordWindowAskedInTheMiddleOfASendingShowsTheNormalCursor)
{
    Onlinebackup::GetOnlineBackup()->FLogin = "jan.kowalski";
    server.AddReply(Obtest::FailReply(3, "Podaj hasło"));
    server.AddReply(Obtest::AccountReply("s1"));
    server.AddReply(Obtest::ServiceReply({"<remotefolder></remotefolder>"}));
    Vcl::TCursor whileAsked = Vcl::crHourGlass;
    bool overriddenWhileAsked = true;
    dialogs.Handlers[QStringLiteral("OnlineBackupPasswordWnd")] = [&](Vcl::TForm& form) {
        auto& password = static_cast<TOnlineBackupPasswordWnd&>(form);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        whileAsked = Vcl::Screen()->Cursor();
        overriddenWhileAsked = QApplication::overrideCursor() != nullptr;
        Testing::TypeThroughWindow(&form, QStringLiteral("tajne"));
        Testing::ClickThroughWindow(password.BOK);
    };
    Vcl::TCursor afterAsked = Vcl::crDefault;
    dialogs.Handlers[QStringLiteral("OnlineBackupWnd")] = [&](Vcl::TForm& form) {
        auto& folder = static_cast<TOnlineBackupWnd&>(form);
        Testing::ClickThroughWindow(folder.SBConnect);
        afterAsked = Vcl::Screen()->Cursor();
        form.SetModalResult(Vcl::mrCancel);
    };
    wnd->show();
    wnd->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(wnd));
    Testing::ChooseFromMenuBar(wnd->MainMenu, {QStringLiteral("Narzędzia"), QStringLiteral("Kopia online...")});
    EXPECT_TRUE(dialogs.Modal.contains(QStringLiteral("OnlineBackupPasswordWnd")))
        << dialogs.Modal.join(u' ').toStdString();
    EXPECT_TRUE(Onlinebackup::GetOnlineBackup()->IsConnected());
    EXPECT_EQ(whileAsked, Vcl::crDefault);
    EXPECT_FALSE(overriddenWhileAsked);
    EXPECT_EQ(afterAsked, Vcl::crDefault);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
