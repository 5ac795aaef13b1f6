#include "platform/vcl/headercontrol.h"

#include "platform/testing/windowinput.h"

#include <QImage>
#include <QStandardItemModel>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A header of three captioned sections, 100 pixels each, on a window of its own.
class HeaderControl : public ::testing::Test {
protected:
    void SetUp() override
    {
        Window.resize(320, 60);
        Header = new Vcl::THeaderControl(&Window);
        Model = new QStandardItemModel(0, 3, Header);
        for (int i = 0; i < 3; ++i)
            Model->setHeaderData(i, Qt::Horizontal, QStringLiteral("Kolumna %1").arg(i));
        Header->setModel(Model);
        Header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        Header->setGeometry(0, 0, 300, 25);
        for (int i = 0; i < 3; ++i)
            Header->resizeSection(i, 100);
        Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
    }
    // The section's picture as the header draws it now.
    QImage Section(int index)
    {
        QApplication::processEvents();
        const QImage whole = Header->viewport()->grab().toImage();
        return whole.copy(Header->sectionViewportPosition(index), 0, Header->sectionSize(index), Header->height());
    }
    QRgb Role(QPalette::ColorRole role) const { return Header->palette().color(role).rgb(); }
    QPoint Middle(int index) const
    {
        return {Header->sectionViewportPosition(index) + Header->sectionSize(index) / 2, Header->height() / 2};
    }

    QWidget Window;
    Vcl::THeaderControl* Header = nullptr;
    QStandardItemModel* Model = nullptr;
};

bool HasColour(const QImage& image, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                return true;
    return false;
}

// In the button style a section is a raised button, pressed in while the mouse button holds it,
// and with hot tracking the section under the pointer shows its caption in the hot-track colour.
// In the flat style the sections lie flat, closed by an etched line, and neither the pointer nor
// a press changes them. Section 1 is looked at before the pointer comes, under the pointer, and
// pressed; the pointer and the press come through the window.
TEST_F(HeaderControl, ButtonsRaiseAndPressAndTrackThePointerFlatSectionsDoNot)
{
    struct Case {
        const char* what;
        Vcl::THeaderStyle style;
        bool hotTrack;
        bool hotUnderPointer;
    };
    const Case cases[] = {
        {"buttons with hot tracking", Vcl::hsButtons, true, true},
        {"buttons without hot tracking", Vcl::hsButtons, false, false},
        {"flat", Vcl::hsFlat, false, false},
        {"flat with hot tracking asked for", Vcl::hsFlat, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Header->SetStyle(c.style);
        Header->SetHotTrack(c.hotTrack);
        const bool buttons = c.style == Vcl::hsButtons;
        EXPECT_EQ(Header->sectionsClickable(), buttons);
        Testing::MovePointerThroughWindow(&Window, QPoint(310, 50));
        const QImage away = Section(1);
        const int right = away.width() - 1;
        const int bottom = away.height() - 1;
        if (buttons) {
            EXPECT_EQ(away.pixel(0, 0), Role(QPalette::Light));
            EXPECT_EQ(away.pixel(right, bottom), Role(QPalette::Shadow));
        } else {
            EXPECT_EQ(away.pixel(0, 5), Role(QPalette::Light));
            EXPECT_EQ(away.pixel(1, 5), Role(QPalette::Button));
            EXPECT_EQ(away.pixel(right, 5), Role(QPalette::Dark));
            EXPECT_EQ(away.pixel(right / 2, bottom), Role(QPalette::Dark));
        }
        EXPECT_FALSE(HasColour(away, Role(QPalette::Link)));

        Testing::MovePointerThroughWindow(Header->viewport(), Middle(1));
        const QImage hovered = Section(1);
        EXPECT_EQ(Header->HotSection(), c.hotUnderPointer ? 1 : -1);
        EXPECT_EQ(HasColour(hovered, Role(QPalette::Link)), c.hotUnderPointer);
        EXPECT_FALSE(HasColour(Section(0), Role(QPalette::Link)));
        if (!c.hotUnderPointer)
            EXPECT_EQ(hovered, away);

        QWindow* handle = Window.windowHandle();
        QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, Header->viewport()->mapTo(&Window, Middle(1)));
        const QImage pressed = Section(1);
        EXPECT_EQ(Header->PressedSection(), buttons ? 1 : -1);
        if (buttons) {
            EXPECT_EQ(pressed.pixel(0, 0), Role(QPalette::Dark));
            EXPECT_EQ(pressed.pixel(1, 1), Role(QPalette::Button));
        } else {
            EXPECT_EQ(pressed, away);
        }
        QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, Header->viewport()->mapTo(&Window, Middle(1)));
        EXPECT_EQ(Header->PressedSection(), -1);
    }
}

} // namespace
