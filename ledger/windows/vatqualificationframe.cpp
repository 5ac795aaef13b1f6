#include "ledger/windows/vatqualificationframe.h"

VCL_DEFINE_CLASS(TVatQualificationFrame, TValueListFrame::StaticClass())

namespace {
constexpr int kVatQualificationFrameValues[] = {1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048};
}

TVatQualificationFrame::TVatQualificationFrame(Vcl::TComponent* owner, QWidget* parent)
    : TValueListFrame(owner, parent, "VATQUALIFICATIONFRAME", "CBVatQualification", kVatQualificationFrameValues, 16, true)
{
}
