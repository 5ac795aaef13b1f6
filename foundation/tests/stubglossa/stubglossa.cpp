// A small stand-in for glossa, for the client's tests only: it exports the 76 entries of the
// C interface and answers them from a tiny in-memory shell table. Language texts are read
// from files or from the RCDATA resources of the resource module the client hands over, with
// the value escapes glossa applies ("##", "#" comments, "||", "\t", lone "%"). Windows,
// saving, backups and streams are not its business: those entries answer failure.
// Built twice: complete, and without QDX_SetValueFromRawW (QM_STUB_LACKS_SETVALUEFROMRAWW).
#include "foundation/guiglossa.h"
#include "platform/os/ansicodec.h"
#include "platform/os/resources.h"

#include <QFile>
#include <QRegularExpression>
#include <QList>
#include <QStringList>

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

// extern "C" keeps the plain name, which dlsym needs to find an entry, and default visibility
// exports it even where the build hides symbols.
#define STUB_EXPORT extern "C" __attribute__((visibility("default")))

using Guiglossa::TLangHeader;

namespace {

// The name is kept in bytes of the ANSI code page. A loaded value is kept decoded, with real line
// ends and tabs and with lone percent signs doubled; EncodeValue turns it back when it is read
// out.
struct Line {
    QByteArray name;
    QString value;
};

// Lines keep their order, and a line's index in the C interface is simply its position here, so
// erasing or moving one shifts others.
struct Section {
    QByteArray name;
    std::vector<Line> lines;
};

// LoadInto replaces header and sections together; the entries that edit sections and lines leave
// the header as it was loaded, even when they change HEAD.
struct Shell {
    TLangHeader header;
    std::vector<Section> sections;
};

// All that the entries share. The constructor makes one empty shell, so index 0, the active one at
// the start, always exists.
struct State {
    std::vector<std::unique_ptr<Shell>> shells;
    int active = 0;
    // Borrowed from the client and never released here; it must stay valid as long as texts are
    // read from it.
    const Platform::ResourceModule* resources = nullptr;
    Vcl::TApplication* application = nullptr;
    State() { shells.push_back(std::make_unique<Shell>()); }
};

// Built on the first call and shared by all entries. StubGlossa_Reset assigns a fresh State to it,
// which destroys the old shells, so no pointer into them may be kept across a reset.
State& S()
{
    static State state;
    return state;
}

// Null for an index out of range; callers turn that into their own failure answer.
Shell* ShellAt(int index)
{
    if (index < 0 || size_t(index) >= S().shells.size())
        return nullptr;
    return S().shells[size_t(index)].get();
}

// Dereferences without a check. This holds because there is a shell from the start,
// QDX_ActivateShell checks the index before storing it, and shells go away only in a reset, which
// also sets the index back to 0.
Shell& Active() { return *ShellAt(S().active); }

// Names compare without letter case, by the rules of the code page, so Polish letters match as
// well.
bool SameName(const QByteArray& a, const QByteArray& b) { return Platform::AnsiLower(a) == Platform::AnsiLower(b); }

// The first match wins, or -1. Parse and QDX_AddSection keep names unique, but a rename through
// QDX_SetSectionName can make two alike.
int FindSection(const Shell& shell, const QByteArray& name)
{
    for (size_t i = 0; i < shell.sections.size(); ++i) {
        if (SameName(shell.sections[i].name, name))
            return int(i);
    }
    return -1;
}

int FindLine(const Section& section, const QByteArray& name)
{
    for (size_t i = 0; i < section.lines.size(); ++i) {
        if (SameName(section.lines[i].name, name))
            return int(i);
    }
    return -1;
}

// Looks in the active shell only. The pointer goes into a vector, so adding or erasing a section
// ends its use.
Section* SectionAt(int index)
{
    Shell& shell = Active();
    return index >= 0 && size_t(index) < shell.sections.size() ? &shell.sections[size_t(index)] : nullptr;
}

// Covers a bad section and a bad line in one check, so callers that get a line back may take its
// section for granted.
Line* LineAt(int section, int line)
{
    Section* s = SectionAt(section);
    return s && line >= 0 && size_t(line) < s->lines.size() ? &s->lines[size_t(line)] : nullptr;
}

// --- value escapes --------------------------------------------------------------------

QString DoubleLonePercents(QString text)
{
    // Afterwards Format can read each "%" as the start of "%%" or "%s": "50% of %s" becomes "50%%
    // of %s". A second run changes nothing, as pairs are passed over.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'%')
            continue;
        if (i + 1 < text.size() && (text[i + 1] == u'%' || text[i + 1] == u's')) {
            // Steps over the second character too; otherwise the second "%" of "%%" would be
            // looked at alone and doubled.
            ++i;
            continue;
        }
        text.insert(i, u'%');
        // The insertion moved the original sign one place right; without this step it would be met
        // again.
        ++i;
    }
    return text;
}

