#pragma once
// qm's client of the user-interface text library glossa: the library's entries, resolved by
// name when it is loaded, and the wrappers through which every text of qm is looked up.
#include <QByteArray>
#include <QString>

namespace Guiglossa {

using GetStringWFn = int (*)(const char* section, const char* key, const char16_t** args, int argCount,
                             char16_t* outBuf, int bufSize);
using GetStringFn = int (*)(const char* section, const char* key, const char** args, int argCount, char* outBuf,
                            int bufSize);
using GetStringResWFn = int (*)(int textId, const char16_t** args, int argCount, char16_t* outBuf, int bufSize);
using GetStringResFn = int (*)(int textId, const char** args, int argCount, char* outBuf, int bufSize);

// The resolved entries (null while glossa is not loaded). Tests put fakes here.
struct Entries {
    GetStringWFn QDX_GetStringW = nullptr;
    GetStringFn QDX_GetString = nullptr;
    GetStringResWFn QDX_GetStringResW = nullptr;
    GetStringResFn QDX_GetStringRes = nullptr;
};
Entries& Glossa();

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

// Texts by section and key (8-bit names) or by text id. The 8-bit forms give text in the
// ANSI code page; the W forms give UTF-16. A missing text gives the empty string.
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
