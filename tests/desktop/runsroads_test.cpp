// A PDF run of qm on the desktop as its user meets it: the program started over the demo company
// as main() starts it, its windows run modally as in the program, and the run's save chooser and
// the boxes it shows are the program's own, answered with keys typed on the X server's keyboard,
// which go to whichever window the server gives the input focus.
#include "tests/desktop/serverboxes.h"
#include "tests/endtoend/booksroad.h"

#include "app/startup.h"
#include "ledger/windows/bookwnd.h"
#include "platform/testing/desktoppicture.h"
#include "platform/testing/windowinput.h"
#include "platform/testing/x11server.h"
#include "platform/vcl/form.h"
#include "platform/vcl/stdctrls.h"
#include "printing/output/previewprogresswnd.h"
#include "printing/output/printingservice.h"
#include "tools/demodata/demodata.h"

#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <optional>

namespace {

constexpr std::uint32_t XK_Return = 0xff0d;
constexpr std::uint32_t XK_Escape = 0xff1b;
constexpr std::uint32_t XK_space = 0x20;
// However loaded the machine, a window the program shows is there long before this.
constexpr int kGenerous = 10000;

// The events of a kind that the window system sends a widget.
class TSpontaneousEvents : public QObject {
public:
    TSpontaneousEvents(QObject* watched, QEvent::Type type) : FWatched(watched), FType(type)
    {
        watched->installEventFilter(this);
    }
    ~TSpontaneousEvents() override { FWatched->removeEventFilter(this); }
    int Count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == FType && event->spontaneous())
            ++Count;
        return false;
    }

private:
    QObject* FWatched;
    QEvent::Type FType;
};

using Desktoptest::HasTheKeyboard;

class QmRunsOnTheDesktop : public TBooksRoadTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Testing::OnX11Desktop()) << "runs on a desktop's X server (scripts/on-desktop)";
        TBooksRoadTest::SetUp();
        Demodata::TDemoOptions demo;
        demo.Year = 2019;
        demo.Entries = 480;
        Demodata::WriteDemoCompany(demo);
        StartProgram();
        // The hint page of the first activation comes before the road; the road's own windows
        // run as in the program, through the program's dialog service.
        ASSERT_TRUE(AwaitFirstActivationHint());
        FOwnDialogs.emplace();
        // The renderer and the PDF kit bound, and the windows printing through them, as the
        // program's start-up makes them.
        LoadOutsideLibraries(OutsideLibraries());
        InstallPrintOutputServices();
    }
    void TearDown() override
    {
        SetPrintingServices(nullptr);
        FOwnDialogs.reset();
        TBooksRoadTest::TearDown();
    }
    std::optional<Desktoptest::TProgramsOwnDialogs> FOwnDialogs;

    // Runs `step` from the program's loop once `find` gives a window, as the user acts on what
    // he sees; the program's modal loops go on meanwhile.
    void WhenThere(std::function<QWidget*()> find, std::function<void(QWidget*)> step)
    {
        auto* poll = new QTimer(wnd);
        QObject::connect(poll, &QTimer::timeout, wnd, [poll, find = std::move(find), step = std::move(step)] {
            QWidget* found = find();
            if (!found)
                return;
            poll->stop();
            poll->deleteLater();
            step(found);
        });
        poll->start(20);
    }
    // The form of that name once it is shown and active.
    static std::function<QWidget*()> Form(const char* name)
    {
        return [name]() -> QWidget* {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* form = dynamic_cast<Vcl::TForm*>(top);
                    form && form->isVisible() && form->Name() == QLatin1String(name) && form->isActiveWindow())
                    return form;
            return nullptr;
        };
    }
    // The toolkit's dialog of the kind running modally once it holds the server's keyboard.
    template <class TDialog>
    static std::function<QWidget*()> Dialog()
    {
        return []() -> QWidget* {
            auto* dialog = qobject_cast<TDialog*>(QApplication::activeModalWidget());
            return dialog && HasTheKeyboard(dialog) ? dialog : nullptr;
        };
    }

    // "Księga przychodów i rozchodów...", the company's book opened from the list by the
    // keyboard; `steps` run in the book window, which is then closed by its box, and the list
    // after it.
    void InTheBookWindow(std::function<void(TBookWnd&)> steps)
    {
        // A road that does not come to its end (a window that never takes the keyboard) is a
        // failure, and is wound up: every dialog cancelled, the run stopped, the windows closed.
        QTimer windUp;
        QObject::connect(&windUp, &QTimer::timeout, wnd, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
            if (PreviewProgressWnd()->isVisible())
                PreviewProgressWnd()->BCancel->click();
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* form = dynamic_cast<Vcl::TForm*>(top); form && form->IsModalRunning())
                    form->SetModalResult(Vcl::mrCancel);
        });
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, wnd, [&windUp] {
            ADD_FAILURE() << "the road did not come to its end";
            windUp.start(100);
        });
        guard.start(120000);
        bool inBook = false;
        WhenThere(Form("BooksListWnd"), [this, &inBook, steps = std::move(steps)](QWidget* list) {
            WhenThere(Form("BookWnd"), [&inBook, steps](QWidget* book) {
                inBook = true;
                steps(*static_cast<TBookWnd*>(book));
                Testing::CloseBoxThroughWindow(book);
            });
            Testing::KeyThroughWindow(list, Qt::Key_Down);
            Testing::KeyThroughWindow(list, Qt::Key_Return);
            Testing::CloseBoxThroughWindow(list);
        });
        Testing::ChooseFromMenuBar(wnd->MainMenu, {QStringLiteral("Księga"), QStringLiteral("Księga przychodów i rozchodów...")});
        EXPECT_TRUE(inBook);
    }

    // The window as the desktop shows it now; `name` tells the window and the step.
    void Look(QWidget* window, const QString& name)
    {
        Faults << Testing::DesktopPictureFaults(window, name,
                                                QStringLiteral(QM_TEST_BIN_DIR "/../screenshots/desktop-runs"));
    }
    void ExpectTheDesktopShowedEveryWindowAsDrawn()
    {
        EXPECT_TRUE(Faults.isEmpty()) << Faults.size() << " faults:\n" << Faults.join(u'\n').toStdString();
    }

    QStringList Faults;
};

