#pragma once
// Chooses the first year of a fixed asset's depreciation plan: a year field stepped with its
// arrows only, never before the year the asset was put into use.
#include "foundation/windows/baseform.h"

namespace Vcl {
class TButton;
class TEdit;
class TLabel;
class TUpDown;
} // namespace Vcl

class TFirstDepreciationYearWnd : public TBaseForm {
    VCL_CLASS(TFirstDepreciationYearWnd)
public:
    explicit TFirstDepreciationYearWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    virtual int GetYear() const;
    virtual void SetYear(int year);
    virtual int GetMinYear() const;
    // Set before the year: the year is kept within the minimum and 10000.
    virtual void SetMinYear(int year);

    Vcl::TLabel* LInfo;
    Vcl::TEdit* EYear;
    Vcl::TUpDown* UDYear;
    Vcl::TButton* BOK;
    Vcl::TButton* BCancel;

private:
    void ShowYear();
};

// The program's one dialog, made on first use.
TFirstDepreciationYearWnd* FirstDepreciationYearWnd();
