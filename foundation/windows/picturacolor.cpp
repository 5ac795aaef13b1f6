/*
 * Converts colours between three forms: a TColor with red in its lowest byte, an RGBQUAD with a
 * byte for each part, and "#RRGGBB" text. Text and TColor meet by way of RGBQUAD in both
 * directions. ColorToRGBQUAD first runs the colour through ColorToRGB, where a negative value is
 * looked up in the palette, so quads and texts hold plain values and converting back does not
 * restore the system colour.
 */
#include "foundation/windows/picturacolor.h"

#include <QGuiApplication>
#include <QPalette>

namespace Pictura {
namespace {

// The current RGB value of a Windows system colour, from the palette the application's
// windows are drawn with.
QColor SystemColor(int index)
{
    // The application's palette is read only when the running instance is a QGuiApplication; with
    // no instance, or a console one, the cast gives null and a default palette answers instead.
    const QPalette palette = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::palette()
                                                                                          : QPalette();
    using R = QPalette::ColorRole;
    switch (index) {
    case 0: return palette.color(R::Button);                         // scroll bar
    case 1: return palette.color(R::Window);                         // desktop
    case 2: case 13: case 27: case 29: return palette.color(R::Highlight);
    case 3: case 28: return palette.color(QPalette::Inactive, R::Highlight);
    case 4: case 10: case 11: case 30: return palette.color(R::Window);  // menu, borders, menu bar
    case 5: return palette.color(R::Base);                           // window
    case 6: case 16: return palette.color(R::Dark);                  // frame, button shadow
    case 7: return palette.color(R::WindowText);                     // menu text
    case 8: return palette.color(R::Text);                           // window text
    case 9: case 14: return palette.color(R::HighlightedText);
    case 12: return palette.color(R::Mid);                           // MDI workspace
    case 15: return palette.color(R::Button);                        // button face
    case 17: return palette.color(QPalette::Disabled, R::Text);      // grey text
    case 18: return palette.color(R::ButtonText);
    case 19: return palette.color(QPalette::Inactive, R::HighlightedText);
    case 20: return palette.color(R::Light);
    case 21: return palette.color(R::Shadow);
    case 22: return palette.color(R::Midlight);
    case 23: return palette.color(R::ToolTipText);
    case 24: return palette.color(R::ToolTipBase);
    case 26: return palette.color(R::Link);
    // An index without a case, such as 25 or anything above 30, comes out black.
    default: return QColor(Qt::black);
    }
}

// The caller must make sure that at + 1 lies inside the text, since text.at does no bounds
// handling of its own.
int HexPair(const QString& text, int at)
{
    bool ok = false;
    const int value = text.mid(at, 2).toInt(&ok, 16);
    // toInt accepts a sign or spaces; only two hexadecimal digits make a component.
    for (int i = at; i < at + 2; ++i) {
        const char16_t c = text.at(i).unicode();
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')))
            return 0;
    }
    return ok ? value : 0;
}

} // namespace

TColor ColorToRGB(TColor color)
{
    if (color >= 0)
        return color;
    // The low byte picks the colour: 0x8000000F is negative as a TColor and gives index 15, the
    // button face.
    const QColor c = SystemColor(color & 0xFF);
    // Red 0x12, green 0x34 and blue 0x56 make 0x563412.
    return TColor(c.red() | (c.green() << 8) | (c.blue() << 16));
}

TColor RGBQUADToColor(RGBQUAD quad)
{
    return TColor(quad.rgbRed | (quad.rgbGreen << 8) | (quad.rgbBlue << 16));
}

RGBQUAD ColorToRGBQUAD(TColor color)
{
    const std::uint32_t rgb = static_cast<std::uint32_t>(ColorToRGB(color));
    // The bytes are given blue first: 0x563412 becomes 0x56, 0x34, 0x12 and a zero.
    return RGBQUAD{std::uint8_t((rgb >> 16) & 0xFF), std::uint8_t((rgb >> 8) & 0xFF), std::uint8_t(rgb & 0xFF), 0};
}

QString RGBQUADToHTMLColor(RGBQUAD quad)
{
    // Width 2 with a '0' fill keeps small parts at two digits, so 10 becomes "0a" and then "0A".
    return QStringLiteral("#%1%2%3")
        .arg(quad.rgbRed, 2, 16, QLatin1Char('0'))
        .arg(quad.rgbGreen, 2, 16, QLatin1Char('0'))
        .arg(quad.rgbBlue, 2, 16, QLatin1Char('0'))
        .toUpper();
}

RGBQUAD HTMLColorToRGBQUAD(const QString& text)
{
    RGBQUAD quad{0, 0, 0, 0};
    // This check keeps the reads at 1, 3 and 5 in range. "#1G2030" passes it and gives red 0,
    // green 0x20 and blue 0x30.
    if (text.size() != 7)
        return quad;
    quad.rgbRed = std::uint8_t(HexPair(text, 1));
    quad.rgbGreen = std::uint8_t(HexPair(text, 3));
    quad.rgbBlue = std::uint8_t(HexPair(text, 5));
    return quad;
}

QString ColorToHTMLColor(TColor color)
{
    return RGBQUADToHTMLColor(ColorToRGBQUAD(color));
}

TColor HTMLColorToColor(const QString& text)
{
    return RGBQUADToColor(HTMLColorToRGBQUAD(text));
}

} // namespace Pictura