// Turns the notation of a file into the stored text: "A##1||B # note" becomes "A#1", a line end
// and "B ". The blank before the comment stays in the value and goes only when Format trims.
QString DecodeValue(const QString& raw)
{
    QString text;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] == u'#') {
            if (i + 1 < raw.size() && raw[i + 1] == u'#') {
                text += u'#';
                ++i;
                continue;
            }
            // A single "#" starts a comment that runs to the end of the line.
            break;
        }
        text += raw[i];
    }
    text.replace(QStringLiteral("||"), QStringLiteral("\r\n"));
    text.replace(QStringLiteral("\\t"), QStringLiteral("\t"));
    return DoubleLonePercents(text);
}

// The way back to file notation for line ends, tabs and "#". Percent signs stay doubled, which
// DecodeValue accepts unchanged.
QString EncodeValue(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("||"));
    text.replace(QStringLiteral("\t"), QStringLiteral("\\t"));
    text.replace(QStringLiteral("#"), QStringLiteral("##"));
    return text;
}

// Fills the arguments in from left to right: "%s of 5%%" with "3" gives "3 of 5%". Surplus
// arguments are ignored, and a "%" before any other character is copied as it is.
QString Format(const QString& value, const QStringList& args)
{
    QString out;
    int next = 0;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == u'%' && i + 1 < value.size()) {
            if (value[i + 1] == u'%') {
                out += u'%';
                ++i;
                continue;
            }
            if (value[i + 1] == u's') {
                if (next >= args.size())
                    return QString(); // too few arguments give the empty text, as in glossa
                out += args[next];
                ++next;
                ++i;
                continue;
            }
        }
        out += value[i];
    }
    // Trimming comes after the arguments are in, so blanks at the ends go even if an argument
    // brought them.
    return out.trimmed();
}

// --- reading texts ----------------------------------------------------------------------

QByteArray JoinParts(const QList<QByteArray>& parts)
{
    QByteArray joined;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        QByteArray part = parts[i];
        // Parse drops a mark only at the start of the whole text; one at the start of a later part
        // would become part of that part's first name. The first part keeps its mark for Parse.
        if (i > 0 && part.size() > 2 && part.startsWith("\xEF\xBB\xBF"))
            part.remove(0, 3);
        // Nothing is put between the parts, so a part without a final line end runs on into the
        // next one.
        joined += part;
    }
    return joined;
}

bool Parse(const QByteArray& bytes, Shell& out)
{
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // Brings CR LF and lone CR to LF, so that a single split finds all lines.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    // Filled aside and handed over only at the end, so a failed parse leaves the caller's shell
    // untouched.
    Shell shell;
    Section* current = nullptr;
    for (const QString& line : text.split(u'\n')) {
        // Whichever of the four signs comes first decides the kind of line. "a=b;c" is a value
        // because "=" is first, while "a;b=c" is skipped as a comment.
        const qsizetype at = line.indexOf(QRegularExpression(QStringLiteral("[;#\\[=]")));
        if (at < 0 || line[at] == u';' || line[at] == u'#')
            continue;
        if (line[at] == u'[') {
            // The last "]" closes the name, so "[a]b]" names the section "a]b". The test below
            // also covers a line without "]", where the index is -1.
            const qsizetype close = line.lastIndexOf(u']');
            if (close < at)
                continue;
            const QByteArray name = Platform::StringToAnsi(line.mid(at + 1, close - at - 1).trimmed());
            // A section named again is continued: its new lines join the earlier ones.
            const int existing = FindSection(shell, name);
            if (existing >= 0) {
                current = &shell.sections[size_t(existing)];
            } else {
                shell.sections.push_back({name, {}});
                // Taken anew after the insertion, since growing the vector may move the sections
                // and leave the old pointer dangling.
                current = &shell.sections.back();
            }
            continue;
        }
        const QByteArray name = Platform::StringToAnsi(line.left(at).trimmed());
        if (name.isEmpty())
            continue;
        // Values before the first heading go to a section with an empty name.
        if (!current) {
            shell.sections.push_back({QByteArray(), {}});
            current = &shell.sections.back();
        }
        const QString value = DecodeValue(line.mid(at + 1));
        // The last value of a name wins and takes a new place at the end: a=1, b=2, a=3 leaves b,
        // then a with 3.
        const int existing = FindLine(*current, name);
        if (existing >= 0)
            current->lines.erase(current->lines.begin() + existing);
        current->lines.push_back({name, value});
    }
    // A text with neither a heading nor a value, such as an empty one, counts as unreadable.
    if (shell.sections.empty())
        return false;
    out.sections = std::move(shell.sections);
    return true;
}

