#include "glossa/shellloader.h"

#include "glossa/langheaders.h"
#include "glossa/languageshell.h"
#include "glossa/valuecodec.h"
#include "platform/vcl/memorystream.h"

namespace Guiglossa {
namespace {

AfterLoadStep& Step()
{
    static AfterLoadStep step = nullptr;
    return step;
}

// Applies a successfully read text: header, sections, then the windows.
bool Apply(LanguageShell& shell, const LangHeader& header, const CIniFile& ini)
{
    shell.Header = header;
    FillShellFromIni(shell, ini);
    if (AfterLoadStep step = Step())
        step(shell);
    return true;
}

QByteArray TrimControl(const QByteArray& name)
{
    qsizetype b = 0;
    qsizetype e = name.size();
    while (b < e && uchar(name[b]) <= 32)
        ++b;
    while (e > b && uchar(name[e - 1]) <= 32)
        --e;
    return name.mid(b, e - b);
}

} // namespace

AfterLoadStep SetAfterLoadStep(AfterLoadStep step)
{
    const AfterLoadStep old = Step();
    Step() = step;
    return old;
}

void FillShellFromIni(LanguageShell& shell, const CIniFile& ini)
{
    shell.Sections.Clear();
    for (unsigned k = 0; k < ini.KeyCount(); ++k) {
        const QByteArray name = ini.KeyNameAt(k);
        // A header the reader takes for a repeat of an earlier one left this key empty and gave
        // its lines to that earlier key, whose section holds them already: adding the empty
        // repeat would replace them. Names the reader keeps apart (they differ in the case of
        // a national letter) are separate sections, and the later one replaces the earlier.
        if (ini.IndexOfKey(name) < int(k))
            continue;
        auto* section = new LanguageShell::Section(&shell.Sections, name);
        shell.Sections.Add(section);
        for (unsigned v = 0; v < ini.ValueCount(k); ++v) {
            const QByteArray valueName = ini.ValueNameAt(k, v);
            if (valueName.isEmpty())
                continue;
            QString value = ini.ValueAt(k, v, QString());
            DecodeValue(value);
            section->Add(new LanguageShell::Line(TrimControl(valueName), value));
        }
    }
}

bool LoadShellFromFile(LanguageShell& shell, const QByteArray& fileName)
{
    LangHeader header;
    if (!ReadHeaderFromFile(fileName, header))
        return false;
    CIniFile ini(fileName);
    if (!ReadLanguageFile(ini))
        return false;
    return Apply(shell, header, ini);
}

bool LoadShellFromFiles(LanguageShell& shell, const char* const* fileNames, unsigned count)
{
    if (count == 0 || !fileNames)
        return false;
    QList<QByteArray> names;
    for (unsigned i = 0; i < count; ++i)
        names.append(fileNames[i] ? QByteArray(fileNames[i]) : QByteArray());
    LangHeader header;
    if (!ReadHeaderFromFile(names.first(), header))
        return false;
    CIniFile ini(names.first());
    if (!ReadLanguageFiles(ini, names))
        return false;
    return Apply(shell, header, ini);
}

bool LoadShellFromStream(LanguageShell& shell, Vcl::TMemoryStream* stream)
{
    if (!stream)
        return false;
    // The header is read from a copy, so that the caller's stream meets the decoder once.
    Vcl::TMemoryStream headerCopy(QByteArray(stream->Memory(), stream->Size()));
    LangHeader header;
    if (!ReadHeaderFromStream(&headerCopy, header))
        return false;
    CIniFile ini;
    if (!ReadLanguageStream(ini, stream))
        return false;
    return Apply(shell, header, ini);
}

bool LoadShellFromStreams(LanguageShell& shell, Vcl::TMemoryStream* const* streams, unsigned count)
{
    if (count == 0 || !streams || !streams[0])
        return false;
    Vcl::TMemoryStream headerCopy(QByteArray(streams[0]->Memory(), streams[0]->Size()));
    LangHeader header;
    if (!ReadHeaderFromStream(&headerCopy, header))
        return false;
    CIniFile ini;
    if (!ReadLanguageStreams(ini, streams, count))
        return false;
    return Apply(shell, header, ini);
}

bool LoadShellFromResource(LanguageShell& shell, int id)
{
    LangHeader header;
    if (!ReadHeaderFromResource(id, header))
        return false;
    CIniFile ini;
    if (!ReadLanguageResource(ini, id))
        return false;
    return Apply(shell, header, ini);
}

bool LoadShellFromResources(LanguageShell& shell, const int* ids, unsigned count)
{
    if (count == 0 || !ids)
        return false;
    LangHeader header;
    if (!ReadHeaderFromResource(ids[0], header))
        return false;
    CIniFile ini;
    if (!ReadLanguageResources(ini, ids, count))
        return false;
    return Apply(shell, header, ini);
}

} // namespace Guiglossa
