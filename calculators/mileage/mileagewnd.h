#pragma once
// The main window of mileage: the allowance by the statutory rate of a vehicle type or by
// the user's rate per kilometre.
#include "foundation/windows/baseform.h"
#include "foundation/currency.h"

class QRadioButton;
namespace Vcl {
class TButton;
class TComboBox;
class TEdit;
class TGroupBox;
class TLabel;
class TPanel;
} // namespace Vcl
namespace Calcshell {
class TGoOnlineFrame;
}

class TCLV220MOR18_ML : public TBaseForm {
    VCL_CLASS(TCLV220MOR18_ML)
public:
    explicit TCLV220MOR18_ML(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    virtual void ShowStatutoryRate();
    virtual Currency GetStatutoryRate();
    virtual Currency GetVehicleRate(int vehicleType);
    virtual int GetVehicleType();
    virtual void Calculate();
    virtual void UpdateControls();

    void FormShow();
    void RBStatutoryClick();
    void CBVehicleTypeSelect();
    void BCalculateClick();
    void BHelpClick();
    void BCloseClick();

    Vcl::TGroupBox* GroupBox1;
    QRadioButton* RBStatutory;
    Vcl::TLabel* LVehicleType;
    Vcl::TComboBox* CBVehicleType;
    Vcl::TLabel* LStatutoryRate1;
    Vcl::TLabel* LStatutoryRate2;
    QRadioButton* RBCustom;
    Vcl::TLabel* LCustomRate;
    Vcl::TEdit* ECustomRate;
    Vcl::TGroupBox* GroupBox3;
    Vcl::TEdit* EDistance;
    Vcl::TGroupBox* GroupBox2;
    Vcl::TPanel* LMileage;
    Vcl::TButton* BCalculate;
    Vcl::TButton* BHelp;
    Vcl::TButton* BClose;
    Calcshell::TGoOnlineFrame* GoOnlineFrame;

protected:
    void DoShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

extern TCLV220MOR18_ML* CLV220MOR18_ML;
