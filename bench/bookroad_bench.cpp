// A big year's book as the user meets it, on qm's real start-up over a demo company of 300,000
// entries (--entries=N for another size): the book opened by a double click on its row in
// "Księgi" until the window is shown and painted, and closed by "Zamknij" until the list is
// refreshed and the program idle; beside them the store's own load of the same data file and
// its save. Each road's figure is the mean of its runs; the counters give the process's first
// road (whose book takes its memory from the system) and the processor time of the program's
// thread, which a loaded machine disturbs less than the clock. QM_ROAD_TRACE=1
// prints every run. The company is written once, before anything is measured. Goal: each road
// within twice the store's figure for the same data (opening against the load, closing against
// the save). QT_QPA_PLATFORM=xcb under scripts/on-desktop runs the roads on an X server.
#include "app/closing.h"
#include "bench/demostart.h"
#include "app/mainwndwindows.h"
#include "datacore/dataobjectarena.h"
#include "gui/lists/selectresultframe.h"
#include "ledger/windows/bookitemsframe.h"
#include "ledger/windows/bookslistwnd.h"
#include "ledger/windows/bookwnd.h"
#include "platform/testing/windowinput.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/virtuallistview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>

namespace {

uint32_t GRoadEntries = 300000;

// Boxes answered Yes; the books list and the book window run as in the program, by the
// toolkit's own service, every other modal window (the welcome hints) is cancelled unseen.
class TRoadBenchDialogs : public Vcl::TDialogService {
public:
    int MessageBox(const QString& text, const QString&, unsigned) override
    {
        std::fprintf(stderr, "box: %s\n", qPrintable(text));
        return Vcl::IDYES;
    }
    Vcl::TModalResult ShowModal(Vcl::TForm& form) override
    {
        const bool road = &form == BookWnd() || &form == OpenedBooksListWnd();
        return road ? Windows->ShowModal(form) : Vcl::mrCancel;
    }
    bool ChooseOpenFile(Vcl::TFileChoice&) override { return false; }
    bool ChooseSaveFile(Vcl::TFileChoice&) override { return false; }
    Vcl::TDialogService* Windows = nullptr;
};

// qm started over the written company.
struct TRoadBench {
    TRoadBench() : Start(GRoadEntries, Dialogs) { Dialogs.Windows = Start.Previous; }

