// qm started as its users start it, over a company, on the desktop: the titles the X server
// holds of its windows, which the window manager draws and a task bar lists, are the windows'
// captions alone, and the windows stand where their forms put them. Then the program is closed
// through the window manager, as the user closes it.
#include "apptestfolders.h"
#include "platform/testing/desktoppicture.h"
#include "platform/testing/x11server.h"
#include "tools/demodata/demodata.h"

#include <QDate>
#include <QGuiApplication>
#include <QMap>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// The titles of the process's windows that the window manager manages, each with its ICCCM
// name where that one is held as text: "title" or "title | name" when the two differ.
QMap<Testing::TXWindow, QString> TitlesOf(qint64 pid)
{
    QMap<Testing::TXWindow, QString> titles;
    for (const Testing::TXWindow window : Testing::ManagedWindowsOf(pid)) {
        const QString title = Testing::NetWmNameOf(window);
        const QString name = Testing::WmNameOf(window);
        titles.insert(window, name.isNull() || name == title ? title : title + QStringLiteral(" | ") + name);
    }
    return titles;
}

// qm started as its users start it, over a demo company of this year (the program runs by the
// real clock), until it shows its main window and the tip window its first activation opens
// over it, both with their titles.
class TQmStarted : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Testing::OnX11Desktop() && Testing::XServerReachable())
            << "runs on a desktop's X server (scripts/on-desktop)";
        ASSERT_TRUE(folders.Enter());
        Demodata::TDemoOptions demo;
        demo.Year = QDate::currentDate().year();
        demo.Entries = 24;
        Demodata::WriteDemoCompany(demo);
        qm.setProcessChannelMode(QProcess::ForwardedChannels);
        qm.start(QStringLiteral(QM_TEST_BIN_DIR "/qm"), {});
        ASSERT_TRUE(qm.waitForStarted());
        const bool shown = QTest::qWaitFor(
            [&] {
                titles = TitlesOf(qm.processId());
                return titles.size() == 2 && !titles.values().contains(QString());
            },
            30000);
        EXPECT_TRUE(shown);
        for (auto window = titles.keyBegin(); window != titles.keyEnd(); ++window)
            (Testing::WmNameOf(*window) == QStringLiteral("Morvane Quillmark") ? main : tip) = *window;
    }
    void TearDown() override
    {
        if (qm.state() != QProcess::NotRunning) {
            qm.kill();
            qm.waitForFinished();
        }
        TAppTestFolders::Leave();
    }
    // Closed as the user closes it: the tip window, then the main window, by their boxes; the
    // program ends as it should.
    void CloseAsTheUserCloses()
    {
        if (tip)
            Testing::AskWindowManagerToClose(tip);
        EXPECT_TRUE(QTest::qWaitFor([&] { return TitlesOf(qm.processId()).size() == 1; }, 10000));
        if (main)
            Testing::AskWindowManagerToClose(main);
        const bool ended = qm.waitForFinished(60000);
        EXPECT_TRUE(ended);
        if (!ended)
            return;
        EXPECT_EQ(qm.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(qm.exitCode(), 0);
    }

    TAppTestFolders folders;
    QProcess qm;
    QMap<Testing::TXWindow, QString> titles;
    Testing::TXWindow main = 0;
    Testing::TXWindow tip = 0;
};

class QmTitlesOnTheDesktop : public TQmStarted {};

TEST_F(QmTitlesOnTheDesktop, EachWindowsTitleIsItsCaptionAlone)
{
    QStringList seen = titles.values();
    seen.sort();
    EXPECT_EQ(seen, QStringList({QStringLiteral("Morvane Quillmark"), QStringLiteral("Morvane Quillmark 5.1")}));
    CloseAsTheUserCloses();
}

class QmPlacesOnTheDesktop : public TQmStarted {};

// The main window of the simple view (the demo company's) stands whole, its frame included, in
// the middle of the desktop's work area by its own formula from the start; the tip window
// opened from it stands whole in the middle of it.
TEST_F(QmPlacesOnTheDesktop, TheMainWindowAndTheTipStandWholeWhereTheirFormsPutThem)
{
    ASSERT_TRUE(main && tip);
    const QRect whole = Testing::SettledWholePlaceOf(main);
    ASSERT_FALSE(whole.isEmpty());
    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(whole.topLeft(), QPoint(desktop.left() + (desktop.width() - whole.width()) / 2,
                                      desktop.top() + (desktop.height() - whole.height()) / 2))
        << whole.width() << "x" << whole.height();
    const QRect tipWhole = Testing::SettledWholePlaceOf(tip);
    ASSERT_FALSE(tipWhole.isEmpty());
    QRect overMain(QPoint(), tipWhole.size());
    overMain.moveCenter(whole.center());
    EXPECT_EQ(tipWhole.topLeft(), overMain.topLeft()) << tipWhole.width() << "x" << tipWhole.height();
    CloseAsTheUserCloses();
}

} // namespace
