#include "ledger/windows/internalreceiptslistwnd.h"

#include "ledger/windows/internalreceipttypefilterframe.h"
#include "ledger/windows/receiptslistsetups.h"

VCL_DEFINE_CLASS(TInternalReceiptsListWnd, TReceiptsListBaseWnd::StaticClass())

TInternalReceiptsListWnd::TInternalReceiptsListWnd(Vcl::TComponent* owner, QWidget* parent)
    : TReceiptsListBaseWnd(owner, parent, InternalReceiptsListSetup(), new TInternalReceiptTypeFilterFrame(nullptr), false)
{
    SetName(QStringLiteral("InternalReceiptsListWnd"));
}
