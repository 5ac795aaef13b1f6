#pragma once
// What the document lists of the collection side share: the six columns of a document's two
// parties, a loaded full copy of each stored document of a period, and the rows of a document
// whose items may be listed one a row.
#include "foundation/datetime.h"

#include <QByteArray>

#include <cstdint>
#include <functional>

class TBasicDataObject;

namespace Zoreradarod {
class TBasicDocument;
}

namespace Dbstorage {

class TDBStorage;
struct TQueryData;

// Issuer's name, address and NIP, then the recipient's (columns 1833 to 1838).
void DeclarePartyColumns(TDBStorage& store, TQueryData& query);
// Their six texts; a missing party gives three empty texts.
void AppendPartyValues(TQueryData& query, const Zoreradarod::TBasicDocument& document);

// Walks the table of `typeId` in its order: every stored document the period admits is loaded
// with its whole tree into a fresh object of the table's type and handed to `row`; objects of
// any other class are skipped. The copy lives for the call only.
void ForEachDocumentInPeriod(TDBStorage& store, int typeId, TDateTime begin, TDateTime end,
                             const std::function<void(TBasicDataObject& copy)>& row);

// The items of one document as rows: with `perItem` one row for each of the `count` items, in
// order, otherwise one row showing the first; a document without items still gives one row.
// `row` gets the item's index, -1 for the row without an item.
void ForEachItemRow(unsigned count, bool perItem, const std::function<void(int item)>& row);

// A yearly interest rate as the CSV lists show it: kept to four decimals the way an amount
// is (half to even), then in the shortest form: 11.4999999 "11.5", 8 "8".
QByteArray QueryRateText(double rate);

} // namespace Dbstorage
