#pragma once
// The calculators' fonts and colours: Arial or Tahoma by pixel size, navy input text,
// navy underlined links with the hand cursor.
#include <QColor>

class QWidget;

namespace Calcshell {

inline const QColor kCalcNavy{0x00, 0x00, 0x80};
inline const QColor kCalcMaroon{0x80, 0x00, 0x00};
inline const QColor kCalcGreen{0x00, 0x80, 0x00};
inline const QColor kCalcPurple{0x80, 0x00, 0x80};

void SetCalcFont(QWidget* widget, const char* family, int pixelSize, bool bold = false);
// The text colour of a label, an edit or a list.
void SetCalcTextColour(QWidget* widget, const QColor& colour);
QColor CalcTextColour(const QWidget* widget);
void MakeCalcLink(QWidget* label);

} // namespace Calcshell
