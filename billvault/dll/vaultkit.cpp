// billvault's C interface: every entry forwards to the one library object, which is attached
// (outside libraries bound, invoice factory registered, store seeded) before the first entry
// does its work. No exception leaves an entry: it becomes the entry's failure result.
#include "billvault/dll/vaultkit.h"

#include "billvault/api/billvault.h"

namespace {

Billvaultapi::TBillvault& AttachedVault()
{
    Billvaultapi::TBillvault& library = Billvaultapi::Billvault();
    library.InitLibrary();
    return library;
}

template <class TResult, class TCall>
TResult VaultkitGuarded(TResult failure, TCall call)
{
    try {
        return call(AttachedVault());
    } catch (...) {
        return failure;
    }
}

using Billvaultapi::TBillvault;

} // namespace

VAULTKIT_API void Vaultkit_SetStoragePath(const char* lpPath)
{
    VaultkitGuarded(0, [&](TBillvault& vault) {
        vault.SetStoragePath(QByteArray(lpPath ? lpPath : ""));
        return 0;
    });
}

VAULTKIT_API std::uint8_t Vaultkit_LoadDatabase()
{
    return VaultkitGuarded<std::uint8_t>(0, [](TBillvault& vault) { return vault.LoadDatabase() ? 1 : 0; });
}

VAULTKIT_API std::uint8_t Vaultkit_StoreDatabase()
{
    return VaultkitGuarded<std::uint8_t>(0, [](TBillvault& vault) { return vault.StoreDatabase() ? 1 : 0; });
}

VAULTKIT_API void Vaultkit_ResetStorage()
{
    VaultkitGuarded(0, [](TBillvault& vault) {
        vault.ResetStorage();
        return 0;
    });
}

VAULTKIT_API std::uint8_t Vaultkit_RetrieveObject(std::uint32_t uObjType, std::uint32_t uObjId, char** lpXmlBuf,
                                                  std::uint32_t* lpBufSize, std::uint32_t uMode)
{
    return VaultkitGuarded<std::uint8_t>(0, [&](TBillvault& vault) {
        return vault.RetrieveObject(uObjType, uObjId, lpXmlBuf, lpBufSize, uMode) ? 1 : 0;
    });
}

VAULTKIT_API std::uint8_t Vaultkit_DiscardObject(std::uint32_t uObjType, std::uint32_t uObjId)
{
    return VaultkitGuarded<std::uint8_t>(0, [&](TBillvault& vault) {
        return vault.DiscardObject(uObjType, uObjId) ? 1 : 0;
    });
}

VAULTKIT_API std::uint32_t Vaultkit_InsertObject(const char* lpXmlBuf, PSTORLIB_DUPLICATIONINFO lpDupInfo,
                                                 PSTORLIB_DICTSAVEINFO lpDictSaveInfo)
{
    return VaultkitGuarded<std::uint32_t>(0, [&](TBillvault& vault) {
        return vault.InsertObject(lpXmlBuf, lpDupInfo, lpDictSaveInfo);
    });
}

VAULTKIT_API std::uint8_t Vaultkit_UpdateObject(const char* lpXmlBuf, std::uint8_t bDismiss,
                                                PSTORLIB_DUPLICATIONINFO lpDupInfo)
{
    return VaultkitGuarded<std::uint8_t>(0, [&](TBillvault& vault) {
        return vault.UpdateObject(lpXmlBuf, bDismiss != 0, lpDupInfo) ? 1 : 0;
    });
}

VAULTKIT_API std::uint8_t Vaultkit_DeleteObject(std::uint32_t uObjType, std::uint32_t uObjId)
{
    return VaultkitGuarded<std::uint8_t>(0, [&](TBillvault& vault) {
        return vault.DeleteObject(uObjType, uObjId) ? 1 : 0;
    });
}

VAULTKIT_API std::uint8_t Vaultkit_ObjectExists(std::uint32_t uObjType, std::uint32_t uObjId)
{
    return VaultkitGuarded<std::uint8_t>(0, [&](TBillvault& vault) {
        return vault.ObjectExists(uObjType, uObjId) ? 1 : 0;
    });
}

VAULTKIT_API std::uint8_t Vaultkit_GetObjectTemplate(std::uint32_t uObjType, char** lpXmlBuf,
                                                     std::uint32_t* lpBufSize)
{
    return VaultkitGuarded<std::uint8_t>(0, [&](TBillvault& vault) {
        return vault.GetObjectTemplate(uObjType, lpXmlBuf, lpBufSize) ? 1 : 0;
    });
}

VAULTKIT_API std::uint8_t Vaultkit_ExecuteQuery(std::uint32_t uQueryId, PSTORLIB_QUERYPARAMS lpParams,
                                                char** lpXmlBuf, std::uint32_t* lpBufSize)
{
    return VaultkitGuarded<std::uint8_t>(0, [&](TBillvault& vault) {
        return vault.ExecuteQuery(uQueryId, lpParams, lpXmlBuf, lpBufSize) ? 1 : 0;
    });
}

VAULTKIT_API std::uint8_t Vaultkit_GetNextSeqNo(std::uint32_t uDocType, double fpDateOfIssue,
                                                const char* lpstrPrefix, const char* lpstrSuffix,
                                                std::uint32_t nPadding, char** lpstrSeqNo, std::uint32_t* lpBufSize)
{
    return VaultkitGuarded<std::uint8_t>(0, [&](TBillvault& vault) {
        return vault.GetNextSeqNo(uDocType, fpDateOfIssue, lpstrPrefix, lpstrSuffix, nPadding, lpstrSeqNo, lpBufSize)
            ? 1
            : 0;
    });
}

VAULTKIT_API std::uint32_t Vaultkit_GetCurrencyId(const char* lpstrISO)
{
    return VaultkitGuarded<std::uint32_t>(0, [&](TBillvault& vault) { return vault.GetCurrencyId(lpstrISO); });
}

VAULTKIT_API std::uint8_t Vaultkit_GetCurrencyISO(std::uint32_t uIndex, char** lpstrISO, std::uint32_t* lpBufSize)
{
    return VaultkitGuarded<std::uint8_t>(0, [&](TBillvault& vault) {
        return vault.GetCurrencyISO(uIndex, lpstrISO, lpBufSize) ? 1 : 0;
    });
}

VAULTKIT_API std::uint8_t Vaultkit_IsApplicationRunning()
{
    return VaultkitGuarded<std::uint8_t>(0, [](TBillvault& vault) { return vault.IsApplicationRunning() ? 1 : 0; });
}

VAULTKIT_API std::uint32_t Vaultkit_GetLastError()
{
    return VaultkitGuarded<std::uint32_t>(0, [](TBillvault& vault) { return vault.GetLastError(); });
}

VAULTKIT_API std::uint8_t Vaultkit_GetLastErrorMsg(char** lpMsgBuf, std::uint32_t* lpBufSize)
{
    return VaultkitGuarded<std::uint8_t>(0, [&](TBillvault& vault) {
        return vault.GetLastErrorMsg(lpMsgBuf, lpBufSize) ? 1 : 0;
    });
}

VAULTKIT_API void Vaultkit_FreeMem(char* lpBuf)
{
    VaultkitGuarded(0, [&](TBillvault& vault) {
        vault.FreeMem(lpBuf);
        return 0;
    });
}

VAULTKIT_API void Vaultkit_LoadLanguages()
{
    VaultkitGuarded(0, [](TBillvault& vault) {
        vault.LoadLanguages();
        return 0;
    });
}
