/*
 * Works out a mileage allowance as distance times a rate per kilometre and shows it in LMileage.
 * RBStatutory and RBCustom choose whether the rate comes from the type in CBVehicleType or from
 * the text of ECustomRate. As the window's tests show, picking a type refreshes the displayed rate
 * at once, while the amount stays until the next calculation, started by BCalculate or by Enter in
 * a field.
 */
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
    // Currency holds ten-thousandths as an integer, so a rate such as 0.8358 is kept exactly, as
    // 8358.
    virtual Currency GetVehicleRate(int vehicleType);
    virtual int GetVehicleType();
    virtual void Calculate();
    virtual void UpdateControls();

    void FormShow();
    void RBStatutoryClick();
    void CBVehicleTypeSelect();
    void BCalculateClick();
    // The key comes by reference, as in the VCL, so a handler can change it before the edit sees
    // it.
    void EDistanceKeyPress(Vcl::TComponent* sender, QChar& key);
    void BHelpClick();
    void BCloseClick();

    Vcl::TGroupBox* GroupBox1 = nullptr;
    QRadioButton* RBStatutory = nullptr;
    Vcl::TLabel* LVehicleType = nullptr;
    Vcl::TComboBox* CBVehicleType = nullptr;
    Vcl::TLabel* LStatutoryRate1 = nullptr;
    Vcl::TLabel* LStatutoryRate2 = nullptr;
    QRadioButton* RBCustom = nullptr;
    Vcl::TLabel* LCustomRate = nullptr;
    Vcl::TEdit* ECustomRate = nullptr;
    Vcl::TGroupBox* GroupBox3 = nullptr;
    Vcl::TEdit* EDistance = nullptr;
    Vcl::TGroupBox* GroupBox2 = nullptr;
    Vcl::TPanel* LMileage = nullptr;
    Vcl::TButton* BCalculate = nullptr;
    Vcl::TButton* BHelp = nullptr;
    Vcl::TButton* BClose = nullptr;
    Calcshell::TGoOnlineFrame* GoOnlineFrame = nullptr;

protected:
    void DoShow() override;
};

extern TCLV220MOR18_ML* CLV220MOR18_ML;
