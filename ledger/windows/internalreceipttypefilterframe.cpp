#include "ledger/windows/internalreceipttypefilterframe.h"

VCL_DEFINE_CLASS(TInternalReceiptTypeFilterFrame, TReceiptTypeComboFrame::StaticClass())

TInternalReceiptTypeFilterFrame::TInternalReceiptTypeFilterFrame(Vcl::TComponent* owner, QWidget* parent)
    : TReceiptTypeComboFrame(owner, parent, "INTERNALRECEIPTTYPEFILTERFRAME", "CBInternalReceiptType", {0, 1, 2}, 0)
{
    SetName(QStringLiteral("InternalReceiptTypeFilterFrame"));
}
