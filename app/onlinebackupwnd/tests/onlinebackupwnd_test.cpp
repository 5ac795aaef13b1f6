// The remote folder window over a stand-in service object: what is enabled when, the list's
// columns, filter and order, and the transfers with their questions, files and abort.
#include "app/onlinebackupwnd/onlinebackupwnd.h"
#include "fakeonlinebackup.h"
#include "foundation/guiglossa.h"
#include "foundation/windows/tests/recordingdialogservice.h"
#include "foundation/windows/tests/windowtestfixture.h"

#include "app/onlinebackupwnd/createonlinebackuppasswordwnd.h"
#include "app/onlinebackupwnd/onlinebackupfiledescriptionwnd.h"
#include "app/onlinebackupwnd/onlinebackupretrieveprogresswnd.h"
#include "app/onlinebackupwnd/onlinebackupstoreprogresswnd.h"
#include "app/onlinebackupwnd/onlinebackupsubfolderslistframe.h"
#include "app/onlinebackupwnd/onlinebackupusermessagewnd.h"
#include "platform/os/ansicodec.h"
#include "platform/testing/screenshot.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/actnlist.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/webbrowser.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTest>

#include <map>

namespace {

// The values are picked for the tests below. Subfolder 4 has blanks around its name to show the
// trimming, b.ini is locked, and file type 7 has no name. The creation times run b.ini, c.dat,
// a.bck, unlike the order of the items, so sorting is visible. One test cuts the subfolder 4
// element out by its exact text, so a change there must be made in both places.
const QByteArray kObWndListing =
    "<remotefolder>"
    "<structure><subfolder id=\"0\" name=\"\" parent=\"-1\"/><subfolder id=\"4\" name=\" Firma A \" parent=\"0\"/>"
    "<subfolder id=\"5\" name=\"Firma B\" parent=\"0\"/></structure>"
    "<item name=\"a.bck\" appname=\"qm\" appcode=\"QM\" size=\"2047\" transfersize=\"10\" creationtime=\"2024-05-06 10:30:00\" filetype=\"1\" folder=\"4\"/>"
    "<item name=\"b.ini\" appname=\"qm\" appcode=\"QM\" size=\"1\" transfersize=\"10\" creationtime=\"2024-03-01 08:00:00\" filetype=\"2\" locked=\"1\" folder=\"5\"/>"
    "<item name=\"c.dat\" appname=\"qm\" appcode=\"QM\" size=\"1048576\" transfersize=\"10\" creationtime=\"2024-04-02 12:00:00\" filetype=\"7\" folder=\"4\"/>"
    "</remotefolder>";

// Answers the save dialog with a file of the test's choice, or cancels it.
class TObWndDialogs : public TRecordingDialogService {
public:
    bool ChooseSaveFile(Vcl::TFileChoice& choice) override
    {
        // The choice is recorded before it is altered, so both lists hold what the window proposed
        // and not the test's answer.
        Suggested << choice.FileName;
        Offered << choice;
        if (SaveAs.isEmpty())
            return false;
        choice.FileName = SaveAs;
        return true;
    }
    // While this is empty, the dialog counts as cancelled.
    QString SaveAs;
    QStringList Suggested;
    QList<Vcl::TFileChoice> Offered;
};

class OnlineBackupWndTest : public WindowTestFixture {
protected:
    void SetUp() override
    {
        WindowTestFixture::SetUp();
        backup.Listing = kObWndListing;
        // These go to a.bck, b.ini and c.dat by their position in the listing, not by their place
        // in the window.
        backup.Descriptions = {QStringLiteral("Zażółć gęślą jaźń"), QStringLiteral("Ustawienia księgowej"), QString()};
        wnd = std::make_unique<TOnlineBackupWnd>();
        // The window works with a plain pointer to the fake, so the fake must outlive it.
        wnd->SetOnlineBackup(&backup);
        Translate(wnd.get());
        wnd->show();
    }
    void TearDown() override
    {
        // The window is destroyed first, while the fixture base, the fake and the dialog service
        // it uses are still there.
        wnd.reset();
        WindowTestFixture::TearDown();
    }
    // Goes through the window's own command instead of the fake, so the window refreshes itself as
    // it does for a user. A failed assertion ends just this helper and not the test that called
    // it.
    void Connect()
    {
        ASSERT_TRUE(wnd->AConnect->Execute());
        ASSERT_TRUE(backup.Connected);
    }
    // Returns the texts in display order, so one comparison checks both the contents and the
    // sorting.
    QStringList Column(int column) const
    {
        QStringList texts;
        for (int i = 0; i < wnd->DirectoryListing->topLevelItemCount(); ++i)
            texts << wnd->DirectoryListing->topLevelItem(i)->text(column);
        return texts;
    }
    // Rows are places in the current sort order and must exist, because topLevelItem gives null
    // beyond the last line. Right after connecting, row 0 is b.ini, row 1 c.dat and row 2 a.bck.
    void Select(const QList<int>& rows)
    {
        wnd->DirectoryListing->clearSelection();
        for (int row : rows)
            wnd->DirectoryListing->topLevelItem(row)->setSelected(true);
    }
    // Selects the line of the archive with that name.
    void SelectArchive(const QString& name)
    {
        wnd->DirectoryListing->clearSelection();
        for (int i = 0; i < wnd->DirectoryListing->topLevelItemCount(); ++i)
            if (TOnlineBackupWnd::LineArchive(wnd->DirectoryListing->topLevelItem(i))->FName == name)
                wnd->DirectoryListing->topLevelItem(i)->setSelected(true);
        // Fails when no line, or more than one, carries the name. The command would otherwise run
        // on the wrong selection.
        ASSERT_EQ(wnd->DirectoryListing->selectedItems().size(), 1);
    }
    QStringList BoxTexts() const { return dialogs.BoxTexts(); }

