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
