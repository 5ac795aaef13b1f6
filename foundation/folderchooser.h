#pragma once
// The folder-selection dialog as a replaceable service: the program asks the user through
// the real dialog, a test installs its own chooser and answers without a window. The dialog
// itself lives with the windows (foundation/windows/folderdialog.h), which a program with
// windows puts behind this service at start-up.
#include <QString>

class QWidget;

class TFolderChooser {
public:
    virtual ~TFolderChooser() = default;
    // Asks for a folder, starting at `startFolder` (none selected when empty). True with the
    // chosen folder in `path` when the user confirms; false and `path` untouched on Cancel.
    virtual bool ChooseFolder(QWidget* owner, const QString& title, const QString& startFolder, QString& path) = 0;
};

// The chooser in use: the installed one, else the program's folder dialog. A process that
// put no dialog in (a library loaded by another program, a headless tool) cannot ask: the
// question ends as a Cancel would, with `path` untouched.
TFolderChooser& FolderChooser();
// Installs a chooser (not owned; it must outlive its use); nullptr restores the program's.
void SetFolderChooser(TFolderChooser* chooser);
// The program's own chooser, set once at start-up (not owned; it lives for the process).
void SetProgramFolderChooser(TFolderChooser* chooser);
