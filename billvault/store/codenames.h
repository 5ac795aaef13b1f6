#pragma once
// The names of the payment modes of payment terms and of fiscal receipts, as the invoice
// lists show them. `shell` is a glossa shell index; a negative one means the active shell.
// A code without a name gives the empty text.
#include <QString>

namespace Dbstorage {

// Section "PAYMENTS", codes 0 (cash) to 10 (credit).
QString PaymentModeName(int mode, int shell = -1);
// Section "DBALIASES", codes 1 (cash) to 6 (other).
QString FiscalPaymentModeName(int mode, int shell = -1);

} // namespace Dbstorage
