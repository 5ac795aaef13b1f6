#pragma once
// The services the book, receipt, declaration and settings windows share: next and last
// document numbers, the receipts' date ranges and counts, duplicate numbers, the preparation
// of new receipts and of receipt copies, storing a customer typed into a book entry, and the
// copy of the default company data between the settings and a company. The requests go to
// the in-process data server as its extended actions (action 51) through the data-access
// client; a failed request raises the client's error to the caller.
#include "foundation/datetime.h"

#include <QString>

class TBasicDataObject;
class TMySettings;

namespace Qmdataspace {
class TBookItem;
class TCompany;
class TCostUpdateReceipt;
class TInternalReceipt;
} // namespace Qmdataspace

// The next number the store would give a document of the type and date under the template's
// prefix, suffix and padding; the server's "NULL" (no number) comes back as it is.
QString GetNextSeqNo(int documentType, TDateTime documentDate, const QString& prefix, const QString& suffix,
                     int padLength);
// The number GetNextSeqNo gives, to be proposed to the user; empty where the store has none to
// give (its "NULL": the counter has no next value), never the word itself.
QString ProposedSeqNo(int documentType, TDateTime documentDate, const QString& prefix, const QString& suffix,
                      int padLength);
// The last number used for the type; empty when none was.
QString GetLastSeqNo(int documentType);

// The first and last issue dates of the stored receipts of one family; both the empty date
// unless the server answers exactly two dates.
void GetDocumentsDateRange(int exaction, TDateTime& first, TDateTime& last);
void GetInternalReceiptsDateRange(TDateTime& first, TDateTime& last);
void GetCostUpdateReceiptsDateRange(TDateTime& first, TDateTime& last);
int GetInternalReceiptsCount();
int GetCostUpdateReceiptsCount();

// Whether another stored document of any kind holds the document's number.
bool IsSeqNoUsed(TBasicDataObject* document);
// Deletes the other stored internal receipts that hold the document's number; cost-update
// receipts holding it stay.
void DeleteDocumentsWithSeqNo(TBasicDataObject* document);

// Hooks run on a new receipt before its window shows; false stops the creation. A new
// internal receipt needs nothing. A cost-update receipt for a given month and year (both not
// 0) is dated the last day of that month and updates it; false when they make no date.
bool PrepareNewInternalReceipt(Qmdataspace::TInternalReceipt* receipt);
bool PrepareNewCostUpdateReceipt(Qmdataspace::TCostUpdateReceipt* receipt, int month, int year);
// The receipt becomes a new copy of the source without a number, dated now and not booked.
bool InitInternalReceiptCopy(Qmdataspace::TInternalReceipt* receipt, TBasicDataObject* source);
bool InitCostUpdateReceiptCopy(Qmdataspace::TCostUpdateReceipt* receipt, TBasicDataObject* source);

// Stores a copy of a customer typed into a book entry in the customers' directory; an equal
// customer already listed there is overwritten instead of a second one being added.
void AutoSaveCustomer(TBasicDataObject* customer);
// The entry's customer (name, address and NIP) into the customers' directory when the entry
// names one well enough to be found again: not undefined, with a NIP or a name and an address.
void AutoSaveBookItemCustomer(Qmdataspace::TBookItem& item);

// The default company data of the settings into a company, and back.
void SettingsToCompany(const TMySettings* settings, Qmdataspace::TCompany* company);
void CompanyToSettings(const Qmdataspace::TCompany* company, TMySettings* settings);
