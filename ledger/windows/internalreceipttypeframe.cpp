#include "ledger/windows/internalreceipttypeframe.h"

VCL_DEFINE_CLASS(TInternalReceiptTypeFrame, TReceiptTypeComboFrame::StaticClass())

TInternalReceiptTypeFrame::TInternalReceiptTypeFrame(Vcl::TComponent* owner, QWidget* parent)
    : TReceiptTypeComboFrame(owner, parent, "INTERNALRECEIPTTYPEFRAME", "CBInternalReceiptType", {1, 2}, -1)
{
    SetName(QStringLiteral("InternalReceiptTypeFrame"));
}
