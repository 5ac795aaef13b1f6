#include "platform/vcl/headercontrol.h"

#include <QEvent>
#include <QHoverEvent>
#include <QPainter>
#include <QStyleOptionHeader>
#include <qdrawutil.h>

namespace Vcl {

THeaderControl::THeaderControl(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    // The pointer's moves over the strip, for the hot section.
    viewport()->setAttribute(Qt::WA_Hover);
    setSectionsClickable(true);
}

void THeaderControl::SetStyle(THeaderStyle value)
{
    FStyle = value;
    setSectionsClickable(value == hsButtons);
    viewport()->update();
}

void THeaderControl::SetHotTrack(bool value)
{
    FHotTrack = value;
    viewport()->update();
}

int THeaderControl::HotSection() const
{
    return FStyle == hsButtons && FHotTrack && FHot >= 0 && FHot < count() ? FHot : -1;
}

int THeaderControl::PressedSection() const
{
    if (FStyle != hsButtons)
        return -1;
    for (int i = 0; i < count(); ++i) {
        QStyleOptionHeader option;
        initStyleOptionForIndex(&option, i);
        if (option.state & QStyle::State_Sunken)
            return i;
    }
    return -1;
}

bool THeaderControl::viewportEvent(QEvent* event)
{
    int hot = FHot;
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        hot = logicalIndexAt(static_cast<QHoverEvent*>(event)->position().toPoint());
        break;
    case QEvent::HoverLeave:
    case QEvent::Leave:
        hot = -1;
        break;
    default:
        break;
    }
    if (hot != FHot) {
        const int old = std::exchange(FHot, hot);
        if (FStyle == hsButtons && FHotTrack) {
            if (old >= 0)
                updateSection(old);
            if (hot >= 0)
                updateSection(hot);
        }
    }
    return QHeaderView::viewportEvent(event);
}

void THeaderControl::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    if (!rect.isValid())
        return;
    QStyleOptionHeader option;
    initStyleOption(&option);
    initStyleOptionForIndex(&option, logicalIndex);
    option.rect = rect;
    const QPalette& palette = option.palette;
    const bool buttons = FStyle == hsButtons;
    const bool pressed = buttons && (option.state & QStyle::State_Sunken);
    painter->save();
    painter->fillRect(rect, palette.color(QPalette::Button));
    if (pressed) {
        // A pressed section: one line of the shadow round a flat face, its caption a pixel
        // down and to the right.
        painter->setPen(palette.color(QPalette::Dark));
        painter->drawRect(rect.adjusted(0, 0, -1, -1));
    } else if (buttons) {
        qDrawWinButton(painter, rect, palette, false, nullptr);
    } else {
        // Flat: the sections part on an etched line, its shadow the section's last column of
        // pixels (over the list's line between the cells) and its light the next one's first;
        // the shadow runs along the bottom.
        painter->setPen(palette.color(QPalette::Light));
        painter->drawLine(rect.left(), rect.top(), rect.left(), rect.bottom() - 1);
        painter->setPen(palette.color(QPalette::Dark));
        painter->drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
        painter->drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
    }
    QStyleOptionHeader label(option);
    label.rect = style()->subElementRect(QStyle::SE_HeaderLabel, &option, this);
    if (pressed)
        label.rect.translate(1, 1);
    if (logicalIndex == HotSection())
        label.palette.setColor(QPalette::ButtonText, palette.color(QPalette::Link));
    painter->setClipRect(rect.adjusted(2, 2, -2, -2), Qt::IntersectClip);
    style()->drawControl(QStyle::CE_HeaderLabel, &label, painter, this);
    painter->restore();
}

} // namespace Vcl
