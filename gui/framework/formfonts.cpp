#include "gui/framework/formfonts.h"

#include <QWidget>

namespace Formfonts {

void UseFormFont(QWidget& widget, const char* family)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(13);
    widget.setFont(font);
}

void UseNavyArial(QWidget& widget)
{
    UseFormFont(widget, "Arial");
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Text, QColor(0, 0, 128));
    palette.setColor(QPalette::ButtonText, QColor(0, 0, 128));
    widget.setPalette(palette);
}

} // namespace Formfonts
