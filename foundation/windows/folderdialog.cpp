#include "foundation/windows/folderdialog.h"

#include "foundation/folderchooser.h"
#include "platform/vcl/dialogservice.h"

#include <QFileDialog>

namespace {

// Only folders of the file system can be chosen, as in the system's folder dialog.
class TDialogFolderChooser final : public TFolderChooser {
public:
    bool ChooseFolder(QWidget* owner, const QString& title, const QString& startFolder, QString& path) override
    {
        QFileDialog dialog(owner, title, startFolder.trimmed().isEmpty() ? Vcl::DefaultFileFolder() : startFolder);
        dialog.setObjectName(QStringLiteral("FolderChooserDialog"));
        Vcl::GiveSystemDialogFrame(dialog);
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly, true);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        // A confirmed dialog sets the path even when it yields no folder, as the system's did.
        path = dialog.selectedFiles().value(0);
        return !path.isEmpty();
    }
};

} // namespace

void UseFolderDialog()
{
    static TDialogFolderChooser dialog;
    SetProgramFolderChooser(&dialog);
}
