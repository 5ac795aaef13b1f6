#pragma once
// Language headers read without building a shell, the list of available languages, and the
// text sources through which every language text (file, stream, resource; one part or
// several joined) reaches the INI reader, after the optional stream decoder.
#include "glossa/inifile.h"
#include "glossa/langheader.h"

#include <QByteArray>
#include <QList>

namespace Vcl {
class TMemoryStream;
}

namespace Guiglossa {

// Text sources: true when the reader's LoadText succeeded on the text.
bool ReadLanguageFile(CIniFile& ini);
// Joins the files (a missing one, or a folder of its name, is skipped; the UTF-8 byte-order
// mark of every part after the first is dropped). A file that exists but cannot be read fails
// the whole read.
bool ReadLanguageFiles(CIniFile& ini, const QList<QByteArray>& paths);
// Decodes the caller's stream in place, then parses it.
bool ReadLanguageStream(CIniFile& ini, Vcl::TMemoryStream* stream);
bool ReadLanguageStreams(CIniFile& ini, Vcl::TMemoryStream* const* streams, unsigned count);
bool ReadLanguageResource(CIniFile& ini, int id);
bool ReadLanguageResources(CIniFile& ini, const int* ids, unsigned count);

// Header readers: true when the header's Name and Symbol are both non-empty afterwards.
bool ReadHeader(const CIniFile& ini, LangHeader& header);
bool ReadHeaderFromFile(const QByteArray& path, LangHeader& header);
bool ReadHeaderFromStream(Vcl::TMemoryStream* stream, LangHeader& header);
bool ReadHeaderFromResource(int id, LangHeader& header);

// Collects the headers of the language files matching a Windows-style mask ("*.lng", "*.*",
// "folder/*.lng"); a mask without a folder searches the current folder. Returns the count.
int LoadAvailableHeaders(const QByteArray& mask);
int AvailableHeaderCount();
const LangHeader* AvailableHeaderAt(int index);
// The first collected header whose FileName equals the path (ANSI case-insensitive).
const LangHeader* AvailableHeaderOfFile(const QByteArray& path);

} // namespace Guiglossa
