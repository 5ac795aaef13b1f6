// The demo company scaled to 50,000 entries, opened by qm's real start-up and main window:
// the book window opened on the company's book with its first month shown (about 4,200
// entries with their sums), and the close of the program with its settings, data file and
// autobackup written. The company is written once, before anything is measured. Goal: each
// under a second.
#include "app/bookcommands.h"
#include "app/closing.h"
#include "app/ledgerwindows.h"
#include "app/mainwndwindows.h"
#include "app/qm510mor18.h"
#include "app/startup.h"
#include "app/startupmessagebox.h"
#include "foundation/glossastartup.h"
#include "foundation/guiglossa.h"
#include "foundation/mysettings.h"
#include "gui/framework/xdi.h"
#include "ledger/windows/bookitemsframe.h"
#include "ledger/windows/bookwnd.h"
#include "platform/os/programfolder.h"
#include "platform/os/resources.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogservice.h"
#include "tools/demodata/demodata.h"

#include <QApplication>
#include <QTemporaryDir>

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

struct TDemoBench {
    TDemoBench()
    {
        qputenv("QM_DATA_HOME", QFile::encodeName(Root.path()));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(Runtime.path()));
        Platform::SetProgramFolder(QStringLiteral(QM_BIN_DIR));
        Vcl::SetDialogService(&Dialogs);
        Demodata::TDemoOptions options;
        options.Entries = kDemoBenchEntries;
        options.Year = 2026;
        BookId = Demodata::WriteDemoCompany(options).BookId;
        if (BookId == 0)
            std::abort();
        // The program's start over the written company, as qm's own.
        RecreateSettings();
        PrepareDataFolders();
        TStartupMessageBox sink;
        if (!Guiglossa::StartGUIGlossa(sink, Platform::FindResourceModule(QStringLiteral("qm")), Vcl::Application()))
            std::abort();
        LoadSettings();
        LoadDatabase();
        UseLedgerWindows();
        UseBookWindows();
        GetXDI()->SetMode(0);
        MainWnd = new TQM510MOR18(Vcl::Application());
        Guiglossa::Glossa().QDX_UpdateAll();
        MainWnd->show();
        QApplication::processEvents();
    }

    QTemporaryDir Root;
    QTemporaryDir Runtime;
    TDemoBenchDialogs Dialogs;
    uint32_t BookId = 0;
    TQM510MOR18* MainWnd = nullptr;
};

TDemoBench& DemoBench()
{
    static TDemoBench bench;
    return bench;
}

void BM_DemoBookOpensWithItsFirstMonthShown(benchmark::State& state)
{
    TDemoBench& bench = DemoBench();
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
