#pragma once
// The blocks of the query catalogue, one function per query family; each declares its columns
// and appends its rows (see queryengine.h for the frame they share).
namespace Dbstorage {

class TDBStorage;
struct TQueryData;

// 35: the sales documents the invoice import lists and then fetches one by one.
void SelectImportDocuments(TDBStorage& store, TQueryData& query);
// 21 and 22: the currencies, with their rate table (21) or current rate and its date (22).
void SelectCurrencies(TDBStorage& store, TQueryData& query);
// 25 to 28 (VAT invoices of one kind each), 29 (RR invoices), 31 (receipts): one row a document.
void SelectInvoiceLists(TDBStorage& store, TQueryData& query);
// 46 to 50: VAT, cash VAT, pro-forma, internal and RR invoices for export, a row a document or a line.
void SelectInvoiceExports(TDBStorage& store, TQueryData& query);
// 52: receipts for export, a row a receipt or a line.
void SelectReceiptExport(TDBStorage& store, TQueryData& query);
// 58 to 64: cash documents and remittance forms, each with the invoice it settles.
void SelectPaymentDocuments(TDBStorage& store, TQueryData& query);
// 36 (numbered documents), 38 (last number of a type), 39 (next number): values only.
void SelectDocumentNumbers(TDBStorage& store, TQueryData& query);

} // namespace Dbstorage
