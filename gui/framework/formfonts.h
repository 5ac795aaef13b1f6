#pragma once
// The fonts of the framework's forms: a form's font by family at 13 pixels, and the navy
// Arial of the fields where the user types or picks a value.
class QWidget;

namespace Formfonts {

void UseFormFont(QWidget& widget, const char* family);
void UseNavyArial(QWidget& widget);
// Navy text, in fields and closed drop-down lists alike; the font stays.
void UseNavyText(QWidget& widget);

} // namespace Formfonts
