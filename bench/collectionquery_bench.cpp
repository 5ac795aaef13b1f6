// The collection side's lists over a generated Ordwell database: query 94 on 100,000 fiscal
// receipts, half of them printed for one of 50,000 VAT invoices (whose numbers the list looks
// up), and query 77 line by line on 20,000 accounting notes of three lines; each result
// written as select XML and freed as a host receives it.
#include "bench/billvaultbenchsetup.h"

#include "foundation/storlib.h"

#include <benchmark/benchmark.h>

namespace {

Billvaultapi::TBillvault& CollectionBenchVault(bool& loaded)
{
    Owfixture::TOwFixtureOptions options{50000, false, "FV271MOR16_BCK"};
    options.FiscalReceipts = 100000;
    options.AccountingNotes = 20000;
    return Billvaultbench::LoadedBenchVault(options, loaded);
}

// Runs the query and gives the size of its select XML (0 when it failed).
uint32_t RunCollectionBenchQuery(uint32_t id, const char** options, uint32_t count)
{
    bool loaded = false;
    Billvaultapi::TBillvault& vault = CollectionBenchVault(loaded);
    if (!loaded)
        return 0;
    STORLIB_QUERYPARAMS params{options, count};
    char* xml = nullptr;
    uint32_t size = 0;
    if (!vault.ExecuteQuery(id, &params, &xml, &size))
        return 0;
    vault.FreeMem(xml);
    return size;
}

void BM_FiscalReceiptCsvList(benchmark::State& state)
{
    uint32_t size = 0;
    for (auto _ : state)
        size = RunCollectionBenchQuery(94, nullptr, 0);
    if (size == 0)
        state.SkipWithError("query 94 failed");
    state.counters["xml_MB"] = double(size) / (1024.0 * 1024.0);
}
BENCHMARK(BM_FiscalReceiptCsvList)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AccountingNoteLines(benchmark::State& state)
{
    const char* options[] = {"", "", "1"};
    uint32_t size = 0;
    for (auto _ : state)
        size = RunCollectionBenchQuery(77, options, 3);
    if (size == 0)
        state.SkipWithError("query 77 failed");
    state.counters["xml_MB"] = double(size) / (1024.0 * 1024.0);
}
BENCHMARK(BM_AccountingNoteLines)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
