#include "platform/vcl/listgrid.h"

#include <QAbstractItemView>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPainter>
#include <QPalette>

namespace Vcl {

void DrawListGridLines(QPainter& painter, const QAbstractItemView& view, const QHeaderView& columns, int firstRow,
                       int emptyPitch)
{
    painter.setPen(QGuiApplication::palette().color(QPalette::Active, QPalette::Button));
    const QRect area = view.viewport()->rect();
    for (int visual = 0; visual < columns.count(); ++visual) {
        const int column = columns.logicalIndex(visual);
        if (columns.isSectionHidden(column))
            continue;
        const int right = columns.sectionViewportPosition(column) + columns.sectionSize(column) - 1;
        if (right >= area.left() && right <= area.right())
            painter.drawLine(right, area.top(), right, area.bottom());
    }
    // The rows in view, then the rows below the last one as high as it is.
    int bottom = -1;
    int pitch = 0;
    const QAbstractItemModel* rows = view.model();
    const int count = rows ? rows->rowCount(view.rootIndex()) : 0;
    for (int row = firstRow; row >= 0 && row < count; ++row) {
        const QRect at = view.visualRect(rows->index(row, 0, view.rootIndex()));
        if (at.isEmpty())
            break;
        bottom = at.bottom();
        pitch = at.height();
        if (bottom > area.bottom())
            break;
        painter.drawLine(area.left(), bottom, area.right(), bottom);
    }
    if (pitch <= 0) {
        pitch = emptyPitch;
        bottom = -1;
    }
    for (int y = bottom + pitch; pitch > 0 && y <= area.bottom(); y += pitch)
        painter.drawLine(area.left(), y, area.right(), y);
}

} // namespace Vcl
