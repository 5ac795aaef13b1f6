#include "ledger/windows/depreciationmodeframe.h"

VCL_DEFINE_CLASS(TDepreciationModeFrame, TDepreciationComboFrame::StaticClass())

TDepreciationModeFrame::TDepreciationModeFrame(Vcl::TComponent* owner, QWidget* parent)
    : TDepreciationComboFrame(owner, parent, "DEPRECIATIONMODEFRAME", "CBDepreciationMode")
{
    SetName(QStringLiteral("DepreciationModeFrame"));
}