    TObWndDialogs dialogs;
    TFakeOnlineBackup backup;
    std::unique_ptr<TOnlineBackupWnd> wnd;
};

TEST_F(OnlineBackupWndTest, ActionsFollowTheConnectionAndTheSelection)
{
    // Only the size of this list is used, near the end of the test: an action added to the window
    // fails there until it is entered here.
    const QStringList all = {"AConnect", "ADisconnect", "AStoreData", "AStoreSettings", "ARetrieve",
                             "ARestore", "ADelete", "ALock", "AUnlock", "ADescription",
                             "ACreatePassword", "AResetPassword", "AList", "ARemindPassword", "AHelp"};
    struct Case {
        bool connected;
        QList<int> selected;
        QStringList enabled;
    };
    // Retrieving, restoring and describing need exactly one line, while deleting, locking and
    // unlocking accept several. Row 0 is the locked b.ini, and both lock commands are still
    // enabled for it. AResetPassword is in no list because the fake has no password yet.
    const Case cases[] = {
        {false, {}, {"AConnect", "ARemindPassword", "AHelp"}},
        {true, {}, {"ADisconnect", "AStoreData", "AStoreSettings", "AList", "ACreatePassword", "AHelp"}},
        {true, {0}, {"ADisconnect", "AStoreData", "AStoreSettings", "AList", "ACreatePassword", "AHelp", "ARetrieve",
                     "ARestore", "ADescription", "ADelete", "ALock", "AUnlock"}},
        {true, {0, 2}, {"ADisconnect", "AStoreData", "AStoreSettings", "AList", "ACreatePassword", "AHelp", "ADelete",
                        "ALock", "AUnlock"}},
    };
    for (const Case& c : cases) {
        // The loop connects once and never disconnects, so the disconnected case has to stay
        // first.
        if (c.connected && !backup.Connected)
            Connect();
        Select(c.selected);
        for (int i = 0; i < wnd->ActionList->ActionCount(); ++i) {
            Vcl::TAction* action = wnd->ActionList->Actions(i);
            EXPECT_EQ(action->Enabled(), c.enabled.contains(action->Name()))
                << action->Name().toStdString() << " selected " << c.selected.size();
        }
        EXPECT_EQ(wnd->windowTitle(), c.connected ? QStringLiteral("Kopia online [PODŁĄCZONY]")
                                                  : QStringLiteral("Kopia online [NIEPODŁĄCZONY]"));
        EXPECT_EQ(wnd->DirectoryListing->isEnabled(), c.connected);
        EXPECT_EQ(wnd->SBConnect->isVisible(), !c.connected);
        EXPECT_EQ(wnd->SBDisconnect->isVisible(), c.connected);
    }
    EXPECT_EQ(all.size(), wnd->ActionList->ActionCount());
    // The 3 is the number of archives in the listing and the 50 comes from the fake's
    // GetMaxFileCount.
    EXPECT_EQ(wnd->LDirectory->text(), QStringLiteral("Zajętość zdalnego katalogu: 3 / maks. 50 plików"));
    EXPECT_EQ(wnd->AConnect->Action()->toolTip(), QStringLiteral("Połącz"));
    EXPECT_EQ(wnd->AHelp->Action()->toolTip(), QStringLiteral("Informacja o usłudze"));
    // Which of the two password buttons shows depends on HasPassword, which is false here.
    EXPECT_TRUE(wnd->SBCreatePassword->isVisible());
    EXPECT_FALSE(wnd->SBResetPassword->isVisible());

    ASSERT_TRUE(wnd->ADisconnect->Execute());
    EXPECT_EQ(wnd->DirectoryListing->topLevelItemCount(), 0);
    EXPECT_TRUE(wnd->AConnect->Enabled());
}

TEST_F(OnlineBackupWndTest, SizesTypesAndStatesAreShownAsTheServiceGaveThem)
{
    // Sizes are rounded to the nearest 1024 bytes, but anything above zero shows at least 1K: 1535
    // is 1.499 and gives 1K, 2047 is 1.999 and gives 2K, and a single byte gives 1K, not 0K.
    const std::pair<qint64, const char*> sizes[] = {
        {0, "0K"}, {1, "1K"}, {1535, "1K"}, {2047, "2K"}, {1048576, "1024K"}};
    for (const auto& [size, text] : sizes)
        EXPECT_EQ(OnlineBackupSizeText(size), QString::fromLatin1(text)) << size;

    Connect();
    // Sorted by creation time at first.
    EXPECT_EQ(Column(1).size(), 3);
    EXPECT_EQ(Column(3), QStringList({"USTAWIENIA", "???", "DANE"}));
    // The type names are texts of the language file.
    const std::pair<const char*, QString> types[] = {{"FileTypeData", QStringLiteral("DANE")},
                                                     {"FileTypeSettings", QStringLiteral("USTAWIENIA")},
                                                     {"FileTypeCustom", QStringLiteral("UŻYTKOWNIKA")}};
    for (const auto& [key, text] : types)
        EXPECT_EQ(QDX_LngStrW("ONLINEBACKUPWND", key), text) << key;
    EXPECT_EQ(Column(2), QStringList({"1K", "1024K", "2K"}));
    EXPECT_EQ(Column(4)[2], QStringLiteral("Zażółć gęślą jaźń"));
    // The role after Qt::UserRole carries the line's state as a number: 3 for the locked b.ini and
    // 0 for a.bck, which is not locked.
    EXPECT_EQ(wnd->DirectoryListing->topLevelItem(0)->data(0, Qt::UserRole + 1).toInt(), 3);
    EXPECT_EQ(wnd->DirectoryListing->topLevelItem(2)->data(0, Qt::UserRole + 1).toInt(), 0);
    EXPECT_EQ(wnd->DirectoryListing->headerItem()->text(2), QStringLiteral("Rozmiar"));
    EXPECT_EQ(wnd->DirectoryListing->headerItem()->text(4), QStringLiteral("Opis"));

    // A click on the size header sorts by size; a second click keeps the order.
    QHeaderView* header = wnd->DirectoryListing->header();
    // The middle of the caption of column 2, in the coordinates of the header's viewport, which is
    // also the widget that gets the click.
    const QPoint sizeCaption(header->sectionViewportPosition(2) + header->sectionSize(2) / 2, header->height() / 2);
    for (int click = 0; click < 2; ++click) {
        Testing::ClickThroughWindowAt(header->viewport(), sizeCaption);
        // The order follows the byte counts and not the shown text, by which "1024K" would come
        // before "1K".
        EXPECT_EQ(Column(2), QStringList({"1K", "2K", "1024K"}));
    }

    Testing::SaveScreenshot(wnd.get(), QStringLiteral("onlinebackupwnd.png"));
}

TEST_F(OnlineBackupWndTest, ASubfolderListsOnlyItsArchivesAndAVanishedOneListsAll)
{
    Connect();
    QComboBox* subfolders = wnd->OnlineBackupSubfoldersListFrame->CBSubfolders;
    // The unnamed root with id 0 takes the first place as the entry for everything, followed by
    // the two named subfolders.
    ASSERT_EQ(subfolders->count(), 3);
    EXPECT_EQ(subfolders->itemText(0), QStringLiteral("Wszystko"));
    EXPECT_EQ(subfolders->itemText(1), QStringLiteral("Firma A"));
    EXPECT_EQ(subfolders->currentIndex(), 0);
    subfolders->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt sends only for a choice by the user, so
    // the signal is sent by hand.
    emit subfolders->activated(1);
    // The frame keeps the id from the listing and not the row: the entry in row 1 has id 4.
    EXPECT_EQ(wnd->OnlineBackupSubfoldersListFrame->FSelectedId, 4);
    EXPECT_EQ(Column(3), QStringList({"???", "DANE"}));

    // The service drops the subfolder: nothing is chosen, the id is kept and all are listed.
    backup.Listing.replace("<subfolder id=\"4\" name=\" Firma A \" parent=\"0\"/>", "");
    ASSERT_TRUE(wnd->AList->Execute());
    EXPECT_EQ(subfolders->currentIndex(), -1);
    EXPECT_EQ(wnd->OnlineBackupSubfoldersListFrame->FSelectedId, 4);
    EXPECT_EQ(Column(3).size(), 3);

    subfolders->setCurrentIndex(0);
    emit subfolders->activated(0);
    EXPECT_EQ(wnd->OnlineBackupSubfoldersListFrame->FSelectedId, 0);
    EXPECT_EQ(Column(3).size(), 3);
}

TEST_F(OnlineBackupWndTest, DecliningTheRestoreDownloadsButRestoresNothingAndSaysNothing)
{
    Connect();
    SelectArchive(QStringLiteral("a.bck"));
    dialogs.BoxAnswer = Vcl::IDNO;
    ASSERT_TRUE(wnd->ARestore->Execute());
    // The question comes after the download, from the handler the fake calls with the contents.
    // That is why the retrieve entry is there even though the answer was No.
    EXPECT_TRUE(backup.Calls.contains(QStringLiteral("RetrieveArchive a.bck")));
    EXPECT_FALSE(backup.Calls.contains(QStringLiteral("Restored a.bck")));
    ASSERT_EQ(BoxTexts().size(), 1);
    EXPECT_TRUE(BoxTexts()[0].startsWith(QStringLiteral("Ta operacja przywróci całą bazę danych")));
    EXPECT_TRUE(wnd->isEnabled());
    // Both handlers must be empty again once the command ends, also after a refusal, so that a
    // later transfer does not call into a finished command.
    EXPECT_FALSE(backup.OnArchiveRetrieved);
    EXPECT_FALSE(backup.OnTransferProgress);

    // Accepted, the archive is restored and the user told so.
    dialogs.Boxes.clear();
    dialogs.BoxAnswer = Vcl::IDYES;
    SelectArchive(QStringLiteral("b.ini"));
    ASSERT_TRUE(wnd->ARestore->Execute());
    EXPECT_TRUE(backup.Calls.contains(QStringLiteral("Restored b.ini")));
    // The question is recorded as well, so the result is the last box and not the only one. Its
    // wording follows the kind of archive, here the settings file.
    EXPECT_EQ(BoxTexts().last(), QStringLiteral("Ustawienia programu zostały pomyślnie przywrócone do porzedniego stanu."));
}

TEST_F(OnlineBackupWndTest, RetrievingToDiskWritesTheBytesOnlyWhenTheSaveDialogIsConfirmed)
{
    QTemporaryDir folder;
    backup.Contents = QByteArrayLiteral("archive bytes");
    Connect();
    SelectArchive(QStringLiteral("a.bck"));
    // SaveAs is still empty, so the dialog is cancelled: nothing is written, and no box claims
    // success.
    ASSERT_TRUE(wnd->ARetrieve->Execute());
    ASSERT_EQ(dialogs.Suggested.size(), 1);
    // The name ends with the kind and the creation time, so 2024-05-06 10:30:00 becomes "20240506
    // 1030". What stands before that is not checked.
    EXPECT_TRUE(dialogs.Suggested[0].endsWith(QStringLiteral(" - baza danych - 20240506 1030.bck")));
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_TRUE(dialogs.Boxes.isEmpty());
    EXPECT_FALSE(backup.Calls.contains(QStringLiteral("Restored a.bck")));

    dialogs.SaveAs = folder.filePath(QStringLiteral("kopia.bck"));
    ASSERT_TRUE(wnd->ARetrieve->Execute());
    QFile written(dialogs.SaveAs);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), backup.Contents);
    EXPECT_EQ(BoxTexts(), QStringList{"Archiwum zostało pomyślnie pobrane i zapisane na lokalnym dysku."});
    // Saving to disk must not restore, so the handler has to clear the restore flag after a
    // successful write as well as after a cancelled dialog.
    EXPECT_FALSE(backup.Calls.contains(QStringLiteral("Restored a.bck")));

    // Each kind is offered under its own filter, and a name typed without an extension is
    // taken as typed.
    dialogs.Offered.clear();
    // From here on the dialogs are cancelled, since only what they offered matters.
    dialogs.SaveAs.clear();
    SelectArchive(QStringLiteral("b.ini"));
    ASSERT_TRUE(wnd->ARetrieve->Execute());
    ASSERT_EQ(dialogs.Offered.size(), 1);
    EXPECT_TRUE(dialogs.Offered[0].FileName.endsWith(QStringLiteral(" - ustawienia - 20240301 0800.ini")));
    EXPECT_EQ(dialogs.Offered[0].Filter, QStringLiteral("Pliki konfiguracyjne (*.ini)|*.ini|Wszystkie pliki (*.*)|*.*"));
    EXPECT_EQ(dialogs.Offered[0].DefaultExt, QString());
    SelectArchive(QStringLiteral("a.bck"));
    ASSERT_TRUE(wnd->ARetrieve->Execute());
    ASSERT_EQ(dialogs.Offered.size(), 2);
    EXPECT_EQ(dialogs.Offered[1].Filter, QStringLiteral("Kopie zapasowe (*.bck)|*.bck|Wszystkie pliki (*.*)|*.*"));
    EXPECT_EQ(dialogs.Offered[1].DefaultExt, QString());
}

