#pragma once
// The main window of Verifiers: the check digits of a NIP, a REGON and a PESEL, each with
// its own "Sprawdź" button and result line.
#include "foundation/windows/baseform.h"

namespace Vcl {
class TBevel;
class TButton;
class TEdit;
class TLabel;
} // namespace Vcl
namespace Calcshell {
class TGoOnlineFrame;
}

class TCLV220MOR18_VF : public TBaseForm {
    VCL_CLASS(TCLV220MOR18_VF)
public:
    explicit TCLV220MOR18_VF(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    virtual void UpdateButtons();
    virtual bool CheckNIP();
    virtual bool CheckREGON();
    virtual bool CheckPESEL();

    void BNIPClick();
    void BREGONClick();
    void BPESELClick();
    void BInfoClick();
    void BCloseClick();

    Vcl::TLabel* ENIPLabel;
    Vcl::TEdit* ENIP;
    Vcl::TButton* BNIP;
    Vcl::TLabel* LNIP;
    Vcl::TLabel* EREGONLabel;
    Vcl::TEdit* EREGON;
    Vcl::TButton* BREGON;
    Vcl::TLabel* LREGON;
    Vcl::TLabel* EPESELLabel;
    Vcl::TEdit* EPESEL;
    Vcl::TButton* BPESEL;
    Vcl::TLabel* LPESEL;
    Vcl::TBevel* Bevel1;
    Vcl::TButton* BInfo;
    Vcl::TButton* BClose;
    Calcshell::TGoOnlineFrame* GoOnlineFrame;

protected:
    void DoShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

extern TCLV220MOR18_VF* CLV220MOR18_VF;
