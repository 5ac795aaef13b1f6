#pragma once
// A button that runs an action, as a form's button bound to one does: it shows the action's
// caption, is enabled with it, and a click executes it.
class QAbstractButton;

namespace Vcl {
class TAction;
}

void LinkButtonToAction(QAbstractButton* button, Vcl::TAction* action);