TEST_F(OnlineBackupWndTest, AbortingAStoreEndsItAndListsNothingAnew)
{
    Connect();
    // Drops the entries made by connecting, so the comparisons below see the store command alone.
    backup.Calls.clear();
    // Used again after the transfer has ended, so it relies on the progress window being hidden
    // and not destroyed.
    TOnlineBackupStoreProgressWnd* progress = nullptr;
    bool disabledDuringTransfer = false;
    backup.OnStore = [&] {
        progress = OnlineBackupStoreProgressWnd();
        disabledDuringTransfer = !wnd->isEnabled() && progress->isVisible();
        // The click lands inside StoreData, after the total is set and before the fake reports its
        // 100 bytes.
        QTest::mouseClick(progress->BAbort, Qt::LeftButton);
    };
    // The interrupted transfer ends the command; the application shows why.
    QTest::mouseClick(wnd->SBStoreData, Qt::LeftButton);
    EXPECT_TRUE(disabledDuringTransfer);
    EXPECT_EQ(BoxTexts(), QStringList{"Operacja przerwana"});
    EXPECT_TRUE(wnd->isEnabled());
    EXPECT_FALSE(progress->isVisible());
    // No ListArchives follows, because the interrupted command does not reach the reading of the
    // list.
    EXPECT_EQ(backup.Calls, QStringList{"StoreData"});

    // Not aborted, the progress shows half way and the list is read again.
    dialogs.Boxes.clear();
    backup.Calls.clear();
    // Without this the hook would press the abort button again.
    backup.OnStore = nullptr;
    ASSERT_TRUE(wnd->AStoreData->Execute());
    EXPECT_TRUE(dialogs.Boxes.isEmpty());
    // The fake reports 100 of 200 bytes, and the window keeps its last position after the
    // transfer.
    EXPECT_EQ(progress->GetPosition(), 50);
    EXPECT_EQ(progress->GetMessage(), QStringLiteral("50%"));
    EXPECT_EQ(backup.Calls, QStringList({"StoreData", "ListArchives"}));
}

