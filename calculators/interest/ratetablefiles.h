#pragma once
// How lateint and arrears keep their rate tables between runs, in the calculators' data
// folder (Calcshell::CalcDataDirectory()): the loading at start-up and the saving on
// closing that both programs do table by table.
#include <QString>

#include <cstdint>

namespace Mortaxcalc {

// The texts of one table's messages, each with "%1" where the file's full path goes.
struct TRateTableFile {
    uint8_t Kind = 0;
    QString FileName;       // "ccratestable.txt"
    QString MissingText;    // warning: no file, the default table follows
    QString UnreadableText; // warning: the file cannot be read, the default table follows
    QString SaveQuestion;   // Yes/No: the file cannot be written, close anyway?
};

// Start-up: loads the table's file. A file that is missing or cannot be read is warned
// about and the default table takes its place in memory; the file is written only when the
// program closes.
void LoadRateTableFile(const TRateTableFile& file);

// Closing: writes the table to its file; when that fails asks the question. True when the
// program may go on closing.
bool SaveRateTableFile(const TRateTableFile& file);

} // namespace Mortaxcalc
