#pragma once
// The editor of an internal receipt ("Dowód wewnętrzny"): number, issue date and kind,
// transaction date, amount, title, remarks and the booked mark, with its printout.
#include "ledger/windows/receiptwndbase.h"

class TInternalReceiptTypeFrame;

namespace Qmdataspace {
class TInternalReceipt;
} // namespace Qmdataspace

class TInternalReceiptWnd : public TReceiptWndBase {
    VCL_CLASS(TInternalReceiptWnd)
public:
    explicit TInternalReceiptWnd(Vcl::TComponent* owner = nullptr, QWidget* parent = nullptr);

    bool ControlsToObject(bool validate) override;
    void BuildPrintScript(QStringList& script) override;
    void ObjectToControls() override;

    TInternalReceiptTypeFrame* InternalTypeFrame() const;
    TTDateFrame* TransactionDateFrame;
    Vcl::TEdit* ETitle;

private:
    Qmdataspace::TInternalReceipt* FReceipt = nullptr;
};

// The program's one internal-receipt editor, made on first use.
TInternalReceiptWnd* InternalReceiptWnd();
