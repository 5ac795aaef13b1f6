/*
 * Edits a shell's sections and lines by position and turns them back into language file text.
 * Positions are resolved through SectionAt and LineAt, whose null result the callers turn into
 * false or -1. WriteShellText builds the bytes that SaveShell sends to a file and SaveShellMem to
 * a stream. BackupShell and RestoreShell work on the one copy held in shell.Backup, while the last
 * two functions write resource bytes to disk without touching a shell.
 */
#include "glossa/shelleditor.h"

#include "glossa/languageshell.h"
#include "glossa/shelltable.h"
#include "glossa/utf8.h"
#include "glossa/valuecodec.h"
#include "platform/os/ansicodec.h"
#include "platform/os/files.h"
#include "platform/os/resources.h"
#include "platform/vcl/stream.h"

#include <QFile>

namespace Guiglossa {
namespace {

constexpr int kDefaultResource = 10002;

// A negative index becomes a very large unsigned number, -1 turning into 4294967295, so one
// comparison rejects both ends of the range. Null can also mean an empty slot within the range.
LanguageShell::Section* SectionAt(LanguageShell& shell, int index)
{
    return unsigned(index) < shell.Sections.Count() ? shell.Sections[unsigned(index)] : nullptr;
}

LanguageShell::Line* LineAt(LanguageShell& shell, int section, int line)
{
    LanguageShell::Section* s = SectionAt(shell, section);
    return s && unsigned(line) < s->Count() ? (*s)[unsigned(line)] : nullptr;
}

// With three items, a target of 7 is cut to 2, and so is -1, which is 4294967295 as unsigned. The
// check on from also proves that the list is not empty, so Count() - 1 cannot wrap round.
template <class T>
int MoveItem(CommonContainer<T>& list, int from, int to)
{
    if (unsigned(from) >= list.Count())
        return -1;
    T* item = list[unsigned(from)];
    unsigned target = unsigned(to);
    if (target > list.Count() - 1)
        target = list.Count() - 1;
    // Move by pointer would find the first slot holding it; slots are distinct items here.
    list.Move(item, target);
    return int(target);
}

} // namespace

bool SetValue(LanguageShell& shell, int section, int line, const QString& text)
{
    LanguageShell::Line* l = LineAt(shell, section, line);
    if (!l)
        return false;
    QString value = text;
    DoubleLonePercents(value);
    l->Value = value;
    return true;
}

// Decodes first and then goes through SetValue, so a lone '%' that appears after decoding is
// doubled as well.
bool SetValueFromRaw(LanguageShell& shell, int section, int line, const QString& text)
{
    QString value = text;
    DecodeValue(value);
    return SetValue(shell, section, line, value);
}

bool SetSectionName(LanguageShell& shell, int section, const QByteArray& name)
{
    LanguageShell::Section* s = SectionAt(shell, section);
    if (!s)
        return false;
    s->Name = name;
    return true;
}

bool SetValueName(LanguageShell& shell, int section, int line, const QByteArray& name)
{
    LanguageShell::Line* l = LineAt(shell, section, line);
    if (!l)
        return false;
    l->Name = name;
    return true;
}

int SetSectionIndex(LanguageShell& shell, int from, int to)
{
    return MoveItem(shell.Sections, from, to);
}

int SetValueIndex(LanguageShell& shell, int section, int from, int to)
{
    LanguageShell::Section* s = SectionAt(shell, section);
    return s ? MoveItem(*s, from, to) : -1;
}

int AddSection(LanguageShell& shell, const QByteArray& name)
{
    auto* section = new LanguageShell::Section(&shell.Sections, name.isEmpty() ? QByteArray("SECTION") : name);
    return shell.Sections.Add(section);
}

int AddValue(LanguageShell& shell, int section, const QByteArray& name, const QString& text)
{
    LanguageShell::Section* s = SectionAt(shell, section);
    if (!s)
        return -1;
    return s->Add(new LanguageShell::Line(name.isEmpty() ? QByteArray("Value") : name, text));
}

bool DeleteSection(LanguageShell& shell, int section)
{
    return unsigned(section) < shell.Sections.Count() && shell.Sections.Delete(unsigned(section));
}

bool DeleteValue(LanguageShell& shell, int section, int line)
{
    LanguageShell::Section* s = SectionAt(shell, section);
    return s && s->Delete(unsigned(line));
}

// Built from Sections alone; shell.Header is not read. Empty slots are skipped, and the two empty
// lines follow the last section too.
QByteArray WriteShellText(LanguageShell& shell)
{
    QByteArray out;
    for (unsigned i = 0; i < shell.Sections.Count(); ++i) {
        LanguageShell::Section* s = shell.Sections[i];
        if (!s)
            continue;
        // Names are held in the ANSI code page and the file is read as UTF-8.
        out += '[' + EncodeUtf8(Platform::AnsiToString(s->Name)) + "]\r\n";
        for (unsigned j = 0; j < s->Count(); ++j) {
            LanguageShell::Line* l = (*s)[j];
            if (!l)
                continue;
            // EncodeValue changes its argument, so it gets a copy and the shell keeps the decoded
            // text.
            QString value = l->Value;
            EncodeValue(value);
            out += EncodeUtf8(Platform::AnsiToString(l->Name)) + '=' + EncodeUtf8(value) + "\r\n";
        }
        out += "\r\n\r\n";
    }
    return out;
}

bool SaveShell(LanguageShell& shell, const QByteArray& fileName)
{
    // Written beside the file and renamed over it: a save that failed halfway would otherwise
    // leave the language file cut short or empty, and the texts it held lost.
    return Platform::WriteFileAtomic(QFile::decodeName(fileName), WriteShellText(shell), Platform::FileKind::UserNamed);
}

bool SaveShellMem(LanguageShell& shell, Vcl::TStream* stream)
{
    if (!stream)
        return false;
    // The text is complete before the stream is emptied. A short write returns false, but by then
    // the stream's earlier contents are gone, unlike the old file in SaveShell.
    const QByteArray text = WriteShellText(shell);
    if (!stream->SetSize(0))
        return false;
    stream->SetPosition(0);
    return stream->Write(text.constData(), text.size()) == text.size();
}

void BackupShell(LanguageShell& shell)
{
    // The pointer is cleared before the new copy is made, so an exception from new or Assign
    // cannot leave shell.Backup pointing at freed memory.
    delete shell.Backup;
    shell.Backup = nullptr;
    auto* copy = new LanguageShell::SectionContainer;
    copy->Assign(shell.Sections);
    shell.Backup = copy;
}

bool RestoreShell(LanguageShell& shell)
{
    if (!shell.Backup)
        return false;
    // The edited sections must go first, because AddCopies adds to what is there. The shell
    // receives copies, so the kept container can be deleted afterwards.
    shell.Sections.Clear();
    shell.Sections.AddCopies(*shell.Backup);
    delete shell.Backup;
    shell.Backup = nullptr;
    return true;
}

bool RestoreLngFile(const QByteArray& path, int id)
{
    bool found = false;
    // Resources are looked up by the decimal text of the id's low 16 bits: 75538, which is 65536 +
    // 10002, gives "10002". The found flag, not the length of the bytes, tells a missing resource
    // from an empty one.
    const QByteArray bytes = Platform::RcData(ResourceModule(), QString::number(id & 0xFFFF), &found);
    if (!found)
        return false;
    return Platform::WriteFileAtomic(QFile::decodeName(path), bytes, Platform::FileKind::UserNamed);
}

bool RestoreDefaultLngFile(const QByteArray& directory)
{
    QByteArray target = directory;
    if (!target.endsWith('/'))
        target += '/';
    target += DefaultFileName();
    bool found = false;
    // Tests for presence; RestoreLngFile reads the bytes again. An empty default name is refused
    // because the target would then be the folder itself.
    Platform::RcData(ResourceModule(), QString::number(kDefaultResource), &found);
    if (!found || DefaultFileName().isEmpty())
        return false;
    return RestoreLngFile(target, kDefaultResource);
}

} // namespace Guiglossa
