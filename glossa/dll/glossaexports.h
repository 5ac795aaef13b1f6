#pragma once
// The C interface of libglossa.so: 76 functions, loaded by name at run time. Section names,
// keys and file names are 8-bit texts in the ANSI code page; UTF-16 texts are char16_t.
// Results: 1/0, a position or count, -1 for "not found". Forms ending in _2 take a shell
// index first; the others act on the active shell. Types that cross: the VCL layer's
// objects (platform/vcl, one shared library in the process), LangHeader (glossa/langheader.h),
// and a resource module handle (platform/os/resources.h).
#include "glossa/langheader.h"

namespace Platform {
class ResourceModule;
}
namespace Vcl {
class TApplication;
class TComponent;
class TMemoryStream;
struct TClass;
class TStream;
}

#define QDX_API extern "C" __attribute__((visibility("default")))

using QDX_FnStreamDecoder = bool (*)(Vcl::TMemoryStream* stream);
using QDX_LangHeader = Guiglossa::LangHeader;
using QDX_Module = const Platform::ResourceModule*;

QDX_API Vcl::TApplication* QDX_SetAppObject(Vcl::TApplication* app);
QDX_API QDX_Module QDX_SetResourceModule(QDX_Module module);
QDX_API QDX_FnStreamDecoder QDX_SetStreamDecoder(QDX_FnStreamDecoder decoder);

QDX_API int QDX_LoadShellHdr(const char* fileName, QDX_LangHeader* out);
QDX_API int QDX_LoadShellHdrRes(int resId, QDX_LangHeader* out);
QDX_API int QDX_LoadShellHdrMem(Vcl::TMemoryStream* stream, QDX_LangHeader* out);
QDX_API int QDX_LoadShell(const char* fileName);
QDX_API int QDX_LoadMultiPartShell(const char** fileNames, int count);
QDX_API int QDX_LoadShellRes(int resId);
QDX_API int QDX_LoadMultiPartShellRes(const int* resIds, int count);
QDX_API int QDX_LoadShellMem(Vcl::TMemoryStream* stream);
QDX_API int QDX_LoadMultiPartShellMem(Vcl::TMemoryStream** streams, int count);

QDX_API int QDX_UpdateMe(Vcl::TComponent* form);
QDX_API void QDX_UpdateMeRes(Vcl::TComponent* form);
QDX_API int QDX_UpdateAll();

QDX_API int QDX_GetStringW_2(int shell, const char* section, const char* key, const char16_t** args, int argCount,
                             char16_t* outBuf, int bufSize);
QDX_API int QDX_GetStringW(const char* section, const char* key, const char16_t** args, int argCount,
                           char16_t* outBuf, int bufSize);
QDX_API int QDX_GetString_2(int shell, const char* section, const char* key, const char** args, int argCount,
                            char* outBuf, int bufSize);
QDX_API int QDX_GetString(const char* section, const char* key, const char** args, int argCount, char* outBuf,
                          int bufSize);
QDX_API int QDX_GetStringResW_2(int shell, int textId, const char16_t** args, int argCount, char16_t* outBuf,
                                int bufSize);
QDX_API int QDX_GetStringResW(int textId, const char16_t** args, int argCount, char16_t* outBuf, int bufSize);
QDX_API int QDX_GetStringRes_2(int shell, int textId, const char** args, int argCount, char* outBuf, int bufSize);
QDX_API int QDX_GetStringRes(int textId, const char** args, int argCount, char* outBuf, int bufSize);

QDX_API void QDX_GetLangHeader(QDX_LangHeader* out);
QDX_API int QDX_GetAvailableShellsCount();
QDX_API void QDX_GetAvailableShellHdr_Indx(int index, QDX_LangHeader* out);
QDX_API void QDX_GetAvailableShellHdr_File(const char* fileName, QDX_LangHeader* out);
QDX_API int QDX_LoadAvailableShellsHdrs(const char* fileMask);
QDX_API int QDX_RestoreDefaultLngFile(const char* directory);
QDX_API int QDX_RestoreLngFile(const char* path, int resId);
QDX_API void QDX_GetDefaultFileName(char* outBuf, int bufSize);

