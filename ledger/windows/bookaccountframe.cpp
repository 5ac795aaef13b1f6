#include "ledger/windows/bookaccountframe.h"

#include "gui/framework/formfonts.h"
#include "platform/vcl/stdctrls.h"

VCL_DEFINE_CLASS(TBookAccountFrame, TValueListFrame::StaticClass())

namespace {
constexpr int kBookAccountFrameValues[] = {1, 2, 3, 4, 5, 6, 9};
}

TBookAccountFrame::TBookAccountFrame(Vcl::TComponent* owner, QWidget* parent)
    : TValueListFrame(owner, parent, "BOOKACCOUNTFRAME", "CBBookAccount", kBookAccountFrameValues, 8, false)
{
    // Only the account list is navy Arial; the VAT qualification and sales-type lists keep the
    // window's font.
    Formfonts::UseNavyArial(*Combo);
}
