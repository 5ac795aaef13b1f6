#pragma once
// The progress of downloading an archive of the remote folder, with its abort button.
#include "gui/framework/progresswnd.h"

class TOnlineBackupRetrieveProgressWnd : public TProgressWnd {
    VCL_CLASS(TOnlineBackupRetrieveProgressWnd)
public:
    explicit TOnlineBackupRetrieveProgressWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);
};

TOnlineBackupRetrieveProgressWnd* OnlineBackupRetrieveProgressWnd();
