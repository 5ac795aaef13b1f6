#include "app/companies/multicompanygui.h"

#include "app/companies/multiplecompanieswnd.h"
#include "app/companies/multipletosinglecompanywnd.h"
#include "app/companies/newcompanyparamswnd.h"
#include "app/companies/singlecompanywnd.h"
#include "app/companies/singletomultiplecompanieswnd.h"
#include "app/onlinebackup/onlinebackup.h"
#include "foundation/guiglossa.h"
#include "foundation/windows/messageboxes.h"
#include "foundation/windows/waitcursor.h"
#include "platform/vcl/dialogservice.h"
#include "storage/multistorage.h"
#include "storage/multistorageitem.h"

namespace {

constexpr uint8_t kSingleMode = 1;
constexpr uint8_t kMultipleMode = 2;

QString MultiCompanyText(const char* key)
{
    return QDX_LngStrW("MULTICOMPANYGUI", key);
}

bool WarningYes(const char* key)
{
    return MsgBox(MultiCompanyText(key), Vcl::MB_YESNO | Vcl::MB_ICONWARNING) == Vcl::IDYES;
}

// The name of the new company, asked until it is one no company has; empty when cancelled.
QString AskNewCompanyName()
{
    TNewCompanyParamsWnd* wnd = NewCompanyParamsWnd();
    for (;;) {
        wnd->SetName(QString());
        if (wnd->ShowModal() != Vcl::mrOk)
            return QString();
        const QString name = wnd->GetName();
        if (name.isEmpty())
            continue;
        if (!GetMultiStorage().FindByDescription(name))
            return name;
        ErrorMsg(MultiCompanyText("ErrorCompanyAlreadyExists"));
    }
}

} // namespace

void TMultiCompanyGUI::Execute()
{
    if (GetMultiStorage().GetMode() == kMultipleMode)
        ExecuteMultiple();
    else
        ExecuteSingle();
}

bool TMultiCompanyGUI::DisconnectBackup(const char* promptKey)
{
    Onlinebackup::TOnlineBackup* backup = Onlinebackup::GetOnlineBackup();
    if (!backup->IsConnected())
        return true;
    if (MsgBox(MultiCompanyText(promptKey), Vcl::MB_YESNO | Vcl::MB_ICONQUESTION) != Vcl::IDYES)
        return false;
    backup->Disconnect();
    return true;
}

bool TMultiCompanyGUI::BeforeSwitch(const TGoOnEvent& event)
{
    bool goOn = true;
    if (event)
        event(this, goOn);
    return goOn;
}

bool TMultiCompanyGUI::LoadFailed(const TLoadEvent& event)
{
    bool failed = false;
    if (event)
        event(this, failed);
    return failed;
}

void TMultiCompanyGUI::ExecuteSingle()
{
    TSingleCompanyWnd* single = SingleCompanyWnd();
    if (single->ShowModal() != Vcl::mrOk || single->FAction != 1)
        return;
    // Linux has no system too old for company folders; the check stays for its message.
    if (!IsWindowsXPOrLater()) {
        ErrorMsg(MultiCompanyText("ErrorMultistorageUnavailable"));
        return;
    }
    TSingleToMultipleCompaniesWnd* how = SingleToMultipleCompaniesWnd();
    if (how->ShowModal() != Vcl::mrOk)
        return;
    const uint8_t choice = how->FChoice;
    TMultiStorage& storage = GetMultiStorage();
    if (choice == 3 && storage.Count() == 0)
        return;
    QString name;
    if (choice == 1 || choice == 2) {
        name = AskNewCompanyName();
        if (name.isEmpty())
            return;
    }
    const char* prompt = choice == 1 ? "StmCreateWithImportPrompt" : choice == 2 ? "StmCreateEmptyPrompt"
                                                                                 : "StmSwitchOnlyPrompt";
    if (!WarningYes(prompt))
        return;
    if (!DisconnectBackup("ModeSwitchBackupDisconnectPrompt"))
        return;

    TWaitCursor wait;
    if (!BeforeSwitch(OnBeforeModeSwitch))
        return;
    TMultiStorageItem* company = nullptr;
    if (choice == 1 || choice == 2) {
        company = storage.AddFolder();
        if (!company) {
            ErrorMsg(TMultiStorage::TooManyCompaniesText());
            return;
        }
        company->SetDescription(name);
        if (choice == 1 && !company->ImportFromSingleFolder()) {
            ErrorMsg(MultiCompanyText("ErrorImportingFromSingle"));
            storage.RemoveFolder(company);
            return;
        }
        if (!company->SaveDescription()) {
            ErrorMsg(MultiCompanyText("ErrorSavingCompanyInformation"));
            storage.RemoveFolder(company);
            return;
        }
    }
    storage.SetMode(kMultipleMode);
    if (company)
        company->Select();
    else if (!storage.GetSelected() && storage.Count() > 0)
        storage.GetItem(0)->Select();
    LoadSwitchedMode(kSingleMode, "WarnErrorSavingMultiModeInfo");
}

