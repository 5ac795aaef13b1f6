#pragma once
// What a user would see cut or covered in a window as it stands on screen: a text that does not
// fit the room its control gives it (measured with the control's font and its style's margins),
// a field too low for a line of its text, a control that leaves its parent's room, or two
// sibling controls drawn over each other. Only what is shown counts: hidden controls and pages
// not on top are left out.
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace Layoutcheck {

// One line a fault: "<path>: <what>", the path being the object names from the window down
// (class names where a widget has none).
QStringList LayoutFaults(QWidget* window);

// Runs `visit` with the window as it stands, then once for each other page of each page
// control, that page brought on top (with the pages that hold its page control); the pages on
// top before are put back. `visit` gets a name for the pages on top ("" the first time).
void ForEachPage(QWidget* window, const std::function<void(const QString& pages)>& visit);

} // namespace Layoutcheck
