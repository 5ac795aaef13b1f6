/*
 * Applies the calculators' shared look to widgets and builds the few controls their windows have
 * in common. Fonts and colours are set on each widget separately, through its own font and
 * palette, and the factory functions return controls already named for their owner.
 */
#include "calculators/shell/calcfonts.h"

#include "platform/vcl/bevel.h"
#include "platform/vcl/radiobutton.h"
#include "platform/vcl/stdctrls.h"

#include <QWidget>

namespace Calcshell {

void SetCalcFont(QWidget* widget, const char* family, int pixelSize, bool bold)
{
    // The font starts afresh, so an earlier underline or italic is lost; MakeCalcLink therefore
    // underlines after this call. A size in pixels does not vary with the screen's DPI as points
    // do.
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    widget->setFont(font);
}

void SetCalcTextColour(QWidget* widget, const QColor& colour)
{
    // Working on a copy keeps the other roles. Without a group argument, setColor changes the
    // active, inactive and disabled colours alike.
    QPalette colours = widget->palette();
    colours.setColor(QPalette::WindowText, colour);
    colours.setColor(QPalette::Text, colour);
    // A closed drop-down list draws its chosen item in the button text colour.
    colours.setColor(QPalette::ButtonText, colour);
    widget->setPalette(colours);
}

QColor CalcTextColour(const QWidget* widget)
{
    // One role is enough for a widget coloured by SetCalcTextColour, which gives all three the
    // same colour.
    return widget->palette().color(QPalette::WindowText);
}

void MakeCalcLink(QWidget* label)
{
    SetCalcFont(label, "Arial", 13);
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    SetCalcTextColour(label, Vcl::clNavy);
    label->setCursor(Qt::PointingHandCursor);
}

Vcl::TButton* CalcButton(Vcl::TComponent* owner, QWidget* parent, const char* name, const QString& caption)
{
    auto* button = new Vcl::TButton(owner, parent);
    button->SetName(QString::fromLatin1(name));
    button->SetCaption(caption);
    SetCalcFont(button, "Arial", 13);
    return button;
}

Vcl::TRadioButton* CalcRadioButton(Vcl::TComponent* owner, QWidget* parent, const char* name, const QString& caption)
{
    auto* button = new Vcl::TRadioButton(owner, parent);
    button->SetName(QString::fromLatin1(name));
    button->setObjectName(QString::fromLatin1(name));
    button->SetCaption(caption);
    return button;
}

Vcl::TBevel* CalcBevelLine(Vcl::TComponent* owner, QWidget* parent)
{
    auto* bevel = new Vcl::TBevel(owner, parent);
    bevel->SetName(QStringLiteral("Bevel1"));
    return bevel;
}

} // namespace Calcshell
