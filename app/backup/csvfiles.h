#pragma once
// The files of the CSV exchange as the exchange window reads and writes them.
#include <QByteArray>
#include <QList>
#include <QString>

namespace Dataexchange {
class TCsvExchangeItem;
}

// Exports the item's table with its selected columns and the owner's settings into the
// file, each line ended by CR LF, replacing the file in one step. Raises Exception when the
// file cannot be written.
void WriteCsvExport(const Dataexchange::TCsvExchangeItem& item, const QString& fileName);
// The lines of an import file: a UTF-8 byte-order mark skipped, CR, LF and CR LF each ending
// a line, the text after the last line end a line of its own (even when empty). Every byte
// stays one 8-bit character: the exchange decodes the text with the chosen encoding.
QList<QByteArray> SplitCsvImportLines(QByteArray bytes);
