// The invoice import's side of billvault over a generated Ordwell database of 100,000 VAT
// invoices: query 35 for one month (January, about 8,500 rows) and for all documents, each
// written as select XML and freed as the import receives it; then the import's loop of 5,000
// retrievals of the listed documents with their frees. Goals: the month under one second, the
// 5,000 retrievals under two, and all documents at most five times the reading of the
// database file's bytes, which the baseline measures in the same run.
#include "bench/billvaultbenchsetup.h"
#include "billvault/api/billvault.h"

#include "foundation/storlib.h"

#include <QFile>

#include <benchmark/benchmark.h>

namespace {

using Billvaultbench::QueryBenchVault;

// Runs query 35 and gives the size of its select XML (0 when it failed).
uint32_t RunImportQuery(Billvaultapi::TBillvault& vault, const char** options, uint32_t count)
{
    STORLIB_QUERYPARAMS params{options, count};
    char* xml = nullptr;
    uint32_t size = 0;
    if (!vault.ExecuteQuery(35, &params, &xml, &size))
        return 0;
    vault.FreeMem(xml);
    return size;
}

void BM_ImportQueryMonth(benchmark::State& state)
{
    Billvaultapi::TBillvault& vault = QueryBenchVault();
    const char* options[] = {"1;2;5;7", "2024-01-01", "2024-01-31"};
    uint32_t size = 0;
    for (auto _ : state)
        size = RunImportQuery(vault, options, 3);
    if (size == 0)
        state.SkipWithError("query 35 failed");
    state.counters["xml_MB"] = double(size) / (1024.0 * 1024.0);
}
BENCHMARK(BM_ImportQueryMonth)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ImportQueryAll(benchmark::State& state)
{
    Billvaultapi::TBillvault& vault = QueryBenchVault();
    uint32_t size = 0;
    for (auto _ : state)
        size = RunImportQuery(vault, nullptr, 0);
    if (size == 0)
        state.SkipWithError("query 35 failed");
    state.counters["xml_MB"] = double(size) / (1024.0 * 1024.0);
}
BENCHMARK(BM_ImportQueryAll)->Unit(benchmark::kMillisecond)->Iterations(2);

// The baseline of the query over all documents: the database file's bytes read into memory
// (memory made ready once, so that the figure is the reading's and not that of the page
// faults of fresh memory, which depend on what the process freed before).
void BM_ReadDatabaseFile(benchmark::State& state)
{
    const QString path = QString::fromUtf8(QueryBenchVault().StoragePath());
    QByteArray bytes(QFile(path).size(), '\0');
    qint64 size = 0;
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            break;
        size = file.read(bytes.data(), bytes.size());
        benchmark::DoNotOptimize(bytes.constData());
    }
    if (size <= 0)
        state.SkipWithError("the database file could not be read");
    state.counters["file_MB"] = double(size) / (1024.0 * 1024.0);
}
BENCHMARK(BM_ReadDatabaseFile)->Unit(benchmark::kMillisecond)->Iterations(5);

// The documents the import fetches after its list: regular invoices by id.
void BM_ImportRetrievals(benchmark::State& state)
{
    Billvaultapi::TBillvault& vault = QueryBenchVault();
    bool all = true;
    for (auto _ : state) {
        for (uint32_t id = 1; id <= 5000; ++id) {
            char* xml = nullptr;
            uint32_t size = 0;
            all = vault.RetrieveObject(28, id, &xml, &size, 0) && all;
            vault.FreeMem(xml);
        }
    }
    if (!all)
        state.SkipWithError("a retrieval failed");
}
BENCHMARK(BM_ImportRetrievals)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
