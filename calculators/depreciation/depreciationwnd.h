#pragma once
// The main window of Depreciation: an asset's value, rate, multiplier, start and method in,
// the schedule year by year out.
#include "foundation/windows/baseform.h"

namespace Vcl {
class TButton;
class TComboBox;
class TEdit;
class TGroupBox;
class TLabel;
class TListView;
} // namespace Vcl
namespace Calcshell {
class TGoOnlineFrame;
}
namespace Mortaxcalc {
class CDeprecTable;
}

class TCLV220MOR18_DE : public TBaseForm {
    VCL_CLASS(TCLV220MOR18_DE)
public:
    explicit TCLV220MOR18_DE(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    void BCalcClick();
    void Button1Click();
    void Button2Click();
    // Replaces the list's rows by the schedule's.
    void FillTableList(const Mortaxcalc::CDeprecTable& table);

    Vcl::TGroupBox* GroupBox1;
    Vcl::TLabel* EInitialValueLabel;
    Vcl::TEdit* EInitialValue;
    Vcl::TLabel* EAnnualRateLabel;
    Vcl::TEdit* EAnnualRate;
    Vcl::TLabel* ERateMultiplierLabel;
    Vcl::TEdit* ERateMultiplier;
    Vcl::TLabel* Label1;
    Vcl::TComboBox* CBMonth;
    Vcl::TEdit* EYear;
    Vcl::TLabel* Label2;
    Vcl::TComboBox* CBType;
    Vcl::TButton* BCalc;
    Vcl::TGroupBox* GroupBox2;
    Vcl::TListView* TableList;
    Vcl::TButton* Button1;
    Vcl::TButton* Button2;
    Calcshell::TGoOnlineFrame* GoOnlineFrame;
};

extern TCLV220MOR18_DE* CLV220MOR18_DE;
