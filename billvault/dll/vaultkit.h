#pragma once
// The C interface of billvault, through which a host program reads an Ordwell database.
// Texts passed out are allocated by the library and released with Vaultkit_FreeMem; their
// size counts the terminating zero, and an empty text comes back as a null pointer and 0.
#include "foundation/storlib.h"

#include <cstdint>

#define VAULTKIT_API extern "C" __attribute__((visibility("default")))

// Booleans are one byte: 1 success or yes, 0 failure or no.
VAULTKIT_API void Vaultkit_SetStoragePath(const char* lpPath);
VAULTKIT_API std::uint8_t Vaultkit_LoadDatabase();
VAULTKIT_API std::uint8_t Vaultkit_StoreDatabase();
VAULTKIT_API void Vaultkit_ResetStorage();
VAULTKIT_API std::uint8_t Vaultkit_RetrieveObject(std::uint32_t uObjType, std::uint32_t uObjId, char** lpXmlBuf,
                                                  std::uint32_t* lpBufSize, std::uint32_t uMode);
VAULTKIT_API std::uint8_t Vaultkit_DiscardObject(std::uint32_t uObjType, std::uint32_t uObjId);
VAULTKIT_API std::uint32_t Vaultkit_InsertObject(const char* lpXmlBuf, PSTORLIB_DUPLICATIONINFO lpDupInfo,
                                                 PSTORLIB_DICTSAVEINFO lpDictSaveInfo);
VAULTKIT_API std::uint8_t Vaultkit_UpdateObject(const char* lpXmlBuf, std::uint8_t bDismiss,
                                                PSTORLIB_DUPLICATIONINFO lpDupInfo);
VAULTKIT_API std::uint8_t Vaultkit_DeleteObject(std::uint32_t uObjType, std::uint32_t uObjId);
VAULTKIT_API std::uint8_t Vaultkit_ObjectExists(std::uint32_t uObjType, std::uint32_t uObjId);
VAULTKIT_API std::uint8_t Vaultkit_GetObjectTemplate(std::uint32_t uObjType, char** lpXmlBuf,
                                                     std::uint32_t* lpBufSize);
VAULTKIT_API std::uint8_t Vaultkit_ExecuteQuery(std::uint32_t uQueryId, PSTORLIB_QUERYPARAMS lpParams,
                                                char** lpXmlBuf, std::uint32_t* lpBufSize);
VAULTKIT_API std::uint8_t Vaultkit_GetNextSeqNo(std::uint32_t uDocType, double fpDateOfIssue,
                                                const char* lpstrPrefix, const char* lpstrSuffix,
                                                std::uint32_t nPadding, char** lpstrSeqNo,
                                                std::uint32_t* lpBufSize);
VAULTKIT_API std::uint32_t Vaultkit_GetCurrencyId(const char* lpstrISO);
VAULTKIT_API std::uint8_t Vaultkit_GetCurrencyISO(std::uint32_t uIndex, char** lpstrISO, std::uint32_t* lpBufSize);
VAULTKIT_API std::uint8_t Vaultkit_IsApplicationRunning();
VAULTKIT_API std::uint32_t Vaultkit_GetLastError();
VAULTKIT_API std::uint8_t Vaultkit_GetLastErrorMsg(char** lpMsgBuf, std::uint32_t* lpBufSize);
VAULTKIT_API void Vaultkit_FreeMem(char* lpBuf);
VAULTKIT_API void Vaultkit_LoadLanguages();
