/*
 * Uses the same setup and type filter as the cost-update receipts list, but passes true as the
 * base constructor's last argument.
 */
#include "ledger/windows/costupdatereceiptspickwnd.h"

#include "ledger/windows/costupdatereceipttypefilterframe.h"
#include "ledger/windows/receiptslistsetups.h"
#include "gui/framework/windowmadeonce.h"

VCL_DEFINE_CLASS(TCostUpdateReceiptsPickWnd, TReceiptsListBaseWnd::StaticClass())

TCostUpdateReceiptsPickWnd::TCostUpdateReceiptsPickWnd(Vcl::TComponent* owner, QWidget* parent)
    : TReceiptsListBaseWnd(owner, parent, CostUpdateReceiptsListSetup(), new TCostUpdateReceiptTypeFilterFrame(nullptr), true)
{
    SetName(QStringLiteral("CostUpdateReceiptsPickWnd"));
}

// The first call makes the window, and later calls get that same one.
TCostUpdateReceiptsPickWnd* CostUpdateReceiptsPickWnd()
{
    return WindowMadeOnFirstUse<TCostUpdateReceiptsPickWnd>();
}
