// The exports of libglossa.so: thin wrappers that convert the C arguments, take the table lock
// where the interface says so, and turn any C++ exception into the failure result.
#include "glossa/dll/glossaexports.h"

#include "glossa/langheaders.h"
#include "glossa/languageshell.h"
#include "glossa/shelleditor.h"
#include "glossa/shellloader.h"
#include "glossa/shelltable.h"
#include "glossa/textlookup.h"
#include "glossa/windowtexts.h"
#include "platform/os/ansicodec.h"
#include "platform/vcl/memorystream.h"

#include <mutex>

using namespace Guiglossa;

namespace {

// Runs the work and returns its result as R, whose type comes from the failure value. Nothing may
// be thrown through the C interface, so an exception becomes that failure value: Guarded(-1, ...)
// gives -1 when the work throws. Arguments are converted inside the work, so a failed allocation
// there is caught too, and a lock taken in the work is released before the failure is returned.
template <class R, class F>
R Guarded(R failure, F&& work) noexcept
{
    try {
        return work();
    } catch (...) {
        return failure;
    }
}

// The form for exports without a result, chosen by its single argument. The caller is not told of
// an exception, so an output buffer may then be left as it was.
template <class F>
void Guarded(F&& work) noexcept
{
    try {
        work();
    } catch (...) {
    }
}

// Section, key and file names stay bytes and are not decoded, unlike the texts that go through
// Ansi or Wide. A null pointer becomes an empty name.
QByteArray Name(const char* text)
{
    return text ? QByteArray(text) : QByteArray();
}

QString Ansi(const char* text)
{
    return text ? Platform::AnsiToString(QByteArray(text)) : QString();
}

// The text must end with a zero character, as no length is passed.
QString Wide(const char16_t* text)
{
    return text ? QString::fromUtf16(text) : QString();
}

// A null array or a count of zero or less means no arguments. A null element becomes an empty text
// and keeps its place, so that later arguments do not shift: {"a", nullptr, "b"} with count 3
// gives "a", "", "b".
QStringList ArgsA(const char** args, int count)
{
    QStringList list;
    if (!args || count <= 0)
        return list;
    for (int i = 0; i < count; ++i)
        list.append(Ansi(args[i]));
    return list;
}

// The UTF-16 counterpart of ArgsA, with the same rules for a null array, a count below one and
// null elements.
QStringList ArgsW(const char16_t** args, int count)
{
    QStringList list;
    if (!args || count <= 0)
        return list;
    for (int i = 0; i < count; ++i)
        list.append(Wide(args[i]));
    return list;
}

using Lock = std::lock_guard<std::recursive_mutex>;

int Bool(bool value)
{
    return value ? 1 : 0;
}

} // namespace

// Set-up

Vcl::TApplication* QDX_SetAppObject(Vcl::TApplication* app)
{
    // On an exception the caller gets its own argument back; the two setters below do the same.
    return Guarded(app, [&] { return SetAppObject(app); });
}

QDX_Module QDX_SetResourceModule(QDX_Module module)
{
    return Guarded(module, [&] { return SetResourceModule(module); });
}

QDX_FnStreamDecoder QDX_SetStreamDecoder(QDX_FnStreamDecoder decoder)
{
    return Guarded(decoder, [&] { return SetStreamDecoder(decoder); });
}

// Headers

int QDX_LoadShellHdr(const char* fileName, QDX_LangHeader* out)
{
    // Without a place for the header the file is not read at all and the result is 0.
    return Guarded(0, [&] { return out ? Bool(ReadHeaderFromFile(Name(fileName), *out)) : 0; });
}

int QDX_LoadShellHdrRes(int resId, QDX_LangHeader* out)
{
    return Guarded(0, [&] { return out ? Bool(ReadHeaderFromResource(resId, *out)) : 0; });
}

int QDX_LoadShellHdrMem(Vcl::TMemoryStream* stream, QDX_LangHeader* out)
{
    return Guarded(0, [&] { return out ? Bool(ReadHeaderFromStream(stream, *out)) : 0; });
}

void QDX_GetLangHeader(QDX_LangHeader* out)
{
    Guarded([&] { GetLangHeader(out); });
}

int QDX_GetAvailableShellsCount()
{
    return Guarded(0, [] { return AvailableHeaderCount(); });
}

// Copies the header into the caller's structure, so the caller holds no pointer into the list.
// When no header is found the structure is left untouched and nothing reports it, so the caller
// should fill it with known values first.
void QDX_GetAvailableShellHdr_Indx(int index, QDX_LangHeader* out)
{
    Guarded([&] {
        const LangHeader* h = AvailableHeaderAt(index);
        if (h && out)
            *out = *h;
    });
}

