#pragma once
// The program's boxes as its user meets them on the desktop: each answered by a key typed on
// the X server's keyboard once the box holds it, wherever in the road it comes.
#include "platform/testing/desktoppicture.h"
#include "platform/testing/x11server.h"
#include "platform/vcl/dialogservice.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <cstdint>

#include <gtest/gtest.h>

namespace Desktoptest {

// The server's Escape key (its keysym), which answers a box or a chooser as its Cancel button.
inline constexpr std::uint32_t kEscapeKeysym = 0xff1b;

// Whether the window holds the server's keyboard and the program takes it for its active one.
inline bool HasTheKeyboard(QWidget* window)
{
    return window->isVisible() && Testing::InputFocus() == window->winId() && window->isActiveWindow();
}

// While it lives, the program's own dialog service shows its boxes, choosers and modal windows,
// as in the program: the test meets them on the server as the user does, with no stand-in.
class TProgramsOwnDialogs {
public:
    TProgramsOwnDialogs() : FPrevious(Vcl::SetDialogService(nullptr)) {}
    ~TProgramsOwnDialogs() { Vcl::SetDialogService(FPrevious); }
    TProgramsOwnDialogs(const TProgramsOwnDialogs&) = delete;
    TProgramsOwnDialogs& operator=(const TProgramsOwnDialogs&) = delete;

private:
    Vcl::TDialogService* FPrevious;
};

// A test of the program's own boxes, choosers and modal windows on a desktop's X server.
class TOwnDialogsOnTheDesktop : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Testing::OnX11Desktop()) << "runs on a desktop's X server (scripts/on-desktop)";
    }

private:
    const TProgramsOwnDialogs FOwnDialogs;
};

// While it lives, every box the program shows is answered with the key (a keysym: XK_Return is
// 0xff0d) typed on the server once the box has the keyboard; the boxes' texts are noted in turn.
class TBoxesAnsweredOnTheServer {
public:
    explicit TBoxesAnsweredOnTheServer(std::uint32_t keysym)
    {
        QObject::connect(&FPoll, &QTimer::timeout, [this, keysym] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // A box answered once is gone by the key's time; it is not answered again meanwhile.
            if (!box || box == FAnswered || !HasTheKeyboard(box))
                return;
            FAnswered = box;
            Texts << box->text();
            Testing::TypeKeyOnServer(keysym);
        });
        FPoll.start(20);
    }

    QStringList Texts;

private:
    QTimer FPoll;
    QPointer<QMessageBox> FAnswered;
};

} // namespace Desktoptest
