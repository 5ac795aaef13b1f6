#pragma once
// Action 15 of the data server: the objects of one table imported from CSV text. The request
// carries the whole file in "csvdata" with the column list and the CSV settings; the records
// are decoded, one object is built per record, records that duplicate an earlier one are
// dropped, and the import mode decides what is stored: 1 replaces the table's
// directory-listed objects, 2 adds the new ones, 3 updates the listed duplicates, 4 does both.
//
// Failures are raised as a bare unsigned error code, as the store raises its own, so that the
// server's handler answers every one of them with its failure reply:
//   5  no table for the type (or a type the data model does not make)
//   7  "csvdata", "columns" or "objecttype" missing
//   15 the table has no directory
//   24 a unique column of the table is not among the columns
//   25 a record's value count differs from the column count
//   27 more than 5000 lines
//   35 a date format with a two-digit year for an import with a date column: the century
//      cannot be told, and the dates would silently read as empty
// None of these stores anything. A store error while storing passes on; what was stored
// before it stays stored.
#include "storage/csvimportsettings.h"

#include <QStringList>

#include <cstdint>
#include <vector>

class TBasicDataObject;

namespace Dbstorage {
class TDBStorageCore;
}

namespace Network {

class TPostArray;

// The four places where a derived server can take part in each record; all empty here.
class TCsvImportHooks {
public:
    virtual ~TCsvImportHooks();
    // Before the record's first value.
    virtual void OnCsvImportRecordStart(TBasicDataObject& object, const std::vector<int>& columns,
                                        const QStringList& values, const TCsvImportSettings& settings);
    // Before each value is converted: the hook may change the value, or set `handled` to
    // take it over itself.
    virtual void OnCsvImportValue(TBasicDataObject& object, unsigned column, QString& value,
                                  const TCsvImportSettings& settings, bool& handled);
    // After a value was stored in its property.
    virtual void OnCsvImportValueSet(TBasicDataObject& object, unsigned column);
    // After the record's last value.
    virtual void OnCsvImportRecordEnd(TBasicDataObject& object, const std::vector<int>& columns);
};

// Most lines of "csvdata": 5000 lines that each end with CR LF.
inline constexpr int CsvImportMaxLines = 5000;

// Runs the import of the request against the store; returns the number of objects stored
// (inserted plus updated). Needs the textmorph library bound.
uint32_t DoCsvImport(const TPostArray& request, Dbstorage::TDBStorageCore& storage, TCsvImportHooks& hooks);

// The settings as the request gives them, with their defaults.
TCsvImportSettings CsvImportSettingsOf(const TPostArray& request);

} // namespace Network
