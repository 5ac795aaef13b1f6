#include "gui/framework/smartlistcelltext.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

namespace {

// Text the painter lays out as it stands: no line breaks or tabs it would turn into spaces,
// no spaces at the ends it measures differently, no right-to-left or complex scripts, no
// decorations drawn apart from the glyphs.
bool CellTextIsPlain(const QPainter& painter, const QString& text)
{
    if (text.isEmpty() || painter.layoutDirection() == Qt::RightToLeft)
        return false;
    const QFont& font = painter.font();
    if (font.underline() || font.overline() || font.strikeOut())
        return false;
    if (text.front().isSpace() || text.back().isSpace())
        return false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7f && u < 0xa0) || u >= 0x0590)
            return false;
    }
    return true;
}

} // namespace

void SmartListCellText::Draw(QPainter& painter, const QRect& rect, Qt::Alignment horizontal, const QString& text)
{
    const int flags = int(horizontal | Qt::AlignVCenter | Qt::TextSingleLine);
    if (!CellTextIsPlain(painter, text) || painter.pen().style() == Qt::NoPen) {
        painter.drawText(rect, flags, painter.fontMetrics().elidedText(text, Qt::ElideRight, rect.width()));
        return;
    }
    // Laid out as the painter lays out a single line: unbounded, in the painter's direction,
    // at the top.
    QTextLayout layout(text, painter.font());
    QTextOption option;
    option.setTextDirection(painter.layoutDirection());
    layout.setTextOption(option);
    layout.setCacheEnabled(true); // the shaped glyphs are kept for drawing
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(0x01000000);
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    const qreal width = line.naturalTextWidth();
    if (width > rect.width() && text.size() > 1) {
        // Cut with an ellipsis: rare, and drawn the painter's way.
        painter.drawText(rect, flags, painter.fontMetrics().elidedText(text, Qt::ElideRight, rect.width()));
        return;
    }
    const QRectF r(rect);
    const qreal height = line.ascent() + line.descent();
    const qreal top = (r.height() - height) / 2;
    qreal left = horizontal & Qt::AlignRight ? r.width() - width : horizontal & Qt::AlignHCenter ? (r.width() - width) / 2 : 0;
    const bool clip = !r.contains(QRectF(r.x() + left, r.y() + top, width, height));
    const qreal advance = line.horizontalAdvance();
    left = horizontal & Qt::AlignRight ? r.width() - advance : horizontal & Qt::AlignHCenter ? (r.width() - advance) / 2 : 0;
    if (clip) {
        painter.save();
        painter.setClipRect(r, Qt::IntersectClip);
    }
    line.draw(&painter, QPointF(r.x() + left, r.y() + top));
    if (clip)
        painter.restore();
}
