#include "calculators/shell/calcfonts.h"

#include <QWidget>

namespace Calcshell {

void SetCalcFont(QWidget* widget, const char* family, int pixelSize, bool bold)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    widget->setFont(font);
}

void SetCalcTextColour(QWidget* widget, const QColor& colour)
{
    QPalette colours = widget->palette();
    colours.setColor(QPalette::WindowText, colour);
    colours.setColor(QPalette::Text, colour);
    widget->setPalette(colours);
}

QColor CalcTextColour(const QWidget* widget)
{
    return widget->palette().color(QPalette::WindowText);
}

void MakeCalcLink(QWidget* label)
{
    SetCalcFont(label, "Arial", 13);
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    SetCalcTextColour(label, kCalcNavy);
    label->setCursor(Qt::PointingHandCursor);
}

} // namespace Calcshell