void TMultiCompanyGUI::ExecuteMultiple()
{
    TMultipleCompaniesWnd* wnd = MultipleCompaniesWnd();
    if (wnd->ShowModal() != Vcl::mrOk)
        return;
    switch (wnd->FAction) {
    case 1:
        SwitchToSingle();
        break;
    case 2:
        OpenCompany();
        break;
    default:
        if (OnCompaniesChanged)
            OnCompaniesChanged(this);
        break;
    }
}

void TMultiCompanyGUI::SwitchToSingle()
{
    TMultipleToSingleCompanyWnd* how = MultipleToSingleCompanyWnd();
    if (how->ShowModal() != Vcl::mrOk)
        return;
    const uint8_t choice = how->FChoice;
    TMultiStorageItem* source = how->GetSelectedCompany();
    if (choice == 1 && !source)
        return;
    if (!WarningYes(choice == 1 ? "MtsImportFromSelectedPrompt" : "MtsSwitchOnlyPrompt"))
        return;
    if (!DisconnectBackup("ModeSwitchBackupDisconnectPrompt"))
        return;

    if (!BeforeSwitch(OnBeforeModeSwitch))
        return;
    TMultiStorage& storage = GetMultiStorage();
    if (choice == 1 && !source->ExportToSingleFolder()) {
        ErrorMsg(MultiCompanyText("ErrorImportingFromSelected"));
        return;
    }
    storage.SetMode(kSingleMode);
    LoadSwitchedMode(kMultipleMode, "WarnErrorSavingSingleModeInfo");
}

void TMultiCompanyGUI::LoadSwitchedMode(uint8_t formerMode, const char* warningKey)
{
    TMultiStorage& storage = GetMultiStorage();
    if (LoadFailed(OnLoadAfterModeSwitch)) {
        storage.SetMode(formerMode);
        if (OnModeSwitchFailed)
            OnModeSwitchFailed(this);
        return;
    }
    // The root file is written only once the other mode's data were read.
    if (!storage.SaveSettings(false))
        WarnMsg(MultiCompanyText(warningKey));
}

void TMultiCompanyGUI::OpenCompany()
{
    TMultiStorageItem* target = MultipleCompaniesWnd()->GetSelectedCompany();
    if (!target)
        return;
    if (!DisconnectBackup("CompanySwitchBackupDisconnectPrompt"))
        return;
    if (!BeforeSwitch(OnBeforeCompanySwitch))
        return;
    TMultiStorage& storage = GetMultiStorage();
    TMultiStorageItem* former = storage.GetSelected();
    target->Select();
    if (LoadFailed(OnLoadAfterCompanySwitch)) {
        storage.Select(former);
        if (OnCompanySwitchFailed)
            OnCompanySwitchFailed(this);
        return;
    }
    // The company is open either way; a root file that could not be written only means the
    // next start opens the former one.
    storage.SaveSettings(false);
}

TMultiCompanyGUI* GetMultiCompanyGUI()
{
    static TMultiCompanyGUI* gui = new TMultiCompanyGUI;
    return gui;
}
