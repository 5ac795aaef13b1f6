#pragma once
// What the windows that ask for a company's name share: the name, OK while it is not blank,
// and Cancel.
#include "foundation/windows/baseform.h"

namespace Vcl {
class TButton;
class TEdit;
class TLabel;
} // namespace Vcl

class TCompanyNameWnd : public TBaseForm {
    VCL_CLASS(TCompanyNameWnd)
public:
    TCompanyNameWnd(Vcl::TComponent* owner, QWidget* parent, const QString& caption, const QString& okCaption);

    // OK is enabled while the name is not blank.
    virtual void UpdateControls();
    // The name without blanks before and after it.
    virtual QString GetName();

    Vcl::TLabel* LName;
    Vcl::TEdit* EName;
    Vcl::TButton* BOK;
    Vcl::TButton* BCancel;

protected:
    void DoShow() override;
};
