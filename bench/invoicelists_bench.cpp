// The export and payment lists of billvault over a generated Ordwell database of 100,000 VAT
// invoices with ten lines each (1,000,000 lines), a cash-in voucher for every second invoice
// and a remittance form for every fourth (75,001 payment documents):
// - query 46, VAT invoices for export, one row per invoice and one per line;
// - query 61, every payment document with the invoice it settles, through the reverse index;
// - the reverse index alone, built and asked for every value.
// Each runs inside the engine alone (the result's text lists) and along the whole road of the
// C interface (result, select XML, the buffer the caller frees). Besides the time, each reports
// rows per second and the peak resident memory above what the loaded store holds. The goal:
// the per-line export of the 1,000,000 lines along the road under 30 seconds, with a peak
// under twice the size of the reply itself (peak_per_result below 2).
#include "bench/billvaultbenchsetup.h"
#include "billvault/api/billvault.h"
#include "billvault/queries/queryengine.h"
#include "billvault/store/dbstorage.h"
#include "billvault/store/reversesimpleindex.h"

#include "foundation/storlib.h"
#include "storage/querydata.h"

#include <benchmark/benchmark.h>

namespace {

Billvaultapi::TBillvault& InvoiceListsVault(bool& loaded)
{
    Owfixture::TOwFixtureOptions options{100000, false, "FV271MOR16_BCK"};
    options.LinesPerDocument = 10;
    options.OtherDocuments = true;
    return Billvaultbench::LoadedBenchVault(options, loaded);
}

// One run of the query: the rows and the bytes of what the run produced (the values inside
// the engine, the select XML along the road); 0 rows when it failed.
struct TInvoiceListsRun {
    std::size_t Rows = 0;
    std::size_t Bytes = 0;
};

TInvoiceListsRun RunInvoiceListsQuery(Billvaultapi::TBillvault& vault, uint32_t queryId, bool perLine, bool road)
{
    TInvoiceListsRun run;
    if (!road) {
        Dbstorage::TQueryData query;
        query.QueryId = queryId;
        query.Parameters = {QString(), QString(), perLine ? QStringLiteral("1") : QStringLiteral("0")};
        Dbstorage::ExecuteOrdwellQuery(*Dbstorage::GetDBStorage(), query);
        run.Rows = std::size_t(query.Rows.size() / query.ColumnNumbers.size());
        for (const QByteArray& value : query.Rows)
            run.Bytes += std::size_t(value.size());
        return run;
    }
    const char* options[] = {"", "", perLine ? "1" : "0"};
    STORLIB_QUERYPARAMS params{options, 3};
    char* xml = nullptr;
    uint32_t size = 0;
    if (!vault.ExecuteQuery(queryId, &params, &xml, &size))
        return run;
    run.Rows = std::size_t(QByteArray::fromRawData(xml, qsizetype(size)).count("<record>"));
    run.Bytes = size;
    vault.FreeMem(xml);
    return run;
}

void RunInvoiceListsBench(benchmark::State& state, uint32_t queryId, bool perLine, bool road)
{
    bool loaded = false;
    Billvaultapi::TBillvault& vault = InvoiceListsVault(loaded);
    if (!loaded) {
        state.SkipWithError("the database did not load");
        return;
    }
    const double resident = Billvaultbench::ResetPeakMemory();
    TInvoiceListsRun run;
    for (auto _ : state)
        run = RunInvoiceListsQuery(vault, queryId, perLine, road);
    if (run.Rows == 0)
        state.SkipWithError("the query failed or gave no rows");
    state.counters["rows"] = double(run.Rows);
    state.counters["rows_per_s"] = benchmark::Counter(double(run.Rows), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["result_MB"] = double(run.Bytes) / (1024.0 * 1024.0);
    state.counters["store_MB"] = resident;
    const double peak = Billvaultbench::StatusMB("VmHWM:") - resident;
    state.counters["peak_above_store_MB"] = peak;
    // The goal of the road: a peak under twice the size of the reply itself.
    state.counters["peak_per_result"] = run.Bytes ? peak / (double(run.Bytes) / (1024.0 * 1024.0)) : 0.0;
}

void BM_VatExport(benchmark::State& state)
{
    RunInvoiceListsBench(state, 46, state.range(0) != 0, state.range(1) != 0);
}
BENCHMARK(BM_VatExport)
    ->ArgNames({"per_line", "road"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_PaymentDocuments(benchmark::State& state)
{
    RunInvoiceListsBench(state, 61, false, state.range(0) != 0);
}
BENCHMARK(BM_PaymentDocuments)->ArgNames({"road"})->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

// The reverse index alone: built over the five invoice tables, then asked for every invoice
// data id of the store once.
void BM_ReverseIndex(benchmark::State& state)
{
    bool loaded = false;
    InvoiceListsVault(loaded);
    if (!loaded) {
        state.SkipWithError("the database did not load");
        return;
    }
    const Dbstorage::TDBStorage& store = *Dbstorage::GetDBStorage();
    std::size_t found = 0;
    std::size_t length = 0;
    for (auto _ : state) {
        Dbstorage::TReverseSimpleIndex index;
        index.BuildOverInvoices(store);
        found = 0;
        for (uint32_t value = 0; value <= index.GetMaximum(); ++value)
            found += index.Find(value) ? 1 : 0;
        length = index.GetLength();
    }
    state.counters["invoices_found"] = double(found);
    state.counters["index_MB"] = double(length * sizeof(void*)) / (1024.0 * 1024.0);
}
BENCHMARK(BM_ReverseIndex)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
