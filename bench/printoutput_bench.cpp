// A 500-page table report written as a PDF file in drawing and in image mode (time, bytes,
// peak memory), and a page change of the precise print preview at 600 dpi. Goals: drawing
// mode above 20 pages a second; a page change under half a second.
//
// And the first table printout of a fresh process against the later ones: a list of 300 rows
// made into its table and saved as a PDF file, in a process of its own started for it, its
// processor time the first time and on average the three times after. Goal: the first under
// twice a later one.
#include "foundation/picturalib.h"
#include "foundation/polyformlib.h"
#include "foundation/textmorphlib.h"
#include "printing/markup/folioviewer.h"
#include "printing/markup/markuplines.h"
#include "printing/markup/tablescript.h"
#include "printing/output/printoutput.h"
#include "printing/output/printpreviewwnd.h"
#include "printing/output/quickpdflib.h"
#include "platform/os/filenames.h"
#include "platform/os/programfolder.h"
#include "platform/vcl/printer.h"
#include "platform/vcl/screenmetrics.h"

#include "printbenchsetup.h"

#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <map>

#include <sys/resource.h>

namespace {

constexpr int kPrintBenchCols = 6;

double PrintBenchPeakMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// A register of `rows` rows on A4 portrait.
QStringList PrintBenchReport(int rows)
{
    static QStringList fields;
    fields.clear();
    fields << QStringLiteral("Lp.") << QStringLiteral("Data") << QStringLiteral("Dokument")
           << QStringLiteral("Kontrahent") << QStringLiteral("Netto") << QStringLiteral("Brutto");
    for (int row = 0; row < rows; ++row)
        fields << QString::number(row + 1) << QStringLiteral("2026-%1-15").arg(row % 12 + 1, 2, 10, QLatin1Char('0'))
               << QStringLiteral("FV/%1/2026").arg(row) << QStringLiteral("Przedsiębiorstwo „Łódź” Sp. z o.o.")
               << QStringLiteral("1 234,56") << QStringLiteral("1 518,51");
    TTableScriptParams params;
    Folioviewscript::InitTableScriptParams(params);
    params.Fields = &fields;
    params.ColCount = kPrintBenchCols;
    params.HasHeadingRow = true;
    params.Title = "Rejestr sprzeda\xBFy";
    params.Header = QStringLiteral("#pagenum#");
    params.OutputForm = tsFolioview;
    QStringList lines;
    params.Output = &lines;
    Folioviewscript::MakeTableScript(params);
    return lines;
}

// A renderer object holding the markup paginated for a sheet of w x h dots at dpi; the record
// must outlive the object's use.
std::uint32_t PrintBenchPaginate(const QByteArray& bytes, FOLIOVIEW& params, std::uint32_t dpi, std::uint32_t w,
                                 std::uint32_t h)
{
    params = FOLIOVIEW{};
    params.lpXMLBuffer = bytes.constData();
    params.nXMLBufferSize = std::uint32_t(bytes.size());
    params.uResolution = dpi;
    params.uPhysicalWidth = w;
    params.uPhysicalHeight = h;
    params.bCountPages = 1;
    const std::uint32_t handle = Folioviewer::Folioview_CreateObject();
    Folioviewer::Folioview_LoadXML(handle, &params);
    Folioviewer::Folioview_BuildTree(handle, &params);
    Folioviewer::Folioview_Paginate(handle, &params);
    return handle;
}

// The rows that fill `wanted` pages, found by paginating; `found` is what they fill.
QStringList PrintBenchPages(std::uint32_t wanted, std::uint32_t& found)
{
    int rows = int(wanted) * 50;
    for (int attempt = 0; attempt < 4; ++attempt) {
        const QByteArray bytes = Folioviewscript::JoinMarkupLines(PrintBenchReport(rows));
        FOLIOVIEW params{};
        const std::uint32_t h = PrintBenchPaginate(bytes, params, 300, 2480, 3507);
        const std::uint32_t pages = Folioviewer::Folioview_GetPageCount(h);
        Folioviewer::Folioview_FreeObject(h);
        found = pages;
        if (pages == wanted)
            break;
        rows = int(double(rows) * double(wanted) / std::max(1u, pages)) - (pages > wanted ? 1 : 0);
    }
    return PrintBenchReport(rows);
}

// A report made once for its number of pages; the pages it fills.
struct PrintBenchReportPages {
    QStringList Lines;
    std::uint32_t Pages = 0;
};

const PrintBenchReportPages& PrintBenchReportOf(std::uint32_t wanted)
{
    static std::map<std::uint32_t, PrintBenchReportPages> reports;
    auto it = reports.find(wanted);
    if (it == reports.end()) {
        PrintBenchReportPages report;
        report.Lines = PrintBenchPages(wanted, report.Pages);
        it = reports.emplace(wanted, std::move(report)).first;
    }
    return it->second;
}

// The report of range(1) pages written as a PDF file in the mode of range(0) (1: images).
void BM_ReportToPdf(benchmark::State& state)
{
    const PrintBenchReportPages& report = PrintBenchReportOf(std::uint32_t(state.range(1)));
    TPDFParams params;
    InitPDFParams(params);
    params.AsGraphics = state.range(0) != 0;
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("raport.pdf"));
    for (auto _ : state)
        if (!SaveDocumentToPDF(report.Lines, target, params, false))
            state.SkipWithError("the PDF was not written");
    state.counters["bytes"] = double(QFileInfo(target).size());
    state.counters["pages"] = report.Pages;
    state.counters["peak_MB"] = PrintBenchPeakMb();
}
// 500 pages; and 20, for a quick look at a mode's cost a page.
BENCHMARK(BM_ReportToPdf)
    ->ArgNames({"images", "pages"})
    ->Args({0, 500})
    ->Args({1, 500})
    ->Args({0, 20})
    ->Args({1, 20})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// The next page of a report previewed precisely for a 1200 dpi printer (drawn at 600 dpi).
