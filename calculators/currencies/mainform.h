#pragma once
// The main window of currencies: an amount converted between złoty and a foreign currency at
// the National Bank of Poland's average rate of a chosen day or at the user's own rate.
#include "foundation/currency.h"
#include "foundation/datetime.h"
#include "foundation/windows/baseform.h"

class QRadioButton;
class TCurrencyFrame;
namespace Vcl {
class TButton;
class TEdit;
class TGroupBox;
class TLabel;
class TSpeedButton;
} // namespace Vcl
namespace Calcshell {
class TGoOnlineFrame;
}

// The start-up: binds textmorph and ratebook, each from the program folder or else from the
// shared folder beside it ("../Shared"), and registers the calculator's data-object factory.
// Raises Exception with the message the user is shown when a library cannot be bound; the
// program then ends without a window.
bool InitLibraries();

// 2 when the amount is a whole number of grosze, else 4.
int GetDisplayDecimals(Currency value);

class TCLV220MOR18_CR : public TBaseForm {
    VCL_CLASS(TCLV220MOR18_CR)
public:
    explicit TCLV220MOR18_CR(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    virtual void UpdateControls();
    // Loads the bank's tables for the date and stores the currency's rate from them.
    virtual bool RetrieveRate(unsigned currencyId, TDateTime date);
    // Retrieves and shows the chosen currency's rate for the chosen date (or today).
    virtual void RefreshRate();

    void FormShow();
    void RBFromPLNClick();
    void RBNBPRateClick();
    void SBNBPRateDateClick();
    void BCalculateClick();
    void BHelpClick();
    void BCloseClick();

    TDateTime RateDate() const { return FRateDate; }

    Vcl::TGroupBox* GBData;
    Vcl::TLabel* LDirection;
    QRadioButton* RBFromPLN;
    QRadioButton* RBFromForeign;
    Vcl::TLabel* LForeignCurrency;
    TCurrencyFrame* ForeignCurrencyFrame;
    Vcl::TLabel* LExchangeRate;
    QRadioButton* RBNBPRate;
    Vcl::TEdit* ENBPRateDate;
    Vcl::TSpeedButton* SBNBPRateDate;
    Vcl::TLabel* LNBPRate;
    QRadioButton* RBCustomRate;
    Vcl::TEdit* ECustomRate;
    Vcl::TLabel* LCustomRateDenominator;
    Vcl::TLabel* Label1;
    Vcl::TGroupBox* GBCalculation;
    Vcl::TLabel* EInputAmountLabel;
    Vcl::TEdit* EInputAmount;
    Vcl::TLabel* EResultAmountLabel;
    Vcl::TEdit* EResultAmount;
    Vcl::TButton* BCalculate;
    Vcl::TButton* BHelp;
    Vcl::TButton* BClose;
    Calcshell::TGoOnlineFrame* GoOnlineFrame;

protected:
    void DoShow() override;

private:
    void ShowNBPRate(unsigned currencyId);

    TDateTime FRateDate = 0;
};

extern TCLV220MOR18_CR* CLV220MOR18_CR;
