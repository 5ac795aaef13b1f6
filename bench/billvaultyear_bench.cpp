// Every query of billvault's catalogue over a year of a generated Ordwell database holding
// documents of every kind: 100,000 VAT invoices one a day through 2024 with cash-in vouchers,
// remittance forms and the other sales documents, 50,000 customers, 50,000 products in stock
// with 100,000 stock events and 20,000 goods notes, 100,000 fiscal receipts and 20,000
// accounting notes. Each query runs with the period 2024-01-01 to 2024-12-31 and its switches
// on (lines, payment columns, every kind), as select XML freed as a host receives it. The goal:
// each under two seconds. The value queries 36, 38 and 39, which feed the numbering actions
// and give no select result, are left out.
#include "bench/billvaultbenchsetup.h"

#include "billvault/queries/queryengine.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

Billvaultapi::TBillvault& YearBenchVault(bool& loaded)
{
    Owfixture::TOwFixtureOptions options{100000, false, "FV271MOR16_BCK"};
    options.OtherDocuments = true;
    options.Customers = 50000;
    options.StockedProducts = 50000;
    options.StockEvents = 100000;
    options.StockNotes = 20000;
    options.FiscalReceipts = 100000;
    options.AccountingNotes = 20000;
    return Billvaultbench::LoadedBenchVault(options, loaded);
}

// The year's options of a query: the period first and every switch on, but where a query
// reads its lines otherwise.
std::vector<std::string> YearOptions(uint32_t id)
{
    std::vector<std::string> options{"2024-01-01", "2024-12-31"};
    switch (id) {
    case 35: // the document kinds first
        options.insert(options.begin(), "1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19;20;21;22;23");
        options.push_back("1");
        return options;
    case 80: // the busy stock item first
        options.insert(options.begin(), "1");
        return options;
    default:
        options.resize(options.size() + 12, "1");
        return options;
    }
}

void BM_YearQuery(benchmark::State& state, uint32_t id)
{
    bool loaded = false;
    Billvaultapi::TBillvault& vault = YearBenchVault(loaded);
    if (!loaded) {
        state.SkipWithError("the database did not load");
        return;
    }
    const std::vector<std::string> texts = YearOptions(id);
    std::vector<const char*> options;
    for (const std::string& text : texts)
        options.push_back(text.c_str());
    Billvaultbench::RunSelectBench(state, vault, id, std::move(options));
}

const bool YearQueriesRegistered = [] {
    for (uint32_t id = 0; id <= 110; ++id) {
        if (!Dbstorage::IsOrdwellQueryNumber(id) || id == 36 || id == 38 || id == 39)
            continue;
        benchmark::RegisterBenchmark(("BM_YearQuery/" + std::to_string(id)).c_str(),
                                     [id](benchmark::State& state) { BM_YearQuery(state, id); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    return true;
}();

} // namespace

BENCHMARK_MAIN();
