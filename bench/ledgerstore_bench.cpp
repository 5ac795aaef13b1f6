// Saving and loading the ledger's data archive over real ledger objects (per customer ten
// book entries, each with its VAT record and VAT item), plain and packed, each beside the
// floor it is measured against: the raw atomic write of the same bytes (fsync, rename and
// folder fsync included) and zlib's own inflate of the packed bytes, with the load's unpacking
// of them beside it. Run with
// --benchmark_enable_random_interleaving=true --benchmark_repetitions=N so that each pair is
// measured alternately in one run.
#include "datacore/dataobjectarena.h"
#include "datacore/dataobjectfactory.h"
#include "ledger/model/bookitem.h"
#include "ledger/model/customer.h"
#include "ledger/model/dbstorage.h"
#include "ledger/model/qmdataobjectfactory.h"
#include "ledger/model/vatitem.h"
#include "ledger/model/vatrecord.h"
#include "platform/os/files.h"
#include "storage/zipex.h"
#include "storage/globalcontainer.h"
#include "bench/zipinflatebench.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>
#include <map>
#include <memory>

namespace {

using Dbstorage::TDBStorage;

void LedgerBenchSigns(TDBStorage& store)
{
    store.SetDataSign(Qmdataspace::CurrentContainerSign());
    store.SetArchiveSign(Qmdataspace::CurrentArchiveSign());
}

template <class T, class TSetUp>
void LedgerBenchAdd(TDBStorage& store, TSetUp setUp)
{
    auto* object = static_cast<T*>(TDataObjectFactory::CreateByType(T().GetTypeId(), true));
    setUp(*object);
    store.FindContainer(object->GetTypeId())->Insert(object);
}

// About `objects` objects: a customer, then ten book entries with a VAT record and a VAT
// item each (31 objects per customer).
TDBStorage& LedgerBenchStore(int64_t objects)
{
    static std::map<int64_t, std::unique_ptr<TDBStorage>> stores;
    auto& store = stores[objects];
    if (store)
        return *store;
    using namespace Qmdataspace;
    TDataObjectFactory::Register(GetQmDataObjectFactory());
    TDataObjectFactory::MakeCurrent(GetQmDataObjectFactory());
    store = std::make_unique<TDBStorage>();
    LedgerBenchSigns(*store);
    for (int64_t made = 0, c = 1; made < objects; ++c) {
        LedgerBenchAdd<TCustomer>(*store, [&](TCustomer& customer) {
            customer.GetProperty(0)->SetAsString(QStringLiteral("Kontrahent %1 sp. z o.o.").arg(c));
        });
        ++made;
        for (int e = 0; e < 10 && made < objects; ++e, made += 3) {
            const int64_t i = c * 10 + e;
            LedgerBenchAdd<TVatRecord>(*store, [](TVatRecord&) {});
            const uint32_t recordId = store->FindContainer(TVatRecord().GetTypeId())->GetLastId();
            LedgerBenchAdd<TVatItem>(*store, [&](TVatItem& item) {
                item.VatRecordId.SetValue(recordId);
                item.Net.SetValue(Currency::FromRaw((10000 + i) * 100));
                item.Vat.SetValue(Currency::FromRaw((2300 + i) * 100));
                item.Gross.SetValue(Currency::FromRaw((12300 + 2 * i) * 100));
            });
            LedgerBenchAdd<TBookItem>(*store, [&](TBookItem& entry) {
                entry.Position.SetValue(int(i % 500) + 1);
                entry.Description.SetValue(QStringLiteral("Sprzedaż towarów handlowych, faktura %1").arg(i));
                entry.DocumentNumber.SetValue(QStringLiteral("FV/%1/2019").arg(i));
                entry.Amount.SetValue(Currency::FromRaw((12300 + 2 * i) * 100));
                entry.Account.SetValue(uint32_t(1 + i % 8));
                entry.VatRecordId.SetValue(recordId);
            });
        }
    }
    return *store;
}

QTemporaryDir& LedgerBenchFolder()
{
    static QTemporaryDir dir;
    return dir;
}

QByteArray LedgerBenchBytes(int64_t objects, bool pack)
{
    static std::map<std::pair<int64_t, bool>, QByteArray> bytes;
    QByteArray& archive = bytes[{objects, pack}];
    if (archive.isEmpty()) {
        QBuffer buffer;
        LedgerBenchStore(objects).WriteArchive(buffer, pack);
        archive = buffer.data();
    }
    return archive;
}

void BM_Save(benchmark::State& state)
{
    auto& store = LedgerBenchStore(state.range(0));
    const bool pack = state.range(1) != 0;
    const QString path = LedgerBenchFolder().filePath(QStringLiteral("save.dat"));
    for (auto _ : state)
        store.SaveArchiveFile(path, pack, Platform::FileKind::Private);
    state.counters["bytes"] = double(QFile(path).size());
}

// The same save of the store as the program holds it: read from its data file at start.
void BM_SaveLoaded(benchmark::State& state)
{
    static std::map<int64_t, std::unique_ptr<TDBStorage>> loaded;
    auto& store = loaded[state.range(0)];
    if (!store) {
        const QString source = LedgerBenchFolder().filePath(QStringLiteral("source%1.dat").arg(state.range(0)));
        LedgerBenchStore(state.range(0)).SaveArchiveFile(source, false, Platform::FileKind::Private);
        store = std::make_unique<TDBStorage>();
        LedgerBenchSigns(*store);
        store->LoadArchiveFile(source);
    }
    const bool pack = state.range(1) != 0;
    const QString path = LedgerBenchFolder().filePath(QStringLiteral("saveloaded.dat"));
    for (auto _ : state)
        store->SaveArchiveFile(path, pack, Platform::FileKind::Private);
    state.counters["bytes"] = double(QFile(path).size());
}

// The floor of a save: the same bytes written, synced and renamed by the atomic writer.
void BM_RawWrite(benchmark::State& state)
{
    const QByteArray bytes = LedgerBenchBytes(state.range(0), state.range(1) != 0);
    const QString path = LedgerBenchFolder().filePath(QStringLiteral("raw.dat"));
    for (auto _ : state)
        if (!Platform::WriteFileAtomic(path, bytes, Platform::FileKind::Private))
            state.SkipWithError("write failed");
    state.counters["bytes"] = double(bytes.size());
}

// The process's peak resident memory so far (VmHWM), in MiB.
double LedgerBenchPeakMB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

// The loaded objects' own memory: the heap and the blocks the loads laid objects in.
double LedgerBenchStoreBytes()
{
    return double(mallinfo2().uordblks) + double(Datacore::DataObjectArenaUsage().BytesInUse);
}

// The process's page faults so far (each first touch of fresh memory is one).
double LedgerBenchPageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_minflt + usage.ru_majflt);
}