// Looks the header up by file name, and leaves the structure untouched when there is none, as the
// lookup by index does.
void QDX_GetAvailableShellHdr_File(const char* fileName, QDX_LangHeader* out)
{
    Guarded([&] {
        const LangHeader* h = AvailableHeaderOfFile(Name(fileName));
        if (h && out)
            *out = *h;
    });
}

int QDX_LoadAvailableShellsHdrs(const char* fileMask)
{
    return Guarded(0, [&] { return LoadAvailableHeaders(Name(fileMask)); });
}

// Loading (the active shell, no lock)

int QDX_LoadShell(const char* fileName)
{
    return Guarded(0, [&] { return Bool(LoadShellFromFile(ActiveShell(), Name(fileName))); });
}

int QDX_LoadMultiPartShell(const char** fileNames, int count)
{
    // The count is checked before the cast, since -1 as an unsigned number would be 4294967295
    // files. The && stops there, and a count of zero or less gives 0 without calling the loader.
    // The two other multi-part loaders rely on the same order.
    return Guarded(0, [&] { return count > 0 && Bool(LoadShellFromFiles(ActiveShell(), fileNames, unsigned(count))); });
}

int QDX_LoadShellRes(int resId)
{
    return Guarded(0, [&] { return Bool(LoadShellFromResource(ActiveShell(), resId)); });
}

int QDX_LoadMultiPartShellRes(const int* resIds, int count)
{
    return Guarded(0, [&] { return count > 0 && Bool(LoadShellFromResources(ActiveShell(), resIds, unsigned(count))); });
}

int QDX_LoadShellMem(Vcl::TMemoryStream* stream)
{
    return Guarded(0, [&] { return Bool(LoadShellFromStream(ActiveShell(), stream)); });
}

int QDX_LoadMultiPartShellMem(Vcl::TMemoryStream** streams, int count)
{
    return Guarded(0, [&] { return count > 0 && Bool(LoadShellFromStreams(ActiveShell(), streams, unsigned(count))); });
}

// Window texts

int QDX_UpdateMe(Vcl::TComponent* form)
{
    return Guarded(0, [&] { return Bool(UpdateForm(ActiveShell(), form)); });
}

void QDX_UpdateMeRes(Vcl::TComponent* form)
{
    // Takes its texts by way of ApplyTagTexts and not from the active shell, which is why no shell
    // is passed.
    Guarded([&] { ApplyTagTexts(form); });
}

int QDX_UpdateAll()
{
    // Passes on the number from UpdateAllForms as it is, not reduced to 0 or 1.
    return Guarded(0, [] { return UpdateAllForms(ActiveShell()); });
}

// Texts by section and key, by id, list items

int QDX_GetStringW_2(int shell, const char* section, const char* key, const char16_t** args, int argCount,
                     char16_t* outBuf, int bufSize)
{
    // The lock is held from finding the shell until its text has been copied out, so the pointer s
    // is never used outside it. The mutex is recursive, so a function called from here may take it
    // again on the same thread.
    return Guarded(0, [&] {
        Lock lock(TableLock());
        LanguageShell* s = ShellAt(shell);
        if (!s)
            return 0;
        CopyToBuffer(GetShellText(*s, Name(section), Name(key), ArgsW(args, argCount)), outBuf, bufSize);
        // 1 says that the shell was found and nothing was thrown; it does not say whether the key
        // exists or the text fitted. For an unknown shell the result is 0 and the buffer is not
        // written.
        return 1;
    });
}

int QDX_GetStringW(const char* section, const char* key, const char16_t** args, int argCount, char16_t* outBuf,
                   int bufSize)
{
    // The active index is read before the lock is taken, and the call keeps to that index even if
    // another shell is activated meanwhile.
    return QDX_GetStringW_2(ActiveIndex(), section, key, args, argCount, outBuf, bufSize);
}

int QDX_GetString_2(int shell, const char* section, const char* key, const char** args, int argCount, char* outBuf,
                    int bufSize)
{
    return Guarded(0, [&] {
        Lock lock(TableLock());
        LanguageShell* s = ShellAt(shell);
        if (!s)
            return 0;
        // The arguments are decoded first and the text is encoded only at the end, so the
        // arguments are put in as characters and not as code-page bytes.
        const QString text = GetShellText(*s, Name(section), Name(key), ArgsA(args, argCount));
        CopyToBuffer(Platform::StringToAnsi(text), outBuf, bufSize);
        return 1;
    });
}

