/*
 * Builds the cost-update receipts list from the shared receipts window, giving it this kind's
 * setup and type filter.
 */
#include "ledger/windows/costupdatereceiptslistwnd.h"

#include "foundation/windows/waitcursor.h"
#include "ledger/windows/costupdatereceipttypefilterframe.h"
#include "ledger/windows/receiptslistsetups.h"

VCL_DEFINE_CLASS(TCostUpdateReceiptsListWnd, TReceiptsListBaseWnd::StaticClass())

TCostUpdateReceiptsListWnd::TCostUpdateReceiptsListWnd(Vcl::TComponent* owner, QWidget* parent)
    : TReceiptsListBaseWnd(owner, parent, CostUpdateReceiptsListSetup(), new TCostUpdateReceiptTypeFilterFrame(nullptr), false)
{
    SetName(QStringLiteral("CostUpdateReceiptsListWnd"));
}

void TCostUpdateReceiptsListWnd::TypeFilterChanged()
{
    // Held until the method returns, so the wait cursor covers the whole refresh done by the base
    // class.
    TWaitCursor wait;
    TReceiptsListBaseWnd::TypeFilterChanged();
}
