// The audit-file invoice list (query 109, by date of issue) and the VAT sales register
// (query 44) over the 100,000 generated invoices, for January and for the whole year, each
// written as select XML and freed. Goal: a month well under a second.
#include "bench/billvaultbenchsetup.h"

#include "billvault/api/billvault.h"

#include "foundation/storlib.h"

#include <benchmark/benchmark.h>

namespace {

void RunSalesBenchQuery(benchmark::State& state, uint32_t queryId, const char** options, uint32_t count)
{
    Billvaultapi::TBillvault& vault = Billvaultbench::QueryBenchVault();
    uint32_t size = 0;
    for (auto _ : state) {
        STORLIB_QUERYPARAMS params{options, count};
        char* xml = nullptr;
        size = 0;
        if (vault.ExecuteQuery(queryId, &params, &xml, &size))
            vault.FreeMem(xml);
    }
    if (size == 0)
        state.SkipWithError("the query failed");
    state.counters["xml_MB"] = double(size) / (1024.0 * 1024.0);
}

const char* AuditMonthOptions[] = {"2024-01-01", "2024-01-31", "1", "1", "1", "1", "1", "1", "0"};
const char* AuditYearOptions[] = {"2024-01-01", "2024-12-31", "1", "1", "1", "1", "1", "1", "0"};
const char* RegisterMonthOptions[] = {"2024-01-01", "2024-01-31", "1", "1", "1", "1", "1", "1", "1", "1", "0"};
const char* RegisterYearOptions[] = {"2024-01-01", "2024-12-31", "1", "1", "1", "1", "1", "1", "1", "1", "0"};

void BM_AuditInvoicesMonth(benchmark::State& state)
{
    RunSalesBenchQuery(state, 109, AuditMonthOptions, 9);
}
BENCHMARK(BM_AuditInvoicesMonth)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AuditInvoicesYear(benchmark::State& state)
{
    RunSalesBenchQuery(state, 109, AuditYearOptions, 9);
}
BENCHMARK(BM_AuditInvoicesYear)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_SalesRegisterMonth(benchmark::State& state)
{
    RunSalesBenchQuery(state, 44, RegisterMonthOptions, 11);
}
BENCHMARK(BM_SalesRegisterMonth)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SalesRegisterYear(benchmark::State& state)
{
    RunSalesBenchQuery(state, 44, RegisterYearOptions, 11);
}
BENCHMARK(BM_SalesRegisterYear)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