int QDX_GetString(const char* section, const char* key, const char** args, int argCount, char* outBuf, int bufSize)
{
    return QDX_GetString_2(ActiveIndex(), section, key, args, argCount, outBuf, bufSize);
}

int QDX_GetStringResW_2(int shell, int textId, const char16_t** args, int argCount, char16_t* outBuf, int bufSize)
{
    return Guarded(0, [&] {
        Lock lock(TableLock());
        // The shell index is only checked, never used to find the text: GetResourceString gets no
        // shell, so every valid index asks for the same text.
        if (!IsValidShellIndex(shell))
            return 0;
        CopyToBuffer(GetResourceString(textId, ArgsW(args, argCount)), outBuf, bufSize);
        return 1;
    });
}

int QDX_GetStringResW(int textId, const char16_t** args, int argCount, char16_t* outBuf, int bufSize)
{
    return QDX_GetStringResW_2(ActiveIndex(), textId, args, argCount, outBuf, bufSize);
}

int QDX_GetStringRes_2(int shell, int textId, const char** args, int argCount, char* outBuf, int bufSize)
{
    return Guarded(0, [&] {
        Lock lock(TableLock());
        if (!IsValidShellIndex(shell))
            return 0;
        CopyToBuffer(Platform::StringToAnsi(GetResourceString(textId, ArgsA(args, argCount))), outBuf, bufSize);
        return 1;
    });
}

int QDX_GetStringRes(int textId, const char** args, int argCount, char* outBuf, int bufSize)
{
    return QDX_GetStringRes_2(ActiveIndex(), textId, args, argCount, outBuf, bufSize);
}

int QDX_GetListItemW_2(int shell, const char* section, const char* key, int item, char16_t* outBuf, int bufSize)
{
    return Guarded(0, [&] {
        Lock lock(TableLock());
        LanguageShell* s = ShellAt(shell);
        if (!s)
            return 0;
        // The whole list is fetched as one text, without arguments, and the item is then cut out
        // of it. The result is 1 whatever ListItem returned, so it does not tell whether the list
        // has such an item.
        CopyToBuffer(ListItem(GetShellText(*s, Name(section), Name(key), {}), item), outBuf, bufSize);
        return 1;
    });
}

int QDX_GetListItemW(const char* section, const char* key, int item, char16_t* outBuf, int bufSize)
{
    return QDX_GetListItemW_2(ActiveIndex(), section, key, item, outBuf, bufSize);
}

int QDX_GetListItem_2(int shell, const char* section, const char* key, int item, char* outBuf, int bufSize)
{
    return Guarded(0, [&] {
        Lock lock(TableLock());
        LanguageShell* s = ShellAt(shell);
        if (!s)
            return 0;
        const QString text = ListItem(GetShellText(*s, Name(section), Name(key), {}), item);
        CopyToBuffer(Platform::StringToAnsi(text), outBuf, bufSize);
        return 1;
    });
}

int QDX_GetListItem(const char* section, const char* key, int item, char* outBuf, int bufSize)
{
    return QDX_GetListItem_2(ActiveIndex(), section, key, item, outBuf, bufSize);
}

int QDX_GetListItemIndexW_2(int shell, const char* section, const char* key, const char16_t* item)
{
    // Failure is -1 here and not 0, so that it cannot be taken for an index. An unknown shell and
    // an exception give the same -1.
    return Guarded(-1, [&] {
        Lock lock(TableLock());
        LanguageShell* s = ShellAt(shell);
        return s ? ListItemIndex(GetShellText(*s, Name(section), Name(key), {}), Wide(item)) : -1;
    });
}

int QDX_GetListItemIndexW(const char* section, const char* key, const char16_t* item)
{
    // Works on the active shell directly and takes no lock here, unlike the string getters, which
    // go through their _2 form. The caller has to keep other threads from changing that shell
    // during the call.
    return Guarded(-1, [&] { return ListItemIndex(GetShellText(ActiveShell(), Name(section), Name(key), {}), Wide(item)); });
}

int QDX_GetListItemIndex_2(int shell, const char* section, const char* key, const char* item)
{
    return Guarded(-1, [&] {
        Lock lock(TableLock());
        LanguageShell* s = ShellAt(shell);
        return s ? ListItemIndex(GetShellText(*s, Name(section), Name(key), {}), Ansi(item)) : -1;
    });
}

