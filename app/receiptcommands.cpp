/*
 * Points six hooks of the main window's command table at the receipt windows' functions, four of
 * them directly and two through small lambdas.
 */
#include "app/receiptcommands.h"

#include "app/mainwndwindows.h"
#include "ledger/windows/documentwindows.h"
#include "ledger/windows/receiptwindows.h"

void UseReceiptCommands()
{
    TMainWndWindows& w = MainWndWindows();
    // Leaving here keeps all six hooks as they were, never just some filled.
    if (!ReceiptWindowsAvailable())
        return;
    w.NewInternalReceipt = [](int documentType, QWidget* owner) { return NewInternalReceipt(documentType, owner); };
    w.NewCostUpdateReceipt = [](int documentType, QWidget* owner) {
        return NewCostUpdateReceipt(documentType, owner);
    };
    w.OpenInternalReceiptsList = OpenInternalReceiptsList;
    w.OpenCostUpdateReceiptsList = OpenCostUpdateReceiptsList;
    w.ReloadInternalReceiptsList = ReloadInternalReceiptsList;
    w.ReloadCostUpdateReceiptsList = ReloadCostUpdateReceiptsList;
}