// The header of a text: HEAD's Symbol and Name, both non-empty.
bool ReadHeader(const QByteArray& bytes, TLangHeader& header)
{
    Shell shell;
    if (!Parse(bytes, shell))
        return false;
    const int head = FindSection(shell, "HEAD");
    if (head < 0)
        return false;
    const Section& s = shell.sections[size_t(head)];
    const int symbol = FindLine(s, "Symbol");
    const int name = FindLine(s, "Name");
    if (symbol < 0 || name < 0)
        return false;
    // Both fields are set before they are tested, so a false answer can leave the header changed.
    // The file name is left to the caller.
    header.Name = s.lines[size_t(name)].value;
    header.Symbol = Platform::StringToAnsi(s.lines[size_t(symbol)].value);
    return !header.Name.isEmpty() && !header.Symbol.isEmpty();
}

bool ReadFile(const char* fileName, QByteArray* bytes)
{
    // A null name becomes the empty one, which can't be opened, so it fails like any unreadable
    // file.
    QFile file(QString::fromUtf8(fileName ? fileName : ""));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *bytes = file.readAll();
    return true;
}

bool ReadResource(int id, QByteArray* bytes)
{
    // The number is looked up as a name in decimal digits: 1001 asks for "1001".
    bool found = false;
    *bytes = Platform::RcData(S().resources, QString::number(id), &found);
    return found;
}

// Takes the header from the first part and the sections from the whole text. Both are read before
// the shell is changed, so a failed load keeps what was loaded before.
bool LoadInto(Shell& shell, const QByteArray& first, const QByteArray& all, const QByteArray& fileName)
{
    TLangHeader header;
    if (!ReadHeader(first, header))
        return false;
    Shell parsed;
    if (!Parse(all, parsed))
        return false;
    header.FileName = fileName;
    shell.header = header;
    shell.sections = std::move(parsed.sections);
    return true;
}

template <typename Char>
int CopyToBuffer(const std::basic_string<Char>& text, Char* outBuf, int bufSize)
{
    // No buffer or no room is the only failure; nothing is written then.
    if (!outBuf || bufSize <= 0)
        return 0;
    // Leaves room for the terminating zero. "abcdef" into a buffer of 4 gives "abc", and the
    // answer is still 1, so a shortened text isn't reported.
    const size_t n = std::min(text.size(), size_t(bufSize - 1));
    std::copy(text.begin(), text.begin() + qsizetype(n), outBuf);
    outBuf[n] = Char(0);
    return 1;
}

int CopyA(const QByteArray& text, char* outBuf, int bufSize)
{
    return CopyToBuffer(std::string(text.constData(), size_t(text.size())), outBuf, bufSize);
}

// Here the buffer size counts 16-bit units, not bytes.
int CopyW(const QString& text, char16_t* outBuf, int bufSize)
{
    return CopyToBuffer(text.toStdU16String(), outBuf, bufSize);
}

QStringList ArgsA(const char** args, int count)
{
    QStringList list;
    // A null array gives no arguments whatever the count says. A null entry becomes an empty text
    // and keeps its place, so the arguments after it still meet their own "%s".
    for (int i = 0; args && i < count; ++i)
        list << Platform::AnsiToString(QByteArray(args[i] ? args[i] : ""));
    return list;
}

QStringList ArgsW(const char16_t** args, int count)
{
    QStringList list;
    for (int i = 0; args && i < count; ++i)
        list << (args[i] ? QString::fromUtf16(args[i]) : QString());
    return list;
}

