/*
 * Tests the about, licence and splash windows by building them with the fixture's resources,
 * driving them with mouse and keys, and reading back captions, geometry and pixels. The fixture
 * swaps the URL opener for one that only records, so link and help clicks end up in a list the
 * tests compare. Modal showings go through a recording dialog service, whose OnModal callback
 * plays the user while a window is up. Expected texts are Polish, so tests that check them call
 * Translate first where the window does not fetch the texts itself.
 */
#include "foundation/windows/aboutwnd.h"
#include "foundation/windows/licencewnd.h"
#include "foundation/windows/splashwnd.h"

#include "foundation/myapplication.h"
#include "foundation/windows/openurl.h"
#include "platform/testing/linkgestures.h"
#include "platform/testing/screenshot.h"
#include "platform/vcl/application.h"
#include "platform/vcl/form.h"
#include "platform/vcl/image.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/panel.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/stdctrls.h"
#include "recordingdialogservice.h"
#include "windowtestfixture.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QImage>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>
#include <QWindow>

#include <algorithm>

namespace {

// Global because the opener is a plain function with no object to keep its results in; SetUp
// empties it, so no test sees another's entries.
QList<QUrl> gOpened;

// Reports success without launching anything, so the code under test carries on as after a real
// opening.
bool RecordOpen(const QUrl& url)
{
    gOpened << url;
    return true;
}

// The number of pixels in the rectangle that differ from its top-left pixel.
int InkIn(const QImage& image, const QRect& rect)
{
    // The top-left pixel stands for the background, so the rectangle must lie inside the image and
    // start on bare ground.
    const QRgb background = image.pixel(rect.topLeft());
    int ink = 0;
    // QRect's bottom and right are the last row and column inside the rectangle, hence the <= in
    // both loops.
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x)
            ink += image.pixel(x, y) != background;
    }
    return ink;
}

// Puts the recording opener in place for the length of one test. The earlier opener is kept and
// set again before the base fixture is torn down, the reverse of the set-up order.
class AboutWndTest : public WindowTestFixture {
protected:
    void SetUp() override
    {
        WindowTestFixture::SetUp();
        FPreviousOpener = SetUrlOpener(&RecordOpen);
        gOpened.clear();
    }
    void TearDown() override
    {
        SetUrlOpener(FPreviousOpener);
        WindowTestFixture::TearDown();
    }
    TUrlOpener FPreviousOpener = nullptr;
};

TEST_F(AboutWndTest, ShowsTheTranslatedTextsVersionAndLogo)
{
    TAboutWnd wnd(nullptr, nullptr, Resources());
    Translate(&wnd);
    wnd.show();
    EXPECT_EQ(wnd.Caption(), QStringLiteral("Informacje"));
    EXPECT_EQ(wnd.LTitle->Caption(), MyApp()->GetProductName());
    EXPECT_EQ(wnd.LVersion->Caption(), QStringLiteral("wersja ") + MyApp()->GetFileVersion());
    // The line above only ties the label to what the application reports; the literal pins the
    // reported version as well.
    EXPECT_EQ(wnd.LVersion->Caption(), QStringLiteral("wersja 5.1.0.19115"));
    EXPECT_EQ(wnd.LAuthor->Caption(), MyApp()->GetCopyright());
    EXPECT_EQ(wnd.BHelp->Caption(), QStringLiteral("Pomoc..."));
    EXPECT_EQ(wnd.BLicence->Caption(), QStringLiteral("Licencja..."));
    EXPECT_EQ(wnd.BClose->Caption(), QStringLiteral("Zamknij"));
    // A heading line from the language texts over the two links.
    EXPECT_EQ(wnd.LInfo->Caption(), QStringLiteral("Kontakt z producentem programu:"));
    EXPECT_TRUE(wnd.LInfo->isVisible());
    // A rectangle's bottom is its last row, so two labels that touch still satisfy this, while
    // labels that overlap by two rows or more do not.
    EXPECT_LE(wnd.LInfo->geometry().bottom(), wnd.LWWW->geometry().top());
    EXPECT_LE(wnd.LWWW->geometry().bottom(), wnd.LMail->geometry().top());
    EXPECT_EQ(wnd.Image1->size(), QSize(64, 64));
    EXPECT_FALSE(wnd.Image1->Picture().isNull());
    // The window is the button face of every other window: no colour of its own.
    Vcl::TForm plain;
    // Compared with a form made on the spot rather than a fixed colour, so the check holds under
    // whatever palette the tests run with.
    EXPECT_EQ(wnd.palette().color(QPalette::Window), plain.palette().color(QPalette::Window));
}

