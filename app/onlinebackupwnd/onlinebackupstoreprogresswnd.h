#pragma once
// The progress of sending an archive of the remote folder, with its abort button.
#include "gui/framework/progresswnd.h"

class TOnlineBackupStoreProgressWnd : public TProgressWnd {
    VCL_CLASS(TOnlineBackupStoreProgressWnd)
public:
    explicit TOnlineBackupStoreProgressWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
};

TOnlineBackupStoreProgressWnd* OnlineBackupStoreProgressWnd();
