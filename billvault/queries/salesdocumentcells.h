#pragma once
// The cells the lists of sales documents share: the purchaser with the NIP of a simplified
// invoice, the product names, the fiscal-receipt test, the payment terms and the payment state.
// Each appends its texts to the query's values in the order the lists show them.
#include <QByteArray>

class TBasicDataObject;

namespace Zoreradarod {
class TBasicInvoice;
}

namespace Dbstorage {

class TDBStorage;
struct TQueryData;

// The kinds of document that may be simplified invoices, showing the purchaser's NIP when
// they carry no name: VAT, cash-accounting VAT, correcting and pro-forma invoices.
bool IsSimplifiedInvoiceKind(unsigned documentType);
// The recipient's name, or its NIP for a simplified invoice of such a kind without a name.
QByteArray PurchaserCellText(const Zoreradarod::TBasicInvoice& document, unsigned documentType);
// The product name of every active record in list order, each followed by CR LF (repeats kept).
QByteArray ProductNamesCellText(const Zoreradarod::TBasicInvoice& document);
// Some fiscal receipt of the store was printed for this very document (its id and its type).
bool HasFiscalReceipt(const TDBStorage& store, const TBasicDataObject& document);
// Two cells: the payment mode's name and the due date the terms give for cash and transfer
// (the empty date otherwise); a document without terms shows "not applicable".
void AppendPaymentTermsCells(TQueryData& query, const Zoreradarod::TBasicInvoice& document);
// Four cells: the date of the last payment, the paid and the remaining amounts and the flag
// that payments are kept; without that flag the date is empty and both amounts 0.
void AppendPaymentStateCells(TQueryData& query, const Zoreradarod::TBasicInvoice& document);

} // namespace Dbstorage