TEST_F(AboutWndTest, ACustomTitleReplacesTheProductNameAndRendersPolishLetters)
{
    TAboutWnd wnd(nullptr, nullptr, Resources());
    Translate(&wnd);
    const QString polish = QStringLiteral("Zażółć gęślą jaźń ĄĘŁŃŚŹŻ");
    wnd.SetCustomTitle(polish);
    wnd.show();
    // The pixels are read further down, so the window has to be on screen first; going on without
    // it would make the later checks meaningless.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&wnd));
    EXPECT_EQ(wnd.LTitle->Caption(), polish);
    // Asks the font for each accented letter. Counting ink alone would not do, since a missing
    // glyph is commonly drawn as a box, which is ink too.
    for (QChar ch : QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ"))
        EXPECT_TRUE(QFontMetrics(wnd.LTitle->font()).inFontUcs4(ch.unicode())) << QString(ch).toStdString();

    const QImage shot = wnd.grab().toImage();
    Testing::SaveScreenshot(shot, QStringLiteral("aboutwnd.png"), &wnd);
    const QRect title(wnd.LTitle->mapTo(&wnd, QPoint(0, 0)), wnd.LTitle->size());
    // More than 100 pixels off the background show that something was drawn in the title; the
    // threshold does not judge what was drawn.
    EXPECT_GT(InkIn(shot, title), 100);
    // The title's letters with their marks draw differently from the same letters without.
    QLabel plain(QStringLiteral("Zazolc gesla jazn AELNSZZ"));
    // Both labels take the title's font, so a difference between the two images comes from the
    // texts.
    plain.setFont(wnd.LTitle->font());
    QLabel marked(polish);
    marked.setFont(wnd.LTitle->font());
    EXPECT_NE(plain.grab().toImage(), marked.grab().toImage());
    EXPECT_GT(InkIn(shot, QRect(wnd.Image1->mapTo(&wnd, QPoint(0, 0)), wnd.Image1->size())), 100);
}

TEST_F(AboutWndTest, LinksOpenTheMakersPagesAndTurnPurple)
{
    TAboutWnd wnd(nullptr, nullptr, Resources());
    wnd.show();
    QTest::mouseClick(wnd.LWWW, Qt::LeftButton);
    QTest::mouseClick(wnd.LMail, Qt::LeftButton);
    // An assertion that ends the test, because the lines after it index the list.
    ASSERT_EQ(gOpened.size(), 2);
    EXPECT_EQ(gOpened[0], QUrl(MyApp()->MyWWW()));
    EXPECT_EQ(gOpened[1].scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(gOpened[1].path(), MyApp()->MyMail());
    // The subject travels inside the address in encoded form, so it is decoded fully before it is
    // compared with the plain title.
    EXPECT_EQ(QUrlQuery(gOpened[1]).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), MyApp()->Title());
    // Read only after both clicks: each link's text colour has changed to purple by then.
    EXPECT_EQ(wnd.LWWW->palette().color(QPalette::WindowText), QColor(0x80, 0x00, 0x80));
    EXPECT_EQ(wnd.LMail->palette().color(QPalette::WindowText), QColor(0x80, 0x00, 0x80));
    QTest::mouseClick(wnd.BHelp, Qt::LeftButton);
    ASSERT_EQ(gOpened.size(), 3);
    // Help goes through the same opener as the links, so it arrives as the third entry, a local
    // file in the application's directory.
    EXPECT_EQ(gOpened[2], QUrl::fromLocalFile(MyApp()->GetDirectory() + QStringLiteral("qm.chm")));
}

// The links click as labels do: a press and its release over the link open it once, a double
// click too; a press dragged off the link or a right click opens nothing.
TEST_F(AboutWndTest, EachLinkOpensOnAClickAndOnceOnADoubleClick)
{
    TAboutWnd wnd(nullptr, nullptr, Resources());
    wnd.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&wnd));
    for (Vcl::TLabel* link : {wnd.LWWW, wnd.LMail})
        for (const auto& gesture : Testing::LinkGestures()) {
            // Names the link and the gesture in a failure message, since the same check runs for
            // every pairing of the two.
            SCOPED_TRACE(link->Name().toStdString() + ", " + gesture.Name);
            // Emptied before each gesture, so the count below belongs to that gesture alone.
            gOpened.clear();
            gesture.Gesture(link);
            EXPECT_EQ(gOpened.size(), gesture.Opened);
        }
}