    TRoadBenchDialogs Dialogs;
    TDemoStart Start;
    // "Księgi", open while the benchmarks run.
    TBooksListWnd* List = nullptr;
};

TRoadBench* GRoadBench = nullptr;

// Every event the program has to handle, handled.
void RoadSettle()
{
    for (int pass = 0; pass < 3; ++pass)
        QApplication::processEvents(QEventLoop::AllEvents);
}

double RoadThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

struct TRoadTimes {
    double Open = -1;  // seconds from the double click to the book window shown
    double Close = -1; // seconds from "Zamknij" to the list refreshed and idle
    double OpenProcessor = -1;
    double CloseProcessor = -1;
    int Rows = 0;
};

// The process's first road, which finds the program as it stands after the start.
TRoadTimes GFirstRoad;

// One road: the book's row double-clicked; once the book window is shown and painted, a click
// on its "Zamknij".
TRoadTimes RunBookRoad()
{
    TRoadTimes times;
    TBookWnd* book = BookWnd();
    Vcl::TVirtualListView* rows = GRoadBench->List->SelectResultFrame->List;
    const QPoint row = rows->ItemRect(0).center();
    QElapsedTimer clock;
    double processor = 0;
    bool watching = true;
    // Runs in the book window's modal loop once the window is up.
    std::function<void()> whenShown = [&] {
        if (!watching)
            return;
        if (!book->isVisible()) {
            QTimer::singleShot(0, whenShown);
            return;
        }
        watching = false;
        RoadSettle();
        times.Open = double(clock.nsecsElapsed()) / 1e9;
        times.OpenProcessor = RoadThreadSeconds() - processor;
        times.Rows = book->ItemsFrame->GetRowCount();
        clock.restart();
        processor = RoadThreadSeconds();
        Testing::ClickThroughWindow(book->BClose);
    };
    QTimer::singleShot(0, whenShown);
    clock.start();
    processor = RoadThreadSeconds();
    Testing::DoubleClickThroughWindowAt(rows->viewport(), row);
    RoadSettle();
    times.Close = double(clock.nsecsElapsed()) / 1e9;
    times.CloseProcessor = RoadThreadSeconds() - processor;
    if (book->isVisible() || times.Open < 0)
        std::abort();
    if (GFirstRoad.Open < 0)
        GFirstRoad = times;
    if (qEnvironmentVariableIsSet("QM_ROAD_TRACE")) {
        const Datacore::TDataObjectArenaUsage blocks = Datacore::DataObjectArenaUsage();
        // How much of the process's memory the system gave in huge pages: a machine short of
        // them slows every road alike.
        QFile rollup(QStringLiteral("/proc/self/smaps_rollup"));
        long hugeKiB = -1;
        if (rollup.open(QIODevice::ReadOnly))
            for (const QByteArray& line : rollup.readAll().split('\n'))
                if (line.startsWith("AnonHugePages:"))
                    hugeKiB = line.mid(14).trimmed().split(' ').value(0).toLong();
        std::fprintf(stderr, "road: open %s s (%s s processor), close %s s (%s s processor); load blocks %zu MiB held, %zu MiB free; %ld MiB in huge pages\n",
                     qPrintable(QString::number(times.Open, 'f', 3)),
                     qPrintable(QString::number(times.OpenProcessor, 'f', 3)),
                     qPrintable(QString::number(times.Close, 'f', 3)),
                     qPrintable(QString::number(times.CloseProcessor, 'f', 3)), blocks.BytesInUse >> 20,
                     blocks.BytesFree >> 20, hugeKiB < 0 ? -1L : hugeKiB >> 10);
    }
    return times;
}

void BM_StoreLoadsTheDataFile(benchmark::State& state)
{
    for (auto _ : state)
        if (!LoadDatabase())
            state.SkipWithError("the data file was not read");
    state.counters["entries"] = GRoadEntries;
}
BENCHMARK(BM_StoreLoadsTheDataFile)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_StoreSavesTheDataFile(benchmark::State& state)
{
    for (auto _ : state)
        if (!SaveDatabase(true))
            state.SkipWithError("the data file was not written");
    state.counters["entries"] = GRoadEntries;
}
BENCHMARK(BM_StoreSavesTheDataFile)->Unit(benchmark::kMillisecond)->Iterations(3);

// The roads timed in one direction: `seconds` and `processorSeconds` pick its figures out of a road.
void RunRoads(benchmark::State& state, double TRoadTimes::*seconds, double TRoadTimes::*processorSeconds)
{
    double processor = 0;
    for (auto _ : state) {
        const TRoadTimes times = RunBookRoad();
        state.SetIterationTime(times.*seconds);
        processor += times.*processorSeconds;
        state.counters["rows"] = times.Rows;
    }
    state.counters["first_ms"] = 1000 * GFirstRoad.*seconds;
    state.counters["processor_ms"] = 1000 * processor / double(state.iterations());
    state.counters["entries"] = GRoadEntries;
}

void BM_BookOpensByDoubleClickOnItsRow(benchmark::State& state)
{
    RunRoads(state, &TRoadTimes::Open, &TRoadTimes::OpenProcessor);
}
BENCHMARK(BM_BookOpensByDoubleClickOnItsRow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_BookClosesByZamknijToTheListRefreshed(benchmark::State& state)
{
    RunRoads(state, &TRoadTimes::Close, &TRoadTimes::CloseProcessor);
}
BENCHMARK(BM_BookClosesByZamknijToTheListRefreshed)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // --entries=N: another size of the year; the rest is the benchmark library's.
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--entries=", 10) == 0)
            GRoadEntries = uint32_t(std::strtoul(argv[i] + 10, nullptr, 10));
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    TRoadBench bench;
    GRoadBench = &bench;
    // In the simple view "Księgi" runs modally over the main window: the benchmarks run in its
    // loop, as the user's double clicks do, and close it when done.
    QTimer::singleShot(0, [&bench] {
        bench.List = OpenedBooksListWnd();
        if (!bench.List || bench.List->SelectResultFrame->GetRowCount() != 1)
            std::abort();
        benchmark::RunSpecifiedBenchmarks();
        bench.List->close();
    });
    MainWndWindows().OpenBooksList();
    benchmark::Shutdown();
    return 0;
}
