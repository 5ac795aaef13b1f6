#pragma once
// What the invoice import needs of the shell, filled at start-up: the settings page of the
// Ordwell folder (the shell's) for the small settings dialog of the import. Empty, the
// dialog's "Ustawienia..." button is disabled.
#include <functional>

class QWidget;
class TAppSettingsFrame;
class TBookItemsFrame;

namespace Vcl {
class TComponent;
}

struct TFvImportWindows {
    std::function<TAppSettingsFrame*(Vcl::TComponent* owner, QWidget* parent)> MakeSettingsPage;
};

// The program's one set.
TFvImportWindows& FvImportWindows();

// The entries frame's "Zaimportuj z Ordwella...": the import dialog, the conversion, the
// review and the chosen entries added to the frame's month and stored, until the user
// leaves the dialog.
void ImportInvoicesIntoMonth(TBookItemsFrame& frame);
