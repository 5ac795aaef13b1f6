#include "ledger/windows/internalreceiptspickwnd.h"

#include "ledger/windows/internalreceipttypefilterframe.h"
#include "ledger/windows/receiptslistsetups.h"
#include "gui/framework/windowmadeonce.h"

VCL_DEFINE_CLASS(TInternalReceiptsPickWnd, TReceiptsListBaseWnd::StaticClass())

TInternalReceiptsPickWnd::TInternalReceiptsPickWnd(Vcl::TComponent* owner, QWidget* parent)
    : TReceiptsListBaseWnd(owner, parent, InternalReceiptsListSetup(), new TInternalReceiptTypeFilterFrame(nullptr), true)
{
    SetName(QStringLiteral("InternalReceiptsPickWnd"));
}

TInternalReceiptsPickWnd* InternalReceiptsPickWnd()
{
    return WindowMadeOnFirstUse<TInternalReceiptsPickWnd>();
}
