#pragma once
// The main window's new-receipt commands go to the shared document services once the receipt
// edit windows are in the program (ReceiptWindows(), filled by their module at start-up);
// until then the commands stay disabled.
void UseReceiptCommands();
