#pragma once
// What every query of the engine shares: the parameter rules, the column declaration with its
// caption key and the value texts of the result cells.
#include "foundation/currency.h"
#include "foundation/datetime.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

class TStringProperty;

namespace Zoreradarod {
class TCustomer;
}

namespace Dbstorage {

class TDBStorage;
struct TQueryData;

// Column type codes of the results (the property type codes, 12 a text the query derives).
enum : int {
    QueryTypeBoolean = 1,
    QueryTypeInteger = 2,
    QueryTypeUnsigned = 3,
    QueryTypeDouble = 4,
    QueryTypeCurrency = 5,
    QueryTypeVarchar = 6,
    QueryTypeDateTime = 7,
    QueryTypeDate = 8,
    QueryTypeText = 10,
    QueryTypeDerived = 12,
};

// Declares one column; its caption is the text of `key` in "DBALIASES" (nullptr: no caption).
void AddQueryColumn(TDBStorage& store, TQueryData& query, uint32_t column, int typeCode, const char* key);

// A date parameter: the text trimmed of blanks and control characters, cut to 10 characters
// as "yyyy-mm-dd"; 0 when there is no such line or it names no date.
TDateTime QueryDateParameter(const TQueryData& query, qsizetype position);
// A number parameter by the digits of the text; 0 when there is no such line or no number.
int QueryIntParameter(const TQueryData& query, qsizetype position);
// The line at `position`; a missing line fails with store error 28.
const QString& RequiredQueryParameter(const TQueryData& query, qsizetype position);

// Cell texts.
QByteArray QueryDateText(TDateTime value); // "yyyy-mm-dd"; the empty date is 1899-12-30
QByteArray QueryAmountText(Currency amount); // the shortest form: 1234.56, 10
QByteArray QueryFlagText(bool value); // "1" or "0"
QByteArray QueryFixedText(double value); // printf's "%f": 1234.560000
// A text property's value as UTF-8, as its text (GetValue) written as UTF-8 gives it: the
// stored bytes themselves whenever that conversion would give them back.
QByteArray QueryText(const TStringProperty& property);
// Whether a text property's text is empty or only blanks and control characters (IsBlank).
bool IsBlankQueryText(const TStringProperty& property);

// Three cells of a party: its name, address and NIP; three empty texts without a party.
void AppendQueryParty(TQueryData& query, const Zoreradarod::TCustomer* party);

} // namespace Dbstorage
