#include "foundation/billvaultlib.h"

#include "foundation/librarybinding.h"
#include "platform/os/dynlib.h"

namespace Billvault {

TVaultkit_SetStoragePath Vaultkit_SetStoragePath = nullptr;
TVaultkit_LoadDatabase Vaultkit_LoadDatabase = nullptr;
TVaultkit_StoreDatabase Vaultkit_StoreDatabase = nullptr;
TVaultkit_ResetStorage Vaultkit_ResetStorage = nullptr;
TVaultkit_RetrieveObject Vaultkit_RetrieveObject = nullptr;
TVaultkit_DiscardObject Vaultkit_DiscardObject = nullptr;
TVaultkit_InsertObject Vaultkit_InsertObject = nullptr;
TVaultkit_UpdateObject Vaultkit_UpdateObject = nullptr;
TVaultkit_DeleteObject Vaultkit_DeleteObject = nullptr;
TVaultkit_ObjectExists Vaultkit_ObjectExists = nullptr;
TVaultkit_GetObjectTemplate Vaultkit_GetObjectTemplate = nullptr;
TVaultkit_ExecuteQuery Vaultkit_ExecuteQuery = nullptr;
TVaultkit_GetNextSeqNo Vaultkit_GetNextSeqNo = nullptr;
TVaultkit_GetCurrencyId Vaultkit_GetCurrencyId = nullptr;
TVaultkit_GetCurrencyISO Vaultkit_GetCurrencyISO = nullptr;
TVaultkit_IsApplicationRunning Vaultkit_IsApplicationRunning = nullptr;
TVaultkit_GetLastError Vaultkit_GetLastError = nullptr;
TVaultkit_GetLastErrorMsg Vaultkit_GetLastErrorMsg = nullptr;
TVaultkit_FreeMem Vaultkit_FreeMem = nullptr;
TVaultkit_LoadLanguages Vaultkit_LoadLanguages = nullptr;

namespace {

Platform::DynamicLibrary& Module()
{
    // Never destroyed: a bound library stays loaded until the process ends, also while the
    // process ends (only an explicit unbinding unloads it).
    static auto* module = new Platform::DynamicLibrary;
    return *module;
}

// In the library's order.
const Librarybinding::Entry kEntries[] = {
    {"Vaultkit_SetStoragePath", reinterpret_cast<void**>(&Vaultkit_SetStoragePath)},
    {"Vaultkit_LoadDatabase", reinterpret_cast<void**>(&Vaultkit_LoadDatabase)},
    {"Vaultkit_StoreDatabase", reinterpret_cast<void**>(&Vaultkit_StoreDatabase)},
    {"Vaultkit_ResetStorage", reinterpret_cast<void**>(&Vaultkit_ResetStorage)},
    {"Vaultkit_RetrieveObject", reinterpret_cast<void**>(&Vaultkit_RetrieveObject)},
    {"Vaultkit_DiscardObject", reinterpret_cast<void**>(&Vaultkit_DiscardObject)},
    {"Vaultkit_InsertObject", reinterpret_cast<void**>(&Vaultkit_InsertObject)},
    {"Vaultkit_UpdateObject", reinterpret_cast<void**>(&Vaultkit_UpdateObject)},
    {"Vaultkit_DeleteObject", reinterpret_cast<void**>(&Vaultkit_DeleteObject)},
    {"Vaultkit_ObjectExists", reinterpret_cast<void**>(&Vaultkit_ObjectExists)},
    {"Vaultkit_GetObjectTemplate", reinterpret_cast<void**>(&Vaultkit_GetObjectTemplate)},
    {"Vaultkit_ExecuteQuery", reinterpret_cast<void**>(&Vaultkit_ExecuteQuery)},
    {"Vaultkit_GetNextSeqNo", reinterpret_cast<void**>(&Vaultkit_GetNextSeqNo)},
    {"Vaultkit_GetCurrencyId", reinterpret_cast<void**>(&Vaultkit_GetCurrencyId)},
    {"Vaultkit_GetCurrencyISO", reinterpret_cast<void**>(&Vaultkit_GetCurrencyISO)},
    {"Vaultkit_IsApplicationRunning", reinterpret_cast<void**>(&Vaultkit_IsApplicationRunning)},
    {"Vaultkit_GetLastError", reinterpret_cast<void**>(&Vaultkit_GetLastError)},
    {"Vaultkit_GetLastErrorMsg", reinterpret_cast<void**>(&Vaultkit_GetLastErrorMsg)},
    {"Vaultkit_FreeMem", reinterpret_cast<void**>(&Vaultkit_FreeMem)},
    {"Vaultkit_LoadLanguages", reinterpret_cast<void**>(&Vaultkit_LoadLanguages)},
};

} // namespace

void InitBillvault(const QString& path)
{
    Librarybinding::Bind(Module(), path, kEntries, true);
}

void FreeBillvault()
{
    Librarybinding::Unbind(Module(), kEntries);
}

} // namespace Billvault
