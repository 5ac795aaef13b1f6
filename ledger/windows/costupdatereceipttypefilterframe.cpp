/*
 * Sets up the base combo frame, which does the rest, with the same codes 5, 3 and 4 as the
 * editor's kind frame, preceded by 0.
 */
#include "ledger/windows/costupdatereceipttypefilterframe.h"

VCL_DEFINE_CLASS(TCostUpdateReceiptTypeFilterFrame, TReceiptTypeComboFrame::StaticClass())

TCostUpdateReceiptTypeFilterFrame::TCostUpdateReceiptTypeFilterFrame(Vcl::TComponent* owner, QWidget* parent)
    : TReceiptTypeComboFrame(owner, parent, "COSTUPDATERECEIPTTYPEFILTERFRAME", "CBCostUpdateReceiptType", {0, 5, 3, 4}, 0)
{
    SetName(QStringLiteral("CostUpdateReceiptTypeFilterFrame"));
}
