// The remote folder window run modally, as the main window runs it, over the loopback
// service: the progress window of a transfer takes the user's click on "Anuluj" and the
// transfer stops; the windows it opens stand over the windows they are meant to; and a restore
// from an archive that the service returns without contents.
#include "app/onlinebackupwnd/onlinebackupwnd.h"
#include "fakeonlinebackup.h"

#include "app/onlinebackup/onlinebackup.h"
#include "app/onlinebackup/tests/onlinebackuptest.h"
#include "app/onlinebackupwnd/createonlinebackuppasswordwnd.h"
#include "app/onlinebackupwnd/onlinebackupfiledescriptionwnd.h"
#include "app/onlinebackupwnd/onlinebackuppasswordwnd.h"
#include "app/onlinebackupwnd/onlinebackupretrieveprogresswnd.h"
#include "app/onlinebackupwnd/onlinebackupstoreprogresswnd.h"
#include "app/onlinebackupwnd/onlinebackupsubfolderslistframe.h"
#include "app/onlinebackupwnd/onlinebackupusermessagewnd.h"
#include "foundation/glossastartup.h"
#include "foundation/guiglossa.h"
#include "foundation/messagesink.h"
#include "foundation/mysettings.h"
#include "foundation/windows/tests/recordingdialogservice.h"
#include "foundation/windows/tests/windowtestfixture.h"
#include "ledger/model/dbstorage.h"
#include "platform/os/resources.h"
#include "platform/testing/inkpixels.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/colors.h"
#include "platform/vcl/application.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/stdctrls.h"

#include <QMdiArea>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>

namespace {

// The program's main window as far as these windows see it: the one that frames the MDI
// client area.
struct TObModalMainWindow {
    TObModalMainWindow()
    {
        Form.SetName(QStringLiteral("Main"));
        Vcl::Application()->SetMDIClient(new QMdiArea(&Form));
        Form.show();
    }
    ~TObModalMainWindow() { Vcl::Application()->SetMDIClient(nullptr); }
    Vcl::TForm Form;
};

QWindow* ObModalStandsOver(QWidget* window)
{
    return window->windowHandle() ? window->windowHandle()->transientParent() : nullptr;
}

// Runs each window shown modally in its own modal loop, as the program does, with the
// test's steps once the loop goes.
class TObModalDialogs : public TRecordingDialogService {
public:
    Vcl::TModalResult ShowModal(Vcl::TForm& form) override
    {
        Modal << form.Name();
        QTimer::singleShot(0, &form, [this, &form] {
            if (OnModal)
                OnModal(form);
        });
        return form.ExecModal();
    }
};

class OnlineBackupWndModal : public Obtest::OnlineBackupTest {
protected:
    void SetUp() override
    {
        OnlineBackupTest::SetUp();
        TObModalSink sink;
        ASSERT_TRUE(Guiglossa::StartGUIGlossa(sink, Platform::FindResourceModule(QStringLiteral("qmlangtest")),
                                              Vcl::Application()));
        // Logged in: the window offers the transfers.
        Client->FSessionId = "S1";
        wnd = std::make_unique<TOnlineBackupWnd>();
        wnd->SetOnlineBackup(Onlinebackup::GetOnlineBackup());
        Guiglossa::Glossa().QDX_UpdateMe(wnd.get());
    }
    void TearDown() override
    {
        wnd.reset();
        Client->FSessionId.clear();
        Onlinebackup::TRemoteFolder& folder = Onlinebackup::GetOnlineBackup()->GetRemoteFolder();
        while (folder.GetArchiveCount() > 0)
            folder.RemoveArchive(folder.GetArchive(0));
        OnlineBackupTest::TearDown();
    }

