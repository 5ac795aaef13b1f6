#pragma once
// How a control draws its text, read from its picture: the pixels in or near a colour (the
// glyphs' cores, whatever the font's smoothing makes of their edges), and whether pixels are
// grey, without a hue.
#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace Testing {

// Whether a shown colour is the expected one within the tolerance on each channel (a style's
// light shading of a ground, the smoothing of a glyph's edge).
inline bool NearColour(const QColor& shown, const QColor& expected, int tolerance)
{
    return std::abs(shown.red() - expected.red()) <= tolerance &&
           std::abs(shown.green() - expected.green()) <= tolerance &&
           std::abs(shown.blue() - expected.blue()) <= tolerance;
}

inline QList<QPoint> InkPixels(QWidget* control, const QColor& ink, int tolerance = 64)
{
    const QImage image = control->grab().toImage();
    QList<QPoint> pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (NearColour(image.pixelColor(x, y), ink, tolerance))
                pixels << QPoint(x, y);
        }
    return pixels;
}

inline bool GreyAt(QWidget* control, const QList<QPoint>& pixels)
{
    const QImage image = control->grab().toImage();
    return std::all_of(pixels.begin(), pixels.end(), [&image](const QPoint& at) {
        const QColor c = image.pixelColor(at);
        return std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) <= 8;
    });
}

} // namespace Testing
