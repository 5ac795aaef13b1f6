#pragma once
// Books the month's depreciation of the fixed assets into the open month of the book: shows
// the amount, proposes the title and whether to make an internal receipt, and confirms.
// The entries frame makes the entry and the receipt from what it answers.
#include "foundation/currency.h"
#include "foundation/windows/baseform.h"

#include <cstdint>

namespace Vcl {
class TButton;
class TCheckBox;
class TEdit;
class TLabel;
} // namespace Vcl

class TBookDepreciationWnd : public TBaseForm {
    VCL_CLASS(TBookDepreciationWnd)
public:
    explicit TBookDepreciationWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    // The title typed, trimmed.
    virtual QString GetTitle() const;
    virtual bool GetGenerateReceipt() const;
    // The controls from Month, Year and Amount.
    virtual void Prepare();
    virtual void BBookClick();

    uint16_t Month = 0;
    uint16_t Year = 0;
    Currency Amount;

    Vcl::TLabel* LAmount;
    Vcl::TEdit* EAmount;
    Vcl::TLabel* LTitle;
    Vcl::TEdit* ETitle;
    Vcl::TCheckBox* CBGenerateReceipt;
    Vcl::TButton* BBook;
    Vcl::TButton* BCancel;

protected:
    void DoShow() override;
};

// The program's one dialog, made on first use.
TBookDepreciationWnd* BookDepreciationWnd();

// The month as two digits, a point and the year: "03.2024".
QString BookingPeriodText(unsigned month, unsigned year);
// A day or year typed as a plain number; anything else is 0.
int BookingPlainNumber(const QString& text);