TEST_F(AboutWndTest, TheLicenceButtonShowsTheRunsLicenceWindow)
{
    // The program made its licence window at start-up, and the user made it larger elsewhere.
    TLicenceWnd run(Vcl::Application(), nullptr, Resources());
    Translate(&run);
    // A size other than the 800 by 600 the window starts with, so a licence window newly made by
    // the button would show up in the recorded sizes.
    run.resize(1000, 700);
    TRecordingDialogService service;
    TAboutWnd wnd(nullptr, nullptr, Resources());
    QList<Vcl::TForm*> shown;
    QList<QSize> sizes;
    QString shownCaption;
    QString shownText;
    // Runs while the licence window is up. It notes the form, its size and its texts, then clicks
    // the window's own Close button.
    service.OnModal = [&](Vcl::TForm& form) {
        // Casting to a reference throws if some other form is shown, so a wrong window cannot pass
        // unnoticed.
        auto& licence = dynamic_cast<TLicenceWnd&>(form);
        shown << &form;
        sizes << form.size();
        shownCaption = licence.Caption();
        shownText = licence.Memo->toPlainText();
        Testing::ClickThroughWindow(licence.BClose);
    };
    wnd.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&wnd));
    Testing::ClickThroughWindow(wnd.BLicence);
    // The second click checks that the window can be shown again after it was closed, as the same
    // object and at the same size.
    Testing::ClickThroughWindow(wnd.BLicence);
    EXPECT_EQ(service.Modal, QStringList(2, QStringLiteral("LicenceWnd")));
    // Compares addresses: both showings must have used the window made at the top of this test.
    EXPECT_EQ(shown, QList<Vcl::TForm*>(2, &run));
    EXPECT_EQ(sizes, QList<QSize>(2, QSize(1000, 700)));
    EXPECT_EQ(shownCaption, QStringLiteral("Umowa licencyjna"));
    EXPECT_TRUE(shownText.startsWith(QStringLiteral("UMOWA LICENCYJNA")));
    EXPECT_TRUE(shownText.contains(QStringLiteral("Użytkownik odpowiada")));
}

