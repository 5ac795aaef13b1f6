#include "ledger/windows/costupdatereceiptspickwnd.h"

#include "foundation/guiglossa.h"
#include "ledger/windows/costupdatereceipttypefilterframe.h"
#include "ledger/windows/receiptslistsetups.h"
#include "platform/vcl/application.h"

VCL_DEFINE_CLASS(TCostUpdateReceiptsPickWnd, TReceiptsListBaseWnd::StaticClass())

TCostUpdateReceiptsPickWnd::TCostUpdateReceiptsPickWnd(Vcl::TComponent* owner, QWidget* parent)
    : TReceiptsListBaseWnd(owner, parent, CostUpdateReceiptsListSetup(), new TCostUpdateReceiptTypeFilterFrame(nullptr), true)
{
    SetName(QStringLiteral("CostUpdateReceiptsPickWnd"));
}

TCostUpdateReceiptsPickWnd* CostUpdateReceiptsPickWnd()
{
    static TCostUpdateReceiptsPickWnd* window = [] {
        auto* made = new TCostUpdateReceiptsPickWnd(Vcl::Application());
        if (Guiglossa::IsGUIGlossaLoaded())
            Guiglossa::Glossa().QDX_UpdateMe(made);
        return made;
    }();
    return window;
}
