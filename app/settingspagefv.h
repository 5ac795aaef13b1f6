#pragma once
// "Ordwell": the folder of the invoicing program whose documents the invoice import reads,
// typed, chosen in the folder dialog or searched for among the usual install folders, and
// verified by its program file.
#include "foundation/windows/appsettingsframe.h"

#include <QStringList>

namespace Vcl {
class TButton;
class TEdit;
class TGroupBox;
class TLabel;
class TSpeedButton;
} // namespace Vcl

class TSettingsPageFv : public TAppSettingsFrame {
    VCL_CLASS(TSettingsPageFv)
public:
    explicit TSettingsPageFv(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    void LoadSettings() override;
    // The folder without surrounding blanks; nothing is checked.
    void SaveSettings() override;
    // Looks in each search folder, in order, for a folder whose name starts with the program's
    // name (letter case aside) and holds its program file; the first found goes into the edit.
    // False when none does.
    virtual bool AutoSearchFvDirectory();

    Vcl::TGroupBox* GBDirectory;
    Vcl::TEdit* EFvDirectory;
    Vcl::TSpeedButton* SBFvDirectory;
    Vcl::TButton* BAutoSearchFvDirectory;
    Vcl::TButton* BVerifyFvDirectory;
    Vcl::TLabel* LInfo;
    Vcl::TLabel* LVersions;

    // Where programs are installed on this system: the data folders of the desktop's
    // standard, /opt and the user's home folder.
    QStringList FvSearchFolders;

protected:
    void SBFvDirectoryClick();
    void BAutoSearchFvDirectoryClick();
    void BVerifyFvDirectoryClick();
};

TSettingsPageFv*& SettingsPageFv();
