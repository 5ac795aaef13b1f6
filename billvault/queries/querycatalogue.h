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

// 30, 32, 33, 34: margin invoices, correcting invoices, correcting notes, daily statements
// as document lists.
void SelectCorrectionDocumentLists(TDBStorage& store, TQueryData& query);
// 51, 53, 54, 55: the same four kinds as export lists, per document or per record.
void SelectCorrectionExportLists(TDBStorage& store, TQueryData& query);
// 1: the memo dictionaries' texts.
void SelectMemoDictionary(TDBStorage& store, TQueryData& query);
// 109: the invoices of a period for the invoice audit file.
void SelectAuditFileInvoices(TDBStorage& store, TQueryData& query);
// 44: the VAT sales register of a period.
void SelectSalesRegister(TDBStorage& store, TQueryData& query);

// 16 and 23 (short, widened by parameter 0) and 18 (the full list): the directory's customers.
void SelectCustomers(TDBStorage& store, TQueryData& query);
// 17, 19, 24 and 40: the directory's products, with stock data and filters but in 19.
void SelectProducts(TDBStorage& store, TQueryData& query);
// 82 to 86: goods-dispatched and goods-received notes and their corrections, one row a note.
void SelectStockDocuments(TDBStorage& store, TQueryData& query);
// 88 to 91: the same notes for export, a row per note or per line.
void SelectStockDocumentsCsv(TDBStorage& store, TQueryData& query);
// 80: the events of one stock item.
void SelectStockItemEvents(TDBStorage& store, TQueryData& query);

// 67: reminders and demands for payment; 70 and 71: their CSV lists, one kind each.
void SelectRemindersAndDemands(TDBStorage& store, TQueryData& query);
void SelectReminderCsvList(TDBStorage& store, TQueryData& query);
// 69: interest notes; 72: their CSV list.
void SelectInterestNotes(TDBStorage& store, TQueryData& query);
void SelectInterestNoteCsvList(TDBStorage& store, TQueryData& query);
// 76: accounting notes; 77: their CSV list.
void SelectAccountingNotes(TDBStorage& store, TQueryData& query);
void SelectAccountingNoteCsvList(TDBStorage& store, TQueryData& query);
// 93 and 94: fiscal receipts and their CSV list.
void SelectFiscalReceipts(TDBStorage& store, TQueryData& query);
// 74: invoice cycles.
void SelectInvoiceCycles(TDBStorage& store, TQueryData& query);

} // namespace Dbstorage
