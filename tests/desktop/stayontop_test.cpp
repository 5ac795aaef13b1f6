// The layer's windows against a window that stays on top, on a desktop's X server with its window
// manager: a box, a chooser or a modal window opened while one is shown stands over it, whichever
// window it was opened from, and is answered by a key on the server's keyboard.
#include "tests/desktop/serverboxes.h"

#include "platform/testing/desktoppicture.h"
#include "platform/testing/x11server.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/form.h"
#include "platform/vcl/stdctrls.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace {

using Desktoptest::HasTheKeyboard;

class StayOnTopOnTheDesktop : public Desktoptest::TOwnDialogsOnTheDesktop {};

// A window of the program, the one the user works in, and a progress window over it that stays on
// top; the user goes back to the first one and opens a box, a chooser or a modal window from it.
// Each stands over the progress window, its picture on the server its own drawing, and Esc on the
// server's keyboard closes it.
TEST_F(StayOnTopOnTheDesktop, ABoxAChooserOrAModalWindowStandsOverTheWindowThatStaysOnTop)
{
    Vcl::TForm main;
    main.SetCaption(QStringLiteral("Okno programu"));
    main.resize(600, 400);
    Vcl::TForm progress;
    progress.SetCaption(QStringLiteral("Postęp"));
    progress.SetBorderStyle(Vcl::bsToolWindow);
    progress.SetBorderIcons(0);
    progress.SetFormStyle(Vcl::fsStayOnTop);
    progress.resize(343, 78);
    Vcl::TForm modal;
    modal.SetCaption(QStringLiteral("Okno modalne"));
    modal.SetBorderStyle(Vcl::bsDialog);
    modal.resize(400, 200);
    auto* cancel = new Vcl::TButton(&modal);
    cancel->SetCaption(QStringLiteral("Anuluj"));
    cancel->setGeometry(300, 160, 89, 25);
    QObject::connect(cancel, &QPushButton::clicked, &modal, [&modal] { modal.SetModalResult(Vcl::mrCancel); });
    modal.SetCancelButton(cancel);

    struct TCase {
        const char* Name;
        std::function<void()> Open;
        std::function<QWidget*()> Shown;
    };
    const auto toolkitsDialog = []() -> QWidget* {
        QWidget* dialog = QApplication::activeModalWidget();
        return dialog && dialog->isVisible() ? dialog : nullptr;
    };
    const TCase cases[] = {
        {"message box",
         [] { Vcl::DialogService().MessageBox(QStringLiteral("Komunikat"), QStringLiteral("qm"), Vcl::MB_OKCANCEL); },
         toolkitsDialog},
        {"save chooser",
         [] {
             Vcl::TFileChoice choice;
             choice.Filter = QStringLiteral("Pliki PDF (*.pdf)|*.pdf|Wszystkie pliki (*.*)|*.*");
             Vcl::DialogService().ChooseSaveFile(choice);
         },
         toolkitsDialog},
        {"modal window", [&modal] { Vcl::DialogService().ShowModal(modal); },
         [&modal]() -> QWidget* { return modal.isVisible() ? &modal : nullptr; }},
    };
    main.show();
    progress.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return HasTheKeyboard(&progress); }, 10000));
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        main.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return HasTheKeyboard(&main); }, 10000));
        bool seen = false;
        bool over = false;
        QStringList faults;
        bool answered = false;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            QWidget* shown = c.Shown();
            if (!shown || !HasTheKeyboard(shown))
                return;
            look.stop();
            seen = true;
            over = Testing::StacksOver(shown->winId(), progress.winId());
            faults = Testing::DesktopPictureFaults(shown, QString::fromLatin1(c.Name));
            answered = Testing::TypeKeyOnServer(Desktoptest::kEscapeKeysym);
        });
        look.start(20);
        c.Open();
        look.stop();
        EXPECT_TRUE(seen);
        EXPECT_TRUE(over);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
        EXPECT_TRUE(answered);
        EXPECT_TRUE(progress.isVisible());
    }
}

} // namespace
