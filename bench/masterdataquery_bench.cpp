// billvault's master-data and stock queries over a generated Ordwell database of 50,000
// customers and 50,000 products, each product with its stock item, and 1,000,000 stock
// events of which 100,000 belong to one stock item: query 18 (the full customer list), query
// 17 with the stock looked up, and query 80 over the busy stock item, whole and for a month,
// each written as select XML and freed.
#include "bench/billvaultbenchsetup.h"

#include "foundation/storlib.h"

#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

namespace {

Billvaultapi::TBillvault& MasterDataBenchVault()
{
    Owfixture::TOwFixtureOptions options;
    options.Customers = 50000;
    options.StockedProducts = 50000;
    options.StockEvents = 1000000;
    bool loaded = false;
    return Billvaultbench::LoadedBenchVault(options, loaded);
}

// Runs the query, frees its select XML and counts its rows.
void RunMasterDataQuery(benchmark::State& state, uint32_t id, std::vector<const char*> options)
{
    Billvaultbench::RunSelectBench(state, MasterDataBenchVault(), id, std::move(options));
}

void BM_CustomersCsvList(benchmark::State& state)
{
    RunMasterDataQuery(state, 18, {});
}
BENCHMARK(BM_CustomersCsvList)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ProductsWithStock(benchmark::State& state)
{
    RunMasterDataQuery(state, 17, {"1"});
}
BENCHMARK(BM_ProductsWithStock)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_StockItemEventsAll(benchmark::State& state)
{
    RunMasterDataQuery(state, 80, {"1"});
}
BENCHMARK(BM_StockItemEventsAll)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_StockItemEventsMonth(benchmark::State& state)
{
    RunMasterDataQuery(state, 80, {"1", "2024-03-01", "2024-03-31"});
}
BENCHMARK(BM_StockItemEventsMonth)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
