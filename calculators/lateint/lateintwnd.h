#pragma once
// The main window of lateint: statutory capital interest or interest for delay on one amount
// between two days, each from a rate table of its own that the user can edit.
#include "calculators/interest/interestmainwnd.h"

#include <cstdint>

class QRadioButton;
namespace Vcl {
class TMenuItem;
class TPopupMenu;
} // namespace Vcl
namespace Mortaxcalc {
struct TRateTableFile;
}

class TCLV220MOR18_CI : public TInterestMainWnd {
    VCL_CLASS(TCLV220MOR18_CI)
public:
    explicit TCLV220MOR18_CI(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    // Opens the rate-table editor on the table of the kind.
    virtual void ShowRatesEditor(uint8_t tableKind);

    void BParamsClick() override;
    void popCapitalClick();
    void popDelayClick();

    QRadioButton* RBCapital;
    QRadioButton* TBDelay;
    Vcl::TPopupMenu* ParamsMenu;
    Vcl::TMenuItem* popCapital;
    Vcl::TMenuItem* popDelay;

protected:
    Mortaxcalc::CInterestRatesArray* ChosenRates() override;
    bool SaveRateTables() override;
};

extern TCLV220MOR18_CI* CLV220MOR18_CI;

// lateint's two tables: capital interest in "ccratestable.txt", interest for delay in
// "ccdelayratestable.txt", with their messages.
const Mortaxcalc::TRateTableFile& LateintCapitalFile();
const Mortaxcalc::TRateTableFile& LateintDelayFile();

// The start-up: both tables loaded, or restored with a warning, before any window exists.
void LoadLateintRateTables();
