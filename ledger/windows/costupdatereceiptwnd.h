#pragma once
// The editor of a cost-update receipt ("Dowód zmniejszenia / zwiększenia kosztów"): kind and
// number, issue date, the month and year whose costs it updates, amount, the invoice, bill or
// contract, the payment receipt (cost increases only), remarks and the booked mark.
#include "ledger/windows/receiptwndbase.h"

namespace Qmdataspace {
class TCostUpdateReceipt;
} // namespace Qmdataspace

namespace Vcl {
class TComboBox;
class TUpDown;
} // namespace Vcl

class TCostUpdateReceiptWnd : public TReceiptWndBase {
    VCL_CLASS(TCostUpdateReceiptWnd)
public:
    explicit TCostUpdateReceiptWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    bool ControlsToObject(bool validate) override;
    void BuildPrintScript(QStringList& script) override;
    void ObjectToControls() override;
    // The payment receipt only for a cost increase; month and year only while the period is
    // not fixed.
    void UpdateControlStates() override;
    void TypeChanged() override;

    Vcl::TLabel* LUpdateMonth;
    Vcl::TComboBox* CBUpdateMonth;
    Vcl::TEdit* EUpdateYear;
    Vcl::TUpDown* UDUpdateYear;
    Vcl::TEdit* EInvoice;
    Vcl::TLabel* LPaymentReceipt;
    Vcl::TEdit* EPaymentReceipt;

    // Set while a receipt made for a given book month shows: its month and year stay as made.
    bool FPeriodFixed = false;

private:
    Qmdataspace::TCostUpdateReceipt* FReceipt = nullptr;
};

// The program's one cost-update-receipt editor, made on first use.
TCostUpdateReceiptWnd* CostUpdateReceiptWnd();