TEST_F(OnlineBackupWndTest, TheProgressShowsTheShareDoneCutToAWholePercent)
{
    // The text is the share as computed, also past the total (the request around the archive
    // is sent too); the bar stops at its end.
    struct Case {
        qint64 total;
        qint64 done;
        int position;
        const char* text;
    };
    // Two of three is 66.67 and is cut to 66, not rounded to 67. A total of zero gives 100%
    // instead of a division by zero. 1030 of 1000 gives the text 103% while the position stays at
    // 100.
    const Case cases[] = {
        {200, 100, 50, "50%"}, {3, 1, 33, "33%"}, {3, 2, 66, "66%"}, {0, 5, 100, "100%"}, {1000, 1030, 100, "103%"},
    };
    TProgressWnd* store = OnlineBackupStoreProgressWnd();
    TProgressWnd* retrieve = OnlineBackupRetrieveProgressWnd();
    for (const Case& c : cases) {
        // The totals are set first because the window reads them from the service object when
        // progress comes in. The progress methods are called directly, so neither a connection nor
        // a transfer is needed.
        backup.FStoreTotal = c.total;
        backup.FRetrieveTotal = c.total;
        wnd->StoreProgress(c.done);
        wnd->RetrieveProgress(c.done);
        for (TProgressWnd* progress : {store, retrieve}) {
            EXPECT_EQ(progress->GetPosition(), c.position) << c.done << "/" << c.total;
            EXPECT_EQ(progress->GetMessage(), QString::fromLatin1(c.text)) << c.done << "/" << c.total;
        }
    }
}

