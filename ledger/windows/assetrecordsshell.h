#pragma once
// The small pieces the asset windows and dialogs share. (A saved record reaches the data file
// through the ledger's one saver, databasesaving.h.)
#include "platform/vcl/application.h"

class QHBoxLayout;

namespace Vcl {
class TButton;
class TComponent;
class TForm;
} // namespace Vcl

// The row of a dialog's two buttons, right-aligned: ok ("BOK") ends the dialog with OK,
// cancel ("BCancel", also Esc) with Cancel.
QHBoxLayout* MakeDialogButtons(Vcl::TForm* form, Vcl::TButton*& ok, Vcl::TButton*& cancel);