// The value of a line, or nothing; the "$include" rule is not needed here.
const Line* Find(const Shell* shell, const char* section, const char* key)
{
    // Accepts a null shell, so callers can pass ShellAt's answer on unchecked.
    if (!shell || !section || !key)
        return nullptr;
    const int s = FindSection(*shell, section);
    if (s < 0)
        return nullptr;
    const Section& sec = shell->sections[size_t(s)];
    const int l = FindLine(sec, key);
    return l < 0 ? nullptr : &sec.lines[size_t(l)];
}

QString LookUp(int shell, const char* section, const char* key, const QStringList& args, bool* ok)
{
    // Success means that the line exists, not that it gave text: with too few arguments the text
    // is empty and the answer is still true.
    const Line* line = Find(ShellAt(shell), section, key);
    *ok = line != nullptr;
    return line ? Format(line->value, args) : QString();
}

QString ListItem(const Shell* shell, const char* section, const char* key, int item, bool* ok)
{
    const Line* line = Find(shell, section, key);
    // "a;b;c" splits in three, but only 0 and 1 are items, as "c" has no ";" behind it. Without a
    // line the list is empty and no index passes.
    const QStringList items = line ? line->value.split(u';') : QStringList();
    *ok = item >= 0 && item < items.size() - 1; // the text after the last ";" is no item
    return *ok ? items[item] : QString();
}

void AssignHeader(const Shell* shell, TLangHeader* out)
{
    if (shell && out)
        *out = shell->header;
}

} // namespace

// Test-only: the state the library has right after it is loaded.
STUB_EXPORT void StubGlossa_Reset() { S() = State(); }

// Answers the new pointer, not the one it replaces.
STUB_EXPORT Vcl::TApplication* QDX_SetAppObject(Vcl::TApplication* app) { return S().application = app; }
STUB_EXPORT const Platform::ResourceModule* QDX_SetResourceModule(const Platform::ResourceModule* module)
{
    // From here on, resource loads and the QDX_GetStringRes entries read from this module,
    // whichever shell is active.
    return S().resources = module;
}
STUB_EXPORT Guiglossa::FnStreamDecoder QDX_SetStreamDecoder(Guiglossa::FnStreamDecoder decoder) { return decoder; }

STUB_EXPORT int QDX_LoadShellHdr(const char* fileName, TLangHeader* out)
{
    QByteArray bytes;
    // If the file can't be read the caller's header stays as it was. Once it is read, the file
    // name is set even when the header proves incomplete.
    if (!out || !ReadFile(fileName, &bytes))
        return 0;
    const bool ok = ReadHeader(bytes, *out);
    out->FileName = fileName;
    return ok;
}
STUB_EXPORT int QDX_LoadShellHdrRes(int resId, TLangHeader* out)
{
    if (!out)
        return 0;
    QByteArray bytes;
    ReadResource(resId, &bytes);
    // A header from a resource has no file, so a name left from an earlier call must go.
    out->FileName.clear();
    return ReadHeader(bytes, *out);
}
STUB_EXPORT int QDX_LoadShellHdrMem(Vcl::TMemoryStream*, TLangHeader*) { return 0; }

STUB_EXPORT int QDX_LoadShell(const char* fileName)
{
    QByteArray bytes;
    // A single file serves both as the first part and as the whole text.
    return ReadFile(fileName, &bytes) && LoadInto(Active(), bytes, bytes, fileName);
}
STUB_EXPORT int QDX_LoadShellRes(int resId)
{
    QByteArray bytes;
    return ReadResource(resId, &bytes) && LoadInto(Active(), bytes, bytes, QByteArray());
}
STUB_EXPORT int QDX_LoadShellMem(Vcl::TMemoryStream*) { return 0; }
STUB_EXPORT int QDX_LoadMultiPartShell(const char** fileNames, int count)
{
    if (!fileNames || count <= 0)
        return 0;
    // The first part must be readable because the header comes from it; a later one that can't be
    // read is just skipped.
    QList<QByteArray> parts;
    for (int i = 0; i < count; ++i) {
        QByteArray bytes;
        if (ReadFile(fileNames[i], &bytes))
            parts << bytes;
        else if (i == 0)
            return 0;
    }
    // Sections come from all parts joined, so a later part overrides values of an earlier one. The
    // header still shows the first part's Name and Symbol.
    return LoadInto(Active(), parts.first(), JoinParts(parts), fileNames[0]);
}
STUB_EXPORT int QDX_LoadMultiPartShellRes(const int* resIds, int count)
{
    if (!resIds || count <= 0)
        return 0;
    QList<QByteArray> parts;
    for (int i = 0; i < count; ++i) {
        QByteArray bytes;
        if (ReadResource(resIds[i], &bytes))
            parts << bytes;
        else if (i == 0)
            return 0;
    }
    // Follows the same rules as the load from files, but leaves the file name empty.
    return LoadInto(Active(), parts.first(), JoinParts(parts), QByteArray());
}
STUB_EXPORT int QDX_LoadMultiPartShellMem(Vcl::TMemoryStream**, int) { return 0; }

