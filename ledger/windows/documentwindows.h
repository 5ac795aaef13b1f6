#pragma once
// New receipts in their edit windows. The windows themselves come from the receipt windows'
// module, which fills ReceiptWindows() at start-up; until it does, the creation functions
// refuse (answer 0) and the commands that call them stay disabled.
#include <functional>

class QWidget;
class TBasicDataObject;
class TObjectBaseWndEx;

struct TReceiptWindows {
    // The program's internal-receipt and cost-update-receipt edit windows.
    std::function<TObjectBaseWndEx*()> InternalReceiptWnd;
    std::function<TObjectBaseWndEx*()> CostUpdateReceiptWnd;
    // Fixes the cost-update window's month and year while it shows a receipt made for them.
    std::function<void(bool fixed)> SetCostUpdatePeriodFixed;
};

TReceiptWindows& ReceiptWindows();
// Both receipt windows are there.
bool ReceiptWindowsAvailable();

// Shows the window modally over a new document (mode 3) with the owner as its parent, which
// is let go again however the window ends; the document's id after OK, else 0.
unsigned ShowDocumentWnd(TBasicDataObject* document, TObjectBaseWndEx* window, QWidget* owner);
// A new internal receipt of the type in its window; the id it was saved under, or 0.
unsigned NewInternalReceipt(int documentType, QWidget* owner);
// A new cost-update receipt of the type; with a month and a year (both not 0) dated the last
// day of that month, its period fixed while the window shows. 0 when nothing was saved, or
// the month and year make no date.
unsigned NewCostUpdateReceipt(int documentType, QWidget* owner, int month = 0, int year = 0);