TEST_F(AboutWndTest, EscLeavesTheAboutWindowOpenAndClosesTheLicenceWindow)
{
    TLicenceWnd run(Vcl::Application(), nullptr, Resources());
    Translate(&run);
    TRecordingDialogService service;
    TAboutWnd wnd(nullptr, nullptr, Resources());
    Translate(&wnd);
    bool aboutOpenAfterEsc = false;
    bool licenceShown = false;
    bool licenceOpenInMemo = false;
    // Each of the five flags starts at the value that fails its check below, so a callback that
    // never runs fails the test; here that value is true.
    bool licenceOpenAfterEsc = true;
    bool aboutOpenAfterLicence = false;
    // Called for both windows, and nested: first for the about window, then, from inside that
    // call, for the licence window when its button is clicked. The licence branch returns early so
    // that the about steps are not run on it.
    service.OnModal = [&](Vcl::TForm& form) {
        if (auto* licence = dynamic_cast<TLicenceWnd*>(&form)) {
            licenceShown = licence->isVisible();
            // The text has the focus on showing; a memo keeps Esc to itself, so the window
            // stays until the focus is on its button.
            Testing::KeyThroughWindow(licence, Qt::Key_Escape);
            licenceOpenInMemo = licence->isVisible();
            // Tab moves the focus from the text to the button, where the next Esc is no longer
            // swallowed.
            Testing::KeyThroughWindow(licence, Qt::Key_Tab);
            Testing::KeyThroughWindow(licence, Qt::Key_Escape);
            licenceOpenAfterEsc = licence->isVisible();
            return;
        }
        Testing::KeyThroughWindow(&form, Qt::Key_Escape);
        // Being visible is not enough: a modal result already set would mean that the window is
        // about to close.
        aboutOpenAfterEsc = form.isVisible() && form.ModalResult() == Vcl::mrNone;
        Testing::ClickThroughWindow(wnd.BLicence);
        // Back from the licence window, Esc still leaves the about window alone.
        Testing::KeyThroughWindow(&form, Qt::Key_Escape);
        aboutOpenAfterLicence = form.isVisible() && form.ModalResult() == Vcl::mrNone;
        // Esc has left the window open, so the Close button has to end the modal run.
        Testing::ClickThroughWindow(wnd.BClose);
    };
    wnd.ShowModal();
    // The order confirms the nesting: the about window was shown first and the licence window from
    // within it.
    EXPECT_EQ(service.Modal, QStringList({QStringLiteral("AboutWnd"), QStringLiteral("LicenceWnd")}));
    EXPECT_TRUE(aboutOpenAfterEsc);
    EXPECT_TRUE(licenceShown);
    EXPECT_TRUE(licenceOpenInMemo);
    EXPECT_FALSE(licenceOpenAfterEsc);
    EXPECT_TRUE(aboutOpenAfterLicence);
    EXPECT_FALSE(wnd.isVisible());
}

TEST_F(AboutWndTest, TheWebLinkShowsItsLanguageTextAndOpensTheApplicationsAddress)
{
    TAboutWnd wnd(nullptr, nullptr, Resources());
    Translate(&wnd);
    wnd.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&wnd));
    EXPECT_EQ(wnd.LWWW->Caption(), QStringLiteral("https://www.morvane.example/"));

    // Another language's text for the link is what the window shows.
    const Guiglossa::Entries& glossa = Guiglossa::Glossa();
    const int section = glossa.QDX_GetSectionIndex("ABOUTWND");
    // Stops before the writes further down, which need a real section and line.
    ASSERT_GE(section, 0);
    const int line = glossa.QDX_GetValueIndex(section, "LWWW");
    ASSERT_GE(line, 0);
    // Kept in a named string because it must be written back later, and because utf16() points
    // into the string's own storage.
    const QString shipped = QDX_LngStrW("ABOUTWND", "LWWW");
    const QString other = QStringLiteral("www.morvane.example/pl");
    glossa.QDX_SetValueW(section, line, reinterpret_cast<const char16_t*>(other.utf16()));
    Translate(&wnd);
    // The language texts are shared with other tests, so the shipped text goes back as soon as
    // Translate has used the changed one, before the checks.
    glossa.QDX_SetValueW(section, line, reinterpret_cast<const char16_t*>(shipped.utf16()));
    EXPECT_EQ(wnd.LWWW->Caption(), other);
    // The click opens the application's address, whatever the text shows.
    Testing::ClickThroughWindow(wnd.LWWW);
    EXPECT_EQ(gOpened, QList<QUrl>({QUrl(MyApp()->MyWWW())}));
}

