#pragma once
// Cells that several lists of sales documents share: the purchaser of a simplified invoice,
// the product names of a document, the fiscal-receipt test, the payment terms and the four
// settlement cells of the payment columns. Each appends its texts to the query's values in
// the order the lists show them.
#include "foundation/currency.h"
#include "storage/querydata.h"

#include <QByteArray>

#include <cstdint>

class TBasicDataObject;

namespace Zoreradarod {
class TBasicDocument;
class TBasicDocumentData;
class TBasicInvoice;
}

namespace Dbstorage {

class TDBStorage;

// A fiscal receipt was printed for the document: a fiscal receipt data filed under the
// document's id names the document's object type.
bool HasFiscalReceipt(const TDBStorage& store, const TBasicDataObject& document);

// The stored object of the table that a stored document's link column (a data object's id)
// names; null when the link is 0 or names nothing.
const TBasicDataObject* LinkedStoredObject(const TDBStorage& store, const TBasicDataObject& stored, uint32_t column,
                                           int tableType);

// The document's number (column 1793) holds more than blanks.
bool HasQueryDocumentNumber(const Zoreradarod::TBasicDocument& document);
// The stored document data of a stored document (its link column 1832) when its number holds
// more than blanks; null otherwise. A document without it fails HasQueryDocumentNumber once
// loaded (its tree shows the stored data, or new data's empty number), so the lists that
// test the number need not load it; and the loaded document's type is this data's.
const Zoreradarod::TBasicDocumentData* NumberedStoredData(const TDBStorage& store, const TBasicDataObject& stored);

// The kinds of document that may be simplified invoices: VAT, cash-method VAT, correcting
// and pro-forma invoices (types 1, 2, 5, 6).
bool IsSimplifiedInvoiceKind(unsigned documentType);

// Whether the invoice data keeps the payments (column 1859).
bool StoresPaymentInformation(const Zoreradarod::TBasicInvoice& document);

// The recipient's name; for a simplified invoice whose recipient has no name, the NIP.
// Empty without a recipient.
QByteArray SimplifiedPurchaserText(const Zoreradarod::TBasicInvoice& document, unsigned documentType);

// The product names of the document's records in record order, repeats kept, each followed
// by CR LF; empty without records.
QByteArray ProductNamesText(const Zoreradarod::TBasicInvoice& document);

// Two cells: the payment mode's name and the due date the terms give for cash and transfer
// (the empty date otherwise); a document without terms shows "not applicable".
void AppendPaymentTermsCells(TQueryData& query, const Zoreradarod::TBasicInvoice& document);

// Three amounts in the shortest form, net, VAT and gross.
void AppendAmountCells(TQueryData& query, Currency net, Currency tax, Currency gross);

// The payment columns' settlement cells, only when the payments are kept: date of the last
// payment in list order, amount paid, amount remaining, the keeping flag; otherwise
// 1899-12-30, "0", "0", "0".
void AppendSettlementCells(TQueryData& query, const Zoreradarod::TBasicInvoice& document);

} // namespace Dbstorage
