#pragma once
// The generated documents of the collection side: fiscal receipts and accounting notes.
#include <cstdint>

namespace Dbstorage {
class TDBStorage;
}

namespace Owfixture {

// Fiscal receipt n, of two lines, issued on one of the days of 2024; an even n is printed for
// a generated VAT invoice (of the `invoices` written, by id), an odd n for a receipt document.
void AddOwFiscalReceipt(Dbstorage::TDBStorage& store, uint32_t n, uint32_t invoices);
// Accounting note n of three lines (two debits, one credit) with payment terms of 14 days.
void AddOwAccountingNote(Dbstorage::TDBStorage& store, uint32_t n);

} // namespace Owfixture
