#pragma once
// What the fixed-assets record prints: every asset or only the checked ones, and the tax year
// of the depreciation columns. The choice stays between uses.
#include "foundation/windows/baseform.h"

namespace Vcl {
class TButton;
class TEdit;
class TLabel;
class TRadioButton;
class TUpDown;
} // namespace Vcl

class TFixedAssetsRecordPrintSettingsWnd : public TBaseForm {
    VCL_CLASS(TFixedAssetsRecordPrintSettingsWnd)
public:
    explicit TFixedAssetsRecordPrintSettingsWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    virtual bool GetSelectedOnly() const;
    virtual int GetYear() const;

    Vcl::TLabel* LRange;
    Vcl::TRadioButton* RBAll;
    Vcl::TRadioButton* RBSelected;
    Vcl::TLabel* LYear;
    Vcl::TEdit* EYear;
    Vcl::TUpDown* UDYear;
    Vcl::TButton* BOK;
    Vcl::TButton* BCancel;
};

// The program's one dialog, made on first use.
TFixedAssetsRecordPrintSettingsWnd* FixedAssetsRecordPrintSettingsWnd();
