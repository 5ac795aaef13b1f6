#pragma once
// The calculators' fonts and colours (Arial or Tahoma by pixel size, navy input text, navy
// underlined links with the hand cursor; the colours are the layer's, Vcl::clNavy and the
// others) and the controls their windows share.
#include "platform/vcl/colors.h"

#include <QColor>
#include <QString>

class QWidget;
namespace Vcl {
class TBevel;
class TButton;
class TComponent;
class TRadioButton;
} // namespace Vcl

namespace Calcshell {

void SetCalcFont(QWidget* widget, const char* family, int pixelSize, bool bold = false);
// The text colour of a label, an edit or a list, a drop-down list's closed box included.
void SetCalcTextColour(QWidget* widget, const QColor& colour);
QColor CalcTextColour(const QWidget* widget);
void MakeCalcLink(QWidget* label);

// A named button in Arial 13 px.
Vcl::TButton* CalcButton(Vcl::TComponent* owner, QWidget* parent, const char* name, const QString& caption);
// A named radio button of the layer, which Tab reaches only while it is the chosen one.
Vcl::TRadioButton* CalcRadioButton(Vcl::TComponent* owner, QWidget* parent, const char* name, const QString& caption);
// The sunken horizontal line "Bevel1" above a window's bottom buttons.
Vcl::TBevel* CalcBevelLine(Vcl::TComponent* owner, QWidget* parent);

} // namespace Calcshell
