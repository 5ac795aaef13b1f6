#include "ledger/windows/bookaccountframe.h"

VCL_DEFINE_CLASS(TBookAccountFrame, TValueListFrame::StaticClass())

namespace {
constexpr int kBookAccountFrameValues[] = {1, 2, 3, 4, 5, 6, 9};
}

TBookAccountFrame::TBookAccountFrame(Vcl::TComponent* owner, QWidget* parent)
    : TValueListFrame(owner, parent, "BOOKACCOUNTFRAME", "CBBookAccount", kBookAccountFrameValues, 8, false)
{
}
