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
    QString UnreadableText; // warning: the file cannot be read, the default table follows
    QString SaveQuestion;   // Yes/No: the file cannot be written, close anyway?
};

// Start-up: loads the table's file. A missing file (a first start) is written from the
// default table without a message; a file that cannot be read is warned about and the
// default table takes its place in memory.
void LoadRateTableFile(const TRateTableFile& file);

// Closing: writes the table to its file; when that fails asks the question. True when the
// program may go on closing.
bool SaveRateTableFile(const TRateTableFile& file);

} // namespace Mortaxcalc
