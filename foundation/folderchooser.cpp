/*
 * Decides at each request which folder chooser answers, from two process-wide pointers that the
 * setters overwrite, so a change counts from the next FolderChooser call.
 */
#include "foundation/folderchooser.h"

namespace {

// Without windows there is nobody to ask: nothing is chosen.
class TNoFolderChooser final : public TFolderChooser {
public:
    bool ChooseFolder(QWidget*, const QString&, const QString&, QString&) override { return false; }
};

TFolderChooser*& InstalledFolderChooser()
{
    static TFolderChooser* chooser = nullptr;
    return chooser;
}

TFolderChooser*& ProgramFolderChooser()
{
    static TFolderChooser* chooser = nullptr;
    return chooser;
}

} // namespace

TFolderChooser& FolderChooser()
{
    // Static, so the reference handed out stays valid after the call.
    static TNoFolderChooser none;
    // The installed chooser hides the program's without replacing it, so installing nullptr
    // uncovers it again.
    if (TFolderChooser* installed = InstalledFolderChooser())
        return *installed;
    if (TFolderChooser* program = ProgramFolderChooser())
        return *program;
    return none;
}

void SetFolderChooser(TFolderChooser* chooser)
{
    InstalledFolderChooser() = chooser;
}

void SetProgramFolderChooser(TFolderChooser* chooser)
{
    ProgramFolderChooser() = chooser;
}
