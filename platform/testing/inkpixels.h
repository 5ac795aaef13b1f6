#pragma once
// How a control draws its text, read from its picture: the pixels in or near a colour (the
// glyphs' cores, whatever the font's smoothing makes of their edges), and whether pixels are
// grey, without a hue.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QColor>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QPalette>
#include <QPoint>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <functional>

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

// The buttons of a dialog's button boxes (a box's "OK", a chooser's "Zapisz") that carry an icon,
// by their texts: a button given one, or one whose picture (as `picture` reads it: the button's
// own drawing, the X server's) shows more than its text inside its frame: a colour, where a
// plain button's face and text are grey (its rim is left aside: a focused or default button's
// frame takes the highlight's hue), or dark pixels reaching further across than its text's
// width (a grey icon beside the text).
inline QStringList ButtonsWithIcons(QWidget* dialog, const std::function<QImage(QWidget*)>& picture)
{
    QStringList carrying;
    for (QDialogButtonBox* box : dialog->findChildren<QDialogButtonBox*>())
        for (QAbstractButton* button : box->buttons()) {
            if (!button->isVisible())
                continue;
            const QImage shown = picture(button);
            const QRect inside = shown.rect().adjusted(4, 4, -4, -4);
            int hued = 0;
            int left = inside.right();
            int right = inside.left();
            for (int y = inside.top(); y <= inside.bottom(); ++y) {
                // The face beside the content, at the row's inner edge (a face may shade from
                // top to bottom); a disabled button's text is drawn lighter than an enabled one's.
                const int face = shown.pixelColor(inside.left(), y).lightness();
                for (int x = inside.left(); x <= inside.right(); ++x) {
                    const QColor c = shown.pixelColor(x, y);
                    hued += std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 24;
                    if (c.lightness() < face - 48) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
                }
            }
            const QString text = QString(button->text()).remove(u'&');
            const int textWidth = QFontMetrics(button->font()).horizontalAdvance(text);
            if (!button->icon().isNull() || hued > 0 || right - left + 1 > textWidth + 4)
                carrying << text;
        }
    return carrying;
}

} // namespace Testing
