#pragma once
// "Opis pliku": the description of one archive of the remote folder.
#include "foundation/windows/baseform.h"

namespace Vcl {
class TButton;
class TEdit;
class TLabel;
} // namespace Vcl

class TOnlineBackupFileDescriptionWnd : public TBaseForm {
    VCL_CLASS(TOnlineBackupFileDescriptionWnd)
public:
    explicit TOnlineBackupFileDescriptionWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    // The trimmed text; empty is a valid description.
    virtual QString GetDescription();
    virtual void SetDescription(const QString& description);

    Vcl::TLabel* LDescription;
    Vcl::TEdit* EDescription;
    Vcl::TButton* BOK;
    Vcl::TButton* BCancel;
    Vcl::TButton* BClear;

protected:
    void DoShow() override;
};

TOnlineBackupFileDescriptionWnd* OnlineBackupFileDescriptionWnd();
