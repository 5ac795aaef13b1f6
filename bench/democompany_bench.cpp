// The demo company scaled to 50,000 entries, opened by qm's real start-up and main window:
// the book window opened on the company's book with its first month shown (about 4,200
// entries with their sums), and the close of the program with its settings, data file and
// autobackup written. The company is written once, before anything is measured. Goal: each
// under a second.
#include "app/closing.h"
#include "bench/demostart.h"
#include "foundation/mysettings.h"
#include "ledger/windows/bookitemsframe.h"
#include "ledger/windows/bookwnd.h"
#include "platform/vcl/dialogservice.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr uint32_t kDemoBenchEntries = 50000;

// Every question answered Yes, no window shown modally.
class TDemoBenchDialogs : public Vcl::TDialogService {
public:
    int MessageBox(const QString& text, const QString&, unsigned) override
    {
        std::fprintf(stderr, "box: %s\n", qPrintable(text));
        return Vcl::IDYES;
    }
    Vcl::TModalResult ShowModal(Vcl::TForm&) override { return Vcl::mrCancel; }
    bool ChooseOpenFile(Vcl::TFileChoice&) override { return false; }
    bool ChooseSaveFile(Vcl::TFileChoice&) override { return false; }
};

TDemoStart& DemoBench()
{
    static TDemoBenchDialogs dialogs;
    static TDemoStart bench(kDemoBenchEntries, dialogs);
    return bench;
}

void BM_DemoBookOpensWithItsFirstMonthShown(benchmark::State& state)
{
    TDemoStart& bench = DemoBench();
    TBookWnd* wnd = BookWnd();
    wnd->resize(1200, 700);
    for (auto _ : state) {
        wnd->ObjectId = bench.BookId;
        wnd->SetMode(1);
        wnd->show();
        QApplication::processEvents();
        state.counters["rows"] = wnd->ItemsFrame->GetRowCount();
        state.PauseTiming();
        wnd->hide();
        wnd->QueryCloseCancel();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DemoBookOpensWithItsFirstMonthShown)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_DemoCompanyClosesWithSaveAndAutobackup(benchmark::State& state)
{
    DemoBench();
    state.counters["autobackup"] = Settings()->DoAutobackup();
    state.counters["packed"] = Settings()->CompressAutobackup();
    for (auto _ : state) {
        if (!CloseApplication())
            state.SkipWithError("closing failed");
    }
}
BENCHMARK(BM_DemoCompanyClosesWithSaveAndAutobackup)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
