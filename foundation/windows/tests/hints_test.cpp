#include "foundation/windows/hints.h"
#include "foundation/windows/htmltipwnd.h"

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
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

QList<QUrl> gHintsOpened;

bool RecordHintsOpen(const QUrl& url)
{
    gHintsOpened << url;
    return true;
}

class HintsTest : public WindowTestFixture {
protected:
    void SetUp() override
    {
        WindowTestFixture::SetUp();
        ASSERT_TRUE(FFolder.isValid());
        Platform::SetProgramFolder(FFolder.path());
        QDir().mkpath(FFolder.filePath(QStringLiteral("Hints")));
        for (const char* page : {"welcome", "fv", "jx", "backup", "onlinebackup", "numbering", "interface"})
            WritePage(QString::fromLatin1(page) + QStringLiteral(".html"),
                      QStringLiteral("<html><body><h1 id=\"top\">Porada %1</h1>"
                                     "<a href=\"https://www.morvane.example/porady\">więcej</a></body></html>")
                          .arg(QString::fromLatin1(page)));
        FPreviousOpener = SetUrlOpener(&RecordHintsOpen);
        gHintsOpened.clear();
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
        QFile file(FFolder.filePath(QStringLiteral("Hints/") + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(html.toUtf8());
    }
    // The user reads the page, ticks the box when told to, and closes the window.
    void OnShown()
    {
        FShown << QUrl(FTip.GetURL()).fileName();
        FTexts << FTip.Browser->toPlainText();
        if (FTick)
            QTest::mouseClick(FTip.CBDontShow, Qt::LeftButton);
        if (FCloseBox)
            FTip.close();
        else
            QTest::mouseClick(FTip.BClose, Qt::LeftButton);
    }
    void AllOff()
    {
        FSettings.SetShowWelcomeScreen(false);
        FSettings.SetShowFVHint(false);
        FSettings.SetShowJXHint(false);
        FSettings.SetShowBackupHint(false);
        FSettings.SetShowOnlineBackupHint(false);
        FSettings.SetShowGUIHint(false);
    }

    QTemporaryDir FFolder;
    TRecordingDialogService FService;
    THTMLTipWnd FTip;
    TMySettings FSettings;
    QStringList FShown;
    QStringList FTexts;
    bool FTick = false;
    bool FCloseBox = false;
    TUrlOpener FPreviousOpener = nullptr;
};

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

TEST_F(HintsTest, AHintWhoseFlagIsOffShowsNothing)
{
    AllOff();
    const struct {
        const char* name;
        bool (*show)(THTMLTipWnd&, TMySettings&);
    } hints[] = {{"welcome", ShowWelcomeScreen}, {"fv", ShowFVHint},   {"jx", ShowJXHint},
                 {"backup", ShowBackupHint},     {"online", ShowOnlineBackupHint}, {"gui", ShowGUIHint}};
    for (const auto& h : hints) {
        SCOPED_TRACE(h.name);
        EXPECT_FALSE(h.show(FTip, FSettings));
    }
    EXPECT_TRUE(FShown.isEmpty());
    EXPECT_TRUE(FService.Modal.isEmpty());
}

TEST_F(HintsTest, TickingDontShowClearsTheFlagInTheSavedFile)
{
    FTick = true;
    EXPECT_TRUE(ShowAutonumberingHint(FTip, FSettings));
    EXPECT_EQ(FShown, QStringList{QStringLiteral("numbering.html")});
    EXPECT_FALSE(FSettings.ShowAutonumberingHint());
    const QString ini = FFolder.filePath(QStringLiteral("qm.ini"));
    FSettings.SaveToFile(ini);
    QFile file(ini);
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
    FSettings.SetShowJXHint(true);
    EXPECT_TRUE(ShowJXHint(FTip, FSettings));
    EXPECT_TRUE(FSettings.ShowJXHint());
}

TEST_F(HintsTest, AMissingPageShowsNoWindowAndTheNextHintHasItsTurn)
{
    QFile::remove(FFolder.filePath(QStringLiteral("Hints/welcome.html")));
    QFile::remove(FFolder.filePath(QStringLiteral("Hints/fv.html")));
    EXPECT_FALSE(ShowWelcomeScreen(FTip, FSettings));
    EXPECT_TRUE(FService.Modal.isEmpty());
    EXPECT_TRUE(FSettings.ShowWelcomeScreen()); // kept for when the page is there

    ShowMainWindowHints(FTip, FSettings, false);
    EXPECT_EQ(FShown, QStringList{QStringLiteral("jx.html")});

    // Without a hints folder at all, the first start shows no window.
    ASSERT_TRUE(QDir(FFolder.filePath(QStringLiteral("Hints"))).removeRecursively());
    FShown.clear();
    ShowMainWindowHints(FTip, FSettings, false);
    EXPECT_TRUE(FShown.isEmpty());
    EXPECT_EQ(FService.Modal.size(), 1);
}

TEST_F(HintsTest, TheWindowKeepsItsWidthAtEveryDisplayScale)
{
    FTip.ScaleWidthToScreen();
    const int dpi = int(QGuiApplication::primaryScreen()->logicalDotsPerInch());
    EXPECT_EQ(FTip.width(), 917 * dpi / 120);
}

TEST_F(HintsTest, LinksLeavingThePageOpenOutsideOnlyForWebAndMail)
{
    FTip.SetURL(QUrl::fromLocalFile(FFolder.filePath(QStringLiteral("Hints/welcome.html"))).toString());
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
        // A text that merely is a piece of the page's address is not the page.
        {"welcome", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        gHintsOpened.clear();
        FTip.Browser->FollowLink(QUrl(QString::fromLatin1(c.link)));
        EXPECT_EQ(gHintsOpened.size(), c.openedOutside ? 1 : 0);
        EXPECT_EQ(FTip.GetURL(), page); // the tip page stays as it was
    }
    // A link within the page itself is followed inside.
    gHintsOpened.clear();
    FTip.Browser->FollowLink(QUrl(QStringLiteral("#top")));
    EXPECT_TRUE(gHintsOpened.isEmpty());
    EXPECT_EQ(FTip.GetURL(), page + QStringLiteral("#top"));
}

} // namespace
