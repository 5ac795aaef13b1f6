#pragma once
// billvault as billvault's query benchmarks use it: the library attached once per program and
// loaded with an Ordwell database that owfixture generates into a temporary folder. A
// database that does not load leaves the store empty, and the queries then fail or give
// nothing: each benchmark reports that itself.
#include "billvault/api/billvault.h"

#include "platform/os/programfolder.h"
#include "tools/owfixture/owfixture.h"

#include <QTemporaryDir>

inline Billvaultapi::TBillvault& BillvaultBenchVault(const Owfixture::TOwFixtureOptions& options)
{
    static bool written = false;
    static QTemporaryDir folder;
    Billvaultapi::TBillvault& vault = Billvaultapi::Billvault();
    if (!written) {
        written = true;
        Platform::SetProgramFolder(QStringLiteral(QM_BIN_DIR));
        vault.InitLibrary();
        const QString path = folder.filePath(QStringLiteral("ow.dat"));
        Owfixture::WriteOwFixture(path, options);
        vault.SetStoragePath(path.toUtf8());
        vault.LoadDatabase();
    }
    return vault;
}
