/*
 * Builds a settings page for automatic backup and the automatic saving of customers, and copies
 * three switches between its check boxes and the shared TMySettings object. Nothing is written
 * until SaveSettings runs, so a click changes only the page. The compression box is enabled only
 * while the backup box is checked.
 */
#include "app/settingspagedatabase.h"

#include "foundation/guiglossa.h"
#include "foundation/mysettings.h"
#include "ledger/windows/controltexts.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/stdctrls.h"

#include <QVBoxLayout>

VCL_DEFINE_CLASS(TSettingsPageDatabase, TAppSettingsFrame::StaticClass())

TSettingsPageDatabase::TSettingsPageDatabase(Vcl::TComponent* owner, QWidget* parent)
    : TAppSettingsFrame(owner, parent)
{
    SetName(QStringLiteral("SettingsPageDatabase"));
    SetCaption(QDX_LngStrW("SETTINGSPAGEDATABASE", "SettingsPageDatabase"));
    auto* layout = new QVBoxLayout(this);
    GBAutobackup = new Vcl::TGroupBox(this, this);
    GBAutobackup->SetName(QStringLiteral("GBAutobackup"));
    auto* backup = new QVBoxLayout(GBAutobackup);
    LAutobackupInfo = new Vcl::TLabel(this, GBAutobackup);
    LAutobackupInfo->SetName(QStringLiteral("LAutobackupInfo"));
    LAutobackupInfo->setWordWrap(true);
    CBDoAutobackup = new Vcl::TCheckBox(this, GBAutobackup);
    CBDoAutobackup->SetName(QStringLiteral("CBDoAutobackup"));
    CBCompressAutobackup = new Vcl::TCheckBox(this, GBAutobackup);
    CBCompressAutobackup->SetName(QStringLiteral("CBCompressAutobackup"));
    LAutobackupFolder = new Vcl::TLabel(this, GBAutobackup);
    LAutobackupFolder->SetName(QStringLiteral("LAutobackupFolder"));
    LAutobackupFolder->setWordWrap(true);
    backup->addWidget(LAutobackupInfo);
    backup->addWidget(CBDoAutobackup);
    backup->addWidget(CBCompressAutobackup);
    backup->addWidget(LAutobackupFolder);
    layout->addWidget(GBAutobackup);
    GBAutoUpdates = new Vcl::TGroupBox(this, this);
    GBAutoUpdates->SetName(QStringLiteral("GBAutoUpdates"));
    CBCustomersAutoSave = new Vcl::TCheckBox(this, GBAutoUpdates);
    CBCustomersAutoSave->SetName(QStringLiteral("CBCustomersAutoSave"));
    (new QVBoxLayout(GBAutoUpdates))->addWidget(CBCustomersAutoSave);
    layout->addWidget(GBAutoUpdates);
    layout->addStretch();
    ApplyControlTexts("SETTINGSPAGEDATABASE",
                      {{GBAutobackup, "GBAutobackup"}, {LAutobackupInfo, "LAutobackupInfo"},
                       {CBDoAutobackup, "CBDoAutobackup"}, {CBCompressAutobackup, "CBCompressAutobackup"},
                       {LAutobackupFolder, "LAutobackupFolder"}, {GBAutoUpdates, "GBAutoUpdates"},
                       {CBCustomersAutoSave, "CBCustomersAutoSave"}});
    // Qt emits clicked for the user's clicks but not when code sets the check, so LoadSettings has
    // to call the handler itself.
    connect(CBDoAutobackup, &QCheckBox::clicked, this, [this] { CBDoAutobackupClick(); });
}

// Changes only whether the compression box can be used; its check mark stays, so turning backup
// off and on again brings back the same choice.
void TSettingsPageDatabase::CBDoAutobackupClick()
{
    CBCompressAutobackup->setEnabled(CBDoAutobackup->Checked());
}

void TSettingsPageDatabase::LoadSettings()
{
    const TMySettings* settings = Settings();
    CBDoAutobackup->SetChecked(settings->DoAutobackup());
    CBCompressAutobackup->SetChecked(settings->CompressAutobackup());
    // Must follow the SetChecked of the backup box, whose state it reads: with backup stored as
    // off, the compression box shows its stored check but is disabled.
    CBDoAutobackupClick();
    CBCustomersAutoSave->SetChecked(settings->CustomersAutoSave());
}

void TSettingsPageDatabase::SaveSettings()
{
    TMySettings* settings = Settings();
    settings->SetDoAutobackup(CBDoAutobackup->Checked());
    // Saved even while the box is disabled, so the choice outlasts a time without backups.
    settings->SetCompressAutobackup(CBCompressAutobackup->Checked());
    settings->SetCustomersAutoSave(CBCustomersAutoSave->Checked());
}

// The reference lets the page's maker store or clear the pointer, which is null until then.
TSettingsPageDatabase*& SettingsPageDatabase()
{
    static TSettingsPageDatabase* page = nullptr;
    return page;
}
