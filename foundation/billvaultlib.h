#pragma once
// qm's binding of billvault, the invoice-store library that reads Ordwell's database: its 20
// entries, resolved by name.
#include "foundation/storlib.h"

#include <QString>

#include <cstdint>

namespace Billvault {

// The records of billvault's C interface, the library's own declarations.
using ::STORLIB_QUERYPARAMS;
using ::PSTORLIB_QUERYPARAMS;
using ::STORLIB_DUPLICATIONINFO;
using ::PSTORLIB_DUPLICATIONINFO;
using ::STORLIB_DICTSAVEINFO;
using ::PSTORLIB_DICTSAVEINFO;

using TVaultkit_SetStoragePath = void (*)(const char* lpPath);
using TVaultkit_LoadDatabase = std::uint8_t (*)();
using TVaultkit_StoreDatabase = std::uint8_t (*)();
using TVaultkit_ResetStorage = void (*)();
using TVaultkit_RetrieveObject = std::uint8_t (*)(std::uint32_t uObjType, std::uint32_t uObjId, char** lpXmlBuf, std::uint32_t* lpBufSize, std::uint32_t uMode);
using TVaultkit_DiscardObject = std::uint8_t (*)(std::uint32_t uObjType, std::uint32_t uObjId);
using TVaultkit_InsertObject = std::uint32_t (*)(const char* lpXmlBuf, PSTORLIB_DUPLICATIONINFO lpDupInfo, PSTORLIB_DICTSAVEINFO lpDictSaveInfo);
using TVaultkit_UpdateObject = std::uint8_t (*)(const char* lpXmlBuf, std::uint8_t bDismiss, PSTORLIB_DUPLICATIONINFO lpDupInfo);
using TVaultkit_DeleteObject = std::uint8_t (*)(std::uint32_t uObjType, std::uint32_t uObjId);
using TVaultkit_ObjectExists = std::uint8_t (*)(std::uint32_t uObjType, std::uint32_t uObjId);
using TVaultkit_GetObjectTemplate = std::uint8_t (*)(std::uint32_t uObjType, char** lpXmlBuf, std::uint32_t* lpBufSize);
using TVaultkit_ExecuteQuery = std::uint8_t (*)(std::uint32_t uQueryId, PSTORLIB_QUERYPARAMS lpParams, char** lpXmlBuf, std::uint32_t* lpBufSize);
using TVaultkit_GetNextSeqNo = std::uint8_t (*)(std::uint32_t uDocType, double fpDateOfIssue, const char* lpstrPrefix, const char* lpstrSuffix, std::uint32_t nPadding, char** lpstrSeqNo, std::uint32_t* lpBufSize);
using TVaultkit_GetCurrencyId = std::uint32_t (*)(const char* lpstrISO);
using TVaultkit_GetCurrencyISO = std::uint8_t (*)(std::uint32_t uIndex, char** lpstrISO, std::uint32_t* lpBufSize);
using TVaultkit_IsApplicationRunning = std::uint8_t (*)();
using TVaultkit_GetLastError = std::uint32_t (*)();
using TVaultkit_GetLastErrorMsg = std::uint8_t (*)(char** lpMsgBuf, std::uint32_t* lpBufSize);
using TVaultkit_FreeMem = void (*)(char* lpBuf);
using TVaultkit_LoadLanguages = void (*)();

extern TVaultkit_SetStoragePath Vaultkit_SetStoragePath;
extern TVaultkit_LoadDatabase Vaultkit_LoadDatabase;
extern TVaultkit_StoreDatabase Vaultkit_StoreDatabase;
extern TVaultkit_ResetStorage Vaultkit_ResetStorage;
extern TVaultkit_RetrieveObject Vaultkit_RetrieveObject;
extern TVaultkit_DiscardObject Vaultkit_DiscardObject;
extern TVaultkit_InsertObject Vaultkit_InsertObject;
extern TVaultkit_UpdateObject Vaultkit_UpdateObject;
extern TVaultkit_DeleteObject Vaultkit_DeleteObject;
extern TVaultkit_ObjectExists Vaultkit_ObjectExists;
extern TVaultkit_GetObjectTemplate Vaultkit_GetObjectTemplate;
extern TVaultkit_ExecuteQuery Vaultkit_ExecuteQuery;
extern TVaultkit_GetNextSeqNo Vaultkit_GetNextSeqNo;
extern TVaultkit_GetCurrencyId Vaultkit_GetCurrencyId;
extern TVaultkit_GetCurrencyISO Vaultkit_GetCurrencyISO;
extern TVaultkit_IsApplicationRunning Vaultkit_IsApplicationRunning;
extern TVaultkit_GetLastError Vaultkit_GetLastError;
extern TVaultkit_GetLastErrorMsg Vaultkit_GetLastErrorMsg;
extern TVaultkit_FreeMem Vaultkit_FreeMem;
extern TVaultkit_LoadLanguages Vaultkit_LoadLanguages;

// Loads the library from `path` (absolute: Platform::ProgramFile("billvault.dll") at start-up)
// and resolves every entry in the library's order. Raises Exception with the text
// "Cannot initialize <file>" when the library does not load, and the same text with a final
// full stop when it lacks an entry; the library is then not loaded.
void InitBillvault(const QString& path);
// Unloads the library; every entry pointer becomes null.
void FreeBillvault();

} // namespace Billvault
