/*
 * Checks the manager that opens list windows either as MDI children (mode 1) or as modal dialogs
 * (mode 0). The fixture gives the shared manager an 800 by 600 area, a window menu and fixed
 * system metrics, and takes them away again at the end. Tests open windows through Open, which
 * hands the manager the address of a fixture pointer; the manager fills it and sets it back to
 * null when the window goes. Counters of made and destroyed windows, query runs and recorded modal
 * dialogs then show what happened.
 */
#include "gui/framework/xdi.h"

#include "foundation/windows/tests/recordingdialogservice.h"
#include "foundation/windows/tests/windowtestfixture.h"
#include "platform/vcl/actnlist.h"
#include "platform/vcl/menus.h"
#include "samplelistwnd.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

using namespace Resultgridsample;

namespace {

// A window of the application that is no list window: it only counts the mode hooks.
class TXdiHookCountingForm : public TBaseForm {
public:
    // Only the two mode hooks are overridden, so the counters show whether a mode change reaches a
    // plain TBaseForm that the manager never opened.
    TXdiHookCountingForm() : TBaseForm(Vcl::Application()) {}
    void OnBeforeXDIChange() override { ++Before; }
    void OnXDIChanged() override { ++After; }
    int Before = 0;
    int After = 0;
};

// Shared setup for the window manager tests. The manager outlives each test, while the area, the
// menu and the three window pointers belong to the fixture, so TearDown must discard all windows
// and detach everything before these members die.
class XdiTest : public WindowTestFixture {
protected:
    void SetUp() override
    {
        WindowTestFixture::SetUp();
        Link.Answer = SampleLists(SampleRows());
        // The counters are static and would otherwise carry over from the test before.
        TSampleListWnd::Made = 0;
        TSampleListWnd::Destroyed = 0;
        Main.resize(800, 600);
        Area = new QMdiArea(&Main);
        Area->setGeometry(0, 0, 800, 600);
        Main.show();
        Vcl::Application()->SetMDIClient(Area);
        Menu.SetCaption(QStringLiteral("Widok"));
        GetXDI()->SetWindowMenu(&Menu);
        // Odd on purpose: half of it shows whether the centring truncates.
        GetXDI()->SystemMetric = [](TXDI::TMetric metric) { return metric == TXDI::SM_CYHSCROLL ? 17 : 20; };
    }
    void TearDown() override
    {
        // A switch discards whatever list windows a test left.
        SwitchTo(GetXDI()->Mode() == 0 ? 1 : 0);
        // Whatever mode a test ended in, the manager is left in mode 0 for the next one.
        SwitchTo(0);
        // Windows given up through deleteLater are destroyed here, while the area and the menu
        // still exist. Processing ordinary events outside an event loop would not deliver these
        // deletions.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        GetXDI()->SetWindowMenu(nullptr);
        GetXDI()->SystemMetric = [](TXDI::TMetric) { return 0; };
        Vcl::Application()->SetMDIClient(nullptr);
        WindowTestFixture::TearDown();
    }
    // The manager in the mode, whatever it was in before (and every list window discarded).
    static void SwitchTo(int8_t mode)
    {
        // Setting the current mode again does nothing, so the opposite mode goes first to force a
        // real switch. In mode 1, SwitchTo(1) goes 1, 0, 1; in mode 0 the first call has no effect
        // and the second one switches.
        GetXDI()->SetMode(mode == 0 ? 1 : 0);
        GetXDI()->SetMode(mode);
    }
    // The manager looks at the pointer behind ref: a window already there is used again, a null
    // makes a new one. The variable must therefore live as long as the window does.
    static void Open(TXDIWindow** ref) { GetXDI()->OpenWindow(TXDI::WindowClass<TSampleListWnd>(), ref); }
    static TSampleListWnd* Window(TXDIWindow* ref) { return dynamic_cast<TSampleListWnd*>(ref); }
    QStringList MenuCaptions() const
    {
        QStringList captions;
        for (int i = 0; i < Menu.Count(); ++i)
            captions << Menu.Items(i)->Caption();
        return captions;
    }