TEST_F(OnlineBackupWndTest, DeleteProtectAndDescribeChangeTheLines)
{
    Connect();
    // Sorted by creation time, these two lines are b.ini and c.dat.
    Select({0, 1});
    dialogs.BoxAnswer = Vcl::IDNO;
    ASSERT_TRUE(wnd->ADelete->Execute());
    EXPECT_EQ(wnd->DirectoryListing->topLevelItemCount(), 3);

    dialogs.BoxAnswer = Vcl::IDYES;
    ASSERT_TRUE(wnd->ALock->Execute());
    EXPECT_EQ(wnd->DirectoryListing->topLevelItem(1)->data(0, Qt::UserRole + 1).toInt(), 3);
    // The fake removes archives whether locked or not, so both lines go and just a.bck is left.
    ASSERT_TRUE(wnd->ADelete->Execute());
    EXPECT_EQ(Column(3), QStringList{"DANE"});
    EXPECT_EQ(backup.GetRemoteFolder().GetArchiveCount(), 1);

    Select({0});
    dialogs.OnModal = [](Vcl::TForm& form) {
        // The cast is unchecked, so the description window must be the only form shown modally
        // while this handler is set.
        Vcl::TEdit* edit = static_cast<TOnlineBackupFileDescriptionWnd&>(form).EDescription;
        EXPECT_EQ(edit->text(), QStringLiteral("Zażółć gęślą jaźń"));
        edit->setText(QStringLiteral("  Kopia przed zamknięciem roku  "));
        form.SetModalResult(Vcl::mrOk);
    };
    ASSERT_TRUE(wnd->ADescription->Execute());
    // The blanks around the new text are gone, and the line shows the change without the list
    // being read again by the test.
    EXPECT_EQ(Column(4), QStringList{"Kopia przed zamknięciem roku"});
}

