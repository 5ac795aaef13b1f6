#pragma once
// What billvault's benchmarks share: a generated Ordwell database loaded into the library
// (written once per set of options into a temporary folder), the import benchmarks' database
// of 100,000 VAT invoices and the resident memory figures of /proc/self/status with a reset
// of the high-water mark.
#include "billvault/api/billvault.h"

#include "foundation/storlib.h"
#include "platform/os/programfolder.h"
#include "tools/owfixture/owfixture.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <fstream>
#include <string>
#include <vector>

namespace Billvaultbench {

// The library attached and the database of the options loaded; a later call with other
// options loads theirs in its place. False in `loaded` when the load failed.
inline Billvaultapi::TBillvault& LoadedBenchVault(const Owfixture::TOwFixtureOptions& options, bool& loaded)
{
    static QTemporaryDir folder;
    static bool attached = false;
    static QString current;
    static bool currentLoaded = false;
    Billvaultapi::TBillvault& vault = Billvaultapi::Billvault();
    if (!attached) {
        Platform::SetProgramFolder(QStringLiteral(QM_BIN_DIR));
        vault.InitLibrary();
        attached = true;
    }
    const QString path = folder.filePath(QStringLiteral("ow-%1-%2-%3-%4-%5-%6-%7-%8-%9-%10.dat")
                                             .arg(options.Documents)
                                             .arg(options.LinesPerDocument)
                                             .arg(options.OtherDocuments ? 1 : 0)
                                             .arg(options.Packed ? 1 : 0)
                                             .arg(options.Customers)
                                             .arg(options.StockedProducts)
                                             .arg(options.StockEvents)
                                             .arg(options.StockNotes)
                                             .arg(options.FiscalReceipts)
                                             .arg(options.AccountingNotes));
    if (path != current) {
        Owfixture::WriteOwFixture(path, options);
        vault.SetStoragePath(path.toUtf8());
        currentLoaded = vault.LoadDatabase();
        current = path;
    }
    loaded = currentLoaded;
    return vault;
}

// The library loaded with a generated Ordwell database of 100,000 VAT invoices, dated one a
// day through 2024 (about 8,500 in January), each sold and taxed on its day of issue.
inline Billvaultapi::TBillvault& QueryBenchVault()
{
    constexpr uint32_t queryBenchDocuments = 100000;
    bool loaded = false;
    return LoadedBenchVault(Owfixture::TOwFixtureOptions{queryBenchDocuments, false, "FV271MOR16_BCK"}, loaded);
}

// Runs the query in every iteration as a host would, its select XML freed; reports the rows
// and the size of the last reply, or an error when the query failed.
inline void RunSelectBench(benchmark::State& state, Billvaultapi::TBillvault& vault, uint32_t id,
                           std::vector<const char*> options)
{
    STORLIB_QUERYPARAMS params{options.empty() ? nullptr : options.data(), uint32_t(options.size())};
    uint32_t size = 0;
    qsizetype rows = 0;
    for (auto _ : state) {
        char* xml = nullptr;
        size = 0;
        if (!vault.ExecuteQuery(id, &params, &xml, &size))
            break;
        rows = QByteArrayView(xml, size).count("<record>");
        vault.FreeMem(xml);
    }
    if (size == 0)
        state.SkipWithError("the query failed");
    state.counters["rows"] = double(rows);
    state.counters["xml_MB"] = double(size) / (1024.0 * 1024.0);
}

// A line of /proc/self/status in MB ("VmHWM:", "VmRSS:").
inline double StatusMB(const char* wanted)
{
    std::ifstream status("/proc/self/status");
    std::string key;
    double kilobytes = 0;
    while (status >> key) {
        if (key == wanted) {
            status >> kilobytes;
            break;
        }
        status.ignore(4096, '\n');
    }
    return kilobytes / 1024.0;
}

// The memory freed so far goes back to the system and writing 5 to clear_refs starts a new
// high-water mark, so the next peak shows what the measured step needed on top of what is
// resident now; the resident memory now is returned.
inline double ResetPeakMemory()
{
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    return StatusMB("VmRSS:");
}

} // namespace Billvaultbench