QDX_API int QDX_CreateNewShell();
QDX_API int QDX_GetShellCount();
QDX_API int QDX_ActivateShell(int shell);
QDX_API int QDX_GetShellHdr(int shell, QDX_LangHeader* out);
QDX_API int QDX_GetActiveShell();
QDX_API int QDX_FreeShell(int shell);
QDX_API int QDX_FreeAllShells();

QDX_API int QDX_GetSectionCount();
QDX_API void QDX_GetSectionName(int section, char* outBuf, int bufSize);
QDX_API int QDX_GetSectionIndex(const char* name);
QDX_API int QDX_GetValueCount(int section);
QDX_API void QDX_GetValueName(int section, int line, char* outBuf, int bufSize);
QDX_API int QDX_GetValueIndex(int section, const char* name);
QDX_API void QDX_GetValue(int section, int line, char* outBuf, int bufSize);
QDX_API void QDX_GetValueW(int section, int line, char16_t* outBuf, int bufSize);

QDX_API int QDX_GetListItemW_2(int shell, const char* section, const char* key, int item, char16_t* outBuf,
                               int bufSize);
QDX_API int QDX_GetListItemW(const char* section, const char* key, int item, char16_t* outBuf, int bufSize);
QDX_API int QDX_GetListItem_2(int shell, const char* section, const char* key, int item, char* outBuf, int bufSize);
QDX_API int QDX_GetListItem(const char* section, const char* key, int item, char* outBuf, int bufSize);
QDX_API int QDX_GetListItemIndexW_2(int shell, const char* section, const char* key, const char16_t* item);
QDX_API int QDX_GetListItemIndexW(const char* section, const char* key, const char16_t* item);
QDX_API int QDX_GetListItemIndex_2(int shell, const char* section, const char* key, const char* item);
QDX_API int QDX_GetListItemIndex(const char* section, const char* key, const char* item);
QDX_API int QDX_GetListItemCount_2(int shell, int section, const char* key);
QDX_API int QDX_GetListItemCount(int section, const char* key);

QDX_API int QDX_SetValue(int section, int line, const char* text);
QDX_API int QDX_SetValueW(int section, int line, const char16_t* text);
QDX_API int QDX_SetValueName(int section, int line, const char* name);
QDX_API int QDX_SetSectionName(int section, const char* name);
QDX_API int QDX_SaveShell(const char* fileName);
QDX_API int QDX_SaveShellMem(Vcl::TStream* stream);
QDX_API int QDX_SaveShell_2(int shell, const char* fileName);
QDX_API int QDX_SaveShellMem_2(int shell, Vcl::TStream* stream);
QDX_API int QDX_BackupShell();
QDX_API int QDX_RestoreShell();
QDX_API void QDX_BackupShell_2(int shell);
QDX_API int QDX_RestoreShell_2(int shell);
QDX_API int QDX_AddSection(const char* name);
QDX_API int QDX_DeleteSection(int section);
QDX_API int QDX_AddValue(int section, const char* name, const char16_t* text);
QDX_API int QDX_DeleteValue(int section, int line);
QDX_API int QDX_SetSectionIndex(int from, int to);
QDX_API int QDX_SetValueIndex(int section, int from, int to);
QDX_API int QDX_SetValueFromRaw(int section, int line, const char* text);
QDX_API int QDX_SetValueFromRawW(int section, int line, const char16_t* text);

// An entry outside the QDX_ family that no client binds to: true when the object's class, or
// one of its ancestors, bears exactly the class's name (names, not identities, so that a form
// built against a client's own copy of a class is recognised as that class).
QDX_API bool IsOfType(const Vcl::TComponent* object, const Vcl::TClass* cls);