TEST_F(AboutWndTest, TheLicenceTextIsReadAsWindows1250Lines)
{
    TLicenceWnd wnd(nullptr, nullptr, Resources());
    Translate(&wnd);
    EXPECT_EQ(wnd.BClose->Caption(), QStringLiteral("Zamknij"));
    const QStringList lines = wnd.Memo->Lines();
    // The lines below index the list, so a text that is too short ends the test here.
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("UMOWA LICENCYJNA (tekst tymczasowy)"));
    EXPECT_EQ(lines[1], QString());
    // A text with Windows line ends split at line feeds alone would keep a carriage return at the
    // end of its lines.
    for (const QString& line : lines)
        EXPECT_FALSE(line.contains(u'\r'));
    EXPECT_TRUE(wnd.Memo->isReadOnly());
}

TEST_F(AboutWndTest, TheLicenceWindowRefusesASizeBelowItsDesignAsAWhole)
{
    TLicenceWnd wnd(nullptr, nullptr, Resources());
    wnd.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&wnd));
    // The cases below assume this starting size, so another one ends the test.
    ASSERT_EQ(wnd.size(), QSize(800, 600));
    // A size to ask for and the size the window should have afterwards. Cases run in order and
    // build on one another: 900 by 500 is refused because 500 is below 600, and 1000 by 700 stays
    // from the case before. 799 by 900 misses by a single pixel, while 801 by 601 is accepted.
    struct Case {
        QSize asked;
        QSize kept;
    };
    // Each size asked for in turn, by the program and by the window system (as the frame's
    // edges ask for it): a size one of whose sides is too small leaves both sides as they were.
    const Case cases[] = {
        {{1000, 700}, {1000, 700}}, {{900, 500}, {1000, 700}}, {{700, 800}, {1000, 700}},
        {{400, 300}, {1000, 700}},  {{800, 600}, {800, 600}},  {{799, 900}, {800, 600}},
        {{1200, 599}, {800, 600}},  {{801, 601}, {801, 601}},
    };
    for (bool bySystem : {false, true}) {
        // The first pass ends at 801 by 601, so the second starts again from the design size.
        wnd.resize(800, 600);
        for (const Case& c : cases) {
            // windowHandle() is the native-side window, which exists here because the window has
            // been shown; resizing it takes the path of a user dragging the frame.
            if (bySystem)
                wnd.windowHandle()->resize(c.asked);
            else
                wnd.resize(c.asked);
            // Lets the size change travel between the native window and the widget before either
            // is read.
            QCoreApplication::processEvents();
            EXPECT_EQ(wnd.size(), c.kept)
                << c.asked.width() << "x" << c.asked.height() << (bySystem ? " by the system" : "");
            // The two sizes are kept separately, so a refusal must also reach the native window
            // and not only the widget.
            EXPECT_EQ(wnd.windowHandle()->size(), c.kept);
        }
    }
}

TEST_F(AboutWndTest, TheLicenceWindowOpensCentredOnTheDesktop)
{
    TLicenceWnd wnd(nullptr, nullptr, Resources());
    // Moves the window off centre first, so that the position checked below has to come from the
    // showing.
    wnd.move(37, 41);
    wnd.show();
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    // With a desktop 1920 wide starting at 0 and a frame 800 wide, the left edge is 960 - 400 =
    // 560. The maximum keeps a window larger than the desktop at its left and top edges.
    EXPECT_EQ(wnd.pos(), QPoint(std::max(desktop.left(), desktop.width() / 2 + desktop.left() - wnd.frameGeometry().width() / 2),
                                std::max(desktop.top(), desktop.height() / 2 + desktop.top() - wnd.frameGeometry().height() / 2)));
}

