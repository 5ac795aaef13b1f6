#pragma once
// The text of a grid cell: one line, cut with an ellipsis at the right when it does not fit.
#include <QRect>
#include <QString>

class QPainter;

namespace SmartListCellText {
// Draws what painter.drawText(rect, alignment | AlignVCenter | TextSingleLine,
// elidedText(text, ElideRight, rect.width())) draws, pixel for pixel. A page of a grid
// shows hundreds of cells, and measuring a text for the ellipsis and then laying it out
// again to draw it shapes every text twice: a plain left-to-right text that fits is laid
// out once here, anything else takes the painter's own way.
void Draw(QPainter& painter, const QRect& rect, Qt::Alignment horizontal, const QString& text);
} // namespace SmartListCellText
