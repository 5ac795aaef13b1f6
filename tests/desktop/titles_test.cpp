// qm started as its users start it, over a company, on the desktop: the titles the X server
// holds of its windows, which the window manager draws and a task bar lists, are the windows'
// captions alone. Then the program is closed through the window manager, as the user closes it.
#include "apptestfolders.h"
#include "platform/testing/desktoppicture.h"
#include "platform/testing/x11server.h"
#include "tools/demodata/demodata.h"

#include <QDate>
#include <QMap>
#include <QProcess>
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

TEST(QmTitlesOnTheDesktop, EachWindowsTitleIsItsCaptionAlone)
{
    ASSERT_TRUE(Testing::OnX11Desktop() && Testing::XServerReachable())
        << "runs on a desktop's X server (scripts/on-desktop)";
    TAppTestFolders folders;
    ASSERT_TRUE(folders.Enter());
    // The program runs by the real clock: the demo company keeps its book of this year.
    Demodata::TDemoOptions demo;
    demo.Year = QDate::currentDate().year();
    demo.Entries = 24;
    Demodata::WriteDemoCompany(demo);
    QProcess qm;
    qm.setProcessChannelMode(QProcess::ForwardedChannels);
    qm.start(QStringLiteral(QM_TEST_BIN_DIR "/qm"), {});
    ASSERT_TRUE(qm.waitForStarted());
    // The main window, and the tip window its first activation opens over it.
    QMap<Testing::TXWindow, QString> titles;
    const bool shown = QTest::qWaitFor(
        [&] {
            titles = TitlesOf(qm.processId());
            return titles.size() == 2 && !titles.values().contains(QString());
        },
        30000);
    EXPECT_TRUE(shown);
    QStringList seen = titles.values();
    seen.sort();
    EXPECT_EQ(seen, QStringList({QStringLiteral("Morvane Quillmark"), QStringLiteral("Morvane Quillmark 5.1")}));

    // Closed as the user closes it: the tip window, then the main window, by their boxes.
    Testing::TXWindow tip = 0;
    Testing::TXWindow main = 0;
    for (auto window = titles.keyBegin(); window != titles.keyEnd(); ++window)
        (Testing::WmNameOf(*window) == QStringLiteral("Morvane Quillmark") ? main : tip) = *window;
    if (tip)
        Testing::AskWindowManagerToClose(tip);
    EXPECT_TRUE(QTest::qWaitFor([&] { return TitlesOf(qm.processId()).size() == 1; }, 10000));
    if (main)
        Testing::AskWindowManagerToClose(main);
    const bool ended = qm.waitForFinished(60000);
    if (!ended) {
        qm.kill();
        qm.waitForFinished();
    }
    EXPECT_TRUE(ended);
    EXPECT_EQ(qm.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(qm.exitCode(), 0);
    TAppTestFolders::Leave();
}

} // namespace
