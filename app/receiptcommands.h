#pragma once
// The main window's new-receipt and receipt-list commands go to the receipt windows once they
// are in the program (ReceiptWindows(), filled by their module at start-up); until then the
// commands stay disabled.
void UseReceiptCommands();
