#include "glossa/langheaders.h"

#include "datacore/commoncontainer.h"
#include "glossa/shelltable.h"
#include "platform/os/ansicodec.h"
#include "platform/os/files.h"
#include "platform/os/resources.h"
#include "platform/vcl/memorystream.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Guiglossa {
namespace {

const QByteArray kBom("\xEF\xBB\xBF");

// The parts of a multi-part text keep their bytes; only the byte-order mark of a part that
// does not stand first goes, so the joined text has at most one, at its start.
void AppendPart(QByteArray& joined, const QByteArray& part, bool first)
{
    if (!first && part.size() > 2 && part.startsWith(kBom))
        joined.append(part.constData() + 3, part.size() - 3);
    else
        joined.append(part);
}

bool Decode(Vcl::TMemoryStream* stream)
{
    const FnStreamDecoder decoder = StreamDecoder();
    return !decoder || decoder(stream);
}

// File names cross the interface as the operating system's bytes (UTF-8), not in the ANSI
// code page: a folder with Polish letters must still be found.
QString OsPath(const QByteArray& path)
{
    return QFile::decodeName(path);
}

CommonContainer<LangHeader>& Available()
{
    static CommonContainer<LangHeader> list; // owning
    return list;
}

} // namespace

bool ReadLanguageFile(CIniFile& ini)
{
    if (!StreamDecoder())
        return ini.LoadText();
    Vcl::TMemoryStream stream;
    if (!stream.LoadFromFile(OsPath(ini.fileName)))
        return false;
    if (!Decode(&stream))
        return false;
    return ini.LoadText(&stream);
}

bool ReadLanguageFiles(CIniFile& ini, const QList<QByteArray>& paths)
{
    if (paths.isEmpty())
        return false;
    QByteArray joined;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        // Only a file counts as present: a folder of the part's name is skipped like a missing
        // part, as the system's file-exists test answers for a folder.
        const QString path = OsPath(paths[i]);
        if (!Platform::FileExists(path))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const QByteArray part = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return false;
        AppendPart(joined, part, i == 0);
    }
    Vcl::TMemoryStream stream(joined);
    if (!Decode(&stream))
        return false;
    return ini.LoadText(&stream);
}

bool ReadLanguageStream(CIniFile& ini, Vcl::TMemoryStream* stream)
{
    if (!stream || !Decode(stream))
        return false;
    return ini.LoadText(stream);
}

bool ReadLanguageStreams(CIniFile& ini, Vcl::TMemoryStream* const* streams, unsigned count)
{
    if (count == 0 || !streams)
        return false;
    QByteArray joined;
    for (unsigned i = 0; i < count; ++i) {
        if (!streams[i] || streams[i]->Size() == 0)
            continue;
        AppendPart(joined, streams[i]->Bytes(), i == 0);
    }
    Vcl::TMemoryStream stream(joined);
    if (!Decode(&stream))
        return false;
    return ini.LoadText(&stream);
}

bool ReadLanguageResource(CIniFile& ini, int id)
{
    bool found = false;
    const QByteArray bytes = Platform::RcData(ResourceModule(), QString::number(id & 0xFFFF), &found);
    if (!found)
        return false;
    Vcl::TMemoryStream stream(QByteArray(bytes.constData(), bytes.size())); // a copy the decoder may change
    return ReadLanguageStream(ini, &stream);
}

bool ReadLanguageResources(CIniFile& ini, const int* ids, unsigned count)
{
    if (count == 0 || !ids)
        return false;
    QByteArray joined;
    for (unsigned i = 0; i < count; ++i) {
        bool found = false;
        const QByteArray part = Platform::RcData(ResourceModule(), QString::number(ids[i] & 0xFFFF), &found);
        if (found)
            AppendPart(joined, part, i == 0);
    }
    Vcl::TMemoryStream stream(joined);
    return ReadLanguageStream(ini, &stream);
}

bool ReadHeader(const CIniFile& ini, LangHeader& header)
{
    const int head = ini.IndexOfKey("HEAD");
    if (head < 0)
        return false;
    if (ini.IndexOfValue(unsigned(head), "Symbol") < 0 || ini.IndexOfValue(unsigned(head), "Name") < 0)
        return false;
    header.Name = ini.ReadValue("HEAD", "Name", QString());
    header.Symbol = Platform::StringToAnsi(ini.ReadValue("HEAD", "Symbol", QString()));
    return !header.Name.isEmpty() && !header.Symbol.isEmpty();
}

bool ReadHeaderFromFile(const QByteArray& path, LangHeader& header)
{
    CIniFile ini(path);
    if (!ReadLanguageFile(ini))
        return false;
    const bool ok = ReadHeader(ini, header);
    header.FileName = path;
    return ok;
}

bool ReadHeaderFromStream(Vcl::TMemoryStream* stream, LangHeader& header)
{
    CIniFile ini;
    ReadLanguageStream(ini, stream); // a text that cannot be read leaves the reader without keys
    header.FileName.clear();
    return ReadHeader(ini, header);
}

bool ReadHeaderFromResource(int id, LangHeader& header)
{
    CIniFile ini;
    ReadLanguageResource(ini, id);
    header.FileName.clear();
    return ReadHeader(ini, header);
}

int LoadAvailableHeaders(const QByteArray& mask)
{
    CommonContainer<LangHeader>& list = Available();
    list.Clear();
    const QString osMask = OsPath(mask);
    const qsizetype slash = osMask.lastIndexOf(u'/');
    QString folder;
    // Without a folder part the names are read where they were found, in the current folder;
    // a root-folder prefix (the bare delimiter) would send every read elsewhere and collect nothing.
    QString prefix;
    if (slash >= 0) {
        folder = slash == 0 ? QStringLiteral("/") : osMask.left(slash);
        prefix = folder.endsWith(u'/') ? folder : folder + u'/';
    }
    QString pattern = osMask.mid(slash + 1);
    if (pattern == QLatin1String("*.*"))
        pattern = QStringLiteral("*"); // Windows' "*.*" also matches names without a dot
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    const QStringList entries =
        dir.entryList(QStringList{pattern}, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                      QDir::Name);
    for (const QString& entry : entries) {
        auto* header = new LangHeader;
        // File names are the system's bytes (UTF-8), as ReadHeaderFromFile opens them.
        if (ReadHeaderFromFile(QFile::encodeName(prefix + entry), *header))
            list.Add(header);
        else
            delete header;
    }
    return int(list.Count());
}

int AvailableHeaderCount()
{
    return int(Available().Count());
}

const LangHeader* AvailableHeaderAt(int index)
{
    CommonContainer<LangHeader>& list = Available();
    return unsigned(index) < list.Count() ? list[unsigned(index)] : nullptr;
}

const LangHeader* AvailableHeaderOfFile(const QByteArray& path)
{
    // The paths are the system's UTF-8 bytes: lower-cased as text, a national letter is found
    // written in either case as the others are.
    const QString wanted = QString::fromUtf8(path).toLower();
    CommonContainer<LangHeader>& list = Available();
    for (unsigned i = 0; i < list.Count(); ++i) {
        if (list[i] && QString::fromUtf8(list[i]->FileName).toLower() == wanted)
            return list[i];
    }
    return nullptr;
}

} // namespace Guiglossa
