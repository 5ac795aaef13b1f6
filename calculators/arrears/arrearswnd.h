#pragma once
// The main window of arrears: interest on tax arrears on one amount between two days, from
// the one tax-arrears rate table, shown without rounding.
#include "calculators/interest/interestmainwnd.h"

namespace Mortaxcalc {
struct TRateTableFile;
}

class TCLV220MOR18_TI : public TInterestMainWnd {
    VCL_CLASS(TCLV220MOR18_TI)
public:
    explicit TCLV220MOR18_TI(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    void BParamsClick() override;

protected:
    Mortaxcalc::CInterestRatesArray* ChosenRates() override;
    bool SaveRateTables() override;
};

extern TCLV220MOR18_TI* CLV220MOR18_TI;

// The tax-arrears table in "ratestable.txt", with its messages.
const Mortaxcalc::TRateTableFile& ArrearsRatesFile();

// The start-up: the table loaded, or restored with a warning, before any window exists.
void LoadArrearsRateTables();
