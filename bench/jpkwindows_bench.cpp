// The JPK windows over 100,000 rows: the report of rejected values shown with one line per
// row, and a file of 100,000 rows written to its temporary file and loaded into the
// confirmation view (beside the same file in the plain text view). Each is to stay well under
// two seconds.
//
// And the audit files of 100,000 rows along the dialog's road once the user has chosen: built
// from the books, made into their bytes and let go, the bytes written to the confirmation's
// private file and shown in its view (painted), then saved (synced and renamed over the
// target), beside a plain save of the same bytes in the same run. Goal: under a second each,
// at most four times the plain save. The saved file is checked against the published schema
// after the timing.
#include "jpk/windows/jpkexecutionreportwnd.h"
#include "jpk/windows/jpkxmlconfirmwnd.h"
#include "platform/os/files.h"
#include "platform/vcl/textview.h"
#include "xml/xsddocument.h"

#include "jpkbenchsetup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QScrollBar>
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
    TXsdLines lines;
    lines.Append("<?xml version=\"1.0\" encoding=\"utf-8\"?>");
    for (int i = 0; i < kJpkBenchRows; ++i)
        lines.Append("<K_19>" + QByteArray::number(1000 + i) + ".00</K_19>");
    lines.Append("</JPK>");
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

double JpkBenchResidentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/statm"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = status.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * 4096 / 1e6 : 0;
}

// A JPK_VAT of 100,000 rows (about 2.5 million lines), made once.
const QByteArray& JpkBenchVatFile()
{
    static const QByteArray file = [] {
        JpkBenchFactory();
        TJpkBenchVatBooks books;
        JpkVat_v3_0::TJpkVat jpk;
        jpk.Build();
        jpk.OnInvalidValue = [](TXsdValue*, const QString&, bool& raise) { raise = false; };
        books.Build(jpk);
        return jpk.FDocument->FileBytes();
    }();
    return file;
}

// The confirmation of a JPK_VAT of 100,000 rows: the file shown as a tree, painted and
// scrolled to its end, and the memory it takes while it is shown.
void BM_JpkConfirmShowVat100k(benchmark::State& state)
{
    const QByteArray& file = JpkBenchVatFile();
    TJpkXmlConfirmWnd confirm;
    confirm.resize(1182, 703);
    confirm.show();
    QApplication::processEvents();
    double shownMegabytes = 0;
    for (auto _ : state) {
        const double before = JpkBenchResidentMegabytes();
        confirm.LoadXml(file);
        QApplication::processEvents();
        QScrollBar* down = confirm.Browser->verticalScrollBar();
        down->setValue(down->maximum());
        QApplication::processEvents();
        state.PauseTiming();
        shownMegabytes = JpkBenchResidentMegabytes() - before;
        confirm.RemoveTempFile();
        state.ResumeTiming();
    }
    state.counters["file_MB"] = double(file.size()) / 1e6;
    state.counters["shown_MB"] = shownMegabytes;
}
BENCHMARK(BM_JpkConfirmShowVat100k)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same file in the confirmation's view alone and in the plain text view of the same size,
// without the temporary file: shown, painted and scrolled to its end. The tree's cost over the
// plain text.
template <class View, void (View::*Show)(const QByteArray&)>
void JpkBenchViewShowVat100k(benchmark::State& state)
{
    const QByteArray& file = JpkBenchVatFile();
    View view;
    view.resize(1182, 600);
    view.show();
    QApplication::processEvents();
    for (auto _ : state) {
        (view.*Show)(file);
        QApplication::processEvents();
        QScrollBar* down = view.verticalScrollBar();
        down->setValue(down->maximum());
        QApplication::processEvents();
        state.PauseTiming();
        view.Clear();
        state.ResumeTiming();
    }
}
BENCHMARK(JpkBenchViewShowVat100k<Vcl::TXmlView, &Vcl::TXmlView::SetXml>)
    ->Name("BM_JpkXmlViewShowVat100k")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(JpkBenchViewShowVat100k<Vcl::TTextView, &Vcl::TTextView::SetText>)
    ->Name("BM_JpkPlainTextShowVat100k")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// Times the road and the plain save alternately, so that both meet the same load of the machine.
template <class Structure, class Books>
void JpkBenchRoad(benchmark::State& state, Books& books, const char* schema)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("JPK.xml"));
    const QString plain = dir.filePath(QStringLiteral("plain.xml"));
    TJpkXmlConfirmWnd confirm;
    confirm.resize(1182, 703);
    confirm.show();
    QApplication::processEvents();
    double roadMs = 0, plainMs = 0;
    // The road's phases, to see where its time goes.
    double buildMs = 0, bytesMs = 0, confirmMs = 0, saveMs = 0, freeMs = 0;
    qint64 bytes = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QElapsedTimer phase;
        phase.start();
        auto jpk = std::make_unique<Structure>();
        jpk->Build();
        jpk->OnInvalidValue = [](TXsdValue*, const QString&, bool& raise) { raise = false; };
        books.Build(*jpk);
        buildMs += double(phase.nsecsElapsed()) / 1e6;
        phase.restart();
        const QByteArray file = jpk->FDocument->FileBytes();
        bytesMs += double(phase.nsecsElapsed()) / 1e6;
        // The dialogs let go of the tree once its bytes are made.
        phase.restart();
        jpk.reset();
        freeMs += double(phase.nsecsElapsed()) / 1e6;
        phase.restart();
        confirm.LoadXml(file);
        QApplication::processEvents();
        if (confirm.Browser->LineCount() < 2)
            state.SkipWithError("the file was not shown");
        // Confirmed: the window closes and its file goes before the save, as in the dialog.
        confirm.RemoveTempFile();
        confirmMs += double(phase.nsecsElapsed()) / 1e6;
        phase.restart();
        if (!Platform::WriteFileAtomic(target, file, Platform::FileKind::UserNamed))
            state.SkipWithError("the file was not saved");
        saveMs += double(phase.nsecsElapsed()) / 1e6;
        roadMs += double(timer.nsecsElapsed()) / 1e6;
        state.PauseTiming();
        bytes = file.size();
        timer.restart();
        if (!Platform::WriteFileAtomic(plain, file, Platform::FileKind::UserNamed))
            state.SkipWithError("the plain file was not saved");
        plainMs += double(timer.nsecsElapsed()) / 1e6;
        state.ResumeTiming();
    }
    const double n = double(state.iterations());
    state.counters["road_ms"] = roadMs / n;
    state.counters["plain_write_ms"] = plainMs / n;
    state.counters["road_to_plain"] = roadMs / std::max(plainMs, 1e-3);
    state.counters["file_MB"] = double(bytes) / 1e6;
    state.counters["build_ms"] = buildMs / n;
    state.counters["bytes_ms"] = bytesMs / n;
    state.counters["confirm_ms"] = confirmMs / n;
    state.counters["save_ms"] = saveMs / n;
    state.counters["free_ms"] = freeMs / n;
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
