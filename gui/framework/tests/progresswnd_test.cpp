#include "gui/framework/progresswnd.h"
#include "gui/framework/windowmadeonce.h"

#include "foundation/glossastartup.h"
#include "foundation/guiglossa.h"
#include "foundation/messagesink.h"
#include "platform/os/programfolder.h"
#include "platform/os/resources.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/application.h"
#include "platform/vcl/progressbar.h"
#include "platform/vcl/stdctrls.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(ProgressWnd, ItsFormAsDesigned)
{
    TProgressWnd wnd;
    EXPECT_EQ(wnd.size(), QSize(419, 111));
    EXPECT_EQ(wnd.Caption(), QStringLiteral("Postęp operacji"));
    EXPECT_EQ(wnd.LStatus->geometry(), QRect(8, 12, 401, 26));
    EXPECT_EQ(wnd.PBProgress->geometry(), QRect(8, 40, 401, 17));
    EXPECT_EQ(wnd.BAbort->geometry(), QRect(312, 72, 97, 25));
    EXPECT_EQ(wnd.BAbort->Caption(), QStringLiteral("Anuluj"));
    EXPECT_TRUE(wnd.InheritsFrom("TBaseForm"));
    EXPECT_FALSE(wnd.Aborted());
}

TEST(ProgressWnd, AToolWindowWithoutSystemMenuShowsNoBoxes)
{
    TProgressWnd wnd;
    EXPECT_EQ(wnd.BorderStyle(), Vcl::bsToolWindow);
    EXPECT_EQ(wnd.BorderIcons(), Vcl::TBorderIcons(Vcl::biMinimize | Vcl::biMaximize));
    const Qt::WindowFlags flags = wnd.windowFlags();
    EXPECT_EQ(wnd.windowType(), Qt::Tool);
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    // The minimise and maximise boxes need the system menu, which the window has not.
    for (Qt::WindowType box : {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
                               Qt::WindowMaximizeButtonHint})
        EXPECT_FALSE(flags.testFlag(box)) << std::hex << unsigned(box);
    // Its size is the form's, and the user cannot change it.
    wnd.show();
    EXPECT_EQ(wnd.size(), QSize(419, 111));
    EXPECT_EQ(wnd.minimumSize(), wnd.maximumSize());
}

TEST(ProgressWnd, AbortStaysSetUntilResetWhileTheWorkerGoesOn)
{
    TProgressWnd wnd;
    wnd.Reset();
    wnd.show();
    int processed = 0;
    for (int step = 1; step <= 10; ++step) {
        wnd.SetMessage(QStringLiteral("Eksport pozycji %1").arg(step));
        wnd.SetPosition(step * 10);
        if (step == 4)
            QTest::mouseClick(wnd.BAbort, Qt::LeftButton); // the user, while the loop runs
        QApplication::processEvents();
        if (wnd.Aborted())
            break;
        ++processed;
    }
    EXPECT_EQ(processed, 3);
    EXPECT_TRUE(wnd.isVisible()); // the window never hides on its own
    wnd.SetMessage(QStringLiteral("dalej"));
    wnd.SetPosition(70);
    EXPECT_TRUE(wnd.Aborted());
    EXPECT_EQ(wnd.GetMessage(), QStringLiteral("dalej"));
    // A message longer than the status line leaves the line where the form put it.
    wnd.SetMessage(QStringLiteral("Eksport pozycji księgi przychodów i rozchodów do pliku ").repeated(4));
    EXPECT_EQ(wnd.LStatus->geometry(), QRect(8, 12, 401, 26));
    EXPECT_EQ(wnd.GetPosition(), 70);
    wnd.Reset();
    EXPECT_FALSE(wnd.Aborted());
    EXPECT_EQ(wnd.GetPosition(), 0);
    EXPECT_EQ(wnd.GetMessage(), QString());
}

TEST(ProgressWnd, APositionOutsideTheBarsRangeStopsAtItsEnd)
{
    TProgressWnd wnd;
    const struct {
        int set;
        int shown;
    } cases[] = {{40, 40}, {150, 100}, {60, 60}, {-3, 0}, {100, 100}};
    for (const auto& c : cases) {
        wnd.SetPosition(c.set);
        EXPECT_EQ(wnd.GetPosition(), c.shown) << c.set;
    }
}

TEST(ProgressWnd, ShowingAgainZeroesTheBarButKeepsMessageAndFlag)
{
    TProgressWnd wnd;
    wnd.show();
    QTest::mouseClick(wnd.BAbort, Qt::LeftButton);
    wnd.SetMessage(QStringLiteral("Drukowanie"));
    wnd.SetPosition(55);
    wnd.hide();
    wnd.show();
    EXPECT_EQ(wnd.GetPosition(), 0);
    EXPECT_EQ(wnd.GetMessage(), QStringLiteral("Drukowanie"));
    EXPECT_TRUE(wnd.Aborted());
}