// "PDF" of the book window, a modal window: its progress window shows, then its save chooser,
// answered by a path typed on the server's keyboard and Enter. Once the chooser is gone the
// progress window has the keyboard back; the window manager's close and minimise (openbox draws
// both boxes on it) leave it shown with the run going on; Space on the keyboard stops the run,
// no file is written, and the book window has the keyboard again.
TEST_F(QmRunsOnTheDesktop, APdfRunAnsweredInItsChooserIsStoppedBySpaceAndByNothingElse)
{
    const QString target = Root() + QStringLiteral("/ksiega.pdf");
    struct TSeen {
        bool Typed = false;
        bool Active = false;
        bool ButtonFocused = false;
        bool ShownAfterClose = false;
        bool ShownAfterMinimise = false;
        bool StoppedBySpace = false;
        bool BookActiveAgain = false;
    } seen;
    InTheBookWindow([&](TBookWnd& book) {
        WhenThere(Dialog<QFileDialog>(), [&](QWidget* chooser) {
            TPreviewProgressWnd* progress = PreviewProgressWnd();
            Look(chooser, QStringLiteral("SaveChooser"));
            // Right after the chooser is gone (its call over, the chooser destroyed), at the run's
            // next question, the run waiting.
            auto* after = new QTimer(progress);
            QObject::connect(after, &QTimer::timeout, progress, [&, after, gone = QPointer<QWidget>(chooser), progress] {
                if (gone)
                    return;
                after->stop();
                after->deleteLater();
                seen.Active = QTest::qWaitFor([&] { return HasTheKeyboard(progress); }, kGenerous);
                seen.ButtonFocused = progress->focusWidget() == progress->BCancel;
                Look(progress, QStringLiteral("PreviewProgressWnd"));
                const Testing::TXWindow shown = progress->winId();
                {
                    TSpontaneousEvents closes(progress, QEvent::Close);
                    Testing::AskWindowManagerToClose(shown);
                    seen.ShownAfterClose = QTest::qWaitFor([&] { return closes.Count > 0; }, kGenerous)
                                           && progress->isVisible() && progress->Status() && Testing::Viewable(shown);
                }
                {
                    TSpontaneousEvents changes(progress, QEvent::WindowStateChange);
                    Testing::AskWindowManagerToMinimise(shown);
                    seen.ShownAfterMinimise =
                        QTest::qWaitFor([&] { return changes.Count > 0; }, kGenerous)
                        && QTest::qWaitFor([&] { return !progress->isMinimized() && HasTheKeyboard(progress); }, kGenerous)
                        && progress->Status() && Testing::Viewable(shown);
                }
                if (Testing::TypeKeyOnServer(XK_space))
                    seen.StoppedBySpace = QTest::qWaitFor([&] { return !progress->Status(); }, kGenerous);
            });
            after->start(0);
            seen.Typed = Testing::TypeTextOnServer(target) && Testing::TypeKeyOnServer(XK_Return);
        });
        Testing::ClickThroughWindow(book.BPdf);
        seen.BookActiveAgain = QTest::qWaitFor([&] { return HasTheKeyboard(&book); }, kGenerous);
    });
    EXPECT_TRUE(seen.Typed);
    EXPECT_TRUE(seen.Active);
    EXPECT_TRUE(seen.ButtonFocused);
    EXPECT_TRUE(seen.ShownAfterClose);
    EXPECT_TRUE(seen.ShownAfterMinimise);
    EXPECT_TRUE(seen.StoppedBySpace);
    EXPECT_TRUE(seen.BookActiveAgain);
    EXPECT_FALSE(QFile::exists(target));
    ExpectTheDesktopShowedEveryWindowAsDrawn();
}

