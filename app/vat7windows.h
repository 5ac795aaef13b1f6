#pragma once
// The VAT-7 creation dialog and the declaration windows behind the main window's "VAT-7 /
// VAT-7K..." command.
void UseVat7Windows();