    TQueryLink Link;
    // Records the forms shown modally, so that Open returns in mode 0 without a user.
    TRecordingDialogService dialogs;
    QWidget Main;
    QMdiArea* Area = nullptr;
    Vcl::TMenuItem Menu;
    TXDIWindow* Customers = nullptr;
    TXDIWindow* Books = nullptr;
    TXDIWindow* Receipts = nullptr;
};

TEST_F(XdiTest, MdiModeOpensOneWindowWithOneEntryAndOneQuery)
{
    SwitchTo(1);
    Open(&Customers);
    TXDIWindow* first = Customers;
    // Opening again in MDI mode only brings the window forward: neither a second window nor a
    // second query run.
    Open(&Customers);
    EXPECT_EQ(Customers, first);
    EXPECT_EQ(TSampleListWnd::Made, 1);
    EXPECT_EQ(Link.Runs, 1);
    EXPECT_EQ(MenuCaptions(), QStringList{QStringLiteral("Kontrahenci próbni")});
    EXPECT_EQ(Area->subWindowList().size(), 1);
    EXPECT_EQ(Area->activeSubWindow(), Window(Customers)->MDISubWindow());
    EXPECT_EQ(Window(Customers)->SelectResultFrame->GetRowCount(), 3);
    EXPECT_TRUE(Window(Customers)->SelectResultFrame->HeaderFiltersEnabled);
    EXPECT_TRUE(dialogs.Modal.isEmpty());
}

TEST_F(XdiTest, ModalModeReusesTheHiddenWindowAndRunsTheQueryEachTime)
{
    SwitchTo(0);
    // Stays -1 if no modal showing took place, which no row count can be.
    int rowsShown = -1;
    dialogs.OnModal = [&](Vcl::TForm& form) {
        rowsShown = dynamic_cast<TSampleListWnd&>(form).SelectResultFrame->GetRowCount();
    };
    Open(&Customers);
    TXDIWindow* first = Customers;
    // Only two rows from now on, so the row count seen in the second showing tells fresh data from
    // old.
    Link.Answer = SampleLists(SampleRows().mid(0, 2));
    Open(&Customers);
    EXPECT_EQ(Customers, first);
    EXPECT_EQ(TSampleListWnd::Made, 1);
    EXPECT_EQ(Link.Runs, 2);
    EXPECT_EQ(dialogs.Modal.size(), 2);
    EXPECT_EQ(rowsShown, 2); // fresh data the second time
    EXPECT_FALSE(Window(Customers)->isVisible());
    EXPECT_EQ(Window(Customers)->FormStyle(), Vcl::fsNormal);
    EXPECT_FALSE(Window(Customers)->SelectResultFrame->HeaderFiltersEnabled);
    EXPECT_EQ(Menu.Count(), 0);
}

TEST_F(XdiTest, SwitchDiscardsEveryListWindowWithoutAskingIt)
{
    SwitchTo(1);
    int asked = 0;
    // Each window would refuse to close if asked; the switch has to discard all three with asked
    // still at 0.
    for (TXDIWindow** ref : {&Customers, &Books, &Receipts}) {
        Open(ref);
        Window(*ref)->OnCloseQuery = [&](Vcl::TComponent*, bool& canClose) {
            ++asked;
            canClose = false;
        };
    }
    ASSERT_EQ(Menu.Count(), 3);
    GetXDI()->SetMode(0);
    EXPECT_EQ(TSampleListWnd::Destroyed, 3);
    EXPECT_EQ(Customers, nullptr);
    EXPECT_EQ(Books, nullptr);
    EXPECT_EQ(Receipts, nullptr);
    EXPECT_EQ(Menu.Count(), 0);
    EXPECT_EQ(GetXDI()->FormCount(), 0u);
    EXPECT_EQ(asked, 0);
    // The windows themselves are gone at once, but their frames in the area wait for the deferred
    // deletion, so the area is checked only after it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Area->subWindowList().isEmpty());
    // The next opening makes the window anew, in the new mode.
    dialogs.OnModal = [](Vcl::TForm&) {};
    Open(&Customers);
    // Three windows before the switch and one after it.
    EXPECT_EQ(TSampleListWnd::Made, 4);
    EXPECT_EQ(Window(Customers)->FormStyle(), Vcl::fsNormal);
}

TEST_F(XdiTest, EveryBaseFormHearsTheFirstSwitchEvenToTheInitialMode)
{
    TXdiHookCountingForm form;
    TXDI fresh;
    // A new manager already stands in mode 0, yet its first SetMode notifies the forms. The same
    // call repeated is silent, and the change to mode 1 notifies again.
    fresh.SetMode(0);
    EXPECT_EQ(form.Before, 1);
    EXPECT_EQ(form.After, 1);
    fresh.SetMode(0);
    EXPECT_EQ(form.Before, 1);
    fresh.SetMode(1);
    EXPECT_EQ(form.Before, 2);
    EXPECT_EQ(form.After, 2);
    EXPECT_EQ(fresh.Mode(), 1);
}

TEST_F(XdiTest, ClosingAnMdiWindowFreesItAndItsEntry)
{
    SwitchTo(1);
    Open(&Customers);
    Open(&Books);
    Window(Customers)->AClose->Execute();
    // The pointer and the menu entry go at once, the window itself only with the deferred deletion
    // below.
    EXPECT_EQ(Customers, nullptr);
    EXPECT_EQ(Menu.Count(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(TSampleListWnd::Destroyed, 1);
    EXPECT_EQ(Area->subWindowList().size(), 1);
    Open(&Customers);
    EXPECT_EQ(TSampleListWnd::Made, 3);
}

TEST_F(XdiTest, CloseAllStopsAtTheWindowThatRefuses)
{
    SwitchTo(1);
    Open(&Customers);
    Open(&Books);
    Open(&Receipts);
    Window(Books)->OnCloseQuery = [](Vcl::TComponent*, bool& canClose) { canClose = false; };
    // Windows are closed in the order of opening: Customers goes, Books refuses, and Receipts is
    // not reached. What was closed before the refusal stays closed.
    EXPECT_FALSE(GetXDI()->CloseAll());
    EXPECT_EQ(Customers, nullptr);
    ASSERT_NE(Books, nullptr);
    ASSERT_NE(Receipts, nullptr);
    EXPECT_TRUE(Window(Books)->isVisible());
    EXPECT_TRUE(Window(Receipts)->isVisible());
    EXPECT_EQ(GetXDI()->FormCount(), 2u);
    Window(Books)->OnCloseQuery = nullptr;
    EXPECT_TRUE(GetXDI()->CloseAll());
    EXPECT_EQ(Books, nullptr);
    EXPECT_EQ(Receipts, nullptr);
    EXPECT_EQ(Menu.Count(), 0);
}

TEST_F(XdiTest, CloseAllAsksAMinimisedWindowAndTakesItOutOfTheArea)
{
    SwitchTo(1);
    Open(&Customers);
    Open(&Books);
    int asked = 0;
    int closed = 0;
    bool refuse = true;
    Window(Customers)->OnCloseQuery = [&](Vcl::TComponent*, bool& canClose) {
        ++asked;
        canClose = !refuse;
    };
    // OnClose runs only when the closing goes ahead, so closed stays 0 after the refusal while
    // asked already counts 1.
    Window(Customers)->OnClose = [&](Vcl::TComponent*, Vcl::TCloseAction&) { ++closed; };
    // The user minimises the window: it is still open, an icon in the area.
    Window(Customers)->MDISubWindow()->showMinimized();
    ASSERT_TRUE(Window(Customers)->MDISubWindow()->isMinimized());

    EXPECT_FALSE(GetXDI()->CloseAll());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(closed, 0);
    ASSERT_NE(Customers, nullptr);
    EXPECT_EQ(GetXDI()->FormCount(), 2u);
    EXPECT_EQ(MenuCaptions().size(), 2);

    refuse = false;
    EXPECT_TRUE(GetXDI()->CloseAll());
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Customers, nullptr);
    EXPECT_EQ(Books, nullptr);
    EXPECT_EQ(Menu.Count(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(TSampleListWnd::Destroyed, 2);
    EXPECT_TRUE(Area->subWindowList().isEmpty());
}

TEST_F(XdiTest, CloseAllInModalModeEndsAndDiscardsTheHiddenWindows)
{
    SwitchTo(0);
    Open(&Customers);
    Open(&Books);
    ASSERT_EQ(GetXDI()->FormCount(), 2u);
    EXPECT_TRUE(GetXDI()->CloseAll());
    EXPECT_EQ(GetXDI()->FormCount(), 0u);
    EXPECT_EQ(Customers, nullptr);
    EXPECT_EQ(Books, nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(TSampleListWnd::Destroyed, 2);
}

TEST_F(XdiTest, RefreshAllRunsTheQueriesOfMdiWindowsOnly)
{
    SwitchTo(0);
    Open(&Customers);
    ASSERT_EQ(Link.Runs, 1);
    GetXDI()->RefreshAll();
    EXPECT_EQ(Link.Runs, 1);
    SwitchTo(1);
    Open(&Customers);
    Open(&Books);
    Link.Answer = SampleLists(SampleRows().mid(0, 1));
    GetXDI()->RefreshAll();
    // One run in modal mode, which RefreshAll leaves alone, two for the openings in MDI mode and
    // two for the refresh make 5.
    EXPECT_EQ(Link.Runs, 5);
    EXPECT_EQ(Window(Customers)->SelectResultFrame->GetRowCount(), 1);
    EXPECT_EQ(Window(Books)->SelectResultFrame->GetRowCount(), 1);
}

TEST_F(XdiTest, CaptionChangesRenameTheEntryWhoseClickActivatesTheWindow)
{
    SwitchTo(1);
    Open(&Customers);
    Open(&Books);
    Window(Customers)->SetCaption(QStringLiteral("Kontrahenci (3)"));
    // Both windows start with the same caption, so the renamed first entry also proves that the
    // entry belongs to its window and keeps its place.
    EXPECT_EQ(MenuCaptions(), (QStringList{QStringLiteral("Kontrahenci (3)"), QStringLiteral("Kontrahenci próbni")}));
    EXPECT_EQ(Area->activeSubWindow(), Window(Books)->MDISubWindow());
    Menu.Items(0)->Action()->trigger();
    EXPECT_EQ(Area->activeSubWindow(), Window(Customers)->MDISubWindow());
}

TEST_F(XdiTest, WithoutAWindowMenuMdiWindowsOpenWithoutEntries)
{
    GetXDI()->SetWindowMenu(nullptr);
    SwitchTo(1);
    Open(&Customers);
    // A caption change must also work for a window that has no entry to rename.
    Window(Customers)->SetCaption(QStringLiteral("Inny tytuł"));
    EXPECT_EQ(GetXDI()->Forms(0)->MenuItem, nullptr);
    EXPECT_EQ(Window(Customers)->GetCaption(), QStringLiteral("Inny tytuł"));
    EXPECT_EQ(Menu.Count(), 0);
}

// One case of fitting a new MDI window into the 800 by 600 area. No real expectation is negative,
// so -1 can mark a value that is not checked or is worked out from the centring.
struct TXdiFitCase {
    const char* Name;
    QSize Window;     // the list window's client size before it is fitted
    int Height;       // expected frame height; -1: unchanged
    int Width;        // expected frame width; -1: unchanged
    int Top;          // expected top; -1: centred
    int Left;         // expected left; -1: centred
};

class XdiFitting : public XdiTest, public ::testing::WithParamInterface<TXdiFitCase> {};

TEST_P(XdiFitting, NewMdiWindowIsFittedAndCentred)
{
    const TXdiFitCase& c = GetParam();
    SwitchTo(1);
    GetXDI()->OpenWindow(
        [&] {
            auto* made = new TSampleListWnd(Vcl::Application());
            // The size is set before the manager receives the window, since it fits and centres it
            // while opening.
            made->resize(c.Window);
            return static_cast<TXDIWindow*>(made);
        },
        &Customers);
    const QRect frame = Window(Customers)->MDISubWindow()->geometry();
    if (c.Height >= 0) {
        EXPECT_EQ(frame.height(), c.Height);
    }
    if (c.Width >= 0) {
        EXPECT_EQ(frame.width(), c.Width);
    }
    // Centring is worked out from the frame's actual size, because the frame adds borders to the
    // client size of the case. Integer division drops the half, as the area's centring must.
    EXPECT_EQ(frame.top(), c.Top >= 0 ? c.Top : (600 - frame.height()) / 2);
    EXPECT_EQ(frame.left(), c.Left >= 0 ? c.Left : (800 - frame.width()) / 2);
}

// The last argument names each case in the test output; such names must be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, XdiFitting,
                         ::testing::Values(
                             // 600 less the scroll bar's 17; the top is half of 17, truncated.
                             TXdiFitCase{"Taller", QSize(600, 900), 583, -1, 8, -1},
                             // 800 less the arrow's 20.
                             TXdiFitCase{"Wider", QSize(1000, 400), -1, 780, -1, 10},
                             TXdiFitCase{"Smaller", QSize(643, 400), -1, -1, -1, -1}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
