#pragma once
// Inside the layer: how controls learn that the focus came in or went out (their OnEnter and
// OnExit, and what an edit does on entry), and how the arrow keys move it among the controls of
// one parent.

#include <QList>

#include <functional>

class QKeyEvent;
class QWidget;

namespace Vcl {

// Starts following the focus for every control of the program, once; a control calls it when
// it is made.
void WatchFocus();

// The controls of the control's own parent that `takes` accepts, in the window's tab order
// (creation order unless the window sets another), from the one after the control round to the
// one before it.
QList<QWidget*> ParentsControlsAfter(QWidget* control, const std::function<bool(QWidget*)>& takes);

// The classic form's dialog keys for a control that takes no arrows itself (a button, a check
// box, a container, a progress bar, a status bar, a tool bar, and an up-down for Left and
// Right): Right and Down move the focus to the next control of the same parent that can take
// it, Left and Up to the one before, coming round within the parent, tab stops or not. Every
// visible, enabled windowed control can: one that Tab and a click pass over holds the focus
// all the same. False when the key is no such arrow, or when the control does not hold the
// focus itself (an arrow its inner control left to it); true when the arrow is taken.
bool MoveFocusByArrow(QWidget* control, QKeyEvent* event);

} // namespace Vcl
