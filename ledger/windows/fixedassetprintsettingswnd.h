#pragma once
// What the card of a fixed asset prints: with the depreciation plan of a chosen year, or
// without a plan. The choice stays between uses.
#include "foundation/windows/baseform.h"

namespace Vcl {
class TButton;
class TEdit;
class TLabel;
class TRadioButton;
class TUpDown;
} // namespace Vcl

class TFixedAssetPrintSettingsWnd : public TBaseForm {
    VCL_CLASS(TFixedAssetPrintSettingsWnd)
public:
    explicit TFixedAssetPrintSettingsWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    // The year of the plan to print; 0 prints the card without a plan.
    virtual int GetScheduleYear() const;
    virtual void UpdateControls();

    Vcl::TRadioButton* RBSchedule;
    Vcl::TRadioButton* RBNoSchedule;
    Vcl::TLabel* LYear;
    Vcl::TEdit* EYear;
    Vcl::TUpDown* UDYear;
    Vcl::TButton* BOK;
    Vcl::TButton* BCancel;
};

// The program's one dialog, made on first use.
TFixedAssetPrintSettingsWnd* FixedAssetPrintSettingsWnd();
