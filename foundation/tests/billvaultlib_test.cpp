/*
 * Checks what the Billvault binding answers when no database has been loaded. Compile-time
 * assertions first compare the binding's records with those of the library header, since both
 * sides must agree on the memory layout. The suite setup then loads the DLL once for both tests,
 * which share that loaded library and its state. The tests pin return values, the last error and
 * whether out-parameters are written.
 */
#include "foundation/billvaultlib.h"
#include "billvault/dll/vaultkit.h"
#include "platform/os/filenames.h"
#include "platform/os/programfolder.h"

#include <cstddef>

#include <gtest/gtest.h>

namespace {

// The binding's records are the library's, field for field.
static_assert(sizeof(Billvault::STORLIB_QUERYPARAMS) == sizeof(::STORLIB_QUERYPARAMS));
// Equal sizes alone would not reveal two swapped fields of the same width, so the position of one
// field is compared too.
static_assert(offsetof(Billvault::STORLIB_QUERYPARAMS, nOptionsCount) == offsetof(::STORLIB_QUERYPARAMS, nOptionsCount));
static_assert(sizeof(Billvault::STORLIB_DUPLICATIONINFO) == 8);
static_assert(sizeof(Billvault::STORLIB_DICTSAVEINFO) == 4);

class BillvaultLib : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The folder is set first because the next line asks for the DLL's path as a program file.
        Platform::SetProgramFolder(QStringLiteral(QM_TEST_BIN_DIR));
        Billvault::InitBillvault(Platform::ProgramFile(QStringLiteral("billvault.dll")));
    }
};


TEST_F(BillvaultLib, WithoutADatabaseNothingLoadsAndNothingIsWritten)
{
    EXPECT_EQ(Billvault::Vaultkit_LoadDatabase(), 0) << "no path set";
    Billvault::Vaultkit_SetStoragePath("");
    EXPECT_EQ(Billvault::Vaultkit_LoadDatabase(), 0) << "empty path";
    EXPECT_EQ(Billvault::Vaultkit_StoreDatabase(), 0);
    Billvault::STORLIB_DUPLICATIONINFO dup{1, 2};
    Billvault::STORLIB_DICTSAVEINFO dict{3};
    EXPECT_EQ(Billvault::Vaultkit_InsertObject("<object/>", &dup, &dict), 0u);
    EXPECT_EQ(Billvault::Vaultkit_UpdateObject("<object/>", 1, &dup), 0);
    EXPECT_EQ(Billvault::Vaultkit_DeleteObject(1, 1), 0);
    EXPECT_EQ(Billvault::Vaultkit_GetLastError(), 0u);
    Billvault::Vaultkit_ResetStorage();
}

TEST_F(BillvaultLib, AnswersOfAStoreWithoutADatabase)
{
    // The non-null marker is never dereferenced; it tells an untouched pointer apart from one set
    // to null.
    char* buffer = reinterpret_cast<char*>(0x1);
    std::uint32_t size = 77;
    // A type the invoice factory does not make (12 to 15 make nothing).
    EXPECT_EQ(Billvault::Vaultkit_RetrieveObject(12, 1, &buffer, &size, 0), 0);
    EXPECT_EQ(buffer, reinterpret_cast<char*>(0x1)) << "an unknown type leaves the out-parameters alone";
    EXPECT_EQ(size, 77u);
    EXPECT_EQ(Billvault::Vaultkit_ObjectExists(16, 1), 0);
    EXPECT_EQ(Billvault::Vaultkit_GetLastError(), 0u) << "\"NO\" is an answer, not a failure";
    EXPECT_EQ(Billvault::Vaultkit_GetCurrencyId("XYZ"), 0u);

    // An unknown currency id is an empty text: success with no buffer.
    EXPECT_EQ(Billvault::Vaultkit_GetCurrencyISO(999, &buffer, &size), 1);
    EXPECT_EQ(buffer, nullptr);
    EXPECT_EQ(size, 0u);

    // The size is already 0 from the currency call, so only this marker can show a write.
    char* message = reinterpret_cast<char*>(0x1);
    EXPECT_EQ(Billvault::Vaultkit_GetLastErrorMsg(&message, &size), 0) << "no error is recorded";
    EXPECT_EQ(message, reinterpret_cast<char*>(0x1));
    EXPECT_EQ(Billvault::Vaultkit_IsApplicationRunning(), 0);
    Billvault::Vaultkit_FreeMem(nullptr); // harmless
}

} // namespace