int QDX_GetListItemIndex(const char* section, const char* key, const char* item)
{
    return Guarded(-1, [&] { return ListItemIndex(GetShellText(ActiveShell(), Name(section), Name(key), {}), Ansi(item)); });
}

// The section is given by index here, while the other list functions take its name. An unknown
// shell gives -1, which stays distinct from a list with no items.
int QDX_GetListItemCount_2(int shell, int section, const char* key)
{
    return Guarded(-1, [&] {
        Lock lock(TableLock());
        LanguageShell* s = ShellAt(shell);
        return s ? ListItemCount(*s, section, Name(key)) : -1;
    });
}

int QDX_GetListItemCount(int section, const char* key)
{
    return Guarded(-1, [&] { return ListItemCount(ActiveShell(), section, Name(key)); });
}

// Reading by index

int QDX_GetSectionCount()
{
    return Guarded(0, [] { return int(ActiveShell().Sections.Count()); });
}

void QDX_GetSectionName(int section, char* outBuf, int bufSize)
{
    // With no result to return, an exception leaves the caller without a sign; a caller that must
    // know should set the buffer beforehand.
    Guarded([&] { CopyToBuffer(GetSectionName(ActiveShell(), section), outBuf, bufSize); });
}

int QDX_GetSectionIndex(const char* name)
{
    return Guarded(-1, [&] { return GetSectionIndex(ActiveShell(), Name(name)); });
}

int QDX_GetValueCount(int section)
{
    // A failure reads as a section without values, so a loop bounded by this count simply does not
    // run.
    return Guarded(0, [&] { return GetValueCount(ActiveShell(), section); });
}

void QDX_GetValueName(int section, int line, char* outBuf, int bufSize)
{
    Guarded([&] { CopyToBuffer(GetValueName(ActiveShell(), section, line), outBuf, bufSize); });
}

int QDX_GetValueIndex(int section, const char* name)
{
    return Guarded(-1, [&] { return GetValueIndex(ActiveShell(), section, Name(name)); });
}

void QDX_GetValue(int section, int line, char* outBuf, int bufSize)
{
    // The value is converted to the ANSI code page on its way out; QDX_GetValueW hands over the
    // same value without that step.
    Guarded([&] { CopyToBuffer(Platform::StringToAnsi(GetValue(ActiveShell(), section, line)), outBuf, bufSize); });
}

void QDX_GetValueW(int section, int line, char16_t* outBuf, int bufSize)
{
    Guarded([&] { CopyToBuffer(GetValue(ActiveShell(), section, line), outBuf, bufSize); });
}

// The shell table

int QDX_CreateNewShell()
{
    return Guarded(-1, [] { return CreateNewShell(); });
}

int QDX_GetShellCount()
{
    return Guarded(0, [] { return GetShellCount(); });
}

int QDX_ActivateShell(int shell)
{
    return Guarded(0, [&] { return Bool(ActivateShell(shell)); });
}

int QDX_GetShellHdr(int shell, QDX_LangHeader* out)
{
    return Guarded(0, [&] { return Bool(GetShellHdr(shell, out)); });
}

int QDX_GetActiveShell()
{
    return Guarded(0, [] { return GetActiveShell(); });
}

int QDX_FreeShell(int shell)
{
    return Guarded(0, [&] { return Bool(FreeShell(shell)); });
}

int QDX_FreeAllShells()
{
    return Guarded(0, [] { return Bool(FreeAllShells()); });
}

// Editing, saving, backup

int QDX_SetValue(int section, int line, const char* text)
{
    // The text is decoded before it is stored, so this and the wide form pass the same kind of
    // value on. A null text is not refused here but arrives as an empty one.
    return Guarded(0, [&] { return Bool(SetValue(ActiveShell(), section, line, Ansi(text))); });
}

int QDX_SetValueW(int section, int line, const char16_t* text)
{
    return Guarded(0, [&] { return Bool(SetValue(ActiveShell(), section, line, Wide(text))); });
}

int QDX_SetValueFromRaw(int section, int line, const char* text)
{
    // Only the characters are decoded here; what sets raw text apart from a plain value is left to
    // SetValueFromRaw.
    return Guarded(0, [&] { return Bool(SetValueFromRaw(ActiveShell(), section, line, Ansi(text))); });
}

int QDX_SetValueFromRawW(int section, int line, const char16_t* text)
{
    return Guarded(0, [&] { return Bool(SetValueFromRaw(ActiveShell(), section, line, Wide(text))); });
}

