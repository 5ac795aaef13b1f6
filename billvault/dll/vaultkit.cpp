// billvault's C interface as it stands before the invoice store is built: the library keeps
// the storage path and the error record, and answers every call as it does while no database
// is open. The store, its data-object factory, the request server and the query engine come in
// with the invoice-store library itself; until then a database never loads, and nothing here
// claims otherwise.
#include "billvault/dll/vaultkit.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The library object's state that exists already: the remembered path and the error record.
struct Library {
    std::string storagePath;
    bool pathSet = false;
    std::uint32_t errorCode = 0;
    std::string errorMessage;  // UTF-8
    bool languagesLoaded = false;
};

Library& Vault()
{
    static Library library;
    return library;
}

void ClearError()
{
    Vault().errorCode = 0;
    Vault().errorMessage.clear();
}

// The out-text convention: null and 0 first; an empty text stops there, any other is copied
// into a zero-filled buffer of length + 1 bytes.
bool ReturnText(const std::string& text, char** buffer, std::uint32_t* size)
{
    if (!buffer || !size)
        return false;
    *buffer = nullptr;
    *size = 0;
    if (text.empty())
        return true;
    char* copy = static_cast<char*>(std::calloc(text.size() + 1, 1));
    if (!copy)
        return false;
    std::memcpy(copy, text.data(), text.size());
    *buffer = copy;
    *size = static_cast<std::uint32_t>(text.size() + 1);
    return true;
}

} // namespace

VAULTKIT_API void Vaultkit_SetStoragePath(const char* lpPath)
{
    try {
        Vault().storagePath = lpPath ? lpPath : "";
        Vault().pathSet = true;
    } catch (...) {
    }
}

VAULTKIT_API std::uint8_t Vaultkit_LoadDatabase()
{
    // Without a path there is nothing to load; with one, the archive reader of the store is
    // what reads it, and a library without it cannot open the database.
    return 0;
}

VAULTKIT_API std::uint8_t Vaultkit_StoreDatabase()
{
    return 0;
}

VAULTKIT_API void Vaultkit_ResetStorage()
{
    // The store is empty already.
}

VAULTKIT_API std::uint8_t Vaultkit_RetrieveObject(std::uint32_t, std::uint32_t, char**, std::uint32_t*, std::uint32_t)
{
    // No data-object factory is registered, so every object type is unknown: 0 at once, the
    // out-parameters and the error record untouched.
    return 0;
}

VAULTKIT_API std::uint8_t Vaultkit_DiscardObject(std::uint32_t, std::uint32_t)
{
    return 0;
}

VAULTKIT_API std::uint32_t Vaultkit_InsertObject(const char*, PSTORLIB_DUPLICATIONINFO, PSTORLIB_DICTSAVEINFO)
{
    return 0;
}

VAULTKIT_API std::uint8_t Vaultkit_UpdateObject(const char*, std::uint8_t, PSTORLIB_DUPLICATIONINFO)
{
    return 0;
}

VAULTKIT_API std::uint8_t Vaultkit_DeleteObject(std::uint32_t, std::uint32_t)
{
    return 0;
}

VAULTKIT_API std::uint8_t Vaultkit_ObjectExists(std::uint32_t, std::uint32_t)
{
    // The empty store holds no object.
    ClearError();
    return 0;
}

VAULTKIT_API std::uint8_t Vaultkit_GetObjectTemplate(std::uint32_t, char**, std::uint32_t*)
{
    return 0;
}

VAULTKIT_API std::uint8_t Vaultkit_ExecuteQuery(std::uint32_t, PSTORLIB_QUERYPARAMS, char** lpXmlBuf,
                                                std::uint32_t* lpBufSize)
{
    // There is no query engine to run the query: a failure that is no database error, so the
    // record is left cleared and the out-parameters hold no buffer.
    ClearError();
    if (lpXmlBuf)
        *lpXmlBuf = nullptr;
    if (lpBufSize)
        *lpBufSize = 0;
    return 0;
}

VAULTKIT_API std::uint8_t Vaultkit_GetNextSeqNo(std::uint32_t, double, const char*, const char*, std::uint32_t,
                                                char**, std::uint32_t*)
{
    // Without the invoice data model no document type maps to an object type: 0 at once.
    return 0;
}

VAULTKIT_API std::uint32_t Vaultkit_GetCurrencyId(const char*)
{
    // The currency table is empty: no code has an id.
    ClearError();
    return 0;
}

VAULTKIT_API std::uint8_t Vaultkit_GetCurrencyISO(std::uint32_t, char** lpstrISO, std::uint32_t* lpBufSize)
{
    // An unknown id gives the empty text, which is a success.
    ClearError();
    try {
        return ReturnText(std::string(), lpstrISO, lpBufSize) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

VAULTKIT_API std::uint8_t Vaultkit_IsApplicationRunning()
{
    // Ordwell is a Windows program: no window of its main-window classes exists here.
    return 0;
}

VAULTKIT_API std::uint32_t Vaultkit_GetLastError()
{
    return Vault().errorCode;
}

VAULTKIT_API std::uint8_t Vaultkit_GetLastErrorMsg(char** lpMsgBuf, std::uint32_t* lpBufSize)
{
    if (Vault().errorCode == 0)
        return 0;
    try {
        return ReturnText(Vault().errorMessage, lpMsgBuf, lpBufSize) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

VAULTKIT_API void Vaultkit_FreeMem(char* lpBuf)
{
    std::free(lpBuf);
}

VAULTKIT_API void Vaultkit_LoadLanguages()
{
    // Once per process. The library has no embedded language texts yet, so there is nothing to
    // hand to glossa.
    Vault().languagesLoaded = true;
}
