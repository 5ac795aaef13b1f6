#pragma once
// Editing a shell in memory, writing it back as a language file, the one kept copy of its
// sections, and writing the language texts embedded in the resource module out to files.
// Sections and lines are addressed by position; a negative position is out of range.
#include <QByteArray>
#include <QString>

namespace Vcl {
class TStream;
}

namespace Guiglossa {

class LanguageShell;

// The text stored as it is meant to be shown: lone '%' doubled.
bool SetValue(LanguageShell& shell, int section, int line, const QString& text);
// The text in its file form, decoded first.
bool SetValueFromRaw(LanguageShell& shell, int section, int line, const QString& text);
bool SetSectionName(LanguageShell& shell, int section, const QByteArray& name);
bool SetValueName(LanguageShell& shell, int section, int line, const QByteArray& name);
// Moves the item to the target (beyond the end or negative: the last position); the new
// position, or -1 when the item does not exist.
int SetSectionIndex(LanguageShell& shell, int from, int to);
int SetValueIndex(LanguageShell& shell, int section, int from, int to);
// Replacing adds: an entry of the same name (case-insensitive) is freed first and the new
// one goes to the end. An empty name becomes "SECTION" or "Value".
int AddSection(LanguageShell& shell, const QByteArray& name);
int AddValue(LanguageShell& shell, int section, const QByteArray& name, const QString& text);
bool DeleteSection(LanguageShell& shell, int section);
bool DeleteValue(LanguageShell& shell, int section, int line);

// The language file's bytes: per section "[name]", its lines name=value (file form, UTF-8),
// two empty lines; CR LF everywhere, no byte-order mark.
QByteArray WriteShellText(LanguageShell& shell);
// Writes the file atomically; false (old file untouched) on any failure.
bool SaveShell(LanguageShell& shell, const QByteArray& fileName);
// Empties the stream and writes the text from its start.
bool SaveShellMem(LanguageShell& shell, Vcl::TStream* stream);

// Keeps a deep copy of the sections (replacing an older one).
void BackupShell(LanguageShell& shell);
// Puts the kept copy back and drops it; false when there is none.
bool RestoreShell(LanguageShell& shell);

// Writes RCDATA `id` of the resource module to the file byte for byte; false when the
// resource is missing (no file is made) or the file cannot be written.
bool RestoreLngFile(const QByteArray& path, int id);
// The same for RCDATA 10002 into the folder under the default file name.
bool RestoreDefaultLngFile(const QByteArray& directory);

} // namespace Guiglossa