    // Runs the window modally; the user clicks the command and, as soon as the transfer's
    // progress window shows, its "Anuluj"; then closes the window with Esc. The service
    // reads the request and never answers, so only the abort ends the transfer in time.
    void StopATransfer(Vcl::TSpeedButton* command, TProgressWnd* progress, const std::function<void()>& prepare = {})
    {
        Server->AddStall();
        // A window that does not close would keep the test waiting for good.
        QTimer::singleShot(20000, wnd.get(), [this] {
            ADD_FAILURE() << "the window is still open";
            wnd->SetModalResult(Vcl::mrCancel);
        });
        dialogs.OnModal = [&](Vcl::TForm&) {
            if (prepare)
                prepare();
            QTimer watch;
            bool clicked = false;
            QObject::connect(&watch, &QTimer::timeout, [&] {
                if (clicked || !progress->isVisible())
                    return;
                clicked = true;
                StoodOver = ObModalStandsOver(progress);
                Testing::ClickThroughWindow(progress->BAbort);
            });
            watch.start(0);
            Testing::ClickThroughWindow(command);
            watch.stop();
            EnabledAfter = wnd->isEnabled();
            ProgressShownAfter = progress->isVisible();
            Testing::KeyThroughWindow(wnd.get(), Qt::Key_Escape);
        };
        EXPECT_EQ(wnd->ShowModal(), Vcl::mrCancel);
    }

    class TObModalSink : public TMessageSink {
    public:
        void ErrorMsg(const QString& text) override { ADD_FAILURE() << text.toStdString(); }
    };

    TObModalMainWindow main;
    TObModalDialogs dialogs;
    std::unique_ptr<TOnlineBackupWnd> wnd;
    QWindow* StoodOver = nullptr;
    bool EnabledAfter = false;
    bool ProgressShownAfter = true;
};

TEST_F(OnlineBackupWndModal, AnulujOfTheStoreProgressStopsTheTransfer)
{
    StopATransfer(wnd->SBStoreSettings, OnlineBackupStoreProgressWnd());
    EXPECT_EQ(dialogs.Modal, QStringList{"OnlineBackupWnd"});
    ASSERT_EQ(dialogs.Boxes.size(), 1);
    EXPECT_EQ(dialogs.Boxes[0].Text, QStringLiteral("Operacja przerwana"));
    EXPECT_TRUE(EnabledAfter);
    EXPECT_FALSE(ProgressShownAfter);
    // The progress window stood over the main window.
    EXPECT_EQ(StoodOver, main.Form.windowHandle());
}

TEST_F(OnlineBackupWndModal, AnulujOfTheRetrieveProgressStopsTheTransfer)
{
    Server->AddReply(Obtest::ServiceReply(
        {"<remotefolder><item name=\"k1.bck\" appname=\"qm\" appcode=\"QM510MOR18\" size=\"3\" transfersize=\"40\""
         " creationtime=\"2024-05-06 07:08:09\" filetype=\"1\"/></remotefolder>"}));
    Onlinebackup::GetOnlineBackup()->ListArchives();
    StopATransfer(wnd->SBRestore, OnlineBackupRetrieveProgressWnd(), [this] {
        ASSERT_EQ(wnd->DirectoryListing->topLevelItemCount(), 1);
        wnd->DirectoryListing->topLevelItem(0)->setSelected(true);
    });
    // Stopped before anything came: no restore question, only the abort's message.
    ASSERT_EQ(dialogs.Boxes.size(), 1);
    EXPECT_EQ(dialogs.Boxes[0].Text, QStringLiteral("Operacja przerwana"));
    EXPECT_TRUE(EnabledAfter);
    EXPECT_FALSE(ProgressShownAfter);
    EXPECT_EQ(StoodOver, main.Form.windowHandle());
}

// The service gives subfolder names in UTF-8: after "Odśwież listę plików" the subfolder list
// shows their Polish letters as the service wrote them.
TEST_F(OnlineBackupWndModal, RefreshingShowsSubfolderNamesWithTheirPolishLetters)
{
    Server->AddReply(Obtest::ServiceReply(
        {"<remotefolder><structure><subfolder id=\"0\" name=\"Wszystkie\" parent=\"-1\"/>"
         "<subfolder id=\"7\" name=\"Faktury żółć\" parent=\"0\"/></structure>"
         "<item name=\"k1.bck\" appname=\"qm\" appcode=\"QM510MOR18\" size=\"3\" transfersize=\"40\""
         " creationtime=\"2024-05-06 07:08:09\" filetype=\"1\" folder=\"7\"/></remotefolder>"}));
    wnd->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(wnd.get()));
    ASSERT_TRUE(wnd->SBRefresh->isEnabled());
    Testing::ClickThroughWindow(wnd->SBRefresh);
    QComboBox* subfolders = wnd->OnlineBackupSubfoldersListFrame->CBSubfolders;
    ASSERT_EQ(subfolders->count(), 2);
    EXPECT_EQ(subfolders->itemText(1), QStringLiteral("Faktury żółć"));
    EXPECT_TRUE(dialogs.Boxes.isEmpty());
}

