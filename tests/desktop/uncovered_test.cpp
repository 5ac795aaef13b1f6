// A window closed while the program goes on working leaves no picture of itself on the desktop:
// the windows it stood over show their own drawing there at once, read off the X server before
// the program runs its next step.
#include "tests/desktop/serverboxes.h"
#include "tests/endtoend/booksroad.h"

#include "ledger/windows/bookslistwnd.h"
#include "ledger/windows/bookwnd.h"
#include "platform/testing/desktoppicture.h"
#include "platform/testing/windowinput.h"
#include "platform/testing/x11server.h"
#include "platform/vcl/stdctrls.h"
#include "tools/demodata/demodata.h"

#include <QTimer>

namespace {

class UncoveredOnTheDesktop : public TBooksRoadTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Testing::OnX11Desktop()) << "runs on a desktop's X server (scripts/on-desktop)";
        TBooksRoadTest::SetUp();
        Demodata::TDemoOptions demo;
        demo.Year = 2019;
        Demodata::WriteDemoCompany(demo);
        StartProgram();
        ASSERT_TRUE(AwaitFirstActivationHint());
    }
};

// The book opened from "Księgi" and closed by "Zamknij": the list of books is refreshed next, a
// long step for a large company, which takes no events. Looked at as the book window goes, before
// the program's next step: "Księgi" and the main window show their own drawing where the book
// window stood, not the book's rows. The same when "Księgi" closes after.
TEST_F(UncoveredOnTheDesktop, TheBookWindowClosedLeavesNoPictureBeforeTheBooksAreListedAgain)
{
    const Testing::TUncoveredPictures beneath(QStringLiteral(QM_TEST_BIN_DIR "/../screenshots/desktop-roads"));
    enum { Listing, Opened, Closing, Closed } road = Listing;
    {
        const Desktoptest::TProgramsOwnDialogs ownDialogs;
        QTimer watcher;
        QObject::connect(&watcher, &QTimer::timeout, wnd, [&] {
            TBooksListWnd* list = OpenedBooksListWnd();
            auto* book = dynamic_cast<TBookWnd*>(QApplication::activeWindow());
            // Each window's modal run goes on out of this step.
            if (road == Listing && list && Desktoptest::HasTheKeyboard(list)) {
                road = Opened;
                Testing::KeyThroughWindow(list, Qt::Key_Down);
                QTimer::singleShot(0, list, [list] { Testing::KeyThroughWindow(list, Qt::Key_Return); });
            } else if (road == Opened && book && Desktoptest::HasTheKeyboard(book)) {
                road = Closing;
                // Closed once the desktop shows it as drawn.
                Testing::DesktopPictureFaults(book, QStringLiteral("BookWnd"));
                QTimer::singleShot(0, book, [book] { Testing::ClickThroughWindow(book->BClose); });
            } else if (road == Closing && list && Desktoptest::HasTheKeyboard(list)) {
                road = Closed;
                watcher.stop();
                Testing::ClickThroughWindow(list->BClose);
            }
        });
        watcher.start(20);
        Testing::ChooseFromMenuBar(wnd->MainMenu,
                                   {QStringLiteral("Księga"), QStringLiteral("Księga przychodów i rozchodów...")});
        watcher.stop();
    }
    EXPECT_EQ(road, Closed);
    EXPECT_EQ(beneath.Gone(), QStringList({BookWnd()->windowTitle(), QStringLiteral("Księgi")}));
    EXPECT_TRUE(beneath.Faults().isEmpty()) << beneath.Faults().join(u'\n').toStdString();
}

} // namespace
