// The check of what the desktop shows, on windows whose faults are known: a window drawn as it
// should be passes; a control the server never got the painting of, or one painted black, fails
// naming the control.
#include "platform/testing/desktoppicture.h"
#include "platform/vcl/form.h"
#include "platform/vcl/stdctrls.h"

#include <QPainter>
#include <QPaintEngine>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

namespace {

// A control that paints only where it is asked to draw itself into a picture: on screen its
// window has no painter for it, so the server keeps whatever stood there (a native child window
// drawn by another library, as a video or a 3D view, fails so when it cannot draw).
class TDrawnOnlyInItsOwnPicture : public QWidget {
public:
    explicit TDrawnOnlyInItsOwnPicture(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_PaintOnScreen);
        setAttribute(Qt::WA_NativeWindow);
    }
    QPaintEngine* paintEngine() const override { return nullptr; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(200, 230, 255));
    }
};

// A control that paints its whole room black, in its own picture as on the desktop.
class TPaintedBlack : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
    }
};

// A control that takes a new text without asking to be painted again: the desktop keeps the
// old text, its own drawing shows the new one.
class TForgetsToRepaint : public QWidget {
public:
    using QWidget::QWidget;
    void SetText(const QString& text) { FText = text; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, FText);
    }

private:
    QString FText = QStringLiteral("Razem: 1 234,56 zł");
};

struct TPictureCase {
    const char* Name;
    // Adds the control of the case to the window (none for a window drawn as it should be).
    std::function<void(Vcl::TForm&)> AddControl;
    // How each fault the check finds begins, one a fault (none: the window passes), and the
    // control every one of them names (its class and name).
    std::vector<const char*> Faults;
    const char* Control;
    // Acts on the window once the desktop shows it as it should.
    std::function<void(Vcl::TForm&)> AfterShown = nullptr;
};

void PrintTo(const TPictureCase& picture, std::ostream* out)
{
    *out << picture.Name;
}

class DesktopPicture : public ::testing::TestWithParam<TPictureCase> {};

TEST_P(DesktopPicture, ShowsWhatTheWindowDraws)
{
    ASSERT_TRUE(Testing::OnX11Desktop()) << "runs on a desktop's X server (scripts/on-desktop)";
    Vcl::TForm window;
    window.SetName(QStringLiteral("PictureWnd"));
    window.resize(420, 260);
    auto* label = new Vcl::TLabel(&window, &window);
    label->SetName(QStringLiteral("LTitle"));
    label->SetCaption(QStringLiteral("Zestawienie za marzec"));
    label->move(16, 16);
    auto* edit = new Vcl::TEdit(&window, &window);
    edit->SetName(QStringLiteral("EAmount"));
    edit->setText(QStringLiteral("1 234,56"));
    edit->setGeometry(16, 48, 160, 24);
    auto* button = new Vcl::TButton(&window, &window);
    button->SetName(QStringLiteral("BOK"));
    button->SetCaption(QStringLiteral("OK"));
    button->setGeometry(320, 216, 84, 28);
    if (GetParam().AddControl)
        GetParam().AddControl(window);
    window.show();
    if (GetParam().AfterShown) {
        ASSERT_TRUE(Testing::DesktopPictureFaults(&window, QStringLiteral("PictureWnd")).isEmpty());
        GetParam().AfterShown(window);
    }
    const QStringList faults = Testing::DesktopPictureFaults(&window, QStringLiteral("PictureWnd"));
    ASSERT_EQ(faults.size(), qsizetype(GetParam().Faults.size())) << faults.join(u'\n').toStdString();
    for (qsizetype i = 0; i < faults.size(); ++i) {
        EXPECT_TRUE(faults[i].startsWith(QStringLiteral("PictureWnd: ") + QString::fromUtf8(GetParam().Faults[size_t(i)])))
            << faults[i].toStdString();
        EXPECT_TRUE(faults[i].contains(QString::fromUtf8(GetParam().Control)))
            << faults[i].toStdString();
    }
}

const TPictureCase kPictureCases[] = {
    {"DrawnAsItShouldBe", nullptr, {}, ""},
    {"AControlTheServerNeverGotThePaintingOf",
     [](Vcl::TForm& window) {
         auto* control = new TDrawnOnlyInItsOwnPicture(&window);
         control->setObjectName(QStringLiteral("Chart"));
         control->setGeometry(200, 88, 200, 120);
     },
     {"black on the desktop at (200,88 200x120)", "the desktop shows other than its own drawing at (200,88 200x120)"},
     "TDrawnOnlyInItsOwnPicture \"Chart\""},
    {"AControlPaintedBlack",
     [](Vcl::TForm& window) {
         auto* control = new TPaintedBlack(&window);
         control->setObjectName(QStringLiteral("Rows"));
         control->setGeometry(16, 90, 300, 100);
     },
     {"black on the desktop, blank in its own drawing at (16,90 300x100)"},
     "TPaintedBlack \"Rows\""},
    {"AControlLeftStale",
     [](Vcl::TForm& window) {
         auto* control = new TForgetsToRepaint(&window);
         control->setObjectName(QStringLiteral("Total"));
         control->setGeometry(16, 200, 224, 24);
     },
     {"the desktop shows other than its own drawing at"},
     "TForgetsToRepaint \"Total\"",
     [](Vcl::TForm& window) {
         window.findChild<TForgetsToRepaint*>(QStringLiteral("Total"))->SetText(QStringLiteral("Razem: 98 765,43 zł"));
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, DesktopPicture, ::testing::ValuesIn(kPictureCases),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