// The subfolder list is enabled and disabled with its frame: while the window is disconnected
// it is disabled itself and drawn grey beside the grey labels, not as the list of a connected
// window; connecting gives it back its choices and its look.
TEST_F(OnlineBackupWndModal, TheSubfolderListIsEnabledAndDisabledWithItsFrame)
{
    // How far from black the arrow and the text of an enabled list are drawn.
    constexpr int kObDarkInk = 100;
    Client->FSessionId.clear();
    // The service's greeting at the log-in is read and closed.
    dialogs.OnModal = [](Vcl::TForm& form) {
        if (auto* message = dynamic_cast<TOnlineBackupUserMessageWnd*>(&form))
            Testing::ClickThroughWindow(message->BClose);
        // A window still open would keep the test waiting for good.
        if (form.ModalResult() == Vcl::mrNone) {
            ADD_FAILURE() << form.Name().toStdString() << " is still open";
            form.SetModalResult(Vcl::mrCancel);
        }
    };
    wnd->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(wnd.get()));
    Vcl::TComboBox* subfolders = wnd->OnlineBackupSubfoldersListFrame->CBSubfolders;
    EXPECT_FALSE(wnd->OnlineBackupSubfoldersListFrame->Enabled());
    EXPECT_FALSE(subfolders->Enabled());
    EXPECT_FALSE(wnd->LSubDirs->Enabled());
    const QImage disconnected = subfolders->grab().toImage();

    // Connected to a folder without subfolders: the list is as empty, and enabled.
    Server->AddReply(Obtest::AccountReply("S2"));
    Server->AddReply(Obtest::ServiceReply({"<remotefolder><structure/></remotefolder>"}));
    Testing::ClickThroughWindow(wnd->SBConnect);
    ASSERT_TRUE(Onlinebackup::GetOnlineBackup()->IsConnected());
    EXPECT_EQ(dialogs.Modal, QStringList{"OnlineBackupUserMessageWnd"});
    EXPECT_TRUE(subfolders->Enabled());
    EXPECT_TRUE(subfolders->isEnabled());
    EXPECT_EQ(subfolders->count(), 0);
    // Its drop-down arrow is drawn dark now, light grey while disconnected.
    const QList<QPoint> arrow = Testing::InkPixels(subfolders, Vcl::clBlack, kObDarkInk);
    ASSERT_FALSE(arrow.isEmpty());
    for (const QPoint& at : arrow)
        EXPECT_FALSE(Testing::NearColour(disconnected.pixelColor(at), Vcl::clBlack, kObDarkInk))
            << at.x() << "," << at.y();

    // With subfolders the list shows them in the window's text colour.
    Server->AddReply(Obtest::ServiceReply(
        {"<remotefolder><structure><subfolder id=\"0\" name=\"\" parent=\"-1\"/>"
         "<subfolder id=\"3\" name=\"Firma A\" parent=\"0\"/></structure></remotefolder>"}));
    Testing::ClickThroughWindow(wnd->SBRefresh);
    ASSERT_EQ(subfolders->count(), 2);
    EXPECT_EQ(subfolders->currentText(), QStringLiteral("Wszystko"));
    EXPECT_GT(Testing::InkPixels(subfolders, Vcl::clBlack, kObDarkInk).size(), arrow.size());

    // Disconnected again: disabled itself, drawn as at the start.
    Server->AddReply(Obtest::ServiceReply({"OK"}));
    Testing::ClickThroughWindow(wnd->SBDisconnect);
    ASSERT_FALSE(Onlinebackup::GetOnlineBackup()->IsConnected());
    EXPECT_FALSE(subfolders->Enabled());
    EXPECT_TRUE(Testing::InkPixels(subfolders, Vcl::clBlack, kObDarkInk).isEmpty());
    EXPECT_TRUE(subfolders->grab().toImage() == disconnected);
    EXPECT_TRUE(dialogs.Boxes.isEmpty());
}