int QDX_SetValueName(int section, int line, const char* name)
{
    return Guarded(0, [&] { return Bool(SetValueName(ActiveShell(), section, line, Name(name))); });
}

int QDX_SetSectionName(int section, const char* name)
{
    return Guarded(0, [&] { return Bool(SetSectionName(ActiveShell(), section, Name(name))); });
}

int QDX_SetSectionIndex(int from, int to)
{
    // Returns the number from SetSectionIndex itself, with -1 for an exception, so a caller must
    // not test it as a yes or no: 0 is not the failure value here.
    return Guarded(-1, [&] { return SetSectionIndex(ActiveShell(), from, to); });
}

int QDX_SetValueIndex(int section, int from, int to)
{
    return Guarded(-1, [&] { return SetValueIndex(ActiveShell(), section, from, to); });
}

int QDX_AddSection(const char* name)
{
    return Guarded(-1, [&] { return AddSection(ActiveShell(), Name(name)); });
}

int QDX_DeleteSection(int section)
{
    return Guarded(0, [&] { return Bool(DeleteSection(ActiveShell(), section)); });
}

// The name is taken as bytes but the text as UTF-16, so a caller with ANSI text has to convert it
// first.
int QDX_AddValue(int section, const char* name, const char16_t* text)
{
    return Guarded(-1, [&] { return AddValue(ActiveShell(), section, Name(name), Wide(text)); });
}

int QDX_DeleteValue(int section, int line)
{
    return Guarded(0, [&] { return Bool(DeleteValue(ActiveShell(), section, line)); });
}

int QDX_SaveShell(const char* fileName)
{
    return Guarded(0, [&] { return Bool(SaveShell(ActiveShell(), Name(fileName))); });
}

int QDX_SaveShellMem(Vcl::TStream* stream)
{
    return Guarded(0, [&] { return Bool(SaveShellMem(ActiveShell(), stream)); });
}

int QDX_SaveShell_2(int shell, const char* fileName)
{
    // The lock is held until the whole file is written, so other calls that take the table lock
    // wait for the disk. QDX_SaveShell writes the active shell without it.
    return Guarded(0, [&] {
        Lock lock(TableLock());
        LanguageShell* s = ShellAt(shell);
        return s ? Bool(SaveShell(*s, Name(fileName))) : 0;
    });
}

int QDX_SaveShellMem_2(int shell, Vcl::TStream* stream)
{
    return Guarded(0, [&] {
        Lock lock(TableLock());
        LanguageShell* s = ShellAt(shell);
        return s ? Bool(SaveShellMem(*s, stream)) : 0;
    });
}

int QDX_BackupShell()
{
    return Guarded(0, [] {
        BackupShell(ActiveShell());
        // Nothing is taken from BackupShell itself, so 1 means only that it did not throw.
        return 1;
    });
}

int QDX_RestoreShell()
{
    return Guarded(0, [] { return Bool(RestoreShell(ActiveShell())); });
}

// An unknown index does nothing and is not reported, while QDX_BackupShell does return a result.
void QDX_BackupShell_2(int shell)
{
    Guarded([&] {
        Lock lock(TableLock());
        if (LanguageShell* s = ShellAt(shell))
            BackupShell(*s);
    });
}

int QDX_RestoreShell_2(int shell)
{
    return Guarded(0, [&] {
        Lock lock(TableLock());
        LanguageShell* s = ShellAt(shell);
        // 0 covers three cases the caller cannot tell apart: no such shell, a restore that
        // RestoreShell reports as not done, and an exception.
        return s ? Bool(RestoreShell(*s)) : 0;
    });
}

int QDX_RestoreDefaultLngFile(const char* directory)
{
    return Guarded(0, [&] { return Bool(RestoreDefaultLngFile(Name(directory))); });
}

int QDX_RestoreLngFile(const char* path, int resId)
{
    return Guarded(0, [&] { return Bool(RestoreLngFile(Name(path), resId)); });
}

void QDX_GetDefaultFileName(char* outBuf, int bufSize)
{
    Guarded([&] { CopyToBuffer(DefaultFileName(), outBuf, bufSize); });
}

bool IsOfType(const Vcl::TComponent* object, const Vcl::TClass* cls)
{
    // The namespace must be written out: the using directive makes both functions of this name
    // visible here, and the plain name could refer to this very function. Unlike the other
    // yes-or-no exports, the result is a bool and not an int.
    return Guarded(false, [&] { return Guiglossa::IsOfType(object, cls); });
}
