// A window shown and repainted before a long step that takes no events (a company's data read)
// is on the screen while that step runs, however late the window manager shows the frame it
// puts the window in: on the X server itself, read back as a screenshot reads it.
#include "platform/testing/desktoppicture.h"
#include "platform/testing/x11server.h"
#include "platform/vcl/form.h"
#include "platform/vcl/stdctrls.h"

#include <QTimer>
#include <QWindow>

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

} // namespace
