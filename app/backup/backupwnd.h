#pragma once
// "Archiwizacja lokalna": writes the whole store, or the settings, of the open company into a
// file of the user's choice, and restores the store or the settings from such a file.
#include "foundation/datetime.h"
#include "foundation/windows/baseform.h"

#include <functional>

namespace Vcl {
class TButton;
class TCheckBox;
class TEdit;
class TLabel;
class TPageControl;
class TRadioButton;
class TSpeedButton;
class TTabSheet;
struct TFileChoice;
} // namespace Vcl

class TBackupWnd : public TBaseForm {
    VCL_CLASS(TBackupWnd)
public:
    using TNotifyEvent = std::function<void(TBackupWnd* sender)>;

    explicit TBackupWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    virtual void UpdateControls();
    // A default name of the chosen kind in the folder of the current name, or in the
    // company's data folder.
    virtual void SuggestDestinationFile();
    // 2 for a name ending in ".ini" exactly (letter case counts), 1 for anything else.
    virtual int ArchiveTypeOfFile(const QString& fileName);
    // The creation time of a chosen archive of that type: the head of a store archive (1;
    // ECorruptedStorage when the file is none), the "CreationDateTime" line of a settings
    // file (2); 0 when the file names none.
    static TDateTime ReadArchiveCreationTime(const QString& fileName, int type);
    // The time as the restore page shows it; "???" for 0.
    static QString ArchiveDateTimeText(TDateTime time);

    void OnBeforeShellLoad() override;
    void OnShellLoaded() override;

    // The recognised kind of the chosen archive: 0 none yet, 1 the store, 2 the settings.
    int FArchiveType = 0;
    // Its creation time; 0 when none was found.
    TDateTime FArchiveDateTime;
    TNotifyEvent OnAfterSettingsRestore;
    TNotifyEvent OnBeforeSettingsRestore;
    TNotifyEvent OnAfterDataRestore;
    TNotifyEvent OnBeforeDataRestore;

    Vcl::TPageControl* PGC;
    Vcl::TTabSheet* TSBackup;
    Vcl::TLabel* LBackup;
    Vcl::TLabel* LTargetType;
    Vcl::TRadioButton* RBDatabase;
    Vcl::TRadioButton* RBSettings;
    Vcl::TLabel* LDestinationFile;
    Vcl::TEdit* EDestinationFile;
    Vcl::TSpeedButton* SBDestinationFile;
    Vcl::TCheckBox* CBCompress;
    Vcl::TButton* BBackup;
    Vcl::TTabSheet* TSRestore;
    Vcl::TLabel* LRestore;
    Vcl::TLabel* LSourceFile;
    Vcl::TEdit* ESourceFile;
    Vcl::TSpeedButton* SBSourceFile;
    Vcl::TLabel* LArchiveDateTime;
    Vcl::TLabel* LSourceType;
    Vcl::TButton* BRestore;
    Vcl::TButton* BClose;

protected:
    void DoShow() override;
    void RBDatabaseClick();
    void SBDestinationFileClick();
    void BBackupClick();
    void SBSourceFileClick();
    void BRestoreClick();

private:
    void RestoreData(const QString& fileName);
    void RestoreSettings(const QString& fileName);
};

TBackupWnd* BackupWnd();
