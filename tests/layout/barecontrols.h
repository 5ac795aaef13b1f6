#pragma once
// The controls of a window that are the toolkit's own and not the window layer's: out of reach
// of the layer's classic rules (the keys, looks and entry of the classic controls), each one
// meets the user otherwise than the same control elsewhere in the program.
#include <QStringList>

class QWidget;

namespace Layoutcheck {

// One line a control: "<path>: the toolkit's <class>, not the layer's control". The parts the
// toolkit or the layer makes inside a composite control (a combo box's field and list, a spin
// box's field, a calendar's buttons, a scroll area's viewport, a list's editors) belong to that
// control and are not counted.
QStringList BareControls(QWidget* window);

} // namespace Layoutcheck
