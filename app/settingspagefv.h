#pragma once
// "Ordwell": the folder of the invoicing program whose documents the invoice import reads,
// typed, chosen in the folder dialog or looked up in its uninstall entry of the registry, and
// verified by its program file.
#include "foundation/windows/appsettingsframe.h"

namespace Vcl {
class TButton;
class TEdit;
class TGroupBox;
class TLabel;
class TSpeedButton;
} // namespace Vcl

class QVBoxLayout;

class TSettingsPageFv : public TAppSettingsFrame {
    VCL_CLASS(TSettingsPageFv)
public:
    explicit TSettingsPageFv(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    void LoadSettings() override;
    // The folder without surrounding blanks; nothing is checked.
    void SaveSettings() override;
    // Goes through the uninstall entries of the registry in the registry's order: the first
    // whose name starts with the program's name (letter case aside) and whose install
    // location holds the program file goes into the edit. False when none does, also when
    // the registry cannot be read.
    virtual bool AutoSearchFvDirectory();

    Vcl::TGroupBox* GBDirectory;
    Vcl::TEdit* EFvDirectory;
    Vcl::TSpeedButton* SBFvDirectory;
    Vcl::TButton* BAutoSearchFvDirectory;
    Vcl::TButton* BVerifyFvDirectory;
    Vcl::TLabel* LInfo;
    Vcl::TLabel* LVersions;

protected:
    // The empty line between the two texts is one line of their font high, whatever font the
    // page is given.
    void changeEvent(QEvent* event) override;
    void SBFvDirectoryClick();
    void BAutoSearchFvDirectoryClick();
    void BVerifyFvDirectoryClick();

private:
    // The two texts, one empty line apart.
    QVBoxLayout* FTexts;
};

TSettingsPageFv*& SettingsPageFv();