TEST_F(AboutWndTest, TheLicenceTextIsNavyArialAndCloseStaysAtTheRightOfTheBottomPanel)
{
    TLicenceWnd wnd(nullptr, nullptr, Resources());
    Translate(&wnd);
    wnd.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&wnd));
    EXPECT_EQ(wnd.Memo->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(wnd.Memo->font().pixelSize(), 15);
    EXPECT_EQ(wnd.Memo->palette().color(QPalette::Text), QColor(0x00, 0x00, 0x80)); // clNavy
    EXPECT_EQ(wnd.Memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(wnd.Panel1->height(), 63);
    // Both values are last rows inside their rectangles, so equality means the panel sits flush
    // with the window's lower edge.
    EXPECT_EQ(wnd.Panel1->geometry().bottom(), wnd.rect().bottom());
    EXPECT_EQ(wnd.focusWidget(), wnd.Memo);
    // Anchored right: after the window grows, the button keeps its distance to the right edge.
    const int gap = wnd.Panel1->width() - wnd.BClose->geometry().right();
    wnd.resize(1000, 700);
    QCoreApplication::processEvents();
    EXPECT_EQ(wnd.Panel1->width() - wnd.BClose->geometry().right(), gap);
    EXPECT_EQ(wnd.Panel1->height(), 63);
}

TEST_F(AboutWndTest, TheSplashPictureFillsTheWindowUnderItsTwoLines)
{
    TSplashWnd splash(nullptr, nullptr, Resources());
    splash.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash));
    // Picture and window shot are brought to the same pixel format, so that equal colours compare
    // as equal values.
    const QImage picture = splash.Image->Picture().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(480, 300));
    EXPECT_EQ(splash.size(), picture.size());
    EXPECT_EQ(splash.Image->geometry(), splash.rect());
    // The picture shows in the window, the lines standing over it without a ground of their own.
    splash.SetLabel(QDX_LngStrW("INIT", "InitializingApplication"));
    const QImage shot = splash.grab().toImage().convertToFormat(QImage::Format_RGB32);
    Testing::SaveScreenshot(shot, QStringLiteral("splashwnd.png"), &splash);
    ASSERT_EQ(shot.size(), picture.size());
    // Guards the comparisons below: on a blank picture they would hold without proving anything.
    // The area has 96000 pixels, of which over 10000 must differ from its corner.
    EXPECT_GT(InkIn(picture, QRect(0, 0, 480, 200)), 10000);
    // Points away from both lines; the last, at y 296, lies below the second line, which ends at
    // 277.
    for (const QPoint& at : {QPoint(90, 95), QPoint(300, 100), QPoint(240, 296)})
        EXPECT_EQ(shot.pixel(at), picture.pixel(at)) << at.x() << "," << at.y();
    for (Vcl::TLabel* line : {splash.Label1, splash.Label2}) {
        EXPECT_TRUE(splash.rect().contains(line->geometry()));
        // A label painting its own background would change its corner pixel. The picture starts at
        // the window's origin, so label coordinates fit both images; for Label1 the corner is
        // (443, 247).
        const QPoint corner = line->geometry().bottomRight();
        EXPECT_EQ(shot.pixel(corner), picture.pixel(corner));
    }
}

TEST_F(AboutWndTest, TheSplashShowsVersionAndStatus)
{
    TSplashWnd splash(nullptr, nullptr, Resources());
    // A plain form: the text library leaves it alone.
    EXPECT_FALSE(splash.InheritsFrom("TBaseForm"));
    EXPECT_EQ(splash.GetLabel(), QString());
    // The line is complete right after construction, before the window is shown.
    EXPECT_EQ(splash.Label2->Caption(), MyApp()->GetCopyright() + QStringLiteral(" wersja ") + MyApp()->GetFileVersion());
    splash.show();
    splash.SetLabel(QDX_LngStrW("INIT", "InitializingApplication"));
    EXPECT_EQ(splash.GetLabel(), QStringLiteral("Inicjowanie aplikacji..."));
    // Read from the label itself as well, so GetLabel is not the only witness.
    EXPECT_EQ(splash.Label1->text(), QStringLiteral("Inicjowanie aplikacji..."));
}

} // namespace