void BM_PreviewPageChange600(benchmark::State& state)
{
    auto previous = Vcl::SetPrinter(std::make_unique<Vcl::TPrinter>(Vcl::TPrinterSheet{9921, 14031, 1200, 1200}));
    const QByteArray bytes = Folioviewscript::JoinMarkupLines(PrintBenchReport(2000));
    FOLIOVIEW params{};
    const std::uint32_t h = PrintBenchPaginate(bytes, params, 600, 4960, 7015);
    TPrintPreviewWnd window;
    window.SetPrecisePreview(true);
    window.SetPage(793, 1122);
    window.SetRenderParams(&params);
    window.SetRendObj(h);
    window.RefreshView();
    int page = 0;
    const int pages = int(Folioviewer::Folioview_GetPageCount(h));
    for (auto _ : state) {
        if (++page >= pages) {
            window.BFirstClick();
            page = 0;
        } else {
            window.BNextClick();
        }
    }
    window.SetRendObj(0);
    window.SetRenderParams(nullptr);
    Folioviewer::Folioview_FreeObject(h);
    Vcl::SetPrinter(std::move(previous));
    state.counters["pages"] = pages;
}
BENCHMARK(BM_PreviewPageChange600)->Unit(benchmark::kMillisecond);

double PrintBenchCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// In the process started for it: the table made and saved four times; writes the processor
// time of the first and the average of the others.
int PrintBenchFirstPrintouts()
{
    QTemporaryDir dir;
    TPDFParams params;
    InitPDFParams(params);
    double first = 0, later = 0;
    for (int n = 0; n < 4; ++n) {
        const double cpu = PrintBenchCpuMs();
        const QStringList report = PrintBenchReport(300);
        if (!SaveDocumentToPDF(report, dir.filePath(QStringLiteral("lista.pdf")), params, false))
            return 1;
        (n == 0 ? first : later) += PrintBenchCpuMs() - cpu;
    }
    // Read back by the parent with a point; the C library's locale here may be a comma's.
    const QByteArray figures = QByteArray::number(first, 'f', 3) + ' ' + QByteArray::number(later / 3, 'f', 3) + '\n';
    std::fwrite(figures.constData(), 1, size_t(figures.size()), stdout);
    return 0;
}

constexpr char kPrintBenchFirstPrintouts[] = "QM_BENCH_FIRST_PRINTOUTS";

void BM_FirstTablePrintout(benchmark::State& state)
{
    double first = 0, later = 0;
    for (auto _ : state) {
        QProcess fresh;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kPrintBenchFirstPrintouts), QStringLiteral("1"));
        fresh.setProcessEnvironment(environment);
        fresh.start(QCoreApplication::applicationFilePath(), {});
        if (!fresh.waitForFinished(120000) || fresh.exitCode() != 0) {
            state.SkipWithError("the fresh process failed");
            return;
        }
        const QList<QByteArray> figures = fresh.readAllStandardOutput().trimmed().split(' ');
        if (figures.size() == 2) {
            first += figures[0].toDouble();
            later += figures[1].toDouble();
        }
    }
    state.counters["first_cpu_ms"] = first / double(state.iterations());
    state.counters["later_cpu_ms"] = later / double(state.iterations());
    state.counters["first_to_later"] = first / std::max(later, 1e-3);
}
BENCHMARK(BM_FirstTablePrintout)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Platform::SetProgramFolder(QStringLiteral(QM_BIN_DIR));
    PrintBenchBindLibraries();
    if (qEnvironmentVariableIsSet(kPrintBenchFirstPrintouts))
        return PrintBenchFirstPrintouts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
