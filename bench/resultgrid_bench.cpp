// The result grid of every list over 100,000 rows of 10 columns (three amounts, two dates):
// a load with its first paint, an in-memory sort by a date and by an amount, Ctrl+A with four
// summed columns, and a scroll from the top to the bottom page by page. A list must stay
// responsive at that size: loads well under a second, sorts and sums under 200 ms, and no
// scroll step over 16 ms (one frame).
#include "datacore/selectquery.h"
#include "datacore/selectresult.h"
#include "gui/lists/selectresultframe.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

namespace {

constexpr int kGridRows = 100000;
enum : int { kId = 1, kName, kIssued, kDue, kNet, kVat, kGross, kNotes, kCount, kPaid };

QList<QByteArray> GridBenchValues()
{
    static const char* const names[] = {"Kowalski", "Nowakowska", "Wiśniewski", "Wójcik", "Kamińska",
                                        "Lewandowski", "Zieliński", "Szymańska", "Woźniak", "Dąbrowski"};
    std::mt19937 random(20260305);
    QList<QByteArray> values;
    values.reserve(kGridRows * 10);
    for (int r = 0; r < kGridRows; ++r) {
        const int day = int(random() % 3650);
        const QDate issued = QDate(2016, 1, 1).addDays(day);
        const qint64 cents = qint64(random() % 10000000) - 1000000;
        values << QByteArray::number(r + 1) << QByteArray(names[random() % 10]) + " " + QByteArray::number(r)
               << (r % 50 == 0 ? QByteArray("1970-01-01") : issued.toString(Qt::ISODate).toLatin1())
               << issued.addDays(14).toString(Qt::ISODate).toLatin1()
               << QByteArray::number(double(cents) / 100, 'f', 2) << QByteArray::number(double(cents) * 0.23 / 100, 'f', 2)
               << QByteArray::number(double(cents) * 1.23 / 100, 'f', 2) << "uwagi\r\ndo pozycji"
               << QByteArray::number(int(random() % 100)) << QByteArray::number(int(random() % 2));
    }
    return values;
}

// One grid for every benchmark: building the rows is not what is measured.
struct TGridBench {
    TGridBench()
    {
        Fill();
        Query.SetOrderMode(TSelectQuery::omNone); // the rows as the query gave them
        Frame.Query = &Query;
        Frame.IdColumn = kId;
        Frame.ClientSort = true;
        Frame.SumsEnabled = true;
        Frame.SummedTypes = (1u << 2) | (1u << 5); // the three amounts and the count
        Frame.SetAllColumnDecimals(2, 9);
        Frame.resize(1200, 700);
        Frame.show();
        QApplication::processEvents();
    }
    void Fill()
    {
        static const QList<QByteArray> values = GridBenchValues();
        Query.GetResult()->LoadFromServerLists({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
                                               {"Id", "Kontrahent", "Data wystawienia", "Termin", "Netto",
                                                "VAT", "Brutto", "Uwagi", "Ilość", "Zapłacono"},
                                               {"3", "6", "8", "8", "5", "5", "5", "10", "2", "1"}, values);
    }

    TSelectQuery Query;
    TSelectResultFrame Frame;
};

// Made once and never destroyed: a static's destructor would run after main's application
// object is gone, and a widget must not outlive it.
TGridBench& Grid()
{
    static TGridBench* grid = new TGridBench;
    return *grid;
}

void BM_GridLoadWithFirstPaint(benchmark::State& state)
{
    TGridBench& grid = Grid();
    for (auto _ : state) {
        state.PauseTiming();
        grid.Fill(); // fresh value texts, as a new query run gives
        state.ResumeTiming();
        grid.Frame.LoadResult();
        grid.Frame.List->viewport()->repaint();
    }
    state.counters["rows"] = grid.Frame.GetRowCount();
}
BENCHMARK(BM_GridLoadWithFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(5);

void GridSortBy(benchmark::State& state, int column)
{
    TGridBench& grid = Grid();
    for (auto _ : state) {
        state.PauseTiming();
        grid.Frame.LoadResult(); // the rows in the query's order, one of them selected
        grid.Frame.SelectOnlyRowAt(500);
        state.ResumeTiming();
        grid.Frame.SortByColumn(column);
        grid.Frame.List->viewport()->repaint();
    }
}

void BM_GridClientSortByDate(benchmark::State& state)
{
    GridSortBy(state, kIssued);
}
BENCHMARK(BM_GridClientSortByDate)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_GridClientSortByAmount(benchmark::State& state)
{
    GridSortBy(state, kGross);
}
BENCHMARK(BM_GridClientSortByAmount)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_GridCtrlAWithFourSums(benchmark::State& state)
{
    TGridBench& grid = Grid();
    if (grid.Frame.GetRowCount() != kGridRows)
        grid.Frame.LoadResult();
    grid.Frame.List->setFocus();
    for (auto _ : state) {
        state.PauseTiming();
        grid.Frame.UnselectAll();
        state.ResumeTiming();
        QTest::keyClick(grid.Frame.List, Qt::Key_A, Qt::ControlModifier);
        grid.Frame.repaint();
    }
    state.counters["summed"] = double(grid.Frame.SumCells.Count());
    state.counters["selected"] = grid.Frame.GetSelectedCount();
}
BENCHMARK(BM_GridCtrlAWithFourSums)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_GridScrollTopToBottom(benchmark::State& state)
{
    TGridBench& grid = Grid();
    if (grid.Frame.GetRowCount() != kGridRows)
        grid.Frame.LoadResult();
    QScrollBar* bar = grid.Frame.List->verticalScrollBar();
    double slowest = 0;
    double steps = 0;
    double slow = 0; // steps over one frame (16 ms)
    double total = 0;
    for (auto _ : state) {
        bar->setValue(0);
        QElapsedTimer timer;
        while (bar->value() < bar->maximum()) {
            timer.start();
            bar->setValue(bar->value() + bar->pageStep());
            grid.Frame.List->viewport()->repaint();
            const double ms = double(timer.nsecsElapsed()) / 1e6;
            slowest = std::max(slowest, ms);
            slow += ms > 16;
            total += ms;
            ++steps;
        }
    }
    state.counters["steps"] = steps;
    state.counters["slowest_step_ms"] = slowest;
    state.counters["steps_over_16ms"] = slow;
    state.counters["mean_step_ms"] = steps > 0 ? total / steps : 0;
}
BENCHMARK(BM_GridScrollTopToBottom)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
