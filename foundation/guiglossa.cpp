/*
 * Binds the text library glossa and turns its buffer-filling C entries into functions that return
 * Qt strings. InitGUIGlossa fills one process-wide table of entry pointers, and a text wrapper
 * checks its pointer there, lends the entry a fresh buffer and converts what was written. Before
 * binding, and again after FreeGUIGlossa, the wrappers therefore give empty texts. Arguments
 * travel through two shared lists, one 8-bit and one UTF-16, which must be filled right before the
 * look-up that uses them.
 */
#include "foundation/guiglossa.h"

#include "platform/os/dynlib.h"
#include "platform/os/exception.h"

#include <QFileInfo>

#include <array>
#include <memory>
#include <vector>

namespace Guiglossa {
namespace {

// Equals the number of parameters of QDX_StrArgsA and QDX_StrArgsW; the three must change
// together.
constexpr int kSlots = 9;

// Built from the same macro list that InitGUIGlossa resolves, so the names and the resolving order
// cannot drift apart.
constexpr const char* kEntryNames[] = {
#define QM_ENTRY_NAME(name) #name,
    QM_GLOSSA_ENTRIES(QM_ENTRY_NAME)
#undef QM_ENTRY_NAME
};
// An entry added to or dropped from the macro list stops the build until EntryCount follows.
static_assert(std::size(kEntryNames) == EntryCount, "glossa exports 76 entries");

// The texts keep alive the bytes that the pointers refer to, so the pointers outlast the
// temporaries a caller passed in.
struct ArgListA {
    std::array<QByteArray, kSlots> texts;
    std::array<const char*, kSlots> pointers{};
};

struct ArgListW {
    std::array<QString, kSlots> texts;
    std::array<const char16_t*, kSlots> pointers{};
};

// One list for the whole process, with no lock: its contents hold only until the next QDX_StrArgsA
// call or one-argument 8-bit look-up.
ArgListA& ListA()
{
    static ArgListA list;
    return list;
}

// Separate from the 8-bit list, so a look-up of one kind leaves the arguments of the other
// untouched.
ArgListW& ListW()
{
    static ArgListW list;
    return list;
}

Platform::DynamicLibrary& Library()
{
    // Never destroyed: a bound library stays loaded until the process ends, also while the
    // process ends (only an explicit unbinding unloads it).
    static auto* library = new Platform::DynamicLibrary;
    return *library;
}

// The text-returning entries all follow one pattern: a buffer of TextBufferSize units, its
// first unit zero so that an entry which writes nothing leaves the empty text, then cut at
// the first zero (an entry ends what it writes with one). The last unit is forced to zero, so
// no more than 8191 units ever come back. The rest of the buffer is not cleared: a list of
// thousands of rows looks a text up for each, and clearing 16 KB every time was most of it.
template <typename Call>
QByteArray FetchA(Call call)
{
    const std::unique_ptr<char[]> buffer(new char[TextBufferSize]);
    buffer[0] = '\0';
    call(buffer.get(), TextBufferSize);
    buffer[TextBufferSize - 1] = '\0';
    // Copies up to the first zero, so the buffer can be freed on return.
    return QByteArray(buffer.get());
}

template <typename Call>
QString FetchW(Call call)
{
    const std::unique_ptr<char16_t[]> buffer(new char16_t[TextBufferSize]);
    buffer[0] = u'\0';
    call(buffer.get(), TextBufferSize);
    buffer[TextBufferSize - 1] = u'\0';
    return QString::fromUtf16(buffer.get());
}

// Names of sections and lines come back without surrounding blanks and control characters.
QByteArray TrimName(const QByteArray& name)
{
    qsizetype first = 0;
    qsizetype last = name.size();
    // The cast matters where char is signed: bytes from 128 up would be negative there and would
    // be cut off as blanks. For a space, a tab, "Menu" and a space, first stops at 2 and last at
    // 6, which leaves the four letters. A name of blanks alone ends with first equal to last and
    // gives an empty text.
    while (first < last && static_cast<unsigned char>(name[first]) <= 32)
        ++first;
    while (last > first && static_cast<unsigned char>(name[last - 1]) <= 32)
        --last;
    return name.mid(first, last - first);
}

// The entry's int result is dropped here and in the other look-ups: the text is whatever stands in
// the buffer, so an entry that writes nothing reads as an empty text.
QByteArray LookUpA(const char* section, const char* key, const char** args, int count)
{
    if (!Glossa().QDX_GetString)
        return QByteArray();
    return FetchA([&](char* buf, int size) { Glossa().QDX_GetString(section, key, args, count, buf, size); });
}

QByteArray LookUpA(int id, const char** args, int count)
{
    if (!Glossa().QDX_GetStringRes)
        return QByteArray();
    return FetchA([&](char* buf, int size) { Glossa().QDX_GetStringRes(id, args, count, buf, size); });
}

QString LookUpW(const char* section, const char* key, const char16_t** args, int count)
{
    if (!Glossa().QDX_GetStringW)
        return QString();
    return FetchW([&](char16_t* buf, int size) { Glossa().QDX_GetStringW(section, key, args, count, buf, size); });
}

QString LookUpW(int id, const char16_t** args, int count)
{
    if (!Glossa().QDX_GetStringResW)
        return QString();
    return FetchW([&](char16_t* buf, int size) { Glossa().QDX_GetStringResW(id, args, count, buf, size); });
}

// The shell index is passed with the call, so reading from another shell needs no switch of the
// active one.
QByteArray LookUpA2(unsigned shell, const char* section, const char* key, const char** args, int count)
{
    if (!Glossa().QDX_GetString_2)
        return QByteArray();
    return FetchA(
        [&](char* buf, int size) { Glossa().QDX_GetString_2(int(shell), section, key, args, count, buf, size); });
}

QByteArray LookUpA2(unsigned shell, int id, const char** args, int count)
{
    if (!Glossa().QDX_GetStringRes_2)
        return QByteArray();
    return FetchA([&](char* buf, int size) { Glossa().QDX_GetStringRes_2(int(shell), id, args, count, buf, size); });
}

QString LookUpW2(unsigned shell, const char* section, const char* key, const char16_t** args, int count)
{
    if (!Glossa().QDX_GetStringW_2)
        return QString();
    return FetchW(
        [&](char16_t* buf, int size) { Glossa().QDX_GetStringW_2(int(shell), section, key, args, count, buf, size); });
}

QString LookUpW2(unsigned shell, int id, const char16_t** args, int count)
{
    if (!Glossa().QDX_GetStringResW_2)
        return QString();
    return FetchW(
        [&](char16_t* buf, int size) { Glossa().QDX_GetStringResW_2(int(shell), id, args, count, buf, size); });
}

} // namespace

// Hands out the table itself, not a copy: InitGUIGlossa and FreeGUIGlossa replace it through this
// reference, and whatever is put in takes effect at the next look-up.
Entries& Glossa()
{
    static Entries entries;
    return entries;
}

const char* EntryName(int index)
{
    // Index 75 gives the last name; 76 or a negative index gives null.
    return index >= 0 && index < EntryCount ? kEntryNames[index] : nullptr;
}

void InitGUIGlossa(const QString& path)
{
    // The message names the file actually looked for, so that a user or a maintainer can
    // tell which one is missing or out of date.
    const Exception failure(QStringLiteral("Cannot initialize %1.").arg(QFileInfo(path).fileName()));
    // Clears the old binding before the new load is tried, so after a failure the entries are null
    // instead of pointing into the previous library.
    FreeGUIGlossa();
    Platform::DynamicLibrary& library = Library();
    if (!library.Load(path))
        throw failure;
    // Resolve every name first and judge afterwards: one missing entry refuses the whole
    // library, whichever it is.
    Entries resolved;
    bool complete = true;
// decltype casts each address to the type its field declares, so the macro needs only the name.
// Once one symbol is missing, complete stays false for the rest.
#define QM_RESOLVE(name)                                                                                  \
    resolved.name = reinterpret_cast<decltype(resolved.name)>(library.Symbol(#name));                     \
    complete = complete && resolved.name != nullptr;
    QM_GLOSSA_ENTRIES(QM_RESOLVE)
#undef QM_RESOLVE
    if (!complete) {
        library.Unload();
        throw failure;
    }
    // The shared table is written only here, in one assignment, after every entry was found; a
    // failed load never shows a partial set.
    Glossa() = resolved;
}

void FreeGUIGlossa()
{
    // The pointers go first, so that none is left in the table once the code they point to is
    // unloaded.
    Glossa() = Entries();
    Library().Unload();
}

bool IsGUIGlossaLoaded()
{
    return Library().IsLoaded();
}

// Fills the shared 8-bit list and returns its first slot. An empty text becomes a null pointer:
// for "a", "" and "c" the slots hold a, null, c and then six nulls. All nine are rewritten on each
// call, so nothing remains of an earlier, longer set.
const char** QDX_StrArgsA(const QByteArray& a1, const QByteArray& a2, const QByteArray& a3, const QByteArray& a4,
                          const QByteArray& a5, const QByteArray& a6, const QByteArray& a7, const QByteArray& a8,
                          const QByteArray& a9)
{
    ArgListA& list = ListA();
    list.texts = {a1, a2, a3, a4, a5, a6, a7, a8, a9};
    // The pointers are taken from the list's own strings, not from the parameters, which may be
    // gone when the look-up runs.
    for (int i = 0; i < kSlots; ++i)
        list.pointers[i] = list.texts[i].isEmpty() ? nullptr : list.texts[i].constData();
    return list.pointers.data();
}

// The UTF-16 twin of QDX_StrArgsA, with the same rule that an empty text becomes null.
const char16_t** QDX_StrArgsW(const QString& a1, const QString& a2, const QString& a3, const QString& a4,
                              const QString& a5, const QString& a6, const QString& a7, const QString& a8,
                              const QString& a9)
{
    ArgListW& list = ListW();
    list.texts = {a1, a2, a3, a4, a5, a6, a7, a8, a9};
    for (int i = 0; i < kSlots; ++i)
        list.pointers[i] = list.texts[i].isEmpty() ? nullptr : reinterpret_cast<const char16_t*>(list.texts[i].utf16());
    return list.pointers.data();
}

} // namespace Guiglossa

using namespace Guiglossa;

// The array forms pass the shared list whatever address the caller gives: callers hand in
// what QDX_StrArgsA/W just returned.
QByteArray QDX_LngStr(const char* section, const char* key) { return LookUpA(section, key, nullptr, 0); }
// Refills the shared list, so it must not come between a caller's QDX_StrArgsA and the array form
// meant to use it. Nesting it inside the arguments of QDX_StrArgsA works: the inner text is
// fetched and copied before the outer call fills the list.
QByteArray QDX_LngStr(const char* section, const char* key, const QByteArray& arg)
{
    return LookUpA(section, key, QDX_StrArgsA(arg), 1);
}
// The count goes to the entry unchecked and must not exceed the nine slots. A text that may be
// empty still has to be counted, as its slot is kept as null.
QByteArray QDX_LngStr(const char* section, const char* key, const char**, unsigned count)
{
    return LookUpA(section, key, ListA().pointers.data(), int(count));
}
QByteArray QDX_LngStr(int id) { return LookUpA(id, nullptr, 0); }
QByteArray QDX_LngStr(int id, const QByteArray& arg) { return LookUpA(id, QDX_StrArgsA(arg), 1); }
QByteArray QDX_LngStr(int id, const char**, unsigned count) { return LookUpA(id, ListA().pointers.data(), int(count)); }

QString QDX_LngStrW(const char* section, const char* key) { return LookUpW(section, key, nullptr, 0); }
// Overwrites the shared UTF-16 list, as the 8-bit form does with its own.
QString QDX_LngStrW(const char* section, const char* key, const QString& arg)
{
    return LookUpW(section, key, QDX_StrArgsW(arg), 1);
}
QString QDX_LngStrW(const char* section, const char* key, const char16_t**, unsigned count)
{
    return LookUpW(section, key, ListW().pointers.data(), int(count));
}
QString QDX_LngStrW(int id) { return LookUpW(id, nullptr, 0); }
QString QDX_LngStrW(int id, const QString& arg) { return LookUpW(id, QDX_StrArgsW(arg), 1); }
QString QDX_LngStrW(int id, const char16_t**, unsigned count) { return LookUpW(id, ListW().pointers.data(), int(count)); }

QByteArray QDX_LngStr_2(unsigned shell, const char* section, const char* key)
{
    return LookUpA2(shell, section, key, nullptr, 0);
}
// Uses the same argument list as the active-shell forms, so the two kinds overwrite each other's
// arguments.
QByteArray QDX_LngStr_2(unsigned shell, const char* section, const char* key, const QByteArray& arg)
{
    return LookUpA2(shell, section, key, QDX_StrArgsA(arg), 1);
}
QByteArray QDX_LngStr_2(unsigned shell, const char* section, const char* key, const char**, unsigned count)
{
    return LookUpA2(shell, section, key, ListA().pointers.data(), int(count));
}
QByteArray QDX_LngStr_2(unsigned shell, int id) { return LookUpA2(shell, id, nullptr, 0); }
QByteArray QDX_LngStr_2(unsigned shell, int id, const QByteArray& arg)
{
    return LookUpA2(shell, id, QDX_StrArgsA(arg), 1);
}
QByteArray QDX_LngStr_2(unsigned shell, int id, const char**, unsigned count)
{
    return LookUpA2(shell, id, ListA().pointers.data(), int(count));
}

QString QDX_LngStrW_2(unsigned shell, const char* section, const char* key)
{
    return LookUpW2(shell, section, key, nullptr, 0);
}
QString QDX_LngStrW_2(unsigned shell, const char* section, const char* key, const QString& arg)
{
    return LookUpW2(shell, section, key, QDX_StrArgsW(arg), 1);
}
// Reads the list filled by the latest QDX_StrArgsW, whichever shell is asked.
QString QDX_LngStrW_2(unsigned shell, const char* section, const char* key, const char16_t**, unsigned count)
{
    return LookUpW2(shell, section, key, ListW().pointers.data(), int(count));
}
QString QDX_LngStrW_2(unsigned shell, int id) { return LookUpW2(shell, id, nullptr, 0); }
QString QDX_LngStrW_2(unsigned shell, int id, const QString& arg) { return LookUpW2(shell, id, QDX_StrArgsW(arg), 1); }
QString QDX_LngStrW_2(unsigned shell, int id, const char16_t**, unsigned count)
{
    return LookUpW2(shell, id, ListW().pointers.data(), int(count));
}

// The entry returns nothing, so an empty result is the only sign that it wrote no name.
QByteArray QDX_GetSectionName2(int section)
{
    if (!Glossa().QDX_GetSectionName)
        return QByteArray();
    return TrimName(FetchA([&](char* buf, int size) { Glossa().QDX_GetSectionName(section, buf, size); }));
}

QByteArray QDX_GetValueName2(int section, int line)
{
    if (!Glossa().QDX_GetValueName)
        return QByteArray();
    return TrimName(FetchA([&](char* buf, int size) { Glossa().QDX_GetValueName(section, line, buf, size); }));
}

// Not trimmed, unlike the names: blanks at the ends of a value are kept.
QByteArray QDX_GetValue2(int section, int line)
{
    if (!Glossa().QDX_GetValue)
        return QByteArray();
    return FetchA([&](char* buf, int size) { Glossa().QDX_GetValue(section, line, buf, size); });
}

QString QDX_GetValueW2(int section, int line)
{
    if (!Glossa().QDX_GetValueW)
        return QString();
    return FetchW([&](char16_t* buf, int size) { Glossa().QDX_GetValueW(section, line, buf, size); });
}

// The entry picks the item out of the list itself; an item it does not write cannot be told from
// an empty one.
QByteArray QDX_GetListItem2(const char* section, const char* key, int item)
{
    if (!Glossa().QDX_GetListItem)
        return QByteArray();
    return FetchA([&](char* buf, int size) { Glossa().QDX_GetListItem(section, key, item, buf, size); });
}

QByteArray QDX_GetListItem2(unsigned shell, const char* section, const char* key, int item)
{
    if (!Glossa().QDX_GetListItem_2)
        return QByteArray();
    return FetchA([&](char* buf, int size) { Glossa().QDX_GetListItem_2(int(shell), section, key, item, buf, size); });
}

QString QDX_GetListItemW2(const char* section, const char* key, int item)
{
    if (!Glossa().QDX_GetListItemW)
        return QString();
    return FetchW([&](char16_t* buf, int size) { Glossa().QDX_GetListItemW(section, key, item, buf, size); });
}

// The shell index in front selects this overload by its fourth argument; a call with three
// arguments reads the active shell.
QString QDX_GetListItemW2(unsigned shell, const char* section, const char* key, int item)
{
    if (!Glossa().QDX_GetListItemW_2)
        return QString();
    return FetchW(
        [&](char16_t* buf, int size) { Glossa().QDX_GetListItemW_2(int(shell), section, key, item, buf, size); });
}
