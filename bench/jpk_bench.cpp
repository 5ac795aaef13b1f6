// The two audit files of large books: JPK_VAT of 100,000 rows and JPK_PKPIR of a book of
// 100,000 entries, each built on a new binding, written as lines and made into file bytes.
// The goal is under a second each, also for a process's first file. Peak memory is the
// process's maximum resident set, the books included; road_MB is what the files added to what
// the books held. Run one benchmark per process (--benchmark_filter) to read it for that file
// alone.
#include "jpkbenchsetup.h"
#include "xml/xsddocument.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include <sys/resource.h>
#include <time.h>

#include <memory>

using namespace Qmdataspace;

namespace {

// FNV-1a of the file bytes after the header (which holds the moment of writing): lets two
// builds of the runtime be checked for the same output.
quint32 JpkBenchChecksum(const QByteArray& bytes)
{
    quint32 hash = 2166136261u;
    const qsizetype from = qMax<qsizetype>(0, bytes.indexOf("</Naglowek>"));
    for (qsizetype i = from; i < bytes.size(); ++i)
        hash = (hash ^ quint8(bytes[i])) * 16777619u;
    return hash;
}

// The processor time of this thread: on a shared machine the wall clock also counts what the
// other programs take.
double JpkBenchThreadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// The page faults of this thread so far: a file's fresh memory costs a fault a page (or a huge
// page), and on a virtual machine each costs far more than the writing it allows.
double JpkBenchThreadFaults()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return double(usage.ru_minflt + usage.ru_majflt);
}

double JpkBenchPeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// Times one file per iteration: a new structure built and filled by `fill`, then written as
// lines and made into file bytes, then freed. Reports the phases, the file size and the peak.
// The argument is the number of files made untimed before: a process's first file pays for
// memory the process never touched before, a later one reuses what the earlier left.
template <class Structure, class Fill>
void JpkBenchRun(benchmark::State& state, Fill fill)
{
    // What the books alone take, so that the file's share of the peak can be told apart: until
    // now the process has only grown, so its maximum is what it holds.
    state.counters["books_MB"] = JpkBenchPeakMegabytes();
    for (int64_t earlier = 0; earlier < state.range(0); ++earlier) {
        auto jpk = std::make_unique<Structure>();
        jpk->Build();
        jpk->OnInvalidValue = [](TXsdValue*, const QString&, bool& raise) { raise = false; };
        fill(jpk.get());
        benchmark::DoNotOptimize(jpk->FDocument->FileBytes().size());
    }
    qint64 bytes = 0;
    quint32 checksum = 0;
    double buildMs = 0, writeMs = 0, freeMs = 0;
    double buildCpuMs = 0, writeCpuMs = 0, freeCpuMs = 0;
    double buildFaults = 0, writeFaults = 0;
    for (auto _ : state) {
        QElapsedTimer phase;
        phase.start();
        double cpu = JpkBenchThreadCpuMs();
        double faults = JpkBenchThreadFaults();
        auto jpk = std::make_unique<Structure>();
        jpk->Build();
        jpk->OnInvalidValue = [](TXsdValue*, const QString&, bool& raise) { raise = false; };
        fill(jpk.get());
        buildMs += phase.nsecsElapsed() / 1e6;
        buildCpuMs += JpkBenchThreadCpuMs() - cpu;
        buildFaults += JpkBenchThreadFaults() - faults;
        cpu = JpkBenchThreadCpuMs();
        faults = JpkBenchThreadFaults();
        phase.restart();
        QByteArray file = jpk->FDocument->FileBytes();
        bytes = file.size();
        benchmark::DoNotOptimize(file.data());
        writeMs += phase.nsecsElapsed() / 1e6;
        writeCpuMs += JpkBenchThreadCpuMs() - cpu;
        writeFaults += JpkBenchThreadFaults() - faults;
        checksum = JpkBenchChecksum(file);
        cpu = JpkBenchThreadCpuMs();
        phase.restart();
        file.clear();
        jpk.reset();
        freeMs += phase.nsecsElapsed() / 1e6;
        freeCpuMs += JpkBenchThreadCpuMs() - cpu;
    }
    state.counters["build_ms"] = buildMs / double(state.iterations());
    state.counters["write_ms"] = writeMs / double(state.iterations());
    state.counters["free_ms"] = freeMs / double(state.iterations());
    state.counters["build_cpu_ms"] = buildCpuMs / double(state.iterations());
    state.counters["write_cpu_ms"] = writeCpuMs / double(state.iterations());
    state.counters["free_cpu_ms"] = freeCpuMs / double(state.iterations());
    state.counters["build_faults"] = buildFaults / double(state.iterations());
    state.counters["write_faults"] = writeFaults / double(state.iterations());
    state.counters["file_MB"] = double(bytes) / 1e6;
    state.counters["file_fnv1a"] = double(checksum);
    state.counters["peak_MB"] = JpkBenchPeakMegabytes();
    state.counters["road_MB"] = JpkBenchPeakMegabytes() - state.counters["books_MB"];
}

void BM_JpkVat100k(benchmark::State& state)
{
    JpkBenchFactory();
    TJpkBenchVatBooks books;
    JpkBenchRun<JpkVat_v3_0::TJpkVat>(state, [&](JpkVat_v3_0::TJpkVat* jpk) { books.Build(*jpk); });
}
BENCHMARK(BM_JpkVat100k)->Unit(benchmark::kMillisecond)->Iterations(1)->ArgName("earlier_files")->Arg(0)->Arg(1);

void BM_JpkPkpir100k(benchmark::State& state)
{
    JpkBenchFactory();
    TJpkBenchPkpirBook book;
    JpkBenchRun<JpkPkpir_v2_0::TJpkPkpir>(state, [&](JpkPkpir_v2_0::TJpkPkpir* jpk) { book.Build(*jpk); });
}
BENCHMARK(BM_JpkPkpir100k)->Unit(benchmark::kMillisecond)->Iterations(1)->ArgName("earlier_files")->Arg(0)->Arg(1);

} // namespace

BENCHMARK_MAIN();
