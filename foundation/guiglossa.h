#pragma once
// qm's client of the user-interface text library glossa: the library's entries, resolved by
// name when it is loaded, and the wrappers through which every text of qm is looked up.
//
// On Linux the library's UTF-16 texts are char16_t and its calling convention is the plain C
// one. Each entry is declared with the library's own type, down to the class-library objects
// that cross it (application, streams, forms: pointers to the layer's classes, which this side
// never needs whole) and the entries that give nothing back: a call through a pointer of
// another type is undefined. A form travels as its TComponent part: a window derives from
// QWidget first, so the window's own address would not be that part. A module handle is the
// resource module of platform/os.
#include "foundation/langheader.h"

#include <QByteArray>
#include <QString>

namespace Platform {
class ResourceModule;
}
namespace Vcl {
class TApplication;
class TComponent;
class TMemoryStream;
class TStream;
}

namespace Guiglossa {

// A decoder glossa applies to a language text before parsing it; false refuses the text.
using FnStreamDecoder = bool (*)(Vcl::TMemoryStream* stream);

using GetStringWFn = int (*)(const char* section, const char* key, const char16_t** args, int argCount,
                             char16_t* outBuf, int bufSize);
using GetStringFn = int (*)(const char* section, const char* key, const char** args, int argCount, char* outBuf,
                            int bufSize);
using GetStringResWFn = int (*)(int textId, const char16_t** args, int argCount, char16_t* outBuf, int bufSize);
using GetStringResFn = int (*)(int textId, const char** args, int argCount, char* outBuf, int bufSize);

// The resolved entries (null while glossa is not loaded), in the order they are resolved.
// Tests put fakes here. A result is glossa's 32-bit int; where it stands for a Boolean only
// its low byte counts (see IsTrue).
struct Entries {
    Vcl::TApplication* (*QDX_SetAppObject)(Vcl::TApplication* app) = nullptr;
    const Platform::ResourceModule* (*QDX_SetResourceModule)(const Platform::ResourceModule* module) = nullptr;
    FnStreamDecoder (*QDX_SetStreamDecoder)(FnStreamDecoder decoder) = nullptr;
    int (*QDX_LoadShellHdr)(const char* fileName, TLangHeader* header) = nullptr;
    int (*QDX_LoadShellHdrRes)(int resId, TLangHeader* header) = nullptr;
    int (*QDX_LoadShellHdrMem)(Vcl::TMemoryStream* stream, TLangHeader* header) = nullptr;
    int (*QDX_LoadShell)(const char* fileName) = nullptr;
    int (*QDX_LoadShellRes)(int resId) = nullptr;
    int (*QDX_LoadShellMem)(Vcl::TMemoryStream* stream) = nullptr;
    int (*QDX_LoadMultiPartShell)(const char** fileNames, int count) = nullptr;
    int (*QDX_LoadMultiPartShellRes)(const int* resIds, int count) = nullptr;
    int (*QDX_LoadMultiPartShellMem)(Vcl::TMemoryStream** streams, int count) = nullptr;
    int (*QDX_SaveShell)(const char* fileName) = nullptr;
    int (*QDX_SaveShellMem)(Vcl::TStream* stream) = nullptr;
    int (*QDX_SaveShell_2)(int shell, const char* fileName) = nullptr;
    int (*QDX_SaveShellMem_2)(int shell, Vcl::TStream* stream) = nullptr;
    int (*QDX_BackupShell)() = nullptr;
    int (*QDX_RestoreShell)() = nullptr;
    void (*QDX_BackupShell_2)(int shell) = nullptr;
    int (*QDX_RestoreShell_2)(int shell) = nullptr;
    int (*QDX_UpdateMe)(Vcl::TComponent* form) = nullptr;
    void (*QDX_UpdateMeRes)(Vcl::TComponent* component) = nullptr;
    int (*QDX_UpdateAll)() = nullptr;
    GetStringWFn QDX_GetStringW = nullptr;
    GetStringFn QDX_GetString = nullptr;
    GetStringResWFn QDX_GetStringResW = nullptr;
    GetStringResFn QDX_GetStringRes = nullptr;
    int (*QDX_GetListItemCount)(int section, const char* key) = nullptr;
    int (*QDX_GetListItemW)(const char* section, const char* key, int item, char16_t* outBuf, int bufSize) = nullptr;
    int (*QDX_GetListItem)(const char* section, const char* key, int item, char* outBuf, int bufSize) = nullptr;
    int (*QDX_GetListItemIndexW)(const char* section, const char* key, const char16_t* item) = nullptr;
    int (*QDX_GetListItemIndex)(const char* section, const char* key, const char* item) = nullptr;
    int (*QDX_GetStringW_2)(int shell, const char* section, const char* key, const char16_t** args, int argCount,
                            char16_t* outBuf, int bufSize) = nullptr;
    int (*QDX_GetString_2)(int shell, const char* section, const char* key, const char** args, int argCount,
                           char* outBuf, int bufSize) = nullptr;
    int (*QDX_GetStringResW_2)(int shell, int textId, const char16_t** args, int argCount, char16_t* outBuf,
                               int bufSize) = nullptr;
    int (*QDX_GetStringRes_2)(int shell, int textId, const char** args, int argCount, char* outBuf,
                              int bufSize) = nullptr;
    int (*QDX_GetListItemCount_2)(int shell, int section, const char* key) = nullptr;
    int (*QDX_GetListItemW_2)(int shell, const char* section, const char* key, int item, char16_t* outBuf,
                              int bufSize) = nullptr;
    int (*QDX_GetListItem_2)(int shell, const char* section, const char* key, int item, char* outBuf,
                             int bufSize) = nullptr;
    int (*QDX_GetListItemIndexW_2)(int shell, const char* section, const char* key, const char16_t* item) = nullptr;
    int (*QDX_GetListItemIndex_2)(int shell, const char* section, const char* key, const char* item) = nullptr;
    void (*QDX_GetLangHeader)(TLangHeader* header) = nullptr;
    void (*QDX_GetDefaultFileName)(char* outBuf, int bufSize) = nullptr;
    int (*QDX_GetAvailableShellsCount)() = nullptr;
    void (*QDX_GetAvailableShellHdr_Indx)(int index, TLangHeader* header) = nullptr;
    void (*QDX_GetAvailableShellHdr_File)(const char* fileName, TLangHeader* header) = nullptr;
    int (*QDX_LoadAvailableShellsHdrs)(const char* fileMask) = nullptr;
    int (*QDX_RestoreDefaultLngFile)(const char* directory) = nullptr;
    int (*QDX_RestoreLngFile)(const char* path, int resId) = nullptr;
    int (*QDX_CreateNewShell)() = nullptr;
    int (*QDX_GetShellCount)() = nullptr;
    int (*QDX_ActivateShell)(int shell) = nullptr;
    int (*QDX_GetActiveShell)() = nullptr;
    int (*QDX_GetShellHdr)(int shell, TLangHeader* header) = nullptr;
    int (*QDX_FreeShell)(int shell) = nullptr;
    int (*QDX_FreeAllShells)() = nullptr;
    int (*QDX_AddSection)(const char* name) = nullptr;
    int (*QDX_DeleteSection)(int section) = nullptr;
    int (*QDX_GetSectionCount)() = nullptr;
    void (*QDX_GetSectionName)(int section, char* outBuf, int bufSize) = nullptr;
    int (*QDX_SetSectionName)(int section, const char* name) = nullptr;
    int (*QDX_GetSectionIndex)(const char* name) = nullptr;
    int (*QDX_SetSectionIndex)(int from, int to) = nullptr;
    int (*QDX_AddValue)(int section, const char* name, const char16_t* text) = nullptr;
    int (*QDX_DeleteValue)(int section, int line) = nullptr;
    int (*QDX_GetValueCount)(int section) = nullptr;
    void (*QDX_GetValueName)(int section, int line, char* outBuf, int bufSize) = nullptr;
    int (*QDX_SetValueName)(int section, int line, const char* name) = nullptr;
    int (*QDX_GetValueIndex)(int section, const char* name) = nullptr;
    int (*QDX_SetValueIndex)(int section, int from, int to) = nullptr;
    void (*QDX_GetValue)(int section, int line, char* outBuf, int bufSize) = nullptr;
    void (*QDX_GetValueW)(int section, int line, char16_t* outBuf, int bufSize) = nullptr;
    int (*QDX_SetValue)(int section, int line, const char* text) = nullptr;
    int (*QDX_SetValueW)(int section, int line, const char16_t* text) = nullptr;
    int (*QDX_SetValueFromRaw)(int section, int line, const char* text) = nullptr;
    int (*QDX_SetValueFromRawW)(int section, int line, const char16_t* text) = nullptr;
};
Entries& Glossa();

// Every entry of glossa's C interface, in the order the client resolves them: X(name) for each.
#define QM_GLOSSA_ENTRIES(X) \
    X(QDX_SetAppObject) X(QDX_SetResourceModule) X(QDX_SetStreamDecoder) \
    X(QDX_LoadShellHdr) X(QDX_LoadShellHdrRes) X(QDX_LoadShellHdrMem) \
    X(QDX_LoadShell) X(QDX_LoadShellRes) X(QDX_LoadShellMem) \
    X(QDX_LoadMultiPartShell) X(QDX_LoadMultiPartShellRes) X(QDX_LoadMultiPartShellMem) \
    X(QDX_SaveShell) X(QDX_SaveShellMem) X(QDX_SaveShell_2) \
    X(QDX_SaveShellMem_2) X(QDX_BackupShell) X(QDX_RestoreShell) \
    X(QDX_BackupShell_2) X(QDX_RestoreShell_2) X(QDX_UpdateMe) \
    X(QDX_UpdateMeRes) X(QDX_UpdateAll) X(QDX_GetStringW) \
    X(QDX_GetString) X(QDX_GetStringResW) X(QDX_GetStringRes) \
    X(QDX_GetListItemCount) X(QDX_GetListItemW) X(QDX_GetListItem) \
    X(QDX_GetListItemIndexW) X(QDX_GetListItemIndex) X(QDX_GetStringW_2) \
    X(QDX_GetString_2) X(QDX_GetStringResW_2) X(QDX_GetStringRes_2) \
    X(QDX_GetListItemCount_2) X(QDX_GetListItemW_2) X(QDX_GetListItem_2) \
    X(QDX_GetListItemIndexW_2) X(QDX_GetListItemIndex_2) X(QDX_GetLangHeader) \
    X(QDX_GetDefaultFileName) X(QDX_GetAvailableShellsCount) X(QDX_GetAvailableShellHdr_Indx) \
    X(QDX_GetAvailableShellHdr_File) X(QDX_LoadAvailableShellsHdrs) X(QDX_RestoreDefaultLngFile) \
    X(QDX_RestoreLngFile) X(QDX_CreateNewShell) X(QDX_GetShellCount) \
    X(QDX_ActivateShell) X(QDX_GetActiveShell) X(QDX_GetShellHdr) \
    X(QDX_FreeShell) X(QDX_FreeAllShells) X(QDX_AddSection) \
    X(QDX_DeleteSection) X(QDX_GetSectionCount) X(QDX_GetSectionName) \
    X(QDX_SetSectionName) X(QDX_GetSectionIndex) X(QDX_SetSectionIndex) \
    X(QDX_AddValue) X(QDX_DeleteValue) X(QDX_GetValueCount) \
    X(QDX_GetValueName) X(QDX_SetValueName) X(QDX_GetValueIndex) \
    X(QDX_SetValueIndex) X(QDX_GetValue) X(QDX_GetValueW) \
    X(QDX_SetValue) X(QDX_SetValueW) X(QDX_SetValueFromRaw) \
    X(QDX_SetValueFromRawW)

// The number of entries glossa must export, and their names in the order they are resolved.
constexpr int EntryCount = 76;
const char* EntryName(int index);

// A Boolean result of glossa: only the low byte counts.
inline bool IsTrue(int result) { return (result & 0xFF) != 0; }

// Loads glossa from the path and resolves all its entries. Raises Exception with
// "Cannot initialize <file name>." when the library does not load or lacks any entry; the
// library is then unloaded and every entry is null again.
void InitGUIGlossa(const QString& path);
// Unloads glossa and clears every entry. The program never calls it; tests do.
void FreeGUIGlossa();
bool IsGUIGlossaLoaded();

// The size of the buffer every text-returning wrapper hands to glossa.
constexpr int TextBufferSize = 8192;

// The two shared argument lists of nine slots each; the address of the first slot is what
// the array forms of the look-ups take.
const char** QDX_StrArgsA(const QByteArray& a1 = {}, const QByteArray& a2 = {}, const QByteArray& a3 = {},
                          const QByteArray& a4 = {}, const QByteArray& a5 = {}, const QByteArray& a6 = {},
                          const QByteArray& a7 = {}, const QByteArray& a8 = {}, const QByteArray& a9 = {});
const char16_t** QDX_StrArgsW(const QString& a1 = {}, const QString& a2 = {}, const QString& a3 = {},
                              const QString& a4 = {}, const QString& a5 = {}, const QString& a6 = {},
                              const QString& a7 = {}, const QString& a8 = {}, const QString& a9 = {});

} // namespace Guiglossa

