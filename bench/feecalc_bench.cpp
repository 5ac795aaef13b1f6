// The search of the gross for a principal's total cost, with the built-in parameters and all
// contributions, for targets from 100 to 10^9 zł: the time of one search and its passes,
// which must stay far below the bound at which the search gives up.
#include "calculators/feecalc/salary.h"

#include <benchmark/benchmark.h>

namespace {

void FeecalcTotalCostSearch(benchmark::State& state)
{
    const double target = double(state.range(0)) + 0.37; // a target with groszy
    int passes = 0;
    for (auto _ : state) {
        Mortaxcalc::CSalary salary;
        salary.AmountKind = Mortaxcalc::kSalaryFromTotalCost;
        salary.TotalCost = target;
        if (!salary.Compute())
            state.SkipWithError("the search gave up");
        passes = salary.SearchPasses;
        benchmark::DoNotOptimize(salary.Gross);
    }
    state.counters["passes"] = passes;
    if (passes >= Mortaxcalc::CSalary::kMaxSearchPasses)
        state.SkipWithError("the bound was reached");
}
BENCHMARK(FeecalcTotalCostSearch)->RangeMultiplier(10)->Range(100, 1000000000);

void FeecalcNetSearch(benchmark::State& state)
{
    const double target = double(state.range(0)) + 0.37;
    int passes = 0;
    for (auto _ : state) {
        Mortaxcalc::CSalary salary;
        salary.AmountKind = Mortaxcalc::kSalaryFromNet;
        salary.Net = target;
        if (!salary.Compute())
            state.SkipWithError("the search gave up");
        passes = salary.SearchPasses;
        benchmark::DoNotOptimize(salary.Gross);
    }
    state.counters["passes"] = passes;
}
BENCHMARK(FeecalcNetSearch)->RangeMultiplier(10)->Range(100, 1000000000);

} // namespace
BENCHMARK_MAIN();