STUB_EXPORT int QDX_SaveShell(const char*) { return 0; }
STUB_EXPORT int QDX_SaveShellMem(Vcl::TStream*) { return 0; }
STUB_EXPORT int QDX_SaveShell_2(int, const char*) { return 0; }
STUB_EXPORT int QDX_SaveShellMem_2(int, Vcl::TStream*) { return 0; }
STUB_EXPORT int QDX_BackupShell() { return 0; }
STUB_EXPORT int QDX_RestoreShell() { return 0; }
STUB_EXPORT void QDX_BackupShell_2(int) {}
STUB_EXPORT int QDX_RestoreShell_2(int) { return 0; }
STUB_EXPORT int QDX_UpdateMe(Vcl::TComponent*) { return 0; }
STUB_EXPORT void QDX_UpdateMeRes(Vcl::TComponent*) {}
STUB_EXPORT int QDX_UpdateAll() { return 0; }

STUB_EXPORT int QDX_GetStringW_2(int shell, const char* section, const char* key, const char16_t** args,
                                 int argCount, char16_t* outBuf, int bufSize)
{
    // A wrong shell leaves the buffer untouched. A line that isn't there writes an empty text
    // instead, and both answer 0.
    if (!ShellAt(shell))
        return 0;
    bool ok = false;
    const QString text = LookUp(shell, section, key, ArgsW(args, argCount), &ok);
    CopyW(text, outBuf, bufSize);
    return ok;
}
STUB_EXPORT int QDX_GetStringW(const char* section, const char* key, const char16_t** args, int argCount,
                               char16_t* outBuf, int bufSize)
{
    // The forms without a shell number pass the active one to the "_2" form, so both share one
    // path.
    return QDX_GetStringW_2(S().active, section, key, args, argCount, outBuf, bufSize);
}
STUB_EXPORT int QDX_GetString_2(int shell, const char* section, const char* key, const char** args, int argCount,
                                char* outBuf, int bufSize)
{
    if (!ShellAt(shell))
        return 0;
    bool ok = false;
    const QString text = LookUp(shell, section, key, ArgsA(args, argCount), &ok);
    // Arguments come in and the text goes out in the code page, but the lookup and filling in run
    // on QString, as in the wide form.
    CopyA(Platform::StringToAnsi(text), outBuf, bufSize);
    return ok;
}
STUB_EXPORT int QDX_GetString(const char* section, const char* key, const char** args, int argCount, char* outBuf,
                              int bufSize)
{
    return QDX_GetString_2(S().active, section, key, args, argCount, outBuf, bufSize);
}
STUB_EXPORT int QDX_GetStringResW_2(int shell, int textId, const char16_t** args, int argCount, char16_t* outBuf,
                                    int bufSize)
{
    if (!ShellAt(shell))
        return 0;
    // The shell number only has to be valid: the text comes from the module common to all shells.
    // It is stored in raw notation, so it is decoded on each call.
    const QString text = Platform::LoadStringResource(S().resources, textId);
    CopyW(Format(DecodeValue(text), ArgsW(args, argCount)), outBuf, bufSize);
    // Depends on the resource text, not on the filled-in one, which may be empty for lack of
    // arguments.
    return !text.isEmpty();
}
STUB_EXPORT int QDX_GetStringResW(int textId, const char16_t** args, int argCount, char16_t* outBuf, int bufSize)
{
    return QDX_GetStringResW_2(S().active, textId, args, argCount, outBuf, bufSize);
}
STUB_EXPORT int QDX_GetStringRes_2(int shell, int textId, const char** args, int argCount, char* outBuf, int bufSize)
{
    if (!ShellAt(shell))
        return 0;
    const QString text = Platform::LoadStringResource(S().resources, textId);
    CopyA(Platform::StringToAnsi(Format(DecodeValue(text), ArgsA(args, argCount))), outBuf, bufSize);
    return !text.isEmpty();
}
STUB_EXPORT int QDX_GetStringRes(int textId, const char** args, int argCount, char* outBuf, int bufSize)
{
    return QDX_GetStringRes_2(S().active, textId, args, argCount, outBuf, bufSize);
}

