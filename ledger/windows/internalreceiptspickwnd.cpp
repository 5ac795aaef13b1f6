#include "ledger/windows/internalreceiptspickwnd.h"

#include "ledger/windows/internalreceipttypefilterframe.h"
#include "ledger/windows/receiptslistsetups.h"
#include "ledger/windows/runwindowaccessor.h"

VCL_DEFINE_CLASS(TInternalReceiptsPickWnd, TReceiptsListBaseWnd::StaticClass())

TInternalReceiptsPickWnd::TInternalReceiptsPickWnd(Vcl::TComponent* owner, QWidget* parent)
    : TReceiptsListBaseWnd(owner, parent, InternalReceiptsListSetup(), new TInternalReceiptTypeFilterFrame(nullptr), true)
{
    SetName(QStringLiteral("InternalReceiptsPickWnd"));
}

TInternalReceiptsPickWnd* InternalReceiptsPickWnd()
{
    static TInternalReceiptsPickWnd* window = MakeLedgerRunWindow<TInternalReceiptsPickWnd>();
    return window;
}
