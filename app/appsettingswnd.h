#pragma once
// The "Ustawienia" dialog of qm: seven pages of program settings, each loaded from the
// settings object whenever the dialog shows and written back only on OK. The dialog writes
// no file: the main window saves qm.ini after OK.
#include "foundation/windows/appsettingswndbase.h"

class TAppSettingsWnd : public TAppSettingsWndBase {
    VCL_CLASS(TAppSettingsWnd)
public:
    explicit TAppSettingsWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

protected:
    void CreatePages() override;
};

// The program's one settings dialog, made (and given its texts) on first use.
TAppSettingsWnd* AppSettingsWnd();
// Puts the dialog and the company-data copy behind the main window's commands.
void UseAppSettingsWnd();
