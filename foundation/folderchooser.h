#pragma once
// The folder-selection dialog as a replaceable service: the program asks the user through
// the real dialog, a test installs its own chooser and answers without a window.
#include <QString>

class QWidget;

class TFolderChooser {
public:
    virtual ~TFolderChooser() = default;
    // Asks for a folder, starting at `startFolder` (none selected when empty). True with the
    // chosen folder in `path` when the user confirms; false and `path` untouched on Cancel.
    virtual bool ChooseFolder(QWidget* owner, const QString& title, const QString& startFolder, QString& path) = 0;
};

// The chooser in use: the program's folder dialog unless one was installed.
TFolderChooser& FolderChooser();
// Installs a chooser (not owned; it must outlive its use); nullptr restores the dialog.
void SetFolderChooser(TFolderChooser* chooser);
