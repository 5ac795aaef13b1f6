#pragma once
// What the document lists of the collection side share: their parameters, the six columns of
// a document's two parties, the columns of payment terms and of a note's payments, and the
// rows of a document whose items may be listed one a row.
#include "foundation/datetime.h"

#include <QByteArray>

#include <cstdint>
#include <functional>

class TBasicDataObject;

namespace Zoreradarod {
class TBasicDocument;
class TPaymentsListBase;
class TPaymentTerms;
} // namespace Zoreradarod

namespace Dbstorage {

class TDBStorage;
struct TQueryData;

// Lines 0 and 1 the period, read when both are there (no period otherwise); line 2 the
// switch of the list (its items one a row, or its payment columns), read when it is there.
struct TPeriodListOptions {
    TDateTime Begin;
    TDateTime End;
    bool Switch = false;
};
TPeriodListOptions ReadPeriodListOptions(const TQueryData& query);

// Issuer's name, address and NIP, then the recipient's (columns 1833 to 1838).
void DeclarePartyColumns(TDBStorage& store, TQueryData& query);
// Their six texts; a missing party gives three empty texts.
void AppendPartyValues(TQueryData& query, const Zoreradarod::TBasicDocument& document);

// The name of the terms' payment mode (empty without terms) and the due date they give for
// the date of issue: with `effective` only for payment in cash or by transfer (the date the
// lists of payments show), otherwise whatever the mode (the date the CSV lists export).
void AppendTermsValues(TQueryData& query, const Zoreradarod::TPaymentTerms* terms, TDateTime dateOfIssue,
                       bool effective);
// A note's payments, shown only when the note keeps them (`kept`): the date of the last one,
// the amount paid, the amount remaining and the flag itself; empty date and 0 otherwise.
void AppendNotePaymentValues(TQueryData& query, const Zoreradarod::TPaymentsListBase* payments, bool kept);

// The items of one document as rows: with `perItem` one row for each of the `count` items, in
// order, otherwise one row showing the first; a document without items still gives one row.
// `row` gets the item's index, -1 for the row without an item.
void ForEachItemRow(unsigned count, bool perItem, const std::function<void(int item)>& row);

// A yearly interest rate as the CSV lists show it: kept to four decimals the way an amount
// is (half to even), then in the shortest form: 11.4999999 "11.5", 8 "8".
QByteArray QueryRateText(double rate);

} // namespace Dbstorage
