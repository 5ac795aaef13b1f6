// The searches of the gross, with the built-in parameters and all contributions, for targets
// from 100 to 10^9 zł: the time of one search and its passes, which must stay far below the
// bound at which a search gives up. The total-cost search, which approaches from above in
// tenths of the excess, is the one that takes many passes; the net search is shown beside it.
#include "calculators/feecalc/salary.h"

#include <benchmark/benchmark.h>

namespace {

void FeecalcSearch(benchmark::State& state, uint8_t kind)
{
    const double target = double(state.range(0)) + 0.37; // a target with groszy
    int passes = 0;
    for (auto _ : state) {
        Mortaxcalc::CSalary salary;
        salary.AmountKind = kind;
        (kind == Mortaxcalc::kSalaryFromNet ? salary.Net : salary.TotalCost) = target;
        if (!salary.Compute()) {
            state.SkipWithError("the search gave up");
            break;
        }
        passes = salary.SearchPasses;
        benchmark::DoNotOptimize(salary.Gross);
    }
    state.counters["passes"] = passes;
}
BENCHMARK_CAPTURE(FeecalcSearch, TotalCost, Mortaxcalc::kSalaryFromTotalCost)->RangeMultiplier(10)->Range(100, 1000000000);
BENCHMARK_CAPTURE(FeecalcSearch, Net, Mortaxcalc::kSalaryFromNet)->RangeMultiplier(10)->Range(100, 1000000000);

} // namespace

BENCHMARK_MAIN();
