#pragma once
// "Kopia online": the remote folder of the online-backup service. Connects and disconnects,
// lists the archives (filtered by subfolder, sorted by a column), sends a new archive of the
// books or the settings, downloads an archive to disk or restores from it, deletes, protects
// and describes archives, and creates, changes or resets the account password.
#include "foundation/windows/baseform.h"

#include <QList>

#include <functional>

class QBuffer;
class QTreeWidgetItem;
class TOnlineBackupSubfoldersListFrame;

namespace Vcl {
class TAction;
class TActionList;
class TLabel;
class TListView;
class TSpeedButton;
} // namespace Vcl

namespace Onlinebackup {
class TOnlineBackup;
class TRemoteArchive;
} // namespace Onlinebackup

// The size column's text: KiB rounded to hundredths, the fraction then cut off, and "1K" for
// a non-empty archive that would show 0.
QString OnlineBackupSizeText(qint64 size);

class TOnlineBackupWnd : public TBaseForm {
    VCL_CLASS(TOnlineBackupWnd)
public:
    explicit TOnlineBackupWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
    ~TOnlineBackupWnd() override;

    virtual void UpdateControls();
    virtual void FillListing();
    virtual void FillArchiveRow(QTreeWidgetItem* line);
    virtual void RefreshRows();
    // Asks before a restore of the books or the settings; No clears `restore`.
    virtual void ConfirmRestore(Onlinebackup::TRemoteArchive* archive, bool& restore);
    // Offers the downloaded archive's bytes to a file of the user's choice; nothing is restored.
    virtual void SaveRetrievedArchive(Onlinebackup::TRemoteArchive* archive, bool& restore, QBuffer& contents);
    virtual void RetrieveProgress(qint64 done);
    virtual void StoreProgress(qint64 done);
    virtual void ShowStoreProgress();
    virtual void HideRetrieveProgress();
    virtual void RetrieveSelected(bool toDisk);
    // 1 the books, 2 the settings.
    virtual void StoreArchive(int kind);
    virtual void SetDeleteProtection(bool protect);
    virtual void SubfolderChanged();
    virtual void RefreshList();
    void OnShellLoaded() override;

    // The archive a line of the list carries.
    static Onlinebackup::TRemoteArchive* LineArchive(const QTreeWidgetItem* line);
    // The selected lines' archives in list order.
    QList<Onlinebackup::TRemoteArchive*> SelectedArchives() const;
    // Sorts the lines by FSortColumn, keeping the selection.
    void SortListing();

    // The service object the window and its subfolder frame work with.
    void SetOnlineBackup(Onlinebackup::TOnlineBackup* backup);

    // The program's one unless set otherwise.
    Onlinebackup::TOnlineBackup* FOnlineBackup;
    // The column the list is sorted by; negative leaves the order as listed.
    int FSortColumn = 1;

    Vcl::TActionList* ActionList;
    Vcl::TAction* AConnect;
    Vcl::TAction* ADisconnect;
    Vcl::TAction* AStoreData;
    Vcl::TAction* AStoreSettings;
    Vcl::TAction* ARetrieve;
    Vcl::TAction* ARestore;
    Vcl::TAction* ADelete;
    Vcl::TAction* ALock;
    Vcl::TAction* AUnlock;
    Vcl::TAction* ADescription;
    Vcl::TAction* ACreatePassword;
    Vcl::TAction* AResetPassword;
    Vcl::TAction* AList;
    Vcl::TAction* ARemindPassword;
    Vcl::TAction* AHelp;
    Vcl::TSpeedButton* SBConnect;
    Vcl::TSpeedButton* SBDisconnect;
    Vcl::TSpeedButton* SBStoreData;
    Vcl::TSpeedButton* SBStoreSettings;
    Vcl::TSpeedButton* SBRetrieve;
    Vcl::TSpeedButton* SBRestore;
    Vcl::TSpeedButton* SBDelete;
    Vcl::TSpeedButton* SBLock;
    Vcl::TSpeedButton* SBUnlock;
    Vcl::TSpeedButton* SBDescription;
    Vcl::TSpeedButton* SBCreatePassword;
    Vcl::TSpeedButton* SBResetPassword;
    Vcl::TSpeedButton* SBRefresh;
    Vcl::TSpeedButton* SBRemindPassword;
    Vcl::TSpeedButton* SBHelp;
    Vcl::TLabel* LDirectory;
    Vcl::TListView* DirectoryListing;
    Vcl::TLabel* LSubDirs;
    TOnlineBackupSubfoldersListFrame* OnlineBackupSubfoldersListFrame;

protected:
    void DoShow() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool DirectoryListingCompare(const QTreeWidgetItem* a, const QTreeWidgetItem* b) const;
    void DirectoryListingColumnClick(int column);
    void AConnectExecute();
    void ADisconnectExecute();
    void ADeleteExecute();
    void ADescriptionExecute();
    void APasswordExecute(bool create);
    void ARemindPasswordExecute();
    void AHelpExecute();

private:
    Vcl::TAction* MakeAction(const char* name, const char* button, Vcl::TSpeedButton*& speedButton,
                             std::function<void()> handler);
    void RefillAll();
    int SelectedCount() const;
};

TOnlineBackupWnd* OnlineBackupWnd();