STUB_EXPORT int QDX_GetListItemCount_2(int shell, int section, const char* key)
{
    const Shell* s = ShellAt(shell);
    if (!s || section < 0 || size_t(section) >= s->sections.size() || !key)
        return -1;
    const Section& sec = s->sections[size_t(section)];
    const int l = FindLine(sec, key);
    // Each ";" ends one item, so counting them agrees with ListItem: "a;b;c" has 2. A value
    // without ";" has 0 items, while -1 means there is no such line.
    return l < 0 ? -1 : int(sec.lines[size_t(l)].value.count(u';'));
}
STUB_EXPORT int QDX_GetListItemCount(int section, const char* key)
{
    return QDX_GetListItemCount_2(S().active, section, key);
}
STUB_EXPORT int QDX_GetListItemW_2(int shell, const char* section, const char* key, int item, char16_t* outBuf,
                                   int bufSize)
{
    if (!ShellAt(shell))
        return 0;
    bool ok = false;
    // An item out of range gives an empty text and the answer 0.
    CopyW(ListItem(ShellAt(shell), section, key, item, &ok), outBuf, bufSize);
    return ok;
}
STUB_EXPORT int QDX_GetListItemW(const char* section, const char* key, int item, char16_t* outBuf, int bufSize)
{
    return QDX_GetListItemW_2(S().active, section, key, item, outBuf, bufSize);
}
STUB_EXPORT int QDX_GetListItem_2(int shell, const char* section, const char* key, int item, char* outBuf,
                                  int bufSize)
{
    if (!ShellAt(shell))
        return 0;
    bool ok = false;
    CopyA(Platform::StringToAnsi(ListItem(ShellAt(shell), section, key, item, &ok)), outBuf, bufSize);
    return ok;
}
STUB_EXPORT int QDX_GetListItem(const char* section, const char* key, int item, char* outBuf, int bufSize)
{
    return QDX_GetListItem_2(S().active, section, key, item, outBuf, bufSize);
}
STUB_EXPORT int QDX_GetListItemIndexW_2(int shell, const char* section, const char* key, const char16_t* item)
{
    const Line* line = Find(ShellAt(shell), section, key);
    if (!line || !item)
        return -1;
    QStringList items = line->value.split(u';');
    // Drops the text behind the last ";", which is no item. A split gives at least one piece even
    // for an empty value, so there is always one to remove.
    items.removeLast();
    // Unlike names, items are compared with letter case; -1 if none is equal.
    return int(items.indexOf(QString::fromUtf16(item)));
}
STUB_EXPORT int QDX_GetListItemIndexW(const char* section, const char* key, const char16_t* item)
{
    return QDX_GetListItemIndexW_2(S().active, section, key, item);
}
STUB_EXPORT int QDX_GetListItemIndex_2(int shell, const char* section, const char* key, const char* item)
{
    if (!item)
        return -1;
    // Held in a variable so that the characters live through the call below.
    const std::u16string wide = Platform::AnsiToString(QByteArray(item)).toStdU16String();
    return QDX_GetListItemIndexW_2(shell, section, key, wide.c_str());
}
STUB_EXPORT int QDX_GetListItemIndex(const char* section, const char* key, const char* item)
{
    return QDX_GetListItemIndex_2(S().active, section, key, item);
}

