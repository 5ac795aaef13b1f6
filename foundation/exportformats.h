#pragma once
// Forms of values in files written for other programs (CSV and spreadsheet exports), which
// must not follow the user's regional settings.
#include "foundation/datetime.h"

#include <QByteArray>
#include <QString>

#include <vector>

// A date-time pattern with fixed separators: "yyyy"/"yy" year, "m"/"mm" month (the minute
// right after an hour), "d"/"dd" day, "h"/"hh" hour, "n"/"nn" minute, "s"/"ss" second,
// "z"/"zzz" milliseconds, letters in any case; text in quotes and every other character
// (separators included) stand as written.
QString FormatDateTimeLiteral(const QString& pattern, TDateTime value);

namespace Textmorph {

// One CSV line of values already in the file's character set, joined by the separator with
// the library's quoting; no values give an empty line.
QByteArray CSVEncodeByteValues(const std::vector<QByteArray>& values, char separator);

} // namespace Textmorph
