#pragma once
// What the fixed-assets and equipment record windows need of the program above them: the
// company's data file is written by the shell once a record was saved. The shell fills the
// entry at start-up; until then a saved record stays in the store and reaches the data file
// with the next write.
#include "platform/vcl/application.h"

#include <functional>

class QWidget;

namespace Vcl {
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
