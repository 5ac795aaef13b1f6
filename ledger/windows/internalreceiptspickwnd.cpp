#include "ledger/windows/internalreceiptspickwnd.h"

#include "foundation/guiglossa.h"
#include "ledger/windows/internalreceipttypefilterframe.h"
#include "ledger/windows/receiptslistsetups.h"
#include "platform/vcl/application.h"

VCL_DEFINE_CLASS(TInternalReceiptsPickWnd, TReceiptsListBaseWnd::StaticClass())

TInternalReceiptsPickWnd::TInternalReceiptsPickWnd(Vcl::TComponent* owner, QWidget* parent)
    : TReceiptsListBaseWnd(owner, parent, InternalReceiptsListSetup(), new TInternalReceiptTypeFilterFrame(nullptr), true)
{
    SetName(QStringLiteral("InternalReceiptsPickWnd"));
}

TInternalReceiptsPickWnd* InternalReceiptsPickWnd()
{
    static TInternalReceiptsPickWnd* window = [] {
        auto* made = new TInternalReceiptsPickWnd(Vcl::Application());
        if (Guiglossa::IsGUIGlossaLoaded())
            Guiglossa::Glossa().QDX_UpdateMe(made);
        return made;
    }();
    return window;
}
