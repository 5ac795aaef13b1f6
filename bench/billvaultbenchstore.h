#pragma once
// billvault with a generated Ordwell database loaded, for the benchmarks of its queries: the
// database is written once per program into a temporary folder (see tools/owfixture) and
// loaded through the library as the host loads it.
#include "billvault/api/billvault.h"

#include "platform/os/programfolder.h"
#include "tools/owfixture/owfixture.h"

#include <QTemporaryDir>

// The library with the database of the options loaded; the first call writes and loads it,
// later calls return it as it is. `loaded` tells whether the load succeeded.
inline Billvaultapi::TBillvault& BenchVaultWithStore(const Owfixture::TOwFixtureOptions& options, bool& loaded)
{
    static bool written = false;
    static bool ok = false;
    static QTemporaryDir folder;
    Billvaultapi::TBillvault& vault = Billvaultapi::Billvault();
    if (!written) {
        written = true;
        Platform::SetProgramFolder(QStringLiteral(QM_BIN_DIR));
        vault.InitLibrary();
        const QString path = folder.filePath(QStringLiteral("ow.dat"));
        Owfixture::WriteOwFixture(path, options);
        vault.SetStoragePath(path.toUtf8());
        ok = vault.LoadDatabase();
    }
    loaded = ok;
    return vault;
}
