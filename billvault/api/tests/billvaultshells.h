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
#include "platform/os/resources.h"

struct TBillvaultTestShells {
    int Polish = 0;
    int English = 0;
};

// Loads both (the library must be initialised); the Polish shell is active afterwards.
inline TBillvaultTestShells LoadBillvaultTestShells()
{
    TBillvaultTestShells shells;
    Billvaultapi::Billvault().LoadLanguages();
    Guiglossa::Entries& glossa = Guiglossa::Glossa();
    shells.Polish = glossa.QDX_GetActiveShell();
    const Platform::ResourceModule* previous = glossa.QDX_SetResourceModule(
        Platform::FindResourceModule(QString::fromLatin1(Dbstorage::BillvaultResourceModule)));
    shells.English = glossa.QDX_CreateNewShell();
    glossa.QDX_ActivateShell(shells.English);
    if (TLanguageRecord* english = Languages::GUILanguages().FindByCode(1))
        english->Load();
    glossa.QDX_SetResourceModule(previous);
    glossa.QDX_ActivateShell(shells.Polish);
    return shells;
}
