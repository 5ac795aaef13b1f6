#include "platform/vcl/stdctrls.h"

#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>

namespace {

// Where a speed button draws its glyph (a pure blue square) and its caption (dark pixels that
// are not the glyph's), as columns of its picture; -1 where there is none.
struct Drawn {
    int GlyphLeft = -1;
    int GlyphRight = -1;
    int TextLeft = -1;
    int TextRight = -1;
};

Drawn Look(const QString& caption, bool glyph)
{
    QWidget window;
    window.resize(200, 60);
    auto* button = new Vcl::TSpeedButton(nullptr, &window);
    button->setGeometry(10, 10, 120, 26);
    if (glyph) {
        QPixmap blue(16, 16);
        blue.fill(QColor(0, 0, 255));
        button->setIcon(blue);
        button->setIconSize(QSize(16, 16));
    }
    button->SetCaption(caption);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QImage image = button->grab().toImage();
    Drawn drawn;
    auto widen = [](int& left, int& right, int x) {
        if (left < 0 || x < left)
            left = x;
        right = std::max(right, x);
    };
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y) {
            const QColor c = image.pixelColor(x, y);
            if (c.blue() > 200 && c.red() < 60 && c.green() < 60)
                widen(drawn.GlyphLeft, drawn.GlyphRight, x);
            else if (qGray(c.rgb()) < 100 && c.blue() < 150)
                widen(drawn.TextLeft, drawn.TextRight, x);
        }
    return drawn;
}

// A glyph and a caption are both shown, the caption right of the glyph; a glyph or a caption
// alone stands in the middle of the button (120 wide: its middle is column 60).
TEST(SpeedButtonLook, ShowsItsCaptionBesideItsGlyph)
{
    struct Case {
        const char* What;
        QString Caption;
        bool Glyph;
    };
    const Case cases[] = {
        {"glyph and caption", QStringLiteral("Akcja"), true},
        {"glyph alone", QString(), true},
        {"caption alone", QStringLiteral("Akcja"), false},
    };
    const int middle = 60;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const Drawn d = Look(c.Caption, c.Glyph);
        EXPECT_EQ(d.GlyphLeft >= 0, c.Glyph);
        EXPECT_EQ(d.TextLeft >= 0, !c.Caption.isEmpty());
        if (c.Glyph && !c.Caption.isEmpty()) {
            EXPECT_GT(d.TextLeft, d.GlyphRight);
            EXPECT_LT(d.GlyphRight, middle);
        } else if (c.Glyph) {
            EXPECT_LE(std::abs((d.GlyphLeft + d.GlyphRight) / 2 - middle), 2);
        } else {
            EXPECT_LE(std::abs((d.TextLeft + d.TextRight) / 2 - middle), 3);
        }
    }
}

} // namespace
