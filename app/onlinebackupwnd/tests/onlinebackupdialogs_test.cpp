// The password rule and the small online-backup windows: new password, password prompt,
// archive description and the service's information page.
#include "app/onlinebackup/onlinebackup.h"
#include "app/onlinebackupwnd/createonlinebackuppasswordwnd.h"
#include "app/onlinebackupwnd/onlinebackupfiledescriptionwnd.h"
#include "app/onlinebackupwnd/onlinebackupinfownd.h"
#include "app/onlinebackupwnd/onlinebackuppasswordwnd.h"
#include "app/onlinebackupwnd/onlinebackupusermessagewnd.h"
#include "foundation/windows/tests/recordingdialogservice.h"
#include "foundation/windows/tests/windowtestfixture.h"
#include "platform/testing/windowinput.h"

#include "platform/vcl/checkbox.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/webbrowser.h"

#include <cstring>

#include <QCoreApplication>
#include <QFile>
#include <QTest>
#include <QTimer>

namespace {

class OnlineBackupDialogsTest : public WindowTestFixture {
protected:
    // No test passes this to a window. The tests set OnModal to act while a window is modal, and
    // read the message texts from Boxes.
    TRecordingDialogService dialogs;
};

TEST(OnlineBackupPasswordRule, AcceptsOnlyTheFourClassesWithEachRequiredOne)
{
    // A special character is allowed but not required: "Abcdef12" passes without one. Each refused
    // entry breaks a single rule, so "Abcdefgh" has its eight characters and both letter cases and
    // lacks just the digit. The second long entry holds the neighbours of the refused codes: 95
    // before 96, and 123 to 125 before 126.
    const std::pair<const char*, bool> cases[] = {
        {"Abcdef12", true},
        {"Abcdef1", false},        // seven characters
        {"Abc!#$%&'()*+,-./12", true},
        {"Ab1:;<=>?@[\\]^_{|}", true},
        {"abcdef12", false},       // no upper-case letter
        {"ABCDEF12", false},       // no lower-case letter
        {"Abcdefgh", false},       // no digit
        {"Abcd ef12", false},      // a space
        {" Abcdef12", false},
        {"Abcdef12`", false},      // code 96
        {"Abcdef12~", false},      // code 126
    };
    for (const auto& [password, valid] : cases)
        EXPECT_EQ(Onlinebackup::IsValidOnlineBackupPassword(QString::fromLatin1(password)), valid) << password;
    // These two stand apart because the table is read as Latin-1, which has neither letter.
    // Without its last character the first would pass; in the second the only capital is one
    // outside A-Z.
    EXPECT_FALSE(Onlinebackup::IsValidOnlineBackupPassword(QStringLiteral("Abcdef12ą")));
    EXPECT_FALSE(Onlinebackup::IsValidOnlineBackupPassword(QStringLiteral("Żbcdef12")));
}

// The rule reads the password in the ANSI code page, as it is sent: a character the page lacks
// is "?", one of the special characters, and a character outside the BMP is one "?".
TEST(OnlineBackupPasswordRule, ReadsThePasswordInTheAnsiCodePage)
{
    // "Abcdef1中" is read as "Abcdef1?", which is exactly eight characters with a capital, a small
    // letter and a digit. The emoji takes two UTF-16 units in the QString but still counts as one
    // "?", so the third entry also comes to eight.
    const std::pair<QString, bool> cases[] = {
        {QStringLiteral("Abcdefg1中"), true},
        {QStringLiteral("Abcdef1中"), true},
        {QStringLiteral("Abcdef1") + QString::fromUcs4(U"\U0001F600"), true},
        {QStringLiteral("Abcdef") + QString::fromUcs4(U"\U0001F600"), false},  // 7 characters
        {QStringLiteral("Abcdef12€"), false},                                   // in the page, no letter a-z
    };
    for (const auto& [password, valid] : cases)
        EXPECT_EQ(Onlinebackup::IsValidOnlineBackupPassword(password), valid) << password.toStdString();
}

TEST_F(OnlineBackupDialogsTest, TheNewPasswordWindowChecksBothEntriesAndTheRule)
{
    TCreateOnlineBackupPasswordWnd wnd;
    Translate(&wnd);
    struct Case {
        const char* first;
        const char* second;
        bool okEnabled;
        const char* error;  // null: the window closes with OK
    };
    // OK depends on length alone: the first pair keeps it disabled because the second entry has
    // seven characters. The next two pairs differ only in letter case, and their second entries
    // also break the rule, yet the message expected is the one about the difference, so the
    // comparison is told first. The last three pairs are equal and reach the rule itself.
    const Case cases[] = {
        {"Abcdef12", "Abcdef1", false, nullptr},
        {"Abcdef12", "ABCDEF12", true, "Treści wpisane do dwóch pól hasła różnią się od siebie."},
        {"abcdef1X", "abcdef1x", true, "Treści wpisane do dwóch pól hasła różnią się od siebie."},
        {" Abcdef12", " Abcdef12", true, "Hasło zawiera nieprawidłowe znaki"},
        {"abcdefgh1", "abcdefgh1", true, "Hasło zawiera nieprawidłowe znaki"},
        {"Abcdef12", "Abcdef12", true, nullptr},
    };
    for (const Case& c : cases) {
        dialogs.Boxes.clear();
        // One window serves all the cases, so the result and the recorded boxes are reset before
        // each showing. The empty first entry checked below then shows that showing the window
        // clears what the case before typed.
        wnd.SetModalResult(Vcl::mrNone);
        wnd.show();
        EXPECT_TRUE(wnd.EPassword1->text().isEmpty());
        EXPECT_EQ(wnd.EPassword1->echoMode(), QLineEdit::Password);
        QTest::keyClicks(wnd.EPassword1, QString::fromLatin1(c.first));
        QTest::keyClicks(wnd.EPassword2, QString::fromLatin1(c.second));
        // The entries are plain ASCII, so strlen gives the number of characters as well as of
        // bytes.
        EXPECT_EQ(wnd.EPassword1->displayText(), QString(int(strlen(c.first)), u'*')) << c.first;
        EXPECT_EQ(wnd.EPassword2->displayText(), QString(int(strlen(c.second)), u'*')) << c.first;
        EXPECT_EQ(wnd.BOK->isEnabled(), c.okEnabled) << c.first;
        if (!c.okEnabled) {
            wnd.hide();
            continue;
        }
        QTest::mouseClick(wnd.BOK, Qt::LeftButton);
        if (c.error) {
            // The assertion stops the test before Boxes[0] is read from an empty list.
            ASSERT_EQ(dialogs.Boxes.size(), 1) << c.first;
            EXPECT_TRUE(dialogs.Boxes[0].Text.startsWith(QString::fromUtf8(c.error))) << c.first;
            // A refused password must leave the window open without a result, so that the user can
            // correct it.
            EXPECT_EQ(wnd.ModalResult(), Vcl::mrNone);
            wnd.hide();
        } else {
            EXPECT_TRUE(dialogs.Boxes.isEmpty());
            EXPECT_EQ(wnd.ModalResult(), Vcl::mrOk);
            EXPECT_EQ(wnd.GetPassword(), QString::fromLatin1(c.first));
            EXPECT_TRUE(wnd.GetEmail().isEmpty());
        }
    }
    wnd.show();
    wnd.EPassword2->clear();
    QTest::keyClicks(wnd.EPassword2, QStringLiteral("Abc"));
    // Ticking the box must unmask both entries and unticking must mask them again, with the text
    // left as it was.
    wnd.CBShowPassword->click();
    EXPECT_EQ(wnd.EPassword1->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(wnd.EPassword2->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(wnd.EPassword2->displayText(), QStringLiteral("Abc"));
    wnd.CBShowPassword->click();
    EXPECT_EQ(wnd.EPassword2->echoMode(), QLineEdit::Password);
    EXPECT_EQ(wnd.EPassword2->displayText(), QStringLiteral("***"));
    EXPECT_EQ(wnd.windowTitle(), QStringLiteral("Utwórz hasło dostępu"));
}

// The length test trims as the platform's Trim does: blanks and control characters go, a
// no-break space or another Unicode space is a character of the password and counts. The rule
// then refuses it when OK is clicked.
TEST_F(OnlineBackupDialogsTest, TheNewPasswordsLengthCountsNoBreakSpacesAndNotBlanks)
{
    const QString nbsp(QChar(0x00A0));
    const QString emSpace(QChar(0x2003));
    // The length is taken after trimming. " Abcdefg" has eight characters as typed but seven once
    // the blank goes, so OK stays disabled; with a no-break space in front all eight count and OK
    // is enabled. The last case shows that both entries must be long enough, since eight and seven
    // do not do.
    const struct {
        const char* Name;
        QString First;
        QString Second;
        bool OkEnabled;
    } cases[] = {
        {"seven letters", QStringLiteral("Abcdefg"), QStringLiteral("Abcdefg"), false},
        {"a leading blank", QStringLiteral(" Abcdefg"), QStringLiteral(" Abcdefg"), false},
        {"a trailing blank", QStringLiteral("Abcdefg "), QStringLiteral("Abcdefg "), false},
        {"a leading no-break space", nbsp + QStringLiteral("Abcdefg"), nbsp + QStringLiteral("Abcdefg"), true},
        {"a trailing em space", QStringLiteral("Abcdefg") + emSpace, QStringLiteral("Abcdefg") + emSpace, true},
        {"only the first entry", nbsp + QStringLiteral("Abcdefg"), QStringLiteral("Abcdefg"), false},
    };
    for (const auto& c : cases) {
        TCreateOnlineBackupPasswordWnd wnd;
        Translate(&wnd);
        dialogs.Boxes.clear();
        // Starts as the opposite of the expected value, so a handler that never ran, or left early
        // at its assertion, fails the comparison below.
        bool okEnabled = !c.OkEnabled;
        dialogs.OnModal = [&](Vcl::TForm& shown) {
            // The handler is called for whichever form is shown modally, and this one acts only on
            // the window under test.
            if (&shown != &wnd)
                return;
            // The keys below go through the window to the control with the focus, so the window
            // must be active first. A failed assertion leaves just the lambda, not the test.
            ASSERT_TRUE(QTest::qWaitForWindowActive(&wnd));
            Testing::TypeThroughWindow(&wnd, c.First);
            // Tab has to lead from the first entry to the second, so the test also relies on the
            // window's starting focus and tab order.
            Testing::KeyThroughWindow(&wnd, Qt::Key_Tab);
            Testing::TypeThroughWindow(&wnd, c.Second);
            okEnabled = wnd.BOK->isEnabled();
            if (okEnabled)
                Testing::ClickThroughWindow(wnd.BOK);
            // Cancel is clicked in every case. Where OK was enabled, its click is refused by the
            // rule and the window stays open, so ShowModal gives mrCancel there too.
            Testing::ClickThroughWindow(wnd.BCancel);
        };
        EXPECT_EQ(wnd.ShowModal(), Vcl::mrCancel) << c.Name;
        EXPECT_EQ(wnd.EPassword1->text(), c.First) << c.Name;
        EXPECT_EQ(okEnabled, c.OkEnabled) << c.Name;
        if (c.OkEnabled) {
            ASSERT_EQ(dialogs.Boxes.size(), 1) << c.Name;
            EXPECT_TRUE(dialogs.Boxes[0].Text.startsWith(QStringLiteral("Hasło zawiera nieprawidłowe znaki")))
                << c.Name;
        }
    }
}

TEST_F(OnlineBackupDialogsTest, ThePasswordPromptWantsMoreThanBlanksAndGivesTheTrimmedPassword)
{
    TOnlineBackupPasswordWnd wnd;
    Translate(&wnd);
    QString password;
    dialogs.OnModal = [&wnd](Vcl::TForm&) {
        QTest::keyClicks(wnd.EPassword, QStringLiteral("   "));
        EXPECT_FALSE(wnd.BOK->isEnabled());
        // Enter stands for OK here, and must do nothing while OK is disabled.
        QTest::keyClick(wnd.EPassword, Qt::Key_Return);
        EXPECT_EQ(wnd.ModalResult(), Vcl::mrNone);
        QTest::keyClicks(wnd.EPassword, QStringLiteral("tajne "));
        // The three blanks typed before and the six characters of "tajne " make nine asterisks:
        // the field keeps everything typed, and the blanks are cut only from the password handed
        // out.
        EXPECT_EQ(wnd.EPassword->displayText(), QStringLiteral("*********"));
        QTest::keyClick(wnd.EPassword, Qt::Key_Return);
    };
    ASSERT_TRUE(wnd.Execute(password));
    EXPECT_EQ(password, QStringLiteral("tajne"));

    // The next showing starts with an empty field.
    dialogs.OnModal = [&wnd](Vcl::TForm&) {
        EXPECT_TRUE(wnd.EPassword->text().isEmpty());
        EXPECT_FALSE(wnd.BOK->isEnabled());
    };
    // This handler presses nothing, so no OK was given and Execute reports false.
    EXPECT_FALSE(wnd.Execute(password));
    EXPECT_EQ(wnd.windowTitle(), QStringLiteral("Podłączanie do kopii online"));
}

// Esc presses the Cancel button of the description and new-password windows; the password
// prompt names none, so Esc leaves it open with what was typed.
TEST_F(OnlineBackupDialogsTest, EscCancelsTheDescriptionAndTheNewPasswordButNotThePasswordPrompt)
{
    TOnlineBackupFileDescriptionWnd description;
    TCreateOnlineBackupPasswordWnd newPassword;
    TOnlineBackupPasswordWnd prompt;
    // The flag tells whether Esc is expected to cancel that window.
    const std::pair<Vcl::TForm*, bool> cases[] = {{&description, true}, {&newPassword, true}, {&prompt, false}};
    for (const auto& [form, cancels] : cases) {
        SCOPED_TRACE(form->Name().toStdString());
        Translate(form);
        bool openAfterEsc = false;
        dialogs.OnModal = [&](Vcl::TForm& shown) {
            Testing::TypeThroughWindow(&shown, QStringLiteral("Abc"));
            Testing::KeyThroughWindow(&shown, Qt::Key_Escape);
            // Read while the window is still modal, because ShowModal returns in either case and
            // its end would no longer show what Esc did.
            openAfterEsc = shown.isVisible() && shown.ModalResult() == Vcl::mrNone;
        };
        const Vcl::TModalResult result = form->ShowModal();
        EXPECT_EQ(openAfterEsc, !cancels);
        if (cancels)
            EXPECT_EQ(result, Vcl::mrCancel);
    }
    // Esc changed nothing in the prompt: Enter still gives the typed password.
    QString password;
    dialogs.OnModal = [](Vcl::TForm& shown) {
        Testing::TypeThroughWindow(&shown, QStringLiteral("tajne"));
        Testing::KeyThroughWindow(&shown, Qt::Key_Escape);
        Testing::KeyThroughWindow(&shown, Qt::Key_Return);
    };
    // The prompt still had "Abc" from the loop above, so getting "tajne" alone also shows that a
    // new showing starts empty.
    ASSERT_TRUE(prompt.Execute(password));
    EXPECT_EQ(password, QStringLiteral("tajne"));
}

TEST_F(OnlineBackupDialogsTest, ThePasswordIsGivenInTheAnsiCodePage)
{
    TOnlineBackupPasswordWnd wnd;
    // The first entry loses the blanks at both ends and keeps its Polish letters, which the page
    // has. The text is set directly and the window is never shown, as GetPassword needs only the
    // field.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("  Zażółć1 "), QStringLiteral("Zażółć1")},
        {QStringLiteral("año€"), QStringLiteral("a?o€")},  // no "ñ" in the code page, "€" is there
    };
    for (const auto& [typed, given] : cases) {
        wnd.EPassword->setText(typed);
        EXPECT_EQ(wnd.GetPassword(), given) << typed.toStdString();
    }
}

TEST_F(OnlineBackupDialogsTest, TheServiceMessageIsAnHtmlPageInOneTemporaryFile)
{
    // Declared outside the block because the path is needed after the window's destructor has run.
    QString file;
    {
        TOnlineBackupUserMessageWnd wnd;
        Translate(&wnd);
        // No file exists until the first message is shown.
        EXPECT_TRUE(wnd.FTempFileName.isEmpty());
        wnd.ShowMessageText(QStringLiteral("<p>Pierwsza <b>wiadomość</b></p>"));
        file = wnd.FTempFileName;
        EXPECT_TRUE(file.endsWith(QStringLiteral(".html")));
        EXPECT_EQ(wnd.Browser->LocationURL(), QStringLiteral("file://") + file);
        EXPECT_EQ(wnd.Browser->toPlainText().trimmed(), QStringLiteral("Pierwsza wiadomość"));
        QFile page(file);
        ASSERT_TRUE(page.open(QIODevice::ReadOnly));
        // The page is stored as UTF-8, and the single line gets a CR LF at its end.
        EXPECT_EQ(page.readAll(), QStringLiteral("<p>Pierwsza <b>wiadomość</b></p>\r\n").toUtf8());
        page.close();

        // A second message of the run replaces the page in the same file.
        wnd.ShowHtmlLines({QStringLiteral("<p>Druga</p>"), QStringLiteral("<p>Trzecia</p>")});
        EXPECT_EQ(wnd.FTempFileName, file);
        // simplified() turns the break between the two paragraphs into one blank, so the
        // comparison does not depend on how the browser separates them.
        EXPECT_EQ(wnd.Browser->toPlainText().simplified(), QStringLiteral("Druga Trzecia"));
        // isVisibleTo asks whether the box itself is hidden. Plain isVisible would be false anyway
        // for a window that was not shown.
        EXPECT_FALSE(wnd.CBDontShow->isVisibleTo(&wnd));
        EXPECT_EQ(wnd.windowTitle(), QStringLiteral("Wiadomość dla użytkownika"));
    }
    EXPECT_FALSE(QFile::exists(file));
    // Cutting the five characters of ".html" gives the name of that other file, which the window
    // leaves behind.
    QFile::remove(file.chopped(5));  // the empty file that made the name unique

    // The window made once for the run is never freed: the end of the event loop removes it.
    auto* kept = new TOnlineBackupUserMessageWnd;
    kept->ShowMessageText(QStringLiteral("Uwaga"));
    file = kept->FTempFileName;
    ASSERT_TRUE(QFile::exists(file));
    // The zero timer fires as soon as the loop runs, so exec returns at once and its end can be
    // observed.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    EXPECT_FALSE(QFile::exists(file));
    // Deleted only after the check above, so the destructor cannot be what removed the page.
    delete kept;
    QFile::remove(file.chopped(5));
}

TEST_F(OnlineBackupDialogsTest, TheDescriptionTakesAtMost255CharactersAndIsTrimmed)
{
    TOnlineBackupFileDescriptionWnd wnd;
    Translate(&wnd);
    wnd.show();
    wnd.SetDescription(QString(250, u'ż'));
    // End puts the caret behind the text so that the letters are appended. 250 characters leave
    // room for five, so "abcde" is taken and "fgh" is dropped.
    QTest::keyClick(wnd.EDescription, Qt::Key_End);
    QTest::keyClicks(wnd.EDescription, QStringLiteral("abcdefgh"));
    EXPECT_EQ(wnd.GetDescription(), QString(250, u'ż') + QStringLiteral("abcde"));
    // A longer description the service holds is shown and given back whole.
    wnd.SetDescription(QString(300, u'ż'));
    EXPECT_EQ(wnd.GetDescription(), QString(300, u'ż'));
    wnd.SetDescription(QStringLiteral("  opis  "));
    EXPECT_EQ(wnd.GetDescription(), QStringLiteral("opis"));
    QTest::mouseClick(wnd.BClear, Qt::LeftButton);
    EXPECT_TRUE(wnd.GetDescription().isEmpty());
    EXPECT_EQ(wnd.LDescription->text(), QStringLiteral("Wprowadź opis nie przekraczający 255 znaków:"));
}

TEST_F(OnlineBackupDialogsTest, TheInformationPageIsShippedAndShown)
{
    TOnlineBackupInfoWnd wnd;
    Translate(&wnd);
    // QM_TEST_BIN_DIR must expand to a string literal, since it is joined to its neighbours at
    // compile time. The page has to lie in OnlineBackup below that directory for the test to pass.
    wnd.SetURL(QStringLiteral("file://" QM_TEST_BIN_DIR "/OnlineBackup/info.html"));
    EXPECT_TRUE(wnd.Browser->toPlainText().contains(QStringLiteral("Kopia online")));
    EXPECT_FALSE(wnd.CBDontShow->isVisibleTo(&wnd));
    EXPECT_EQ(wnd.windowTitle(), QStringLiteral("Kopia online - informacje"));
}

} // namespace
