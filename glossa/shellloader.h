#pragma once
// Loading a language text (one file, stream or resource, or several joined as one text whose
// first part gives the header) into a shell. A load replaces the shell's header and sections
// only after the whole text has been read; a failed load leaves the shell as it was.
#include <QByteArray>
#include <QList>

namespace Vcl {
class TMemoryStream;
}

namespace Guiglossa {

class LanguageShell;
template <class Value>
class BasicIniFile;

bool LoadShellFromFile(LanguageShell& shell, const QByteArray& fileName);
// A null name in the list stands for the empty name (a missing part).
bool LoadShellFromFiles(LanguageShell& shell, const char* const* fileNames, unsigned count);
bool LoadShellFromStream(LanguageShell& shell, Vcl::TMemoryStream* stream);
bool LoadShellFromStreams(LanguageShell& shell, Vcl::TMemoryStream* const* streams, unsigned count);
bool LoadShellFromResource(LanguageShell& shell, int id);
bool LoadShellFromResources(LanguageShell& shell, const int* ids, unsigned count);

// Replaces the shell's sections by those of a parsed text, every value decoded from its file
// form. A section header repeated in the text keeps the lines the reader gathered under the
// first one instead of being replaced by an empty section; sections whose names are equal only
// after ANSI lower-casing replace one another, the later at the end.
void FillShellFromIni(LanguageShell& shell, const BasicIniFile<QString>& ini);

// What runs after every successful load, with the loaded shell: setting the texts of the
// application object's windows anew. Returns the previous step.
using AfterLoadStep = void (*)(LanguageShell& shell);
AfterLoadStep SetAfterLoadStep(AfterLoadStep step);

} // namespace Guiglossa
