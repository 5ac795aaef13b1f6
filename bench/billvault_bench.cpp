// billvault's LoadDatabase over generated Ordwell databases of 10,000 and 100,000 VAT invoices
// (each about ten stored records: invoice, data objects, parties, line, product, quantity),
// plain and packed: the first load into an empty store and a reload over a loaded one. The
// goal: 100,000 documents in a few seconds. Besides the time, each case reports the archive's
// size and the peak resident memory of the load (the high-water mark is reset before it).
#include "bench/billvaultbenchsetup.h"
#include "billvault/api/billvault.h"
#include "billvault/store/dbstorage.h"

#include "platform/os/programfolder.h"
#include "tools/owfixture/owfixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using Billvaultbench::ResetPeakMemory;
using Billvaultbench::StatusMB;

QTemporaryDir& BenchFolder()
{
    static QTemporaryDir folder;
    return folder;
}

// The database file of that size and form, written once.
QString OrdwellDatabase(uint32_t documents, bool packed)
{
    const QString path =
        BenchFolder().filePath(QStringLiteral("ow-%1-%2.dat").arg(documents).arg(packed ? "packed" : "plain"));
    if (!QFile::exists(path))
        Owfixture::WriteOwFixture(path, Owfixture::TOwFixtureOptions{documents, packed, "FV271MOR16_BCK"});
    return path;
}

Billvaultapi::TBillvault& BenchVault()
{
    static bool attached = false;
    Billvaultapi::TBillvault& vault = Billvaultapi::Billvault();
    if (!attached) {
        Platform::SetProgramFolder(QStringLiteral(QM_BIN_DIR));
        vault.InitLibrary();
        attached = true;
    }
    return vault;
}

void BM_LoadDatabase(benchmark::State& state)
{
    const uint32_t documents = uint32_t(state.range(0));
    const bool packed = state.range(1) != 0;
    const bool reload = state.range(2) != 0;
    const QString path = OrdwellDatabase(documents, packed);
    Billvaultapi::TBillvault& vault = BenchVault();
    vault.SetStoragePath(path.toUtf8());
    double peak = 0;
    double before = 0;
    bool loaded = true;
    for (auto _ : state) {
        state.PauseTiming();
        vault.ResetStorage();
        if (reload)
            loaded = vault.LoadDatabase() && loaded;
        state.ResumeTiming();
        loaded = vault.LoadDatabase() && loaded;
    }
    // The memory in one more, untimed load: giving the freed memory back to the system
    // before it would make the timed loads pay for fresh pages.
    vault.ResetStorage();
    if (reload)
        loaded = vault.LoadDatabase() && loaded;
    before = ResetPeakMemory();
    loaded = vault.LoadDatabase() && loaded;
    peak = StatusMB("VmHWM:");
    if (!loaded)
        state.SkipWithError("the database did not load");
    state.counters["file_MB"] = double(QFile(path).size()) / (1024.0 * 1024.0);
    state.counters["rss_before_MB"] = before;
    state.counters["peak_MB"] = peak;
    vault.ResetStorage();
}

BENCHMARK(BM_LoadDatabase)
    ->ArgNames({"documents", "packed", "reload"})
    ->ArgsProduct({{10000, 100000}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

BENCHMARK_MAIN();
