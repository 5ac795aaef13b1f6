// The longest schedule the Depreciation program allows: a start in January of the year 0
// whose straight-line amount is the smallest that is not refused, so the rows run to 9999
// (10,000 rows, the most a schedule holds); and the fill of the window's list with those rows.
#include "calculators/depreciation/depreciationwnd.h"
#include "calculators/depreciation/deprectable.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

CDeprecParams LongestDeprecParams(Mortaxcalc::CDeprecTable& table)
{
    CDeprecParams params;
    params.InitialValue = 1000000;
    params.Rate = 0.0000006; // 0,60 zł a year, 0,05 zł a month
    params.Multiplier = 1;
    params.StartMonth = 1;
    params.StartYear = 0;
    params.Table = &table;
    return params;
}

void BM_LongestDepreciationSchedule(benchmark::State& state)
{
    for (auto _ : state) {
        Mortaxcalc::CDeprecTable table;
        CDeprecParams params = LongestDeprecParams(table);
        benchmark::DoNotOptimize(CalculateDepreciation(params));
        if (table.Count() != kMaxDeprecRows)
            state.SkipWithError("the schedule does not reach 9999");
    }
}
BENCHMARK(BM_LongestDepreciationSchedule)->Unit(benchmark::kMicrosecond);

void BM_LongestDepreciationListFill(benchmark::State& state)
{
    Mortaxcalc::CDeprecTable table;
    CDeprecParams params = LongestDeprecParams(table);
    CalculateDepreciation(params);
    TCLV220MOR18_DE window;
    window.show();
    for (auto _ : state) {
        window.FillTableList(table);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_LongestDepreciationListFill)->Unit(benchmark::kMillisecond);

} // namespace
