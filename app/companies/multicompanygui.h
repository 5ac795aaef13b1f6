#pragma once
// The companies command: the window that fits the mode, switching between single- and
// multi-company mode, and opening another company. It never loads data itself: it changes
// the company list and asks its owner (the main window) to save the open company and load
// the other one, putting the former company or mode back when that load fails.
#include <cstdint>
#include <functional>

class TMultiCompanyGUI {
public:
    using TNotifyEvent = std::function<void(TMultiCompanyGUI* sender)>;
    // The go-on flag starts true; clearing it cancels.
    using TGoOnEvent = std::function<void(TMultiCompanyGUI* sender, bool& goOn)>;
    // The failed flag starts false; setting it undoes the switch.
    using TLoadEvent = std::function<void(TMultiCompanyGUI* sender, bool& failed)>;

    virtual ~TMultiCompanyGUI() = default;

    // The whole dialogue for the current mode.
    virtual void Execute();

    TGoOnEvent OnBeforeModeSwitch;
    TLoadEvent OnLoadAfterModeSwitch;
    TGoOnEvent OnBeforeCompanySwitch;
    TLoadEvent OnLoadAfterCompanySwitch;
    TNotifyEvent OnCompaniesChanged;
    TNotifyEvent OnCompanySwitchFailed;
    TNotifyEvent OnModeSwitchFailed;

private:
    void ExecuteSingle();
    void ExecuteMultiple();
    void SwitchToSingle();
    void OpenCompany();
    // True when the online backup is not connected or the user let it disconnect.
    bool DisconnectBackup(const char* promptKey);
    bool BeforeSwitch(const TGoOnEvent& event);
    bool LoadFailed(const TLoadEvent& event);
    // Loads the data of the mode just set; a failed load puts the former mode back (the
    // selection, a company made for the switch included, stays), a successful one writes the
    // root file.
    void LoadSwitchedMode(uint8_t formerMode, const char* warningKey);
};

TMultiCompanyGUI* GetMultiCompanyGUI();
