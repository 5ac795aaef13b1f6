#include "ledger/windows/nextdepreciationyearwnd.h"

#include "foundation/guiglossa.h"
#include "gui/framework/windowmadeonce.h"
#include "ledger/windows/assetrecordsshell.h"
#include "platform/vcl/application.h"

VCL_DEFINE_CLASS(TNextDepreciationYearWnd, TFirstDepreciationYearWnd::StaticClass())

TNextDepreciationYearWnd::TNextDepreciationYearWnd(Vcl::TComponent* owner, QWidget* parent)
    : TFirstDepreciationYearWnd(owner, parent)
{
    // Its texts come from a section of its own.
    SetName(QStringLiteral("NextDepreciationYearWnd"));
}

TNextDepreciationYearWnd* NextDepreciationYearWnd()
{
    return WindowMadeOnFirstUse<TNextDepreciationYearWnd>();
}