// The arrows on "Anuluj" go round the window's controls as the classic form's dialog keys do:
// the progress bar is one of them, a windowed control, and holds the focus they give it; the
// arrows on it go on to the button, and the status line, a label, is passed.
TEST(ProgressWnd, ArrowsOnTheAbortButtonReachTheProgressBar)
{
    TProgressWnd wnd;
    wnd.show();
    wnd.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&wnd));
    const struct {
        QWidget* From;
        Qt::Key Key;
        QWidget* To;
    } cases[] = {
        {wnd.BAbort, Qt::Key_Right, wnd.PBProgress}, {wnd.PBProgress, Qt::Key_Right, wnd.BAbort},
        {wnd.BAbort, Qt::Key_Left, wnd.PBProgress},  {wnd.PBProgress, Qt::Key_Up, wnd.BAbort},
        {wnd.BAbort, Qt::Key_Down, wnd.PBProgress},  {wnd.PBProgress, Qt::Key_Down, wnd.BAbort},
    };
    for (const auto& c : cases) {
        c.From->setFocus();
        Testing::KeyThroughWindow(&wnd, c.Key);
        EXPECT_EQ(QApplication::focusWidget(), c.To) << QKeySequence(c.Key).toString().toStdString();
    }
    // The bar took no part of the arrows: its position stands, and nothing was aborted.
    EXPECT_EQ(wnd.GetPosition(), 0);
    EXPECT_FALSE(wnd.Aborted());
}

// A derived window's setters run when the base resets it.
class CountingProgressWnd : public TProgressWnd {
public:
    void SetMessage(const QString& message) override
    {
        ++Messages;
        TProgressWnd::SetMessage(message);
    }
    void SetPosition(int position) override
    {
        ++Positions;
        TProgressWnd::SetPosition(position);
    }
    int Messages = 0;
    int Positions = 0;
};

TEST(ProgressWnd, ResetGoesThroughTheDerivedSetters)
{
    CountingProgressWnd wnd;
    wnd.Reset();
    EXPECT_EQ(wnd.Messages, 1);
    EXPECT_EQ(wnd.Positions, 1);
}

class NoMessages : public TMessageSink {
public:
    void ErrorMsg(const QString& text) override { ADD_FAILURE() << text.toStdString(); }
};

TEST(ProgressWnd, TakesItsTextsFromTheLanguage)
{
    Platform::SetProgramFolder(QStringLiteral(QM_TEST_BIN_DIR));
    NoMessages sink;
    ASSERT_TRUE(Guiglossa::StartGUIGlossa(sink, Platform::FindResourceModule(QStringLiteral("qmlangtest")),
                                          Vcl::Application()));
    TProgressWnd wnd;
    wnd.SetCaption(QString());
    wnd.BAbort->SetCaption(QString());
    EXPECT_EQ(Guiglossa::Glossa().QDX_UpdateMe(static_cast<Vcl::TComponent*>(&wnd)), 1);
    EXPECT_EQ(wnd.Caption(), QStringLiteral("Postęp operacji"));
    EXPECT_EQ(wnd.BAbort->Caption(), QStringLiteral("Anuluj"));
    Platform::SetProgramFolder(QString());
}

// A window class derives from QWidget before the class library's TComponent, so the
// window's address is not its TComponent part: the window made once must still reach the
// language by the right one and take its texts.
class TBlankProgressWnd : public TProgressWnd {
public:
    explicit TBlankProgressWnd(Vcl::TComponent* owner) : TProgressWnd(owner)
    {
        SetCaption(QString());
        BAbort->SetCaption(QString());
    }
};

TEST(ProgressWnd, AWindowMadeOnceTakesItsTextsFromTheLanguage)
{
    Platform::SetProgramFolder(QStringLiteral(QM_TEST_BIN_DIR));
    NoMessages sink;
    ASSERT_TRUE(Guiglossa::StartGUIGlossa(sink, Platform::FindResourceModule(QStringLiteral("qmlangtest")),
                                          Vcl::Application()));
    TBlankProgressWnd* wnd = WindowMadeOnFirstUse<TBlankProgressWnd>();
    EXPECT_EQ(wnd->Caption(), QStringLiteral("Postęp operacji"));
    EXPECT_EQ(wnd->BAbort->Caption(), QStringLiteral("Anuluj"));
    Platform::SetProgramFolder(QString());
}

TEST(ProgressWnd, OneSharedWindowOwnedByTheApplication)
{
    EXPECT_EQ(ProgressWnd(), ProgressWnd());
    EXPECT_EQ(ProgressWnd()->Owner(), static_cast<Vcl::TComponent*>(Vcl::Application()));
}

} // namespace