TEST_F(OnlineBackupWndTest, TheServiceMessageIsShownAsAnHtmlPage)
{
    // The service writes its message in the 8-bit code page.
    backup.UserMessage = Platform::StringToAnsi(QStringLiteral("<script>alert(1)</script><b>Uwaga:</b> zmiana cennika, żółć"));
    QString shown;
    // The text is copied out while the window is open, since the test has no pointer to it
    // afterwards.
    dialogs.OnModal = [&shown](Vcl::TForm& form) {
        shown = static_cast<TOnlineBackupUserMessageWnd&>(form).Browser->toPlainText();
    };
    Connect();
    // Connecting alone brings up the message. The name also confirms that the form cast in the
    // handler was the expected one.
    EXPECT_EQ(dialogs.Modal, QStringList{"OnlineBackupUserMessageWnd"});
    // The markup is the page's; the script is neither run nor shown.
    EXPECT_EQ(shown.trimmed(), QStringLiteral("Uwaga: zmiana cennika, żółć"));
}

TEST_F(OnlineBackupWndTest, CreatingAPasswordPassesItOnAndShowsTheChangeCommand)
{
    Connect();
    dialogs.OnModal = [](Vcl::TForm& form) {
        auto& passwordWnd = static_cast<TCreateOnlineBackupPasswordWnd&>(form);
        passwordWnd.EPassword1->setText(QStringLiteral("Haslo2024!"));
        passwordWnd.EPassword2->setText(QStringLiteral("Haslo2024!"));
        // Pressing OK sends the password through the window's own checks, which "Haslo2024!" meets
        // with ten characters, a capital, small letters and digits.
        QTest::mouseClick(passwordWnd.BOK, Qt::LeftButton);
    };
    ASSERT_TRUE(wnd->ACreatePassword->Execute());
    EXPECT_TRUE(backup.Calls.contains(QStringLiteral("CreatePassword Haslo2024!")));
    EXPECT_EQ(BoxTexts(), QStringList{"Hasło zostało pomyślnie utworzone."});
    // The fake now answers true to HasPassword, so the change command takes the place of the
    // create command.
    EXPECT_TRUE(wnd->AResetPassword->Enabled());
    EXPECT_FALSE(wnd->ACreatePassword->Enabled());
}

TEST_F(OnlineBackupWndTest, EscClosesTheWindow)
{
    // The window is neither connected nor shown modally here, so the result set by Esc can be read
    // directly.
    QTest::keyClick(wnd.get(), Qt::Key_Escape);
    EXPECT_EQ(wnd->ModalResult(), Vcl::mrCancel);
}

} // namespace
