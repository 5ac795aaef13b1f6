#pragma once
// The main window of feecalc: one payment under a civil-law contract from its gross, its
// net or the principal's total cost, computed with the active parameter set and shown in the
// result table; the parameter sets are written to cc.ini whenever the window closes.
#include "foundation/windows/baseform.h"

class QRadioButton;
class TSalaryTableFrm;
namespace Vcl {
class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TGroupBox;
class TLabel;
} // namespace Vcl
namespace Calcshell {
class TGoOnlineFrame;
}

class TCLV220MOR18_CS : public TBaseForm {
    VCL_CLASS(TCLV220MOR18_CS)
public:
    explicit TCLV220MOR18_CS(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    void FormShow();
    // The active set's accident and cost rates into their edits and its name into the label.
    void ShowActiveSet();
    void BCalcClick();
    void BParamsClick();
    void BAboutClick();
    void BCloseClick();
    // Writes the parameter sets; when that fails, the user decides whether to close anyway.
    bool CloseQuery() override;

    Vcl::TGroupBox* GroupBox2;
    Vcl::TLabel* EAmountLabel;
    Vcl::TEdit* EAmount;
    Vcl::TLabel* Label2;
    Vcl::TComboBox* CBAmountType;
    Vcl::TLabel* EAccidLabel;
    Vcl::TEdit* EAccid;
    Vcl::TLabel* Label1;
    QRadioButton* RBRelativeCost;
    Vcl::TEdit* EPitCostRate;
    QRadioButton* RBAbsoluteCost;
    Vcl::TLabel* Label3;
    Vcl::TCheckBox* CBRetirement;
    Vcl::TCheckBox* CBDisability;
    Vcl::TCheckBox* CBSickness;
    Vcl::TCheckBox* CBAccident;
    Vcl::TCheckBox* CBHealth;
    Vcl::TCheckBox* CBFGSP;
    Vcl::TCheckBox* CBFP;
    Vcl::TLabel* LParamsSet;
    Vcl::TButton* BParams;
    Vcl::TButton* BCalc;
    Vcl::TButton* BAbout;
    Vcl::TButton* BClose;
    Vcl::TGroupBox* GroupBox1;
    TSalaryTableFrm* SalaryTableFrame;
    Calcshell::TGoOnlineFrame* GoOnlineFrame;

protected:
    void DoShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

extern TCLV220MOR18_CS* CLV220MOR18_CS;
