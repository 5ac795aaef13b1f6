#pragma once
// Forms of values in files written for other programs (CSV and spreadsheet exports), which
// must not follow the user's regional settings.
#include "foundation/datetime.h"

#include <QByteArray>
#include <QString>

#include <vector>

// A date-time pattern of FormatDateTime (datetime.h) in which "/" and ":" stand as written and
// the names and forms are the program's own Polish ones, never the user's regional settings.
QString FormatDateTimeLiteral(const QString& pattern, TDateTime value);

namespace Textmorph {

// One CSV line of values already in the file's character set, joined by the separator with
// the library's quoting; no values give an empty line.
QByteArray CSVEncodeByteValues(const std::vector<QByteArray>& values, char separator);

} // namespace Textmorph
