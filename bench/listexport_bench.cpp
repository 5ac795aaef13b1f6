// A list of 100,000 rows of 10 columns saved as a CSV file and as a spreadsheet file, through
// the list window's own commands with the export dialog answered as a user would: every
// column, all rows, the file named, no opening afterwards. Goal: a few seconds each, with a
// peak memory a small multiple of the file written. The counters give the file's size and
// the process's resident peak before and after the exports (run each benchmark on its own,
// --benchmark_filter, to see its own peak).
#include "datacore/selectquery.h"
#include "datacore/selectresult.h"
#include "foundation/textmorphlib.h"
#include "gui/lists/listreportwindows.h"
#include "gui/lists/objectlistbasewndex.h"
#include "gui/lists/selectresultframe.h"
#include "platform/os/filenames.h"
#include "platform/os/programfolder.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/dialogservice.h"
#include "platform/vcl/form.h"
#include "platform/vcl/radiobutton.h"
#include "platform/vcl/stdctrls.h"
#include "printing/export/csvreportwnd.h"
#include "printing/export/xlsreportwnd.h"

#include <QDate>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <random>

namespace {

constexpr int kExportRows = 100000;

// Invoices as a list shows them: numbers, names with Polish letters, separators and quotes
// that the CSV must escape, dates, amounts of both signs, counts and a yes/no column.
QList<QByteArray> ExportBenchValues()
{
    static const char* const names[] = {"Kowalski; Jan", "Nowakowska \"Anna\"", "Wiśniewski i s-ka", "Wójcik",
                                        "Kamińska, Zofia", "Lewandowski", "Zieliński", "Szymańska",
                                        "Woźniak", "Dąbrowski"};
    std::mt19937 random(20261213);
    QList<QByteArray> values;
    values.reserve(kExportRows * 10);
    for (int r = 0; r < kExportRows; ++r) {
        const QDate issued = QDate(2016, 1, 1).addDays(int(random() % 3650));
        const qint64 cents = qint64(random() % 10000000) - 1000000;
        values << QByteArray::number(r + 1) << QByteArray(names[random() % 10]) + " " + QByteArray::number(r % 5000)
               << issued.toString(Qt::ISODate).toLatin1() << issued.addDays(14).toString(Qt::ISODate).toLatin1()
               << QByteArray::number(double(cents) / 100, 'f', 2) << QByteArray::number(double(cents) * 0.23 / 100, 'f', 2)
               << QByteArray::number(double(cents) * 1.23 / 100, 'f', 2) << "FV/" + QByteArray::number(r) + "/2026"
               << QByteArray::number(int(random() % 100)) << QByteArray::number(int(random() % 2));
    }
    return values;
}

// Plays the user in the export dialogs and says yes to every notice.
class TExportBenchDialogs : public Vcl::TDialogService {
public:
    TExportBenchDialogs() : FPrevious(Vcl::SetDialogService(this)) {}
    ~TExportBenchDialogs() override { Vcl::SetDialogService(FPrevious); }
    int MessageBox(const QString&, const QString&, unsigned) override { return Vcl::IDOK; }
    Vcl::TModalResult ShowModal(Vcl::TForm& form) override
    {
        form.SetModalResult(Vcl::mrNone);
        if (auto* dialog = dynamic_cast<TExportReportBaseWnd*>(&form)) {
            form.show();
            for (Vcl::TCheckBox* box : dialog->ColumnBoxes())
                if (!box->isChecked())
                    box->click();
            dialog->RBAll->click();
            dialog->EFile->setText(File);
            if (dialog->CBShowSaved && dialog->CBShowSaved->isChecked())
                dialog->CBShowSaved->click();
            dialog->BSave->click();
            form.hide();
        }
        return form.ModalResult() == Vcl::mrNone ? Vcl::mrCancel : form.ModalResult();
    }
    bool ChooseOpenFile(Vcl::TFileChoice&) override { return false; }
    bool ChooseSaveFile(Vcl::TFileChoice&) override { return false; }

    QString File;

private:
    Vcl::TDialogService* FPrevious;
};

class TExportBenchListWnd : public TObjectListBaseWndEx {
public:
    TExportBenchListWnd()
    {
        SetCaption(QStringLiteral("Faktury"));
        Query->SetOrderMode(TSelectQuery::omNone);
        SelectResultFrame->IdColumn = 1;
        SelectResultFrame->ShowIdColumn = true;
        resize(1200, 700);
    }
};

double ExportBenchPeakMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

struct TExportBench {
    TExportBench()
    {
        Platform::SetProgramFolder(QStringLiteral(QM_BIN_DIR));
        Textmorph::InitTextmorph(Platform::ProgramFile(QStringLiteral("textmorph.dll")));
        Window.Query->GetResult()->LoadFromServerLists(
            {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
            {"Id", "Kontrahent", "Data wystawienia", "Termin", "Netto", "VAT", "Brutto", "Numer", "Ilość",
             "Zapłacono"},
            {"3", "6", "8", "8", "5", "5", "5", "10", "2", "1"}, ExportBenchValues());
        Window.FillResult();
        BaseMb = ExportBenchPeakMb();
    }
    TExportBenchDialogs Dialogs;
    TExportBenchListWnd Window;
    QTemporaryDir Folder;
    double BaseMb = 0;
};

TExportBench& ExportBench()
{
    // Never freed: its windows must not outlive the application object at exit.
    static TExportBench* bench = new TExportBench;
    return *bench;
}

void ExportBenchCounters(benchmark::State& state, TExportBench& bench)
{
    state.counters["file_MB"] = double(QFileInfo(bench.Dialogs.File).size()) / (1024.0 * 1024.0);
    state.counters["rss_before_MB"] = bench.BaseMb;
    state.counters["rss_peak_MB"] = ExportBenchPeakMb();
    state.counters["rows"] = bench.Window.SelectResultFrame->GetRowCount();
}

void BM_ListExportCsv(benchmark::State& state)
{
    TExportBench& bench = ExportBench();
    bench.Dialogs.File = bench.Folder.filePath(QStringLiteral("faktury.csv"));
    for (auto _ : state)
        bench.Window.ExportCsv();
    ExportBenchCounters(state, bench);
}
BENCHMARK(BM_ListExportCsv)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ListExportSpreadsheet(benchmark::State& state)
{
    TExportBench& bench = ExportBench();
    bench.Dialogs.File = bench.Folder.filePath(QStringLiteral("faktury.xls"));
    for (auto _ : state)
        bench.Window.ExportXls();
    ExportBenchCounters(state, bench);
}
BENCHMARK(BM_ListExportSpreadsheet)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
