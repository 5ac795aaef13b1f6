#pragma once
// The new-register dialog and the register window behind the main window's "Rejestry VAT..."
// command.
void UseVatRegisterWindows();
