// The editable list control with 100,000 rows of ten columns: adding them in one update,
// sorting by a text and by an amount column, walking the list top to bottom in page steps,
// scrolled and with Page Down, and its first 3,000 rows row by row. Adding and sorting should
// each take well under a second, every step well under a frame (16 ms), and the number of
// widgets must not grow with the number of rows.
#include "gui/framework/smartlistcell.h"
#include "gui/framework/smartlistcolumn.h"
#include "gui/framework/smartlistitem.h"
#include "gui/framework/smartlistview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <random>

namespace {

constexpr int kBenchRows = 100000;

std::unique_ptr<TSmartListView> MakeBenchList(TNavigationMode mode)
{
    auto list = std::make_unique<TSmartListView>();
    list->NavigationMode = mode;
    list->resize(1000, 700);
    const TDataType types[10] = {dtStr, dtCurr, dtFloat, dtInt, dtDate, dtBool, dtCheck, dtStr, dtCurr, dtInt};
    for (TDataType type : types) {
        TSmartListColumn* column = list->Columns()->Add();
        column->SetDataType(type);
        column->SetWidth(type == dtStr ? 160 : 90);
    }
    list->show();
    return list;
}

void FillBenchList(TSmartListView& list, int rows)
{
    std::mt19937 random(7);
    list.BeginUpdate();
    for (int i = 0; i < rows; ++i) {
        TSmartListItem* row = list.Items()->Add();
        const int key = int(random() % 1000000);
        row->SetValues(0, TSmartListValue(QStringLiteral("Pozycja %1").arg(key)));
        row->SetValues(1, TSmartListValue(Currency::FromRaw(int64_t(random() % 100000000) * 100)));
        row->SetValues(2, TSmartListValue(double(random() % 10000) / 100));
        row->SetValues(3, TSmartListValue(i));
        row->SetValues(4, TSmartListValue(TDateTime(46000 + i % 365)));
        row->SetValues(5, TSmartListValue(i % 2 == 0));
        row->SetValues(7, TSmartListValue(QStringLiteral("Uwagi %1").arg(i)));
        row->SetValues(8, TSmartListValue(Currency::FromRaw(int64_t(i) * 10000)));
        row->SetValues(9, TSmartListValue(key));
    }
    list.EndUpdate();
}

void BM_SmartListAddInOneUpdate(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto list = MakeBenchList(nmGrid);
        state.ResumeTiming();
        FillBenchList(*list, int(state.range(0)));
        state.PauseTiming();
        list.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SmartListAddInOneUpdate)->Arg(kBenchRows)->Unit(benchmark::kMillisecond)->Iterations(3);

void SortBenchList(TSmartListView& list, int column)
{
    list.OnCompare = [column](TSmartListView*, TSmartListItem* a, TSmartListItem* b, int& compare) {
        const TSmartListValue x = a->Values(column);
        const TSmartListValue y = b->Values(column);
        if (x.Kind() == TSmartListValue::vkString)
            compare = QString::compare(x.AsString(), y.AsString());
        else if (x.Kind() == TSmartListValue::vkCurrency)
            compare = x.AsCurrency() < y.AsCurrency() ? -1 : x.AsCurrency() == y.AsCurrency() ? 0 : 1;
        else
            compare = x.AsInt() - y.AsInt();
    };
    list.Sort();
}

void BM_SmartListSort(benchmark::State& state)
{
    auto list = MakeBenchList(nmGrid);
    FillBenchList(*list, kBenchRows);
    const int column = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        SortBenchList(*list, 3); // back to the order of adding
        state.ResumeTiming();
        SortBenchList(*list, column);
    }
}
BENCHMARK(BM_SmartListSort)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3)->ArgName("column");

double SmartListBenchThreadMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// One walk from the top to the bottom, by pages or (`byRows`) row by row for `maxSteps` at
// most; the counters give the mean and the slowest step, on the clock and in processor time
// of the interface thread (the clock also counts the waits of a loaded machine).
void WalkBenchList(benchmark::State& state, TSmartListView& list, bool pageDownKey, bool byRows = false,
                   int maxSteps = 0)
{
    double slowest = 0;
    double total = 0;
    double cpuTotal = 0;
    double cpuSlowest = 0;
    int steps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        list.VertScrollBar()->setValue(0);
        if (pageDownKey)
            list.Items()->Select(list.Items()->Items(0), 0);
        QApplication::processEvents();
        state.ResumeTiming();
        QScrollBar* bar = list.VertScrollBar();
        for (int walked = 0; maxSteps == 0 || walked < maxSteps; ++walked) {
            QElapsedTimer timer;
            timer.start();
            const double cpuStart = SmartListBenchThreadMs();
            if (pageDownKey) {
                if (list.Items()->Selected() == list.Items()->Items(list.Count() - 1))
                    break;
                QKeyEvent key(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
                QApplication::sendEvent(&list, &key);
            } else {
                if (bar->value() >= bar->maximum())
                    break;
                bar->setValue(bar->value() + (byRows ? bar->singleStep() : bar->pageStep()));
            }
            QApplication::processEvents();
            const double ms = double(timer.nsecsElapsed()) / 1e6;
            const double cpu = SmartListBenchThreadMs() - cpuStart;
            slowest = std::max(slowest, ms);
            total += ms;
            cpuSlowest = std::max(cpuSlowest, cpu);
            cpuTotal += cpu;
            ++steps;
        }
    }
    state.counters["steps"] = steps;
    state.counters["mean_step_ms"] = steps ? total / steps : 0;
    state.counters["slowest_step_ms"] = slowest;
    state.counters["mean_step_cpu_ms"] = steps ? cpuTotal / steps : 0;
    state.counters["slowest_step_cpu_ms"] = cpuSlowest;
    state.counters["row_windows"] = list.BarCount();
    state.counters["widgets"] = double(list.findChildren<QWidget*>().size());
}

void BM_SmartListScrollByPages(benchmark::State& state)
{
    auto list = MakeBenchList(state.range(1) ? nmControls : nmGrid);
    FillBenchList(*list, int(state.range(0)));
    WalkBenchList(state, *list, false);
}
BENCHMARK(BM_SmartListScrollByPages)
    ->Args({1000, 1})
    ->Args({kBenchRows, 1})
    ->Args({kBenchRows, 0})
    ->ArgNames({"rows", "controls"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Row by row, as the arrows of the scroll bar and the wheel move it: the first 3,000 rows.
void BM_SmartListScrollByRows(benchmark::State& state)
{
    auto list = MakeBenchList(state.range(0) ? nmControls : nmGrid);
    FillBenchList(*list, kBenchRows);
    WalkBenchList(state, *list, false, true, 3000);
}
BENCHMARK(BM_SmartListScrollByRows)->Arg(1)->Arg(0)->ArgName("controls")->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SmartListPageDownKey(benchmark::State& state)
{
    auto list = MakeBenchList(nmGrid);
    FillBenchList(*list, int(state.range(0)));
    WalkBenchList(state, *list, true);
}
BENCHMARK(BM_SmartListPageDownKey)->Arg(1000)->Arg(kBenchRows)->ArgName("rows")->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