STUB_EXPORT void QDX_GetLangHeader(TLangHeader* out) { AssignHeader(&Active(), out); }
STUB_EXPORT void QDX_GetDefaultFileName(char* outBuf, int bufSize) { CopyA("qm.lng", outBuf, bufSize); }
STUB_EXPORT int QDX_GetAvailableShellsCount() { return 0; }
STUB_EXPORT void QDX_GetAvailableShellHdr_Indx(int, TLangHeader*) {}
STUB_EXPORT void QDX_GetAvailableShellHdr_File(const char*, TLangHeader*) {}
STUB_EXPORT int QDX_LoadAvailableShellsHdrs(const char*) { return 0; }
STUB_EXPORT int QDX_RestoreDefaultLngFile(const char*) { return 0; }
STUB_EXPORT int QDX_RestoreLngFile(const char*, int) { return 0; }

// The new shell is empty and isn't made active; its index is the answer.
STUB_EXPORT int QDX_CreateNewShell()
{
    S().shells.push_back(std::make_unique<Shell>());
    return int(S().shells.size()) - 1;
}
STUB_EXPORT int QDX_GetShellCount()
{
    int count = 0;
    for (const auto& shell : S().shells)
        count += shell ? 1 : 0;
    return count;
}
STUB_EXPORT int QDX_ActivateShell(int shell)
{
    // A wrong index leaves the active shell as it is, which Active() relies on.
    if (!ShellAt(shell))
        return 0;
    S().active = shell;
    return 1;
}
STUB_EXPORT int QDX_GetActiveShell() { return S().active; }
STUB_EXPORT int QDX_GetShellHdr(int shell, TLangHeader* out)
{
    if (!ShellAt(shell))
        return 0;
    AssignHeader(ShellAt(shell), out);
    return 1;
}
// Nothing is freed, so shell numbers stay valid until the next reset.
STUB_EXPORT int QDX_FreeShell(int) { return 0; }
STUB_EXPORT int QDX_FreeAllShells() { return 0; }

