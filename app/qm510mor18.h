#pragma once
// qm's main window: the menus and tool bars of every command of the program, in the simple
// view (a small fixed window of large buttons; list windows open modally) or the advanced
// view (a maximised frame whose list windows are MDI children). It writes everything on
// closing and serves the company switch and the restore of settings around a backup.
#include "foundation/windows/baseform.h"

#include <QList>

#include <cstdint>

class QMdiArea;
class QMenuBar;

namespace Onlinebackup {
class TOnlineBackup;
class TRemoteArchive;
} // namespace Onlinebackup

namespace Vcl {
class TAction;
class TActionList;
class TBevel;
class TMenuItem;
class TPopupMenu;
class TStatusBar;
class TTimer;
class TToolBar;
} // namespace Vcl

class TQM510MOR18 : public TBaseForm {
    VCL_CLASS(TQM510MOR18)
public:
    explicit TQM510MOR18(Vcl::TComponent* owner = nullptr);
    ~TQM510MOR18() override;

    void OnShellLoaded() override;
    void OnXDIChanged() override;

    // The company-switch controller's events.
    virtual void BeforeCompanySwitch(bool& goOn);
    virtual void LoadCompany(bool& failed);
    virtual void AfterCompanySwitch();
    virtual void UpdateCaption();
    virtual void CreateInternalReceipt(int documentType);
    virtual void CreateCostUpdateReceipt(int documentType);
    virtual void OnlineBackupBeforeRestore(Onlinebackup::TOnlineBackup* sender, Onlinebackup::TRemoteArchive* archive);
    virtual void OnlineBackupAfterRestore(Onlinebackup::TOnlineBackup* sender, Onlinebackup::TRemoteArchive* archive);
    virtual void SaveWindowMode();
    virtual void RestoreWindowMode();
    virtual void BackupBeforeSettingsRestore();
    virtual void BackupAfterSettingsRestore();

    // Enables each command whose window is in the program (MainWndWindows).
    void UpdateCommands();
    // What the first activation and each later one do.
    void FormActivate();
    void FormCloseQuery(bool& canClose);

    // The action of that name, null when there is none.
    Vcl::TAction* FindAction(const QString& name) const;
    const QList<Vcl::TAction*>& Actions() const { return FActions; }

    Vcl::TActionList* ActionList;
    QMenuBar* MainMenu;
    Vcl::TMenuItem* MMView;
    Vcl::TPopupMenu* JpkMenu;
    Vcl::TPopupMenu* popCalcs;
    Vcl::TToolBar* SimpleToolBar;
    Vcl::TToolBar* AdvancedToolBar;
    Vcl::TBevel* Bevel;
    QMdiArea* MDIClient;
    Vcl::TStatusBar* StatusBar;
    Vcl::TTimer* ActivateTimer;

protected:
    void DoActivate() override;

private:
    Vcl::TAction* AddAction(const char* name, void (TQM510MOR18::*execute)());
    Vcl::TMenuItem* AddMenu(const char* name, Vcl::TMenuItem* parent = nullptr);
    void BuildMenus();
    void BuildToolBars();
    // A modal window of a command stands over this one while it is shown.
    void ShowModalWindow(Vcl::TForm& form);

    void ABooksExecute();
    void AVatRegistersExecute();
    void AJpkVatExecute();
    void AJpkPkpirExecute();
    void AVat7Execute();
    void AAnnualReportExecute();
    void ANewInternalPurchaseReceiptExecute() { CreateInternalReceipt(1); }
    void ANewInternalSalesReceiptExecute() { CreateInternalReceipt(2); }
    void AInternalReceiptsListExecute();
    void ANewCostDecreaseReceipt24dExecute() { CreateCostUpdateReceipt(3); }
    void ANewCostIncreaseReceipt24dExecute() { CreateCostUpdateReceipt(4); }
    void ANewCostDecreaseReceipt22pExecute() { CreateCostUpdateReceipt(5); }
    void ACostUpdateReceiptsListExecute();
    void ADepreciationRecordExecute();
    void AEquipmentRecordExecute();
    void APayrollExecute();
    void ACustomersExecute();
    void ABookItemTemplatesExecute();
    void AOnlineBackupExecute();
    void ABackupExecute();
    void AExchangeExecute();
    void ASettingsExecute();
    void ACompaniesExecute();
    void ASimpleViewExecute();
    void AAdvancedViewExecute();
    void AHelpExecute();
    void ALicenceExecute();
    void AAboutExecute();
    void AExitExecute();
    void ALCSalaryExecute();
    void ACCSalaryExecute();
    void ATInterestExecute();
    void ACInterestExecute();
    void ADepreciationExecute();
    void AVerifierExecute();
    void ACurrenciesExecute();
    void AMileageExecute();
    void ActivateTimerTimer();

    QList<Vcl::TAction*> FActions;
    uint8_t FSavedWindowMode = 0;
};

// The program's main window once it is made; null before.
extern TQM510MOR18* MainWnd;
