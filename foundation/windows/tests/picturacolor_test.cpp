/*
 * Checks the conversions between HTML colour texts, TColor and RGBQUAD, where the order of the
 * components is the main trap. TColor keeps red in its lowest byte, the text puts red first, and
 * RGBQUAD lists blue first. The last test covers system colours, which are looked up in the
 * application's palette at the time of the call.
 */
#include "foundation/windows/picturacolor.h"

#include <QGuiApplication>
#include <QPalette>

#include <gtest/gtest.h>

using namespace Pictura;

namespace {

TColor Rgb(int r, int g, int b)
{
    // For 255, 128, 0 this gives 255 + 128 * 256 = 33023, the number in the first case below.
    return TColor(r | (g << 8) | (b << 16));
}

TEST(PicturaColor, HtmlTextsToColours)
{
    struct Case {
        const char* text;
        TColor color;
    };
    // Only texts of exactly seven characters are read; shorter and longer ones give 0.
    const Case cases[] = {
        {"#FF8000", 33023},            // red 255, green 128, blue 0
        {"#ff8000", Rgb(255, 128, 0)},
        {"FF8000", 0},                 // six characters: black
        {"#GG8000", Rgb(0, 128, 0)},   // a bad pair is 0 for its component alone
        {"X00FF00", Rgb(0, 255, 0)},   // the first character is not examined
        {"#-18000", Rgb(0, 128, 0)},   // a sign is no hexadecimal digit
        {"#FF80001", 0},
        {"", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HTMLColorToColor(QString::fromLatin1(c.text)), c.color) << c.text;
    EXPECT_EQ(HTMLColorToColor(QStringLiteral("#FF8000")), Rgb(255, 128, 0));
}

TEST(PicturaColor, QuadsToTextsAndColours)
{
    const RGBQUAD quad{1, 2, 3, 99};  // blue, green, red, reserved
    EXPECT_EQ(RGBQUADToHTMLColor(quad), QStringLiteral("#030201"));
    EXPECT_EQ(RGBQUADToColor(quad), Rgb(3, 2, 1));
    const RGBQUAD back = ColorToRGBQUAD(Rgb(3, 2, 1));
    EXPECT_EQ(back.rgbBlue, 1);
    EXPECT_EQ(back.rgbGreen, 2);
    EXPECT_EQ(back.rgbRed, 3);
    EXPECT_EQ(back.rgbReserved, 0);
    // The value behind this is 0xEFCDAB, so the text shows the bytes in reverse order.
    EXPECT_EQ(ColorToHTMLColor(Rgb(0xAB, 0xCD, 0xEF)), QStringLiteral("#ABCDEF"));
    const RGBQUAD parsed = HTMLColorToRGBQUAD(QStringLiteral("#0A0B0C"));
    EXPECT_EQ(parsed.rgbRed, 0x0A);
    EXPECT_EQ(parsed.rgbGreen, 0x0B);
    EXPECT_EQ(parsed.rgbBlue, 0x0C);
}

TEST(PicturaColor, SystemColoursGiveTheirCurrentValue)
{
    QPalette palette = QGuiApplication::palette();
    // The palette belongs to the whole application; this copy is put back at the end so other
    // tests see their usual colours.
    const QPalette saved = palette;
    palette.setColor(QPalette::Button, QColor(0x12, 0x34, 0x56));
    palette.setColor(QPalette::Highlight, QColor(0x65, 0x43, 0x21));
    QGuiApplication::setPalette(palette);
    const TColor clBtnFace = TColor(0xFF00000F);
    const TColor clHighlight = TColor(0xFF00000D);
    EXPECT_EQ(ColorToHTMLColor(clBtnFace), QStringLiteral("#123456"));
    EXPECT_EQ(ColorToHTMLColor(clHighlight), QStringLiteral("#654321"));
    QGuiApplication::setPalette(saved);
}

} // namespace