void BM_Load(benchmark::State& state)
{
    const bool pack = state.range(1) != 0;
    const QString path = LedgerBenchFolder().filePath(QStringLiteral("load%1%2.dat").arg(state.range(0)).arg(pack));
    if (!QFile::exists(path))
        LedgerBenchStore(state.range(0)).SaveArchiveFile(path, pack, Platform::FileKind::Private);
    TDBStorage target;
    LedgerBenchSigns(target);
    // The heap the loaded store holds (objects, their texts, indexes), to set the process's
    // peak memory during a load (/usr/bin/time -v) against.
    const double heapBefore = LedgerBenchStoreBytes();
    // How much the process's peak grew over the loads (run one size a process: the peak of an
    // earlier benchmark hides a smaller one): the first load into an empty store, then reloads
    // over a store already holding as many objects.
    const double peakBefore = LedgerBenchPeakMB();
    const double faultsBefore = LedgerBenchPageFaults();
    for (auto _ : state)
        target.LoadArchiveFile(path);
    state.counters["pageFaults"] =
        benchmark::Counter(LedgerBenchPageFaults() - faultsBefore, benchmark::Counter::kAvgIterations);
    state.counters["bytes"] = double(QFile(path).size());
    state.counters["storeMB"] = (LedgerBenchStoreBytes() - heapBefore) / (1 << 20);
    state.counters["peakGrowthMB"] = LedgerBenchPeakMB() - peakBefore;
}

// One load into an empty store, as at start: its time and how much it raised the peak.
void BM_FirstLoad(benchmark::State& state)
{
    BM_Load(state);
}

// The floor of a load: zlib's own inflate of the packed archive's deflated bytes, in one call
// into memory of the archive's size, the ZIP headers around them left unread.
void BM_Inflate(benchmark::State& state)
{
    const QByteArray packed = LedgerBenchBytes(state.range(0), true);
    const QByteArray plain = LedgerBenchBytes(state.range(0), false);
    QByteArray content(plain.size(), Qt::Uninitialized);
    for (auto _ : state) {
        if (!ZipBenchInflate(packed, content))
            state.SkipWithError("the packed bytes did not inflate to the archive");
        benchmark::DoNotOptimize(content.data());
    }
    state.counters["bytes"] = double(packed.size());
}

// The load's own unpacking of the same bytes: the entry found and checked, inflated into the
// memory the previous unpacking used, its CRC tested.
void BM_Unzip(benchmark::State& state)
{
    const QByteArray packed = LedgerBenchBytes(state.range(0), true);
    QByteArray content;
    for (auto _ : state) {
        Zipex::UnzipData(packed, content);
        benchmark::DoNotOptimize(content.data());
    }
    state.counters["bytes"] = double(packed.size());
}

void LedgerBenchSizes(benchmark::internal::Benchmark* b)
{
    for (int64_t n : {10000, 100000, 1000000})
        for (int64_t pack : {0, 1})
            b->Args({n, pack});
    b->ArgNames({"objects", "packed"})->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_Save)->Apply(LedgerBenchSizes);
BENCHMARK(BM_SaveLoaded)->Apply(LedgerBenchSizes);
BENCHMARK(BM_RawWrite)->Apply(LedgerBenchSizes);
BENCHMARK(BM_Load)->Apply(LedgerBenchSizes);
BENCHMARK(BM_FirstLoad)->Args({1000000, 0})->Args({1000000, 1})->ArgNames({"objects", "packed"})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Inflate)->Arg(10000)->Arg(100000)->Arg(1000000)->ArgName("objects")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Unzip)->Arg(10000)->Arg(100000)->Arg(1000000)->ArgName("objects")->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