// A new password goes to the service as the rule read it, in the ANSI code page: a character
// the page lacks is sent as "?".
TEST_F(OnlineBackupWndModal, ANewPasswordIsSentInTheAnsiCodePageTheRuleReadItIn)
{
    Server->AddReply(Obtest::AccountReply("S1", true));
    const QString typed = QStringLiteral("Abcdefg1中");
    dialogs.OnModal = [&typed](Vcl::TForm& form) {
        auto& passwordWnd = static_cast<TCreateOnlineBackupPasswordWnd&>(form);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
        Testing::TypeThroughWindow(&form, typed);
        Testing::KeyThroughWindow(&form, Qt::Key_Tab);
        Testing::TypeThroughWindow(&form, typed);
        EXPECT_EQ(passwordWnd.EPassword1->text(), typed);
        EXPECT_EQ(passwordWnd.EPassword2->text(), typed);
        Testing::ClickThroughWindow(passwordWnd.BOK);
        // A window still open would keep the test waiting for good.
        if (form.ModalResult() == Vcl::mrNone) {
            ADD_FAILURE() << "the window is still open";
            form.SetModalResult(Vcl::mrCancel);
        }
    };
    wnd->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(wnd.get()));
    ASSERT_TRUE(wnd->SBCreatePassword->isEnabled());
    Testing::ClickThroughWindow(wnd->SBCreatePassword);
    EXPECT_EQ(dialogs.Modal, QStringList{"CreateOnlineBackupPasswordWnd"});
    EXPECT_EQ(Bodies(), QList<QByteArray>{"obckfld_action=7&obckfld_password=Abcdefg1%3F&obckfld_email=&PHPSESSID=S1"});
    ASSERT_EQ(dialogs.Boxes.size(), 1);
    EXPECT_EQ(dialogs.Boxes[0].Text, QStringLiteral("Hasło zostało pomyślnie utworzone."));
    EXPECT_TRUE(wnd->SBResetPassword->isVisible());
}

// "Pobież zaznaczoną kopię i przywróć z niej dane lub ustawienia" on the one archive of the
// folder, of the file type given, which the service returns without contents: the user clicks
// the line and the command and answers the question with Yes.
class OnlineBackupWndEmptyArchive : public OnlineBackupWndModal {
protected:
    void SetUp() override
    {
        OnlineBackupWndModal::SetUp();
        Obtest::UseEmptyQmStore();
        Obtest::BackupAddCustomer();
        RecreateSettings();
        Settings()->SetShowOnlineBackupHint(false);
        Onlinebackup::TOnlineBackup* backup = Onlinebackup::GetOnlineBackup();
        backup->OnBeforeRestore = [this](Onlinebackup::TOnlineBackup*, Onlinebackup::TRemoteArchive*) {
            Events << QStringLiteral("before");
        };
        backup->OnAfterRestore = [this](Onlinebackup::TOnlineBackup*, Onlinebackup::TRemoteArchive*) {
            Events << QStringLiteral("after");
        };
    }
    void TearDown() override
    {
        Dbstorage::GetDBStorage()->ClearAll();
        RecreateSettings();
        OnlineBackupWndModal::TearDown();
    }

    void RestoreEmptyArchive(int fileType)
    {
        Server->AddReply(Obtest::ServiceReply(
            {"<remotefolder><item name=\"k1.bck\" appname=\"qm\" appcode=\"QM510MOR18\" size=\"0\" transfersize=\"40\""
             " creationtime=\"2024-05-06 07:08:09\" filetype=\"" + QByteArray::number(fileType) + "\"/></remotefolder>"}));
        Onlinebackup::GetOnlineBackup()->ListArchives();
        Server->AddReply(Obtest::ServiceReply({"<archive/>"}));
        wnd->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(wnd.get()));
        QTreeWidget* listing = wnd->DirectoryListing;
        ASSERT_EQ(listing->topLevelItemCount(), 1);
        Testing::ClickThroughWindowAt(listing->viewport(), listing->visualItemRect(listing->topLevelItem(0)).center());
        ASSERT_TRUE(wnd->SBRestore->isEnabled());
        dialogs.BoxAnswer = Vcl::IDYES;
        Testing::ClickThroughWindow(wnd->SBRestore);
        EXPECT_EQ(Bodies().last(), "obckfld_action=5&obckfld_filename=k1.bck&PHPSESSID=S1");
        EXPECT_TRUE(wnd->isEnabled());
        EXPECT_FALSE(OnlineBackupRetrieveProgressWnd()->isVisible());
    }
    QStringList Events;
};

