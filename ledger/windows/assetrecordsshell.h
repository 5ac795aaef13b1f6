#pragma once
// What the fixed-assets and equipment record windows need of the program above them: the
// company's data file is written by the shell once a record was saved. The shell fills the
// entry at start-up; until then a saved record stays in the store and reaches the data file
// with the next write. Also the small pieces the asset windows and dialogs share.
#include "platform/vcl/application.h"

#include <functional>

class QWidget;

class QHBoxLayout;

namespace Vcl {
class TButton;
class TComponent;
class TForm;
} // namespace Vcl

struct TAssetRecordsShell {
    // Writes the data file; true when written.
    std::function<bool()> SaveDatabase;
};

TAssetRecordsShell& AssetRecordsShell();

// Shows the window modally, standing over the window that holds `over` for as long as it is
// shown; its modal result.
int ShowModalOver(Vcl::TForm& window, QWidget* over);

// The row of a dialog's two buttons, right-aligned: ok ("BOK") ends the dialog with OK,
// cancel ("BCancel", also Esc) with Cancel.
QHBoxLayout* MakeDialogButtons(Vcl::TForm* form, Vcl::TButton*& ok, Vcl::TButton*& cancel);

// The field keeps its caret where it is when it takes the focus from the keyboard, instead of
// selecting its whole text.
void KeepTextUnselectedOnEntry(QWidget* field);

// The texts of the language loaded, given to a window made after the start-up.
void TranslateMadeWindow(Vcl::TComponent* window);

// The program's one window of the class, made (and given its texts) on first use.
template <class TWindow>
TWindow* WindowMadeOnFirstUse()
{
    static TWindow* window = [] {
        auto* made = new TWindow(Vcl::Application());
        TranslateMadeWindow(made);
        return made;
    }();
    return window;
}