// Texts by section and key (8-bit names) or by text id, from the active shell. The 8-bit
// forms give text in the ANSI code page; the W forms give UTF-16. A missing text gives the
// empty string.
QByteArray QDX_LngStr(const char* section, const char* key);
QByteArray QDX_LngStr(const char* section, const char* key, const QByteArray& arg);
QByteArray QDX_LngStr(const char* section, const char* key, const char** args, unsigned count);
QByteArray QDX_LngStr(int id);
QByteArray QDX_LngStr(int id, const QByteArray& arg);
QByteArray QDX_LngStr(int id, const char** args, unsigned count);
QString QDX_LngStrW(const char* section, const char* key);
QString QDX_LngStrW(const char* section, const char* key, const QString& arg);
QString QDX_LngStrW(const char* section, const char* key, const char16_t** args, unsigned count);
QString QDX_LngStrW(int id);
QString QDX_LngStrW(int id, const QString& arg);
QString QDX_LngStrW(int id, const char16_t** args, unsigned count);

// The same from the glossa shell with the given index.
QByteArray QDX_LngStr_2(unsigned shell, const char* section, const char* key);
QByteArray QDX_LngStr_2(unsigned shell, const char* section, const char* key, const QByteArray& arg);
QByteArray QDX_LngStr_2(unsigned shell, const char* section, const char* key, const char** args, unsigned count);
QByteArray QDX_LngStr_2(unsigned shell, int id);
QByteArray QDX_LngStr_2(unsigned shell, int id, const QByteArray& arg);
QByteArray QDX_LngStr_2(unsigned shell, int id, const char** args, unsigned count);
QString QDX_LngStrW_2(unsigned shell, const char* section, const char* key);
QString QDX_LngStrW_2(unsigned shell, const char* section, const char* key, const QString& arg);
QString QDX_LngStrW_2(unsigned shell, const char* section, const char* key, const char16_t** args, unsigned count);
QString QDX_LngStrW_2(unsigned shell, int id);
QString QDX_LngStrW_2(unsigned shell, int id, const QString& arg);
QString QDX_LngStrW_2(unsigned shell, int id, const char16_t** args, unsigned count);

// The contents of the active shell by position. Section and line names come back without
// leading and trailing blanks and control characters; values in their file form.
QByteArray QDX_GetSectionName2(int section);
QByteArray QDX_GetValueName2(int section, int line);
QByteArray QDX_GetValue2(int section, int line);
QString QDX_GetValueW2(int section, int line);

// One item (from 0) of a value holding a ";"-separated list.
QByteArray QDX_GetListItem2(const char* section, const char* key, int item);
QByteArray QDX_GetListItem2(unsigned shell, const char* section, const char* key, int item);
QString QDX_GetListItemW2(const char* section, const char* key, int item);
QString QDX_GetListItemW2(unsigned shell, const char* section, const char* key, int item);
