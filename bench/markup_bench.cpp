// A list printed or exported as a table: 50,000 rows of 10 columns (dates, numbers, amounts
// and Polish texts with characters the markup reserves) in each output form. A bookkeeper's
// yearly register is that large, and the export must stay well under a second.
#include "foundation/textmorphlib.h"
#include "platform/os/filenames.h"
#include "platform/os/programfolder.h"
#include "platform/vcl/printer.h"
#include "printing/markup/markuplines.h"
#include "printing/markup/tablescript.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr int kBenchRows = 50000;
constexpr int kBenchCols = 10;

const QStringList& BenchFields()
{
    static const QStringList fields = [] {
        QStringList f;
        f.reserve(kBenchRows * kBenchCols);
        for (int row = 0; row < kBenchRows; ++row) {
            f << QString::number(row + 1) << QStringLiteral("2026-%1-%2").arg(row % 12 + 1, 2, 10, QLatin1Char('0')).arg(row % 28 + 1, 2, 10, QLatin1Char('0'))
              << QStringLiteral("FV/%1/2026").arg(row) << QStringLiteral("Zakup materiałów biurowych & <papier>")
              << QStringLiteral("Przedsiębiorstwo Handlowe „Łódź” Sp. z o.o.") << QStringLiteral("1 234,56")
              << QStringLiteral("23%") << QStringLiteral("283,95") << QStringLiteral("1 518,51")
              << QStringLiteral("Uwagi: zapłacono gotówką");
        }
        return f;
    }();
    return fields;
}

void BM_MakeTableScript(benchmark::State& state)
{
    // The table script leaves the escaped texts in its list: every run gets a fresh copy.
    QStringList fields;
    TTableScriptParams params;
    Folioviewscript::InitTableScriptParams(params);
    params.Fields = &fields;
    params.ColCount = kBenchCols;
    params.ColTypes = {2, 8, 6, 6, 6, 5, 6, 5, 5, 6};
    params.HasHeadingRow = true;
    params.HasSummary = true;
    params.Title = "Rejestr zakup\xF3w";
    params.Header = QStringLiteral("#pagenum#");
    params.OutputForm = TTableScriptType(state.range(0));
    qsizetype bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fields = BenchFields();
        state.ResumeTiming();
        QStringList output;
        params.Output = &output;
        if (!Folioviewscript::MakeTableScript(params))
            state.SkipWithError("MakeTableScript refused the table");
        state.PauseTiming();
        bytes = Folioviewscript::JoinMarkupLines(output).size();
        state.ResumeTiming();
    }
    state.counters["bytes"] = double(bytes);
    state.counters["rows"] = kBenchRows;
}
BENCHMARK(BM_MakeTableScript)->ArgName("form")->Arg(tsHTML)->Arg(tsFolioview)->Arg(tsXLS)->Unit(benchmark::kMillisecond);

// The document joined into the renderer's byte buffer.
void BM_JoinMarkupLines(benchmark::State& state)
{
    TTableScriptParams params;
    Folioviewscript::InitTableScriptParams(params);
    QStringList fields = BenchFields();
    params.Fields = &fields;
    params.ColCount = kBenchCols;
    params.OutputForm = tsFolioview;
    QStringList output;
    params.Output = &output;
    Folioviewscript::MakeTableScript(params);
    qsizetype bytes = 0;
    for (auto _ : state)
        bytes = Folioviewscript::JoinMarkupLines(output).size();
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_JoinMarkupLines)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Platform::SetProgramFolder(QStringLiteral(QM_BIN_DIR));
    Textmorph::InitTextmorph(Platform::ProgramFile(QStringLiteral("textmorph.dll")));
    // An A4 sheet at 600 dpi, whatever printer the machine has.
    Vcl::SetPrinter(std::make_unique<Vcl::TPrinter>(Vcl::TPrinter::VirtualA4Sheet(), false));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
