/*
 * Checks a painter for menus in three parts: how it leaves a menu alone under the desktop style,
 * its colour arithmetic, and the sizes it gives to items. The colour functions and CaptionWidth
 * are static and need no painter. MeasureItem depends on earlier calls: it keeps the widest
 * caption and shortcut seen so far, until DrawingPass ends the round.
 */
#include "gui/framework/paintmenu.h"

#include "platform/vcl/menus.h"

#include <QAction>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace {

// Red sits in the lowest byte, so (51, 153, 255) gives 0xFF9933. Each argument must stay within 0
// to 255, or it runs into the next channel.
constexpr Pictura::TColor PaintMenuRgb(unsigned r, unsigned g, unsigned b)
{
    return Pictura::TColor(r | (g << 8) | (b << 16));
}

TEST(PaintMenu, StandsAsideUnderTheDesktopStyle)
{
    Vcl::TMainMenu menu;
    Vcl::TMenuItem item(&menu, &menu);
    item.SetCaption(QStringLiteral("&Plik"));
    {
        // The inner scope ends the painter before the caption is read again, so its destructor is
        // covered too.
        TPaintMenu painter(&menu, &menu);
        EXPECT_TRUE(painter.IsVistaOrLater());
        EXPECT_EQ(painter.Menu(), nullptr);
        EXPECT_EQ(painter.Owner(), &menu);
    }
    EXPECT_EQ(item.Caption(), QStringLiteral("&Plik"));

    // A window's menu bar the same.
    QMenuBar bar;
    bar.addAction(QStringLiteral("&Plik"));
    {
        // The menu serves only as the owner here; the bar is what the painter is given.
        TPaintMenu painter(&bar, &menu);
        EXPECT_EQ(painter.MenuBar(), nullptr);
        EXPECT_EQ(painter.Owner(), &menu);
    }
    EXPECT_EQ(bar.actions().front()->text(), QStringLiteral("&Plik"));
}

TEST(PaintMenu, ColourFunctionsPerChannelTruncating)
{
    // The change is what gets cut to a whole number, not the result. Darkening 7 by 33 percent
    // takes off 2.31, cut to 2, and leaves 5; lightening 51 by 65 percent adds 132.6 of the
    // remaining 204, cut to 132, and gives 183. Brighten adds a share of the channel itself: 50 +
    // 55 = 105. The grey is the mean, 61 / 3 = 20.
    const struct {
        const char* name;
        Pictura::TColor got;
        Pictura::TColor expected;
    } cases[] = {
        {"lighten 65", TPaintMenu::Lighten(PaintMenuRgb(51, 153, 255), 65), PaintMenuRgb(183, 219, 255)},
        {"lighten over 100", TPaintMenu::Lighten(PaintMenuRgb(10, 20, 30), 150), PaintMenuRgb(255, 255, 255)},
        {"lighten 0", TPaintMenu::Lighten(PaintMenuRgb(10, 20, 30), 0), PaintMenuRgb(10, 20, 30)},
        {"darken 35", TPaintMenu::Darken(PaintMenuRgb(240, 240, 240), 35), PaintMenuRgb(156, 156, 156)},
        {"darken 33 truncates", TPaintMenu::Darken(PaintMenuRgb(100, 7, 255), 33), PaintMenuRgb(67, 5, 171)},
        {"darken over 100", TPaintMenu::Darken(PaintMenuRgb(100, 7, 255), 101), PaintMenuRgb(0, 0, 0)},
        {"brighten 110", TPaintMenu::Brighten(PaintMenuRgb(100, 50, 121), 110), PaintMenuRgb(210, 105, 254)},
        {"brighten caps", TPaintMenu::Brighten(PaintMenuRgb(200, 128, 0), 300), PaintMenuRgb(255, 255, 0)},
        {"grayscale", TPaintMenu::Grayscale(PaintMenuRgb(10, 20, 31)), PaintMenuRgb(20, 20, 20)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.expected) << c.name;
    // A system colour is resolved first: grey text is a grey.
    const Pictura::TColor grey = TPaintMenu::Grayscale(TPaintMenu::clGrayText);
    EXPECT_EQ(grey & 0xFF, (grey >> 8) & 0xFF);
    // Lightening by 100 gives white from any colour, so the result does not hang on the desktop's
    // highlight colour.
    EXPECT_EQ(TPaintMenu::Lighten(TPaintMenu::clHighlight, 100), PaintMenuRgb(255, 255, 255));
}

// Every character four pixels wide.
int FourPixelsEach(const QString& text)
{
    // A fixed width keeps the expected numbers free of the fonts installed.
    return int(text.size()) * 4;
}

TEST(PaintMenu, MeasuresItemHeightsAndMenuBarWidths)
{
    Vcl::TPopupMenu menu;
    TPaintMenu painter(&menu, nullptr);
    int width = 0;
    int height = 0;
    painter.MeasureItem({QStringLiteral("Zamknij"), QString(), false}, 13, FourPixelsEach, width, height);
    EXPECT_EQ(height, 24); // 13 x 140 / 100 = 18, raised to 24
    // A caption of "-" is a separator, whose height of 6 falls below the minimum of 24 for other
    // items.
    painter.MeasureItem({QStringLiteral("-"), QString(), false}, 13, FourPixelsEach, width, height);
    EXPECT_EQ(height, 6);
    painter.MeasureItem({QStringLiteral("Drukuj"), QString(), false}, 20, FourPixelsEach, width, height);
    EXPECT_EQ(height, 28);

    // For a menu bar item the width passed in is scaled by 1.15, with halves rounded to the even
    // number. The height passes through unchanged.
    const struct {
        int in;
        int out;
    } bar[] = {{40, 46}, {10, 12}, {30, 34}, {50, 58}}; // 11.5 -> 12, 34.5 -> 34, 57.5 -> 58
    for (const auto& c : bar) {
        width = c.in;
        height = 17;
        painter.MeasureItem({QStringLiteral("&Plik"), QString(), true}, 13, FourPixelsEach, width, height);
        EXPECT_EQ(width, c.out) << c.in;
        EXPECT_EQ(height, 17);
    }
}

TEST(PaintMenu, DropDownWidthGrowsOverOneMeasuringPass)
{
    Vcl::TPopupMenu menu;
    TPaintMenu painter(&menu, nullptr);
    int width = 0;
    int height = 0;
    painter.MeasureItem({QStringLiteral("Zamknij"), QString(), false}, 13, FourPixelsEach, width, height);
    // The 7 letters count as 8 characters: a text is measured with one extra, on top of a fixed
    // 28. A missing shortcut adds nothing.
    EXPECT_EQ(width, 28 + 8 * 4);
    painter.MeasureItem({QStringLiteral("Drukuj..."), QStringLiteral("Ctrl+P"), false}, 13, FourPixelsEach, width,
                        height);
    EXPECT_EQ(width, 28 + 10 * 4 + 7 * 4);
    painter.MeasureItem({QStringLiteral("A&&B"), QString(), false}, 13, FourPixelsEach, width, height);
    EXPECT_EQ(width, 28 + 10 * 4 + 7 * 4); // the maxima only grow
    // Both ampersands are left out of the width, so A and B make 2 x 4.
    EXPECT_EQ(TPaintMenu::CaptionWidth(QStringLiteral("A&&B"), FourPixelsEach), 8);

    // After a drawing pass the next measurement starts again.
    painter.DrawingPass();
    painter.MeasureItem({QStringLiteral("Ok"), QString(), false}, 13, FourPixelsEach, width, height);
    EXPECT_EQ(width, 28 + 3 * 4);
}

} // namespace
