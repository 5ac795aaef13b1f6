/*
 * Paints each picture in code on a transparent image and returns it by value. Nothing is cached or
 * shared between the functions, so a call always paints anew.
 */
#include "gui/lists/filters/multifilterglyphs.h"

#include "platform/vcl/colors.h"

#include <QPainter>
#include <QPolygon>

namespace Multifilterglyphs {

QImage HeaderImage(int index)
{
    QImage image(9, 9, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    if (index == 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(96, 96, 96));
        painter.drawPolygon(QPolygon({QPoint(1, 3), QPoint(8, 3), QPoint(4, 7)}));
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 64, 192));
        // Without a pen only the inside is filled, and the fill stops short of the right and
        // bottom edge, so the corners at 9 stay within the 9 x 9 image.
        painter.drawPolygon(QPolygon({QPoint(0, 0), QPoint(9, 0), QPoint(5, 5), QPoint(5, 9), QPoint(4, 9),
                                      QPoint(4, 5)}));
    }
    return image;
}

QImage PickerGlyph()
{
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(Vcl::clNavy);
    // Rows start at y 3, 7 and 11. The pen makes each box 3 pixels wide, and the line one pixel
    // below its top (y 4, 8, 12) runs level with its middle.
    for (int row = 0; row < 3; ++row) {
        painter.drawRect(2, 3 + row * 4, 2, 2);
        painter.drawLine(6, 4 + row * 4, 13, 4 + row * 4);
    }
    return image;
}

QImage CheckGlyph()
{
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Vcl::clGreen, 2));
    painter.drawPolyline(QPolygon({QPoint(3, 8), QPoint(6, 12), QPoint(13, 4)}));
    return image;
}

QImage PeriodTypeGlyph()
{
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(Vcl::clNavy);
    painter.setBrush(Qt::white);
    painter.drawRect(2, 3, 11, 10);
    painter.fillRect(3, 4, 10, 2, QColor(0, 64, 192));
    // Six day cells, at x 4, 7 and 10 and y 7 and 10, below the blue strip and inside the outline.
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column)
            painter.fillRect(4 + column * 3, 7 + row * 3, 2, 2, Vcl::clNavy);
    return image;
}

} // namespace Multifilterglyphs
