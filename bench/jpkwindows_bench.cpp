// The JPK windows over 100,000 rows: the report of rejected values shown with one line per
// row, and a file of 100,000 rows written to its temporary file and loaded into the
// confirmation view. Each is to stay well under two seconds.
#include "jpk/windows/jpkexecutionreportwnd.h"
#include "jpk/windows/jpkxmlconfirmwnd.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr int kJpkBenchRows = 100000;

void BM_JpkReportShow100k(benchmark::State& state)
{
    QStringList lines;
    lines.reserve(kJpkBenchRows);
    for (int i = 0; i < kJpkBenchRows; ++i)
        lines << QStringLiteral("Nieprawidłowa lub niedopuszczalna wartość (\"%1\") pola \"NrKontrahenta\" struktury "
                                "JPK.")
                     .arg(1000000000 + i);
    TJpkExecutionReportWnd report;
    report.resize(1066, 619);
    report.show();
    for (auto _ : state) {
        report.Errors = &lines;
        report.ShowErrors();
        QApplication::processEvents();
        if (report.ShownLines().size() != kJpkBenchRows)
            state.SkipWithError("not every line is shown");
    }
}
BENCHMARK(BM_JpkReportShow100k)->Unit(benchmark::kMillisecond);

void BM_JpkConfirmLoad100k(benchmark::State& state)
{
    QList<QByteArray> lines;
    lines.reserve(kJpkBenchRows + 2);
    lines << "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
    for (int i = 0; i < kJpkBenchRows; ++i)
        lines << "<K_19>" + QByteArray::number(1000 + i) + ".00</K_19>";
    lines << "</JPK>";
    TJpkXmlConfirmWnd confirm;
    confirm.resize(1182, 703);
    confirm.show();
    for (auto _ : state) {
        confirm.LoadXml(lines);
        QApplication::processEvents();
        state.PauseTiming();
        confirm.RemoveTempFile();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_JpkConfirmLoad100k)->Unit(benchmark::kMillisecond);

} // namespace
