/*
 * Connects the receipt editors and lists to the rest of the program. The editors are handed over
 * as functions, so a window is asked for when it is needed and not at registration. The lists
 * share two file-level pointers: the open functions give their addresses to the window manager,
 * and the reload functions read them.
 */
#include "ledger/windows/receiptwindows.h"

#include "gui/framework/xdi.h"
#include "ledger/windows/costupdatereceiptslistwnd.h"
#include "ledger/windows/costupdatereceiptwnd.h"
#include "ledger/windows/documentwindows.h"
#include "ledger/windows/internalreceiptslistwnd.h"
#include "ledger/windows/internalreceiptwnd.h"

namespace {

// The open lists, kept by the list-window manager.
TXDIWindow* gInternalReceiptsList = nullptr;
TXDIWindow* gCostUpdateReceiptsList = nullptr;

void ReloadReceiptsList(TXDIWindow* window)
{
    // The cast gives null for a null pointer as well as for a window of another class, so no
    // separate check for an open list is needed.
    if (auto* list = dynamic_cast<TObjectListBaseWnd*>(window))
        list->Reload();
}

} // namespace

void UseReceiptWindows()
{
    TReceiptWindows& w = ReceiptWindows();
    w.InternalReceiptWnd = []() -> TObjectBaseWndEx* { return InternalReceiptWnd(); };
    w.CostUpdateReceiptWnd = []() -> TObjectBaseWndEx* { return CostUpdateReceiptWnd(); };
    w.SetCostUpdatePeriodFixed = [](bool fixed) { CostUpdateReceiptWnd()->FPeriodFixed = fixed; };
}

void OpenInternalReceiptsList()
{
    GetXDI()->OpenWindow(TXDI::WindowClass<TInternalReceiptsListWnd>(), &gInternalReceiptsList);
}

void OpenCostUpdateReceiptsList()
{
    GetXDI()->OpenWindow(TXDI::WindowClass<TCostUpdateReceiptsListWnd>(), &gCostUpdateReceiptsList);
}

void ReloadInternalReceiptsList()
{
    ReloadReceiptsList(gInternalReceiptsList);
}

void ReloadCostUpdateReceiptsList()
{
    ReloadReceiptsList(gCostUpdateReceiptsList);
}
