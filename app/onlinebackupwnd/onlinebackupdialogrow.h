#pragma once
// The button row of the small online-backup windows: OK and Cancel at the right, Cancel
// closing with mrCancel. What OK does is the window's, and so is whether Esc presses Cancel:
// only a window whose design makes it the Cancel button names it so.
#include "foundation/windows/baseform.h"

class QBoxLayout;
class QHBoxLayout;

namespace Vcl {
class TButton;
} // namespace Vcl

// Adds the row to the layout and returns it, so a window can put more buttons at its left.
QHBoxLayout* AddOnlineBackupDialogRow(TBaseForm* form, QBoxLayout* layout, Vcl::TButton*& ok, Vcl::TButton*& cancel);
