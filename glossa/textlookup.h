#pragma once
// Texts out of a shell: by section and key with "%s" arguments, by numeric id from the
// resource module's string table, list items of ";"-terminated values, and the rule by which
// every text reaches a caller's buffer.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace Guiglossa {

class LanguageShell;

constexpr int MaxValueLength = 2048;   // a value takes part in formatting with at most this
constexpr int MaxFormatLength = 4096;  // value plus all arguments
constexpr int MaxArguments = 8;        // substituted at most; more leave the value unformatted
constexpr int MaxResourceText = 1023;  // a text loaded by numeric id

// Fills the value's "%s" placeholders in order and turns "%%" into "%"; any other '%'
// sequence stays as written and never reads an argument. Empty when there are fewer
// arguments than placeholders or value and arguments exceed the limit; the result is
// trimmed of characters up to U+0020 at both ends.
QString FormatText(const QString& value, const QStringList& args);
// FormatText of the line found by section and key ("$include" followed), or empty.
QString GetShellText(LanguageShell& shell, const QByteArray& section, const QByteArray& key,
                     const QStringList& args);
// The string resource of the resource module, at most 1023 characters; empty when missing.
QString LoadResourceText(int id);
// A text by numeric id: the resource text formatted (and trimmed), then decoded from its file
// form; the arguments are never read as escapes or comments.
QString GetResourceString(int id, const QStringList& args);

// Item n of a ";"-terminated list (text after the last ';' is no item); empty when missing.
QString ListItem(QString text, int item);
// Position of the first item equal to the wanted one, case-insensitively; -1 when none.
int ListItemIndex(const QString& text, const QString& item);
// Number of ';' in the stored value of the key in the section at the index; -1 when either is missing.
int ListItemCount(LanguageShell& shell, int sectionIndex, const QByteArray& key);

// Reading by index; out-of-range indexes give empty texts, 0 or -1.
int GetSectionIndex(LanguageShell& shell, const QByteArray& name);
QByteArray GetSectionName(LanguageShell& shell, int section);
int GetValueCount(LanguageShell& shell, int section);
QByteArray GetValueName(LanguageShell& shell, int section, int line);
int GetValueIndex(LanguageShell& shell, int section, const QByteArray& name);
// The stored value in its file form (EncodeValue), as the writer puts it into a file.
QString GetValue(LanguageShell& shell, int section, int line);

// Copies a text into a caller's buffer: nothing for a null buffer or a size up to 0, only the
// terminator for size 1, else at most size-1 units and the terminator.
void CopyToBuffer(const QString& text, char16_t* buffer, int size);
void CopyToBuffer(const QByteArray& text, char* buffer, int size);

} // namespace Guiglossa