// Settings without contents are what the question warned of: every setting back to its
// default, then the notice.
TEST_F(OnlineBackupWndEmptyArchive, SettingsWithoutContentsPutTheDefaultsBackAfterTheQuestion)
{
    const TMySettings* before = Settings();
    RestoreEmptyArchive(2);
    EXPECT_EQ(dialogs.BoxTexts(), QStringList({"Ta operacja przywróci ustawienia programu do stanu zapisanego w wybranym "
                                       "archiwum. Jeśli jednak archiwum ustawień jest niekompletne lub nieprawidłowe, "
                                       "to w tym zakresie zostaną przywrócone ustawienia domyślne. Kontynuować?",
                                       "Ustawienia programu zostały pomyślnie przywrócone do porzedniego stanu."}));
    EXPECT_EQ(Events, QStringList({"before", "after"}));
    EXPECT_NE(Settings(), before);
    EXPECT_TRUE(Settings()->ShowOnlineBackupHint());
    EXPECT_EQ(Dbstorage::GetDBStorage()->ObjectCount(Obtest::BackupCustomerType), 1u);
}

// A store archive without contents restores nothing: it is refused as an archive that cannot
// be read, never reported as restored, and the books stay as they were.
TEST_F(OnlineBackupWndEmptyArchive, AStoreArchiveWithoutContentsIsRefusedAndTheBooksStay)
{
    const TMySettings* before = Settings();
    RestoreEmptyArchive(1);
    EXPECT_EQ(dialogs.BoxTexts(), QStringList({"Ta operacja przywróci całą bazę danych programu do stanu zapisanego w "
                                       "wybranym archiwum. Czy jesteś pewien, że chcesz tego dokonać?",
                                       "Archiwum ma nieprawidłową strukturę i nie może zostać odczytane."}));
    EXPECT_TRUE(Events.isEmpty());
    EXPECT_EQ(Dbstorage::GetDBStorage()->ObjectCount(Obtest::BackupCustomerType), 1u);
    EXPECT_EQ(Settings(), before);
    EXPECT_FALSE(Settings()->ShowOnlineBackupHint());
}

class OnlineBackupWndPopups : public WindowTestFixture {
protected:
    void SetUp() override
    {
        WindowTestFixture::SetUp();
        wnd = std::make_unique<TOnlineBackupWnd>();
        wnd->SetOnlineBackup(&backup);
        Translate(wnd.get());
    }
    void TearDown() override
    {
        wnd.reset();
        WindowTestFixture::TearDown();
    }
    TObModalMainWindow main;
    TRecordingDialogService dialogs;
    TFakeOnlineBackup backup;
    std::unique_ptr<TOnlineBackupWnd> wnd;
};

TEST_F(OnlineBackupWndPopups, TheWindowsItAsksInStandOverItAndTheServiceMessageOverTheMainWindow)
{
    wnd->show();
    const QList<Vcl::TForm*> asking = {OnlineBackupPasswordWnd(), OnlineBackupFileDescriptionWnd(),
                                       CreateOnlineBackupPasswordWnd()};
    for (Vcl::TForm* window : asking) {
        EXPECT_EQ(window->PopupParent(), wnd.get()) << window->Name().toStdString();
        EXPECT_EQ(ObModalStandsOver(window), wnd->windowHandle()) << window->Name().toStdString();
    }

    // The service's message stands over the main window when it stands over none yet, and
    // keeps the window it stands over otherwise.
    backup.Listing = "<remotefolder/>";
    backup.UserMessage = "Witaj";
    QList<QWindow*> messageOver;
    dialogs.OnModal = [&](Vcl::TForm& form) { messageOver << ObModalStandsOver(&form); };
    QTest::mouseClick(wnd->SBConnect, Qt::LeftButton);
    QTest::mouseClick(wnd->SBDisconnect, Qt::LeftButton);
    Vcl::TForm other;
    other.show();
    OnlineBackupUserMessageWnd()->SetPopupParent(&other);
    QTest::mouseClick(wnd->SBConnect, Qt::LeftButton);
    EXPECT_EQ(messageOver, QList<QWindow*>({main.Form.windowHandle(), other.windowHandle()}));
    OnlineBackupUserMessageWnd()->SetPopupParent(nullptr);
}

} // namespace
