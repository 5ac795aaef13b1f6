#include "ledger/windows/employmenttypeframe.h"

#include "platform/vcl/stdctrls.h"

VCL_DEFINE_CLASS(TEmploymentTypeFrame, TDepreciationComboFrame::StaticClass())

namespace {

constexpr int kEmploymentTypeCount = 2;

} // namespace

TEmploymentTypeFrame::TEmploymentTypeFrame(Vcl::TComponent* owner, QWidget* parent)
    : TDepreciationComboFrame(owner, parent, "EMPLOYMENTTYPEFRAME", "CBType")
{
    SetName(QStringLiteral("EmploymentTypeFrame"));
    // The shared combo frame holds three choices; the bases are two.
    while (Combo->ItemCount() > kEmploymentTypeCount)
        Combo->removeItem(Combo->ItemCount() - 1);
}

void TEmploymentTypeFrame::SetValue(unsigned code)
{
    if (code <= kEmploymentTypeCount)
        TDepreciationComboFrame::SetValue(code);
}
