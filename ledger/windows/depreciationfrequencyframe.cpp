#include "ledger/windows/depreciationfrequencyframe.h"

VCL_DEFINE_CLASS(TDepreciationFrequencyFrame, TDepreciationComboFrame::StaticClass())

TDepreciationFrequencyFrame::TDepreciationFrequencyFrame(Vcl::TComponent* owner, QWidget* parent)
    : TDepreciationComboFrame(owner, parent, "DEPRECIATIONFREQUENCYFRAME", "CBDepreciationFrequency")
{
    SetName(QStringLiteral("DepreciationFrequencyFrame"));
}
