#pragma once
// "Kopia online - informacje": the service's information page shipped with the program.
#include "foundation/windows/htmltipwnd.h"

class TOnlineBackupInfoWnd : public THTMLTipWnd {
    VCL_CLASS(TOnlineBackupInfoWnd)
public:
    explicit TOnlineBackupInfoWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
};

TOnlineBackupInfoWnd* OnlineBackupInfoWnd();
