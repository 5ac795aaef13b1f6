/*
 * Sets up the base combo frame with the codes 5, 3 and 4 in that order, without the filter's
 * leading 0.
 */
#include "ledger/windows/costupdatereceipttypeframe.h"

VCL_DEFINE_CLASS(TCostUpdateReceiptTypeFrame, TReceiptTypeComboFrame::StaticClass())

TCostUpdateReceiptTypeFrame::TCostUpdateReceiptTypeFrame(Vcl::TComponent* owner, QWidget* parent)
    : TReceiptTypeComboFrame(owner, parent, "COSTUPDATERECEIPTTYPEFRAME", "CBCostUpdateReceiptType", {5, 3, 4}, 0)
{
    SetName(QStringLiteral("CostUpdateReceiptTypeFrame"));
}
