#pragma once
// The library's texts in both its languages for the tests of captions and code names: the
// Polish ones loaded as the library loads them, the English ones in a shell of their own (an
// interface language loads into the active shell), read from the library's own resources.
#include "billvault/api/billvault.h"
#include "billvault/store/dbstorage.h"

#include "foundation/guiglossa.h"
#include "foundation/languagecontainer.h"
#include "foundation/languagerecord.h"
#include "foundation/languages.h"
#include "platform/os/programfolder.h"
#include "platform/os/resources.h"

#include <gtest/gtest.h>

struct TBillvaultTestShells {
    int Polish = 0;
    int English = 0;
};

// The English texts in a new shell of their own, read from the library's resources; the
// shell active before stays active. Gives the new shell.
inline int LoadBillvaultEnglishShell()
{
    Guiglossa::Entries& glossa = Guiglossa::Glossa();
    const int active = glossa.QDX_GetActiveShell();
    const Platform::ResourceModule* previous = glossa.QDX_SetResourceModule(
        Platform::FindResourceModule(QString::fromLatin1(Dbstorage::BillvaultResourceModule)));
    const int english = glossa.QDX_CreateNewShell();
    glossa.QDX_ActivateShell(english);
    if (TLanguageRecord* record = Languages::GUILanguages().FindByCode(1))
        record->Load();
    glossa.QDX_SetResourceModule(previous);
    glossa.QDX_ActivateShell(active);
    return english;
}

// Loads both (the library must be initialised); the Polish shell is active afterwards.
inline TBillvaultTestShells LoadBillvaultTestShells()
{
    TBillvaultTestShells shells;
    Billvaultapi::Billvault().LoadLanguages();
    shells.Polish = Guiglossa::Glossa().QDX_GetActiveShell();
    shells.English = LoadBillvaultEnglishShell();
    return shells;
}

// A suite over the initialised library with both shells loaded; each test ends with the Polish
// shell active, and the English one is freed after the suite.
class TBillvaultShellsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Platform::SetProgramFolder(QStringLiteral(QM_TEST_BIN_DIR));
        Billvaultapi::Billvault().InitLibrary();
        Shells = LoadBillvaultTestShells();
    }
    static void TearDownTestSuite()
    {
        Guiglossa::Glossa().QDX_ActivateShell(Shells.Polish);
        Guiglossa::Glossa().QDX_FreeShell(Shells.English);
    }
    void TearDown() override { Guiglossa::Glossa().QDX_ActivateShell(Shells.Polish); }

    static inline TBillvaultTestShells Shells;
};
