#pragma once
// How the layout checks walk a window: which controls they name and how, and which they look
// inside. Composite controls are taken as a whole; their insides are the toolkit's.
#include <QString>

class QWidget;

namespace Layoutcheck {

// The component's name where the widget is one of the window's named parts, else its object
// name, else its class name.
QString ControlName(const QWidget* widget);

// Whether the walk goes on into the widget's children: not into a composite control (a combo
// box, a spin box, a field, a button, a list, a calendar, a tab bar, a menu, tool or status bar,
// the MDI area), whose parts place themselves.
bool LooksInside(const QWidget* widget);

// Pieces the toolkit lays over a window of its own accord (a size grip, a rubber band, a focus
// frame): no control of the window.
bool IsToolkitPiece(const QWidget* widget);

} // namespace Layoutcheck
