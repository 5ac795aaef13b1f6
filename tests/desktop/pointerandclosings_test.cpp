// qm on the desktop over the demo company, at two moments the user meets whatever the machine:
// the row under the pointer of a book opened by a double click with the server's mouse, left for a
// button of the book window; and a window closed while the program goes on working, which leaves
// no picture of itself: the windows it stood over show their own drawing there at once, read off
// the X server before the program runs its next step.
#include "tests/desktop/serverboxes.h"
#include "tests/endtoend/booksroad.h"

#include "gui/framework/smartlistitem.h"
#include "gui/framework/smartlistitems.h"
#include "gui/framework/smartlistview.h"
#include "gui/framework/tests/rowsincolour.h"
#include "gui/lists/selectresultframe.h"
#include "ledger/windows/bookitemsframe.h"
#include "ledger/windows/bookslistwnd.h"
#include "ledger/windows/bookwnd.h"
#include "platform/testing/desktoppicture.h"
#include "platform/testing/windowinput.h"
#include "platform/testing/x11server.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/virtuallistview.h"
#include "tools/demodata/demodata.h"

#include <QDir>
#include <QTimer>

namespace {

class QmPointerAndClosingsOnTheDesktop : public TBooksRoadTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Testing::OnX11Desktop()) << "runs on a desktop's X server (scripts/on-desktop)";
        TBooksRoadTest::SetUp();
        Demodata::WriteDemoCompany({.Entries = 240, .Year = 2019});
        StartProgram();
        ASSERT_TRUE(AwaitFirstActivationHint());
    }
};

// The light orange of the row under the pointer, in the server's picture of the book's rows.
TRowsInColour LitRows(TSmartListView* rows, QPoint pointer)
{
    return RowsInColour(Testing::ServerPicture(rows->BarBoard()->viewport()), rows, QColor(255, 179, 102).rgb(),
                        pointer);
}

// "Księga przychodów i rozchodów...", the book's row in "Księgi" double-clicked: the book window
// opens under the pointer, which lights the row it stands over; the pointer moved straight on to
// "Zamknij" leaves no row orange in the server's picture, and "Zamknij" clicked there closes the
// book.
TEST_F(QmPointerAndClosingsOnTheDesktop, ARowOfTheBookOpenedUnderThePointerGoesDarkWhenThePointerGoesOnToAButton)
{
    enum { Opening, Opened, Closed } road = Opening;
    int litUnderThePointer = -1;
    QList<int> litAtTheButton;
    bool busy = false;
    {
        const Desktoptest::TProgramsOwnDialogs ownDialogs;
        QTimer watcher;
        QObject::connect(&watcher, &QTimer::timeout, wnd, [&] {
            TBooksListWnd* list = OpenedBooksListWnd();
            // The book window is the program's own, made when the book opens.
            auto* book = dynamic_cast<TBookWnd*>(QApplication::activeWindow());
            if (busy)
                return;
            busy = true;
            if (road == Opening && list && Desktoptest::HasTheKeyboard(list)) {
                road = Opened;
                Vcl::TVirtualListView* books = list->SelectResultFrame->List;
                const QRect row = books->visualRect(books->model()->index(0, 0));
                const QPoint at =
                    books->viewport()->mapToGlobal(QPoint(books->viewport()->width() / 2, row.center().y()));
                Testing::MovePointerOnServer(at.x(), at.y());
                Testing::ClickOnServer(2);
            } else if (road == Opened && book && Desktoptest::HasTheKeyboard(book)) {
                road = Closed;
                TSmartListView* rows = book->ItemsFrame->ListView;
                QWidget* area = rows->BarBoard()->viewport();
                const QPoint pointer = area->mapFromGlobal(QCursor::pos());
                (void)QTest::qWaitFor([&] { return LitRows(rows, pointer).Coloured == QList<int>{LitRows(rows, pointer).Under}; },
                                10000);
                const TRowsInColour lit = LitRows(rows, pointer);
                if (lit.Coloured == QList<int>{lit.Under})
                    litUnderThePointer = lit.Under;
                const QPoint button = book->BClose->mapToGlobal(book->BClose->rect().center());
                Testing::MovePointerOnServer(button.x(), button.y());
                (void)QTest::qWaitFor([&] { return LitRows(rows, QPoint()).Coloured.isEmpty(); }, 5000);
                litAtTheButton = LitRows(rows, QPoint()).Coloured;
                if (!litAtTheButton.isEmpty()) {
                    const QString keep = QStringLiteral(QM_TEST_BIN_DIR "/../screenshots/desktop-roads");
                    QDir().mkpath(keep);
                    Testing::ServerPicture(book).save(keep + QStringLiteral("/BookWnd-pointer-at-BClose-desktop.png"));
                }
                Testing::ClickOnServer(1);
            } else if (road == Closed && list && Desktoptest::HasTheKeyboard(list)) {
                watcher.stop();
                Testing::ClickThroughWindow(list->BClose);
            }
            busy = false;
        });
        watcher.start(20);
        Testing::ChooseFromMenuBar(wnd->MainMenu,
                                   {QStringLiteral("Księga"), QStringLiteral("Księga przychodów i rozchodów...")});
        watcher.stop();
    }
    EXPECT_EQ(road, Closed);
    EXPECT_GE(litUnderThePointer, 0) << "the book window opens with the pointer over one of its rows, lit";
    EXPECT_TRUE(litAtTheButton.isEmpty()) << "rows still orange: " << litAtTheButton.size();
    EXPECT_EQ(BookWnd()->ItemsFrame->ListView->Items()->Hovering(), nullptr);
    EXPECT_FALSE(BookWnd()->isVisible());
}

// The book opened from "Księgi" and closed by "Zamknij": the list of books is refreshed next, a
// long step for a large company, which takes no events. Looked at as the book window goes, before
// the program's next step: "Księgi" and the main window show their own drawing where the book
// window stood, not the book's rows. The same when "Księgi" closes after.
TEST_F(QmPointerAndClosingsOnTheDesktop, TheBookWindowClosedLeavesNoPictureBeforeTheBooksAreListedAgain)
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
