#pragma once
// "Baza danych": the autobackup on closing and the automatic storing of customers typed into
// book entries.
#include "foundation/windows/appsettingsframe.h"

namespace Vcl {
class TCheckBox;
class TGroupBox;
class TLabel;
} // namespace Vcl

class TSettingsPageDatabase : public TAppSettingsFrame {
    VCL_CLASS(TSettingsPageDatabase)
public:
    explicit TSettingsPageDatabase(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    void LoadSettings() override;
    // A disabled compress box keeps and saves its check.
    void SaveSettings() override;

    Vcl::TGroupBox* GBAutobackup;
    Vcl::TLabel* LAutobackupInfo;
    Vcl::TLabel* LAutobackupFolder;
    Vcl::TCheckBox* CBDoAutobackup;
    Vcl::TCheckBox* CBCompressAutobackup;
    Vcl::TGroupBox* GBAutoUpdates;
    Vcl::TCheckBox* CBCustomersAutoSave;

protected:
    // Compressing is offered only together with the autobackup.
    void CBDoAutobackupClick();
};

TSettingsPageDatabase*& SettingsPageDatabase();