STUB_EXPORT int QDX_AddSection(const char* name)
{
    if (!name)
        return -1;
    Shell& shell = Active();
    // A section of that name is dropped with its lines and an empty one goes to the end. With a,
    // b, c, adding "A" gives b, c, A and the answer 2, so indexes behind the old place move down.
    const int existing = FindSection(shell, name);
    if (existing >= 0)
        shell.sections.erase(shell.sections.begin() + existing);
    shell.sections.push_back({QByteArray(name), {}});
    return int(shell.sections.size()) - 1;
}
STUB_EXPORT int QDX_DeleteSection(int section)
{
    if (!SectionAt(section))
        return 0;
    Active().sections.erase(Active().sections.begin() + section);
    return 1;
}
STUB_EXPORT int QDX_GetSectionCount() { return int(Active().sections.size()); }
STUB_EXPORT void QDX_GetSectionName(int section, char* outBuf, int bufSize)
{
    const Section* s = SectionAt(section);
    CopyA(s ? s->name : QByteArray(), outBuf, bufSize);
}
STUB_EXPORT int QDX_SetSectionName(int section, const char* name)
{
    Section* s = SectionAt(section);
    if (!s || !name)
        return 0;
    // Other sections aren't checked for the same name; if there is one, lookups by name find
    // whichever comes first.
    s->name = name;
    return 1;
}
STUB_EXPORT int QDX_GetSectionIndex(const char* name) { return name ? FindSection(Active(), name) : -1; }
STUB_EXPORT int QDX_SetSectionIndex(int from, int to)
{
    if (!SectionAt(from) || !SectionAt(to))
        return -1;
    auto& sections = Active().sections;
    // The target is the place after the removal: moving 0 to 2 in a, b, c, d gives b, c, a, d. The
    // section is moved out first because erasing would destroy it.
    Section moved = std::move(sections[size_t(from)]);
    sections.erase(sections.begin() + from);
    sections.insert(sections.begin() + to, std::move(moved));
    return to;
}
STUB_EXPORT int QDX_AddValue(int section, const char* name, const char16_t* text)
{
    Section* s = SectionAt(section);
    if (!s || !name)
        return -1;
    // A line of the same name is replaced, and the new one goes to the end.
    const int existing = FindLine(*s, name);
    if (existing >= 0)
        s->lines.erase(s->lines.begin() + existing);
    // The text is stored as it comes, without decoding or doubling percent signs, and a null text
    // gives an empty value.
    s->lines.push_back({QByteArray(name), text ? QString::fromUtf16(text) : QString()});
    return int(s->lines.size()) - 1;
}
STUB_EXPORT int QDX_DeleteValue(int section, int line)
{
    // Finding the line also proves that the section exists, so it is used below without a check.
    if (!LineAt(section, line))
        return 0;
    SectionAt(section)->lines.erase(SectionAt(section)->lines.begin() + line);
    return 1;
}
STUB_EXPORT int QDX_GetValueCount(int section)
{
    const Section* s = SectionAt(section);
    // Answers 0 both for an empty section and for one that doesn't exist.
    return s ? int(s->lines.size()) : 0;
}
STUB_EXPORT void QDX_GetValueName(int section, int line, char* outBuf, int bufSize)
{
    const Line* l = LineAt(section, line);
    CopyA(l ? l->name : QByteArray(), outBuf, bufSize);
}
STUB_EXPORT int QDX_SetValueName(int section, int line, const char* name)
{
    Line* l = LineAt(section, line);
    if (!l || !name)
        return 0;
    l->name = name;
    return 1;
}
STUB_EXPORT int QDX_GetValueIndex(int section, const char* name)
{
    const Section* s = SectionAt(section);
    return s && name ? FindLine(*s, name) : -1;
}
STUB_EXPORT int QDX_SetValueIndex(int section, int from, int to)
{
    // Both places must exist in the same section; the move then works as for sections.
    if (!LineAt(section, from) || !LineAt(section, to))
        return -1;
    auto& lines = SectionAt(section)->lines;
    Line moved = std::move(lines[size_t(from)]);
    lines.erase(lines.begin() + from);
    lines.insert(lines.begin() + to, std::move(moved));
    return to;
}
STUB_EXPORT void QDX_GetValue(int section, int line, char* outBuf, int bufSize)
{
    const Line* l = LineAt(section, line);
    // Gives the value in file notation and without filling in arguments: a stored line end comes
    // out as "||". A line that doesn't exist gives an empty text.
    CopyA(l ? Platform::StringToAnsi(EncodeValue(l->value)) : QByteArray(), outBuf, bufSize);
}
STUB_EXPORT void QDX_GetValueW(int section, int line, char16_t* outBuf, int bufSize)
{
    const Line* l = LineAt(section, line);
    CopyW(l ? EncodeValue(l->value) : QString(), outBuf, bufSize);
}
STUB_EXPORT int QDX_SetValue(int section, int line, const char* text)
{
    Line* l = LineAt(section, line);
    if (!l || !text)
        return 0;
    // The text is taken as already decoded, so "#" and "||" are plain characters here and only
    // lone percent signs change: "5% #1" is stored as "5%% #1".
    l->value = DoubleLonePercents(Platform::AnsiToString(QByteArray(text)));
    return 1;
}
STUB_EXPORT int QDX_SetValueW(int section, int line, const char16_t* text)
{
    Line* l = LineAt(section, line);
    if (!l || !text)
        return 0;
    l->value = DoubleLonePercents(QString::fromUtf16(text));
    return 1;
}
STUB_EXPORT int QDX_SetValueFromRaw(int section, int line, const char* text)
{
    Line* l = LineAt(section, line);
    if (!l || !text)
        return 0;
    // Here the text is in file notation, so escapes and comments count: "5% # note" is stored as
    // "5%% ".
    l->value = DecodeValue(Platform::AnsiToString(QByteArray(text)));
    return 1;
}
#ifndef QM_STUB_LACKS_SETVALUEFROMRAWW
// Exported by the complete build only; the other build lets the client meet a library without this
// entry.
STUB_EXPORT int QDX_SetValueFromRawW(int section, int line, const char16_t* text)
{
    Line* l = LineAt(section, line);
    if (!l || !text)
        return 0;
    l->value = DecodeValue(QString::fromUtf16(text));
    return 1;
}
#endif

// The stand-in answers the client's calls through the client's own entry types.
#ifndef QM_STUB_LACKS_SETVALUEFROMRAWW
#define QM_STUB_ENTRY_TYPE(name) \
    static_assert(std::is_same_v<decltype(Guiglossa::Entries::name), decltype(&::name)>, #name);
// Compares each entry of the client's list with the function defined here, so a signature that
// differs stops the build rather than failing through a wrong pointer type at run time. It is
// skipped in the reduced build, where one of the functions doesn't exist.
QM_GLOSSA_ENTRIES(QM_STUB_ENTRY_TYPE)
#undef QM_STUB_ENTRY_TYPE
#endif
