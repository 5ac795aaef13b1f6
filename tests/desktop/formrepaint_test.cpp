// A window shown and repainted before a long step that takes no events (a company's data read)
// is on the screen while that step runs, however late the window manager shows the frame it
// puts the window in: on the X server itself, read back as a screenshot reads it.
#include "tests/desktop/serverboxes.h"

#include "platform/testing/desktoppicture.h"
#include "platform/testing/x11server.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/form.h"
#include "platform/vcl/listbox.h"
#include "platform/vcl/stdctrls.h"

#include <QFileDialog>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

#include <gtest/gtest.h>

namespace {

// The window is mapped inside a frame that the server shows only a while later, as a window
// manager on a loaded machine maps the window first and its frame after: the window is painted
// once the frame shows, and stays so while the program takes no events.
TEST(FormRepaintOnTheDesktop, AWindowInAFrameShownLateIsPaintedOnceTheFrameShows)
{
    ASSERT_TRUE(Testing::OnX11Desktop()) << "runs on a desktop's X server (scripts/on-desktop)";
    const Testing::TXWindow frame = Testing::MakeFrameOnServer(300, 200, 400, 90);
    ASSERT_NE(frame, 0u);
    {
        Vcl::TForm form;
        auto* label = new Vcl::TLabel(&form, &form);
        label->SetCaption(QStringLiteral("Trwa wczytywanie danych i ustawień firmy. Proszę czekać..."));
        label->setGeometry(24, 24, 352, 20);
        form.setGeometry(0, 0, 400, 90);
        form.winId();
        std::unique_ptr<QWindow> inFrame(QWindow::fromWinId(frame));
        form.windowHandle()->setParent(inFrame.get());
        form.show();
        QTimer::singleShot(300, [frame] { Testing::MapOnServer(frame); });
        form.Repaint();
        // Nothing of the window system handled since: what the server shows now stays so
        // through a step that takes no events.
        const QImage shown = Testing::ServerPictureOf(form.winId());
        EXPECT_FALSE(shown.isNull());
        EXPECT_TRUE(Testing::DifferingAreas(form.grab().toImage().convertToFormat(QImage::Format_RGB32), shown).isEmpty());
        form.windowHandle()->setParent(nullptr);
    }
    Testing::DestroyOnServer(frame);
}

// A window that the program hides or closes, of each kind the program shows, over a window with
// a list: right as it goes, before anything else of the program runs (the program may go on
// working for seconds, taking no events), the window beneath shows its own drawing where the
// gone window stood, not the gone window's picture.
TEST(FormRepaintOnTheDesktop, AWindowThatGoesLeavesNoPictureOfItselfOverTheWindowBeneath)
{
    ASSERT_TRUE(Testing::OnX11Desktop()) << "runs on a desktop's X server (scripts/on-desktop)";
    const Desktoptest::TProgramsOwnDialogs ownDialogs;
    Vcl::TForm beneath;
    beneath.SetCaption(QStringLiteral("Księgi"));
    beneath.setGeometry(560, 240, 800, 600);
    auto* list = new Vcl::TListBox(&beneath, &beneath);
    list->setGeometry(8, 8, 784, 584);
    for (int i = 1; i <= 40; ++i)
        list->addItem(QStringLiteral("Pozycja %1").arg(i));
    beneath.show();
    beneath.Repaint();
    // Typed on the server's keyboard once the window holds it.
    const auto typeWhenItHasTheKeyboard = [](const QString& caption, std::uint32_t keysym) {
        auto* poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, [poll, caption, keysym] {
            QWidget* active = QApplication::activeWindow();
            if (active && active->windowTitle() == caption && Desktoptest::HasTheKeyboard(active)) {
                Testing::TypeKeyOnServer(keysym);
                poll->deleteLater();
            }
        });
        poll->start(20);
    };
    // Over the list: a window of the program's own with a list of its own.
    const auto over = [](Vcl::TForm& form) {
        form.SetCaption(QStringLiteral("Nad listą"));
        form.setGeometry(700, 340, 520, 380);
        auto* rows = new Vcl::TListBox(&form, &form);
        rows->setGeometry(8, 8, 504, 364);
        for (int i = 1; i <= 20; ++i)
            rows->addItem(QStringLiteral("Wiersz nad listą %1").arg(i));
    };
    struct Case {
        const char* What;
        QString Caption;
        std::function<void()> ShowAndClose;
    };
    const Case cases[] = {
        {"a window shown and hidden by the program", QStringLiteral("Nad listą"),
         [&] {
             Vcl::TForm form;
             over(form);
             form.show();
             form.Repaint();
             form.hide();
         }},
        {"a window run modally and closed", QStringLiteral("Nad listą"),
         [&] {
             Vcl::TForm form;
             over(form);
             QTimer::singleShot(0, &form, [&form] {
                 form.Repaint();
                 form.close();
             });
             form.ExecModal();
         }},
        {"a box answered", QStringLiteral("Pytanie"),
         [&] {
             typeWhenItHasTheKeyboard(QStringLiteral("Pytanie"), 0xff0d); // Return
             Vcl::DialogService().MessageBox(QStringLiteral("Na pewno otworzyć wybraną firmę?"),
                                             QStringLiteral("Pytanie"), Vcl::MB_YESNO);
         }},
        {"a file chooser cancelled", QStringLiteral("Otwórz plik"),
         [&] {
             beneath.activateWindow();
             (void)QTest::qWaitForWindowActive(&beneath);
             typeWhenItHasTheKeyboard(QStringLiteral("Otwórz plik"), 0xff1b); // Escape
             Vcl::TFileChoice choice;
             choice.Title = QStringLiteral("Otwórz plik");
             choice.Filter = QStringLiteral("Wszystkie pliki (*.*)|*.*");
             Vcl::DialogService().ChooseOpenFile(choice);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const Testing::TUncoveredPictures uncovered(QStringLiteral(QM_TEST_BIN_DIR "/../screenshots/desktop-roads"));
        c.ShowAndClose();
        EXPECT_TRUE(uncovered.Gone().contains(c.Caption)) << uncovered.Gone().join(u'|').toStdString();
        EXPECT_TRUE(uncovered.Faults().isEmpty()) << uncovered.Faults().join(u'\n').toStdString();
    }
}

} // namespace
