/*
 * Shows the tip window through the hint functions with nobody at the screen, then checks which
 * page appeared and what became of its flag. A hint function that decides to show leads to the
 * recording dialog service, whose OnModal handler calls OnShown; that notes the page and its text,
 * ticks the box if told to, and closes the window. The tests then read the notes, the flags in
 * FSettings and, in some, the saved file. The same window serves a whole test, so its tick and its
 * last page carry over from one showing to the next.
 */
#include "foundation/windows/hints.h"
#include "foundation/windows/htmltipwnd.h"

#include "foundation/guiglossa.h"
#include "foundation/myapplication.h"
#include "foundation/mysettings.h"
#include "foundation/windows/openurl.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/webbrowser.h"
#include "recordingdialogservice.h"
#include "windowtestfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

// At file scope because RecordHintsOpen is a free function and cannot reach the fixture. SetUp
// empties it, and tests that follow several links empty it before each one.
QList<QUrl> gHintsOpened;

bool RecordHintsOpen(const QUrl& url)
{
    gHintsOpened << url;
    return true;
}

// Gives each test a temporary program folder with its own small pages, so what the window shows
// depends on files the test can remove. Every page says "Porada" and its own name, which lets a
// test tell one page from another by text alone.
class HintsTest : public WindowTestFixture {
protected:
    void SetUp() override
    {
        // The base goes first: it points the program folder at the test binaries while the texts
        // load. The temporary folder must replace that afterwards, or the hints would be looked
        // for in the wrong place.
        WindowTestFixture::SetUp();
        ASSERT_TRUE(FFolder.isValid());
        Platform::SetProgramFolder(FFolder.path());
        QDir().mkpath(FFolder.filePath(QStringLiteral("Hints")));
        for (const char* page :
             {"welcome", "fv", "jx", "backup", "onlinebackup", "numbering", "interface", "nipchanges"})
            WritePage(QString::fromLatin1(page) + QStringLiteral(".html"),
                      QStringLiteral("<html><body><h1 id=\"top\">Porada %1</h1>"
                                     "<a href=\"https://www.morvane.example/porady\">więcej</a></body></html>")
                          .arg(QString::fromLatin1(page)));
        // The opener in force is kept so that TearDown can put it back; otherwise later tests
        // would go on recording here instead of opening.
        FPreviousOpener = SetUrlOpener(&RecordHintsOpen);
        gHintsOpened.clear();
        // FTip is a member, built before SetUp has loaded the texts, so its captions have to be
        // filled in here.
        Translate(&FTip);
        FService.OnModal = [this](Vcl::TForm&) { OnShown(); };
    }
    void TearDown() override
    {
        SetUrlOpener(FPreviousOpener);
        WindowTestFixture::TearDown();
    }
    void WritePage(const QString& name, const QString& html)
    {
        // The file is closed, and so written out, when it goes out of scope. A failed ASSERT
        // leaves only this helper, not SetUp, but the test is still marked as failed.
        QFile file(FFolder.filePath(QStringLiteral("Hints/") + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(html.toUtf8());
    }
    // The user reads the page, ticks the box when told to, and closes the window.
    void OnShown()
    {
        // The address and text are noted before any click, while the window is certainly still
        // showing this page.
        FShown << QUrl(FTip.GetURL()).fileName();
        FTexts << FTip.Browser->toPlainText();
        // A click toggles the box instead of setting it. If an earlier showing left it ticked, the
        // click would clear it, so tests that show the window again reset the box themselves.
        if (FTick)
            QTest::mouseClick(FTip.CBDontShow, Qt::LeftButton);
        if (FCloseBox)
            FTip.close();
        else
            QTest::mouseClick(FTip.BClose, Qt::LeftButton);
    }
    // Turns off seven flags. The autonumbering flag is not among them, which is why the table in
    // AHintWhoseFlagIsOffShowsNothing has no entry for that hint.
    void AllOff()
    {
        FSettings.SetShowWelcomeScreen(false);
        FSettings.SetShowFVHint(false);
        FSettings.SetShowJXHint(false);
        FSettings.SetShowBackupHint(false);
        FSettings.SetShowOnlineBackupHint(false);
        FSettings.SetShowGUIHint(false);
        FSettings.SetShowNipChangesHint(false);
    }

    QTemporaryDir FFolder;
    TRecordingDialogService FService;
    THTMLTipWnd FTip;
    TMySettings FSettings;
    QStringList FShown;
    QStringList FTexts;
    // What OnShown does at the next showing: FTick clicks the box, and FCloseBox closes the window
    // directly instead of through BClose. Both hold until a test changes them.
    bool FTick = false;
    bool FCloseBox = false;
    TUrlOpener FPreviousOpener = nullptr;
};

// With the welcome flag off and the rest as a new TMySettings has them, fv is next in turn.
// Comparing the whole list also proves that no second hint followed it.
TEST_F(HintsTest, OnlyTheFirstHintWhoseFlagIsOnIsShown)
{
    FSettings.SetShowWelcomeScreen(false);
    ShowMainWindowHints(FTip, FSettings, false);
    EXPECT_EQ(FShown, QStringList{QStringLiteral("fv.html")});
    EXPECT_TRUE(FTexts.value(0).contains(QStringLiteral("Porada fv")));
    EXPECT_TRUE(FSettings.ShowFVHint()); // closed without the box: it stays on
    EXPECT_EQ(FTip.Caption(), MyApp()->GetShortName());
    EXPECT_EQ(FTip.CBDontShow->text(), QStringLiteral("Nie pokazuj więcej tej porady"));
}

// The first call, in the simple view, shows the page and leaves the flag on because the box was
// not ticked. The second call therefore starts with the flag on, and the advanced view clears it
// without showing anything.
TEST_F(HintsTest, TheInterfaceHintComesOnlyWhenNoOtherWasShown)
{
    AllOff();
    FSettings.SetShowGUIHint(true);
    ShowMainWindowHints(FTip, FSettings, false);
    EXPECT_EQ(FShown, QStringList{QStringLiteral("interface.html")});

    FShown.clear();
    ShowMainWindowHints(FTip, FSettings, true);
    EXPECT_TRUE(FShown.isEmpty());
    EXPECT_FALSE(FSettings.ShowGUIHint());
}

TEST_F(HintsTest, TheAdvancedViewLeavesTheInterfaceHintOnWhenAnotherHintIsShown)
{
    // The interface hint's turn comes only at a start that shows no other hint; only then does
    // the advanced view turn it off, in either view it waits until then.
    AllOff();
    FSettings.SetShowWelcomeScreen(true);
    FSettings.SetShowGUIHint(true);
    // Neither pass ticks the box, so the welcome flag stays on and the second pass starts from the
    // same flags as the first.
    for (bool advanced : {true, false}) {
        SCOPED_TRACE(advanced ? "advanced view" : "simple view");
        FShown.clear();
        ShowMainWindowHints(FTip, FSettings, advanced);
        EXPECT_EQ(FShown, QStringList{QStringLiteral("welcome.html")});
        EXPECT_TRUE(FSettings.ShowGUIHint());
    }
}

TEST_F(HintsTest, AHintWhoseFlagIsOffShowsNothing)
{
    AllOff();
    // The hint functions share one signature, so a table of function pointers can run them all
    // through the same check.
    const struct {
        const char* name;
        bool (*show)(THTMLTipWnd&, TMySettings&);
    } hints[] = {{"welcome", ShowWelcomeScreen}, {"fv", ShowFVHint},   {"jx", ShowJXHint},
                 {"backup", ShowBackupHint},     {"online", ShowOnlineBackupHint}, {"gui", ShowGUIHint},
                 {"nip", ShowNipChangesHint}};
    for (const auto& h : hints) {
        SCOPED_TRACE(h.name);
        EXPECT_FALSE(h.show(FTip, FSettings));
    }
    EXPECT_TRUE(FShown.isEmpty());
    // ShowModal adds to Modal before it calls OnModal, so an empty list means that no window was
    // even asked for.
    EXPECT_TRUE(FService.Modal.isEmpty());
}

// Follows a tick all the way to disk: the click clears the flag in FSettings, and SaveToFile
// writes it as 0. Welcome=1 in the same file shows that the other flag was left alone.
TEST_F(HintsTest, TickingDontShowClearsTheFlagInTheSavedFile)
{
    FTick = true;
    EXPECT_TRUE(ShowAutonumberingHint(FTip, FSettings));
    EXPECT_EQ(FShown, QStringList{QStringLiteral("numbering.html")});
    EXPECT_FALSE(FSettings.ShowAutonumberingHint());
    const QString ini = FFolder.filePath(QStringLiteral("qm.ini"));
    FSettings.SaveToFile(ini);
    QFile file(ini);
    // Opened without the Text flag, so the line ends arrive as they are in the file and the checks
    // can ask for \r\n.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("[HINTS]\r\n"));
    EXPECT_TRUE(text.contains("Autonumbering=0\r\n"));
    EXPECT_TRUE(text.contains("Welcome=1\r\n"));
}

TEST_F(HintsTest, TheTitleBarCloseBoxFollowsTheBoxToo)
{
    FCloseBox = true;
    FTick = true;
    EXPECT_TRUE(ShowJXHint(FTip, FSettings));
    EXPECT_FALSE(FSettings.ShowJXHint());
    FTick = false;
    FTip.CBDontShow->SetChecked(false); // the window keeps its box between showings
    // The first showing cleared the flag; without this the second call would show nothing and
    // return false.
    FSettings.SetShowJXHint(true);
    EXPECT_TRUE(ShowJXHint(FTip, FSettings));
    EXPECT_TRUE(FSettings.ShowJXHint());
}

// The window opens four times in all: fv, then welcome with its page missing, welcome again with
// the box ticked, and fv once the folder is gone. The count at the end rests on this sequence.
TEST_F(HintsTest, AMissingPageShowsTheTipWindowWithAnErrorPageAndCountsAsShown)
{
    // The page before stays out of it: the window showed the FV page last.
    FSettings.SetShowWelcomeScreen(false);
    ShowMainWindowHints(FTip, FSettings, false);
    ASSERT_EQ(FShown, QStringList{QStringLiteral("fv.html")});
    FShown.clear();
    FTexts.clear();

    QFile::remove(FFolder.filePath(QStringLiteral("Hints/welcome.html")));
    FSettings.SetShowWelcomeScreen(true);
    EXPECT_TRUE(ShowWelcomeScreen(FTip, FSettings));
    EXPECT_EQ(FShown, QStringList{QStringLiteral("welcome.html")});
    // An ASSERT, because the next lines index FTexts[0], which must not happen on an empty list.
    ASSERT_EQ(FTexts.size(), 1);
    EXPECT_TRUE(FTexts[0].contains(QStringLiteral("Hints/welcome.html"))) << FTexts[0].toStdString();
    // Every page written by WritePage contains this word, so its absence proves that the fv page
    // shown before is no longer in the window.
    EXPECT_FALSE(FTexts[0].contains(QStringLiteral("Porada"))) << FTexts[0].toStdString();
    EXPECT_TRUE(FSettings.ShowWelcomeScreen()); // closed without the box

    // The main window stops at it, and the box turns it off as for any page.
    FShown.clear();
    FTick = true;
    ShowMainWindowHints(FTip, FSettings, false);
    EXPECT_EQ(FShown, QStringList{QStringLiteral("welcome.html")});
    EXPECT_FALSE(FSettings.ShowWelcomeScreen());

    // Without a hints folder at all, the next hint in turn still shows its window.
    ASSERT_TRUE(QDir(FFolder.filePath(QStringLiteral("Hints"))).removeRecursively());
    FShown.clear();
    FTick = false;
    // The tick from the welcome showing is still in the box; left there, it would count for the fv
    // page as well.
    FTip.CBDontShow->SetChecked(false);
    ShowMainWindowHints(FTip, FSettings, false);
    EXPECT_EQ(FShown, QStringList{QStringLiteral("fv.html")});
    EXPECT_EQ(FService.Modal.size(), 4);
}

// Within one window's life the second call returns false although the flag is still on. A new
// window with the same settings shows the page again, so the memory of having shown it goes with
// the window and not with the settings.
TEST_F(HintsTest, TheNipPageComesOnceWhileTheTipWindowLives)
{
    EXPECT_TRUE(ShowNipChangesHint(FTip, FSettings));
    EXPECT_EQ(FShown, QStringList{QStringLiteral("nipchanges.html")});
    EXPECT_TRUE(FTexts.value(0).contains(QStringLiteral("Porada nipchanges")));
    EXPECT_TRUE(FSettings.ShowNipChangesHint()); // closed without the box
    EXPECT_FALSE(ShowNipChangesHint(FTip, FSettings));
    EXPECT_EQ(FService.Modal.size(), 1);

    // The next run has a tip window of its own: the page comes again, and the box turns it off
    // in the saved file.
    THTMLTipWnd next;
    Translate(&next);
    // The fixture's handler works on FTip, so the second window needs one that clicks its own
    // controls.
    FService.OnModal = [&next](Vcl::TForm&) {
        QTest::mouseClick(next.CBDontShow, Qt::LeftButton);
        QTest::mouseClick(next.BClose, Qt::LeftButton);
    };
    EXPECT_TRUE(ShowNipChangesHint(next, FSettings));
    EXPECT_EQ(FService.Modal.size(), 2);
    EXPECT_FALSE(FSettings.ShowNipChangesHint());
    const QString ini = FFolder.filePath(QStringLiteral("qm.ini"));
    FSettings.SaveToFile(ini);
    // A new settings object starts with this flag on, as FSettings did, so a false after loading
    // can only have come from the file.
    TMySettings loaded;
    loaded.LoadFromFile(ini);
    EXPECT_FALSE(loaded.ShowNipChangesHint());
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("NipChanges=0\r\n"));
}

// The pages the program folder holds, as the tip window shows them: each hint finds its own,
// a page in Polish with a title, and the welcome page leads a new user through the commands by
// the captions the program shows.
TEST_F(HintsTest, EveryHintShowsItsShippedPage)
{
    // Replaces the temporary folder from SetUp, so the pages are read from the test binaries'
    // folder instead of those WritePage made.
    Platform::SetProgramFolder(QStringLiteral(QM_TEST_BIN_DIR));
    QStringList titles;
    // The title is read first, since OnShown closes the window.
    FService.OnModal = [this, &titles](Vcl::TForm&) {
        titles << FTip.Browser->documentTitle();
        OnShown();
    };
    const struct {
        const char* page;
        bool (*show)(THTMLTipWnd&, TMySettings&);
    } hints[] = {{"welcome.html", ShowWelcomeScreen},         {"fv.html", ShowFVHint},
                 {"jx.html", ShowJXHint},                     {"backup.html", ShowBackupHint},
                 {"onlinebackup.html", ShowOnlineBackupHint}, {"numbering.html", ShowAutonumberingHint},
                 {"interface.html", ShowGUIHint},             {"nipchanges.html", ShowNipChangesHint}};
    for (const auto& h : hints) {
        SCOPED_TRACE(h.page);
        FShown.clear();
        FTexts.clear();
        titles.clear();
        EXPECT_TRUE(h.show(FTip, FSettings));
        EXPECT_EQ(FShown, QStringList{QString::fromLatin1(h.page)});
        // The page name is appended directly, so GetHintsDirectory has to end with a separator.
        EXPECT_TRUE(QFileInfo(MyApp()->GetHintsDirectory() + QString::fromLatin1(h.page)).isFile());
        EXPECT_FALSE(titles.value(0).isEmpty());
        // Read as UTF-8: the Polish letters come through whole.
        EXPECT_TRUE(FTexts.value(0).contains(QRegularExpression(QStringLiteral("[ąćęłńóśźż]"))));
        // A decoder puts this character where bytes do not fit the encoding, so one of them in the
        // text means the page was misread.
        EXPECT_FALSE(FTexts.value(0).contains(QChar::ReplacementCharacter));
    }

    FShown.clear();
    FTexts.clear();
    FSettings.SetShowWelcomeScreen(true);
    ShowMainWindowHints(FTip, FSettings, false);
    ASSERT_EQ(FShown, QStringList{QStringLiteral("welcome.html")});
    const QString welcome = FTexts.value(0);
    // The captions are looked up in the text library by section and key instead of being written
    // out here. If a caption changes and the welcome page is not updated with it, the loop below
    // fails.
    const struct {
        const char* section;
        const char* key;
    } captions[] = {{"QM510MOR18", "MMTools"}, {"QM510MOR18", "ASettings"},
                    {"SETTINGSPAGECOMPANY", "SettingsPageCompany"}, {"QM510MOR18", "MMBook"},
                    {"QM510MOR18", "ABooks"}, {"BOOKSLISTWND", "BooksListWnd"}, {"BOOKSLISTWND", "ANewBook"}};
    for (const auto& c : captions) {
        const QString caption = QDX_LngStrW(c.section, c.key);
        // Every string contains the empty string, so a missing caption would pass the next check
        // unnoticed.
        ASSERT_FALSE(caption.isEmpty()) << c.section << '/' << c.key;
        EXPECT_TRUE(welcome.contains(caption)) << caption.toStdString();
    }
}

// The width is 917 at 120 dpi and follows the screen's dpi in whole numbers: at 96 dpi, 917 * 96 /
// 120 is 733.6, and the fraction is dropped to give 733.
TEST_F(HintsTest, TheWindowKeepsItsWidthAtEveryDisplayScale)
{
    FTip.ScaleWidthToScreen();
    const int dpi = int(QGuiApplication::primaryScreen()->logicalDotsPerInch());
    EXPECT_EQ(FTip.width(), 917 * dpi / 120);
}

TEST_F(HintsTest, LinksLeavingThePageOpenOutsideOnlyForWebAndMail)
{
    FTip.SetURL(QUrl::fromLocalFile(FFolder.filePath(QStringLiteral("Hints/welcome.html"))).toString());
    // Read back from the window instead of reusing the string passed in, so later comparisons use
    // the window's own form of the address.
    const QString page = FTip.GetURL();
    const struct {
        const char* link;
        bool openedOutside;
    } cases[] = {
        {"https://www.morvane.example/porady", true},
        {"http://www.morvane.example/", true},
        {"mailto:kontakt@morvane.example", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"ftp://www.morvane.example/", false},
    };
    // Web and mail links must reach the opener exactly once; the other schemes must not reach it
    // at all. In both cases the window has to stay on its page.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        gHintsOpened.clear();
        FTip.Browser->FollowLink(QUrl(QString::fromLatin1(c.link)));
        EXPECT_EQ(gHintsOpened.size(), c.openedOutside ? 1 : 0);
        EXPECT_EQ(FTip.GetURL(), page); // the tip page stays as it was
    }
    // A link within the page itself is followed inside.
    gHintsOpened.clear();
    // The pages from WritePage carry an element with the id top, so this link has a real target.
    FTip.Browser->FollowLink(QUrl(QStringLiteral("#top")));
    EXPECT_TRUE(gHintsOpened.isEmpty());
    EXPECT_EQ(FTip.GetURL(), page + QStringLiteral("#top"));
}

TEST_F(HintsTest, ALinkThatIsPartOfThePagesAddressIsFollowedInside)
{
    const QString page = QUrl::fromLocalFile(FFolder.filePath(QStringLiteral("Hints/welcome.html"))).toString();
    // Relative, resolved beside the page, and absolute in other letter case: both addresses are
    // parts of the page's own address, so the window follows them itself.
    const QString links[] = {QStringLiteral("welcome"), page.left(page.size() - 5).toUpper()};
    for (const QString& link : links) {
        SCOPED_TRACE(link.toStdString());
        // The link followed in the pass before has moved the window, so each pass goes back to the
        // page first.
        FTip.SetURL(page);
        gHintsOpened.clear();
        FTip.Browser->FollowLink(QUrl(link));
        EXPECT_TRUE(gHintsOpened.isEmpty());
        EXPECT_NE(FTip.GetURL(), page);
        // Both sides are lowered because the second link is in capitals; the address reached must
        // still be a part of the page's address.
        EXPECT_TRUE(page.toLower().contains(FTip.GetURL().toLower())) << FTip.GetURL().toStdString();
    }
}

} // namespace
