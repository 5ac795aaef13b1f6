#include "ledger/windows/vatsalestypeframe.h"

VCL_DEFINE_CLASS(TVatSalesTypeFrame, TValueListFrame::StaticClass())

namespace {
constexpr int kVatSalesTypeFrameValues[] = {1, 2, 3};
}

TVatSalesTypeFrame::TVatSalesTypeFrame(Vcl::TComponent* owner, QWidget* parent)
    : TValueListFrame(owner, parent, "VATSALESTYPEFRAME", "CBVatSalesType", kVatSalesTypeFrameValues, 12, true)
{
}
