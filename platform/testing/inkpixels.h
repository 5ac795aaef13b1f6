#pragma once
// How a control draws its text, read from its picture: the pixels in or near a colour (the
// glyphs' cores, whatever the font's smoothing makes of their edges), and whether pixels are
// grey, without a hue.
#include <QAbstractItemView>
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QPalette>
#include <QPoint>
#include <QStringList>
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

// What a report list shows of one of its rows, from the picture of its rows: the ground near
// the right edge of the first column, the pixels of the first column unlike that ground (its
// text, drawn on it; grid lines left aside), and the colours of the row's last pixel line and
// of the first column's last pixel column, where grid lines are drawn.
struct TListRowLook {
    QColor Ground;
    int TextPixels = 0;
    QColor RowLine;
    QColor ColumnLine;
};

inline TListRowLook ListRowLook(QAbstractItemView* list, int row)
{
    const QImage shown = list->viewport()->grab().toImage();
    const QRect first = list->visualRect(list->model()->index(row, 0));
    TListRowLook look;
    look.Ground = shown.pixelColor(first.right() - 3, first.top() + 1);
    look.RowLine = shown.pixelColor(first.right() - 3, first.bottom());
    look.ColumnLine = shown.pixelColor(first.right(), first.center().y());
    for (int y = first.top(); y < first.bottom(); ++y)
        for (int x = std::max(first.left(), 0); x < first.right(); ++x)
            look.TextPixels += NearColour(shown.pixelColor(x, y), look.Ground, 96) ? 0 : 1;
    return look;
}

// What a report list drawn with grid lines shows amiss of a selected row and of another one:
// the selected row's ground not the highlight (within the style's shading of it), no text of
// the row on it, the other row's grid lines not in the button face's colour. Empty when all
// is as it should be.
inline QString GridRowFaults(QAbstractItemView* list, int selected, int other)
{
    QStringList faults;
    const TListRowLook chosen = ListRowLook(list, selected);
    const QColor highlight = list->palette().color(QPalette::Highlight);
    if (!NearColour(chosen.Ground, highlight, 16))
        faults << QStringLiteral("the selected row's ground is %1, not the highlight %2")
                      .arg(chosen.Ground.name(), highlight.name());
    if (chosen.TextPixels <= 20)
        faults << QStringLiteral("the selected row's text does not show");
    const TListRowLook plain = ListRowLook(list, other);
    const QColor grid = QGuiApplication::palette().color(QPalette::Active, QPalette::Button);
    if (plain.RowLine != grid || plain.ColumnLine != grid)
        faults << QStringLiteral("the grid lines are %1 and %2, not the button face %3")
                      .arg(plain.RowLine.name(), plain.ColumnLine.name(), grid.name());
    return faults.join(QStringLiteral("; "));
}

} // namespace Testing