// "PDF" of the book window into a folder that is not there: the chooser's box says so over the
// run's progress window, which stays on top of every other window: the box stands over it on the
// server, its text shows as drawn, and it takes the keyboard. Enter on the server answers it and
// gives the keyboard back to the chooser, Esc there ends the run, and no file is written.
TEST_F(QmRunsOnTheDesktop, APdfIntoAMissingFolderShowsItsBoxOverTheProgressWindow)
{
    const QString target = Root() + QStringLiteral("/brak/ksiega.pdf");
    struct TSeen {
        bool Typed = false;
        QString Message;
        bool BoxOverProgress = false;
        bool ChooserActiveAgain = false;
        bool Cancelled = false;
    } seen;
    InTheBookWindow([&](TBookWnd& book) {
        WhenThere(Dialog<QFileDialog>(), [&](QWidget* chooser) {
            WhenThere(Dialog<QMessageBox>(), [&, chooser](QWidget* box) {
                seen.Message = static_cast<QMessageBox*>(box)->text();
                TPreviewProgressWnd* progress = PreviewProgressWnd();
                seen.BoxOverProgress = progress->isVisible() && Testing::StacksOver(box->winId(), progress->winId());
                Look(box, QStringLiteral("MissingFolderBox"));
                // Once the box's call is over (the box destroyed) the chooser has the keyboard.
                WhenThere([gone = QPointer<QWidget>(box), chooser]() -> QWidget* {
                    return !gone && HasTheKeyboard(chooser) ? chooser : nullptr;
                }, [&](QWidget*) {
                    seen.ChooserActiveAgain = true;
                    seen.Cancelled = Testing::TypeKeyOnServer(XK_Escape);
                });
                Testing::TypeKeyOnServer(XK_Return);
            });
            seen.Typed = Testing::TypeTextOnServer(target) && Testing::TypeKeyOnServer(XK_Return);
        });
        Testing::ClickThroughWindow(book.BPdf);
    });
    EXPECT_TRUE(seen.Typed);
    EXPECT_TRUE(seen.Message.contains(Root() + QStringLiteral("/brak"))) << seen.Message.toStdString();
    EXPECT_TRUE(seen.BoxOverProgress);
    EXPECT_TRUE(seen.ChooserActiveAgain);
    EXPECT_TRUE(seen.Cancelled);
    EXPECT_TRUE(PreviewProgressWnd()->isHidden());
    EXPECT_FALSE(QFile::exists(target));
    ExpectTheDesktopShowedEveryWindowAsDrawn();
}

} // namespace
