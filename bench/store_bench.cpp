// Saving and loading whole-store archives of generated ledger-sized entries (plus one
// customer per ten entries), plain and packed. The store is saved after every editing
// window's save, so the save of a typical store must stay interactive. A packed load is
// measured beside its floor, zlib's own inflate of the same file: run with
// --benchmark_enable_random_interleaving=true --benchmark_repetitions=N so that the two are
// measured alternately in one run.
#include "bench/zipinflatebench.h"
#include "storage/globalcontainer.h"
#include "tools/storesample/samplestore.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

Storesample::TSampleStore& StoreOf(uint32_t entries)
{
    static std::map<uint32_t, std::unique_ptr<Storesample::TSampleStore>> stores;
    auto& store = stores[entries];
    if (!store) {
        Storesample::UseSampleModel();
        store = std::make_unique<Storesample::TSampleStore>();
        Storesample::Generate(*store, entries);
    }
    return *store;
}

QTemporaryDir& Folder()
{
    static QTemporaryDir dir;
    return dir;
}

void BM_WriteArchive(benchmark::State& state)
{
    auto& store = StoreOf(uint32_t(state.range(0)));
    const bool pack = state.range(1) != 0;
    qint64 bytes = 0;
    for (auto _ : state) {
        QBuffer buffer;
        store.WriteArchive(buffer, pack);
        bytes = buffer.size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = double(bytes);
}

// Whole save as the program does it: archive in memory, then the temporary file written,
// synced and renamed over the old archive.
void BM_SaveArchiveFile(benchmark::State& state)
{
    auto& store = StoreOf(uint32_t(state.range(0)));
    const bool pack = state.range(1) != 0;
    const QString path = Folder().filePath(QStringLiteral("save.dat"));
    for (auto _ : state)
        store.SaveArchiveFile(path, pack, Platform::FileKind::Private);
    state.counters["bytes"] = double(QFile(path).size());
}

// The file a load of `entries` reads, saved once.
QString LoadFile(int64_t entries, bool pack)
{
    const QString path = Folder().filePath(QStringLiteral("load%1%2.dat").arg(entries).arg(pack));
    if (!QFile::exists(path))
        StoreOf(uint32_t(entries)).SaveArchiveFile(path, pack, Platform::FileKind::Private);
    return path;
}

void BM_LoadArchiveFile(benchmark::State& state)
{
    const QString path = LoadFile(state.range(0), state.range(1) != 0);
    Storesample::TSampleStore target;
    for (auto _ : state)
        target.LoadArchiveFile(path);
    state.counters["bytes"] = double(QFile(path).size());
}

// The floor of a packed load: the same file read whole, as the load reads it, and its entry
// inflated by zlib in one call; both into memory kept from one round to the next, as the load
// keeps its own.
void BM_InflateArchiveFile(benchmark::State& state)
{
    ZipBenchInflateFileRounds(state, LoadFile(state.range(0), true));
}

void Sizes(benchmark::internal::Benchmark* b)
{
    for (int64_t n : {10000, 100000, 1000000})
        for (int64_t pack : {0, 1})
            b->Args({n, pack});
    b->ArgNames({"objects", "packed"})->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_WriteArchive)->Apply(Sizes);
BENCHMARK(BM_SaveArchiveFile)->Apply(Sizes);
BENCHMARK(BM_LoadArchiveFile)->Apply(Sizes);
BENCHMARK(BM_InflateArchiveFile)->Arg(10000)->Arg(100000)->Arg(1000000)->ArgName("objects")->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
