/*
 * Turns a left-button drag on a narrow bar into a new width for its control: the press records the
 * start, moves apply the distance, the release ends the drag.
 */
#include "platform/vcl/splitter.h"

#include <QMouseEvent>

#include <algorithm>

namespace Vcl {

VCL_DEFINE_CLASS(TSplitter, TGraphicControl::StaticClass())

TSplitter::TSplitter(TComponent* owner, QWidget* parent) : QFrame(parent ? parent : WidgetOf(owner)), TGraphicControl(owner)
{
    setFixedWidth(3);
    setCursor(Qt::SplitHCursor);
}

void TSplitter::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !FControl) {
        QFrame::mousePressEvent(event);
        return;
    }
    FDragging = true;
    // Screen coordinates, since the bar itself shifts when the layout follows the control's new
    // width.
    FStartX = int(event->globalPosition().x());
    FStartWidth = FControl->width();
}

void TSplitter::mouseMoveEvent(QMouseEvent* event)
{
    if (!FDragging || !FControl) {
        QFrame::mouseMoveEvent(event);
        return;
    }
    // The control follows the bar; a fixed width holds it there whatever the layout does.
    const int width = std::max(FMinSize, FStartWidth + int(event->globalPosition().x()) - FStartX);
    // From width 200, a drag 190 pixels left asks for 10 and gets FMinSize, 30 by default.
    FControl->setFixedWidth(width);
}

void TSplitter::mouseReleaseEvent(QMouseEvent* event)
{
    if (FDragging && event->button() == Qt::LeftButton) {
        FDragging = false;
        return;
    }
    QFrame::mouseReleaseEvent(event);
}

} // namespace Vcl
