#pragma once
// The terms of use of the calculator package: RCDATA 11000 of the calculators' resources,
// Windows-1250 text with CR LF line ends, read anew each time the window is shown.
#include "foundation/windows/baseform.h"

namespace Vcl {
class TButton;
class TMemo;
class TPanel;
} // namespace Vcl

namespace Calcshell {

class TLicenceWnd : public TBaseForm {
    VCL_CLASS(TLicenceWnd)
public:
    explicit TLicenceWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    void FormShow();
    void BOKClick();

    Vcl::TMemo* Memo;
    Vcl::TPanel* Panel1;
    Vcl::TButton* BOK;

protected:
    void DoShow() override;
};

extern TLicenceWnd* LicenceWnd;

} // namespace Calcshell
