// The JPK windows over 100,000 rows: the report of rejected values shown with one line per
// row, and a file of 100,000 rows written to its temporary file and loaded into the
// confirmation view. Each is to stay well under two seconds.
//
// And the audit files of 100,000 rows along the dialog's road once the user has chosen: built
// from the books, made into their bytes, written to the confirmation's private file, saved
// (synced and renamed over the target) and let go, beside a plain save of the same bytes in the
// same run. Goal: under a second each, at most four times the plain save. The saved file is
// checked against the published schema after the timing.
#include "jpk/windows/jpkexecutionreportwnd.h"
#include "jpk/windows/jpkxmlconfirmwnd.h"
#include "platform/os/files.h"
#include "xml/xsddocument.h"

#include "jpkbenchsetup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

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

// Times the road and the plain save alternately, so that both meet the same load of the machine.
template <class Structure, class Books>
void JpkBenchRoad(benchmark::State& state, Books& books, const char* schema)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("JPK.xml"));
    const QString plain = dir.filePath(QStringLiteral("plain.xml"));
    TJpkXmlConfirmWnd confirm;
    double roadMs = 0, plainMs = 0;
    qint64 bytes = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        auto jpk = std::make_unique<Structure>();
        jpk->Build();
        jpk->OnInvalidValue = [](TXsdValue*, const QString&, bool& raise) { raise = false; };
        books.Build(*jpk);
        const QByteArray file = jpk->FDocument->FileBytes();
        confirm.WriteTempFile(file);
        if (!Platform::WriteFileAtomic(target, file))
            state.SkipWithError("the file was not saved");
        jpk.reset();
        roadMs += double(timer.nsecsElapsed()) / 1e6;
        state.PauseTiming();
        confirm.RemoveTempFile();
        bytes = file.size();
        timer.restart();
        if (!Platform::WriteFileAtomic(plain, file))
            state.SkipWithError("the plain file was not saved");
        plainMs += double(timer.nsecsElapsed()) / 1e6;
        state.ResumeTiming();
    }
    const double n = double(state.iterations());
    state.counters["road_ms"] = roadMs / n;
    state.counters["plain_write_ms"] = plainMs / n;
    state.counters["road_to_plain"] = roadMs / std::max(plainMs, 1e-3);
    state.counters["file_MB"] = double(bytes) / 1e6;
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    QProcess lint;
    if (!xmllint.isEmpty())
        lint.start(xmllint, {QStringLiteral("--nonet"), QStringLiteral("--noout"), QStringLiteral("--schema"),
                             QStringLiteral(QM_JPK_SCHEMA_DIR "/") + QString::fromUtf8(schema), target});
    state.counters["schema_valid"] =
        !xmllint.isEmpty() && lint.waitForFinished(600000) && lint.exitStatus() == QProcess::NormalExit &&
        lint.exitCode() == 0;
}

void BM_JpkVatRoad100k(benchmark::State& state)
{
    JpkBenchFactory();
    static TJpkBenchVatBooks books;
    JpkBenchRoad<JpkVat_v3_0::TJpkVat>(state, books, "Schemat_JPK_VAT(3)_v1-1.xsd");
}
BENCHMARK(BM_JpkVatRoad100k)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_JpkPkpirRoad100k(benchmark::State& state)
{
    JpkBenchFactory();
    static TJpkBenchPkpirBook book;
    JpkBenchRoad<JpkPkpir_v2_0::TJpkPkpir>(state, book, "Schemat_JPK_PKPIR(2)_v1-0.xsd");
}
BENCHMARK(BM_JpkPkpirRoad100k)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
