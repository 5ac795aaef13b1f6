#pragma once
// The default rate tables the programs carry: the statutory and tax-arrears rates from 1965
// and 1989 on, as RCDATA 10001 (tax arrears), 10002 (capital interest) and 10003 (interest
// for delay) of the "interest" resources, each byte for byte a rate-table file.
#include <QByteArray>

#include <cstdint>

namespace Mortaxcalc {

// The bytes of the default table of a kind; empty for another kind or when the program
// does not carry them.
QByteArray DefaultRateTableBytes(uint8_t kind);

// Replaces the rows of the process-wide table of the kind by its default table: the resource
// is written to "~ratestable.tmp", "~ccratestable.tmp" or "~ccdelayratestable.tmp" (kind 0, 1
// or 2) in the calculators' data folder and loaded from that file, which stays there. When
// the file cannot be written the bytes are loaded from memory. Without the resource the table
// keeps its rows.
void RestoreDefaultRateTable(uint8_t kind);

} // namespace Mortaxcalc
