/*
 * Gives widgets a form font and navy text, changing just two palette roles and leaving the
 * widget's other colours alone.
 */
#include "gui/framework/formfonts.h"

#include "platform/vcl/colors.h"

#include <QWidget>

namespace Formfonts {

void UseFormFont(QWidget& widget, const char* family)
{
    QFont font(QString::fromLatin1(family));
    // Pixels, not points, keep the size independent of the screen's DPI setting.
    font.setPixelSize(13);
    widget.setFont(font);
}

void UseNavyArial(QWidget& widget)
{
    UseFormFont(widget, "Arial");
    UseNavyText(widget);
}

void UseNavyText(QWidget& widget)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Text, Vcl::clNavy);
    palette.setColor(QPalette::ButtonText, Vcl::clNavy);
    widget.setPalette(palette);
}

} // namespace Formfonts
