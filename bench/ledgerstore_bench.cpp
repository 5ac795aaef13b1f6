// Saving and loading the ledger's data archive over real ledger objects (per customer ten
// book entries, each with its VAT record and VAT item), plain and packed, each beside the
// floor it is measured against: the raw atomic write of the same bytes (fsync, rename and
// folder fsync included) and zlib's own inflate of the packed bytes, with the load's unpacking
// of them beside it. Run with
// --benchmark_enable_random_interleaving=true --benchmark_repetitions=N so that each pair is
// measured alternately in one run.
//
// Those records are many bytes each beside what a load does per object. A bookkeeper's own
// store is measured too (BM_LoadBookArchiveFile beside BM_InflateBookArchiveFile): book entries
// and customers, ten entries a customer, whose records are short, so that what a load spends
// per object shows. Its first load in a fresh process (BM_FirstLoadBookArchiveFile beside
// BM_FirstInflateBookArchiveFile) is the load at start-up: no store to replace, and no memory
// that an earlier load left ready.
#include "datacore/dataobjectarena.h"
#include "datacore/dataobjectfactory.h"
#include "foundation/currency.h"
#include "foundation/datetime.h"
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
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>

namespace {

using Dbstorage::TDBStorage;

// The ledger's objects made through qm's own factory, as the program makes them.
void LedgerBenchModel()
{
    TDataObjectFactory::Register(Qmdataspace::GetQmDataObjectFactory());
    TDataObjectFactory::MakeCurrent(Qmdataspace::GetQmDataObjectFactory());
}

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

// The store of `objects` objects that `Fill` puts into an empty store signed as the program signs
// its own, made once a size.
template <void (*Fill)(TDBStorage&, int64_t)>
TDBStorage& LedgerBenchMadeOnce(int64_t objects)
{
    static std::map<int64_t, std::unique_ptr<TDBStorage>> stores;
    auto& store = stores[objects];
    if (!store) {
        LedgerBenchModel();
        store = std::make_unique<TDBStorage>();
        LedgerBenchSigns(*store);
        Fill(*store, objects);
    }
    return *store;
}

// About `objects` objects: a customer, then ten book entries with a VAT record and a VAT
// item each (31 objects per customer).
void LedgerBenchFill(TDBStorage& store, int64_t objects)
{
    using namespace Qmdataspace;
    for (int64_t made = 0, c = 1; made < objects; ++c) {
        LedgerBenchAdd<TCustomer>(store, [&](TCustomer& customer) {
            customer.GetProperty(0)->SetAsString(QStringLiteral("Kontrahent %1 sp. z o.o.").arg(c));
        });
        ++made;
        for (int e = 0; e < 10 && made < objects; ++e, made += 3) {
            const int64_t i = c * 10 + e;
            LedgerBenchAdd<TVatRecord>(store, [](TVatRecord&) {});
            const uint32_t recordId = store.FindContainer(TVatRecord().GetTypeId())->GetLastId();
            LedgerBenchAdd<TVatItem>(store, [&](TVatItem& item) {
                item.VatRecordId.SetValue(recordId);
                item.Net.SetValue(Currency::FromRaw((10000 + i) * 100));
                item.Vat.SetValue(Currency::FromRaw((2300 + i) * 100));
                item.Gross.SetValue(Currency::FromRaw((12300 + 2 * i) * 100));
            });
            LedgerBenchAdd<TBookItem>(store, [&](TBookItem& entry) {
                entry.Position.SetValue(int(i % 500) + 1);
                entry.Description.SetValue(QStringLiteral("Sprzedaż towarów handlowych, faktura %1").arg(i));
                entry.DocumentNumber.SetValue(QStringLiteral("FV/%1/2019").arg(i));
                entry.Amount.SetValue(Currency::FromRaw((12300 + 2 * i) * 100));
                entry.Account.SetValue(uint32_t(1 + i % 8));
                entry.VatRecordId.SetValue(recordId);
            });
        }
    }
}

TDBStorage& LedgerBenchStore(int64_t objects)
{
    return LedgerBenchMadeOnce<LedgerBenchFill>(objects);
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

// A bookkeeper's store of `objects` objects: of every eleven, a customer (a name, an address
// of two lines and a VAT id) and ten book entries of its (each with its month of the year,
// position, date, description, document number, amount, account, remarks on one in seven and
// its customer).
void BookStoreFill(TDBStorage& store, int64_t objects)
{
    using namespace Qmdataspace;
    const int64_t customers = objects / 11;
    const int64_t entries = objects - customers;
    static const char* const streets[] = {"ul. Piotrkowska", "ul. Żeromskiego", "al. Kościuszki", "ul. Łąkowa",
                                          "pl. Wolności", "ul. Źródłowa", "ul. Przemysłowa"};
    static const char* const cities[] = {"90-001 Łódź", "95-100 Zgierz", "95-200 Pabianice", "02-326 Warszawa",
                                         "97-300 Piotrków Trybunalski"};
    for (int64_t c = 1; c <= customers; ++c) {
        LedgerBenchAdd<TCustomer>(store, [&](TCustomer& customer) {
            customer.Name.SetAsString(QStringLiteral("Przedsiębiorstwo Handlowo-Usługowe „Kłos” %1 Sp. z o.o.").arg(c));
            customer.Address.SetAsString(QStringLiteral("%1 %2\r\n%3")
                                             .arg(QString::fromUtf8(streets[c % 7]))
                                             .arg(c % 180 + 1)
                                             .arg(QString::fromUtf8(cities[c % 5])));
            customer.VatId.SetAsString(QString::number(7250000000 + c * 7919 % 9999999));
        });
    }
    static const char* const sales[] = {"Sprzedaż pieczywa", "Sprzedaż ciast i wypieków", "Sprzedaż mąki i kasz",
                                        "Dostawa wyrobów cukierniczych"};
    static const char* const purchases[] = {"Zakup towarów handlowych", "Energia i łączność", "Czynsz za lokal"};
    for (int64_t i = 0; i < entries; ++i) {
        const int month = int(i * 12 / entries) + 1;
        const int64_t first = (int64_t(month - 1) * entries + 11) / 12;
        const int64_t position = i - first + 1;
        const bool sale = i % 2 == 0;
        LedgerBenchAdd<TBookItem>(store, [&](TBookItem& entry) {
            entry.MonthId.SetValue(uint32_t(month));
            entry.Position.SetValue(int(position));
            entry.EventDate.SetValue(EncodeDate(2019, month, 1 + int(position % 28)));
            entry.Description.SetAsString(QString::fromUtf8(sale ? sales[i % 4] : purchases[i % 3]));
            entry.DocumentNumber.SetAsString(sale ? QStringLiteral("FV/%1/%2/2019").arg(position).arg(month, 2, 10, QLatin1Char('0'))
                                                  : QStringLiteral("%1/%2/2019").arg(i % 900 + 100).arg(month));
            entry.Amount.SetValue(Currency::FromRaw((5000 + i * 7919 % 400000) * 100));
            entry.Account.SetValue(sale ? akSales : i % 3 == 1 ? akOtherExpenses : akGoodsPurchases);
            if (i % 7 == 0)
                entry.Remarks.SetAsString(QStringLiteral("Zapłacono przelewem %1").arg(i % 28 + 1));
            entry.CustomerId.SetValue(uint32_t(std::min(i / 10 + 1, customers)));
        });
    }
}

TDBStorage& BookStoreOf(int64_t objects)
{
    return LedgerBenchMadeOnce<BookStoreFill>(objects);
}

// The packed or plain file of the bookkeeper's store, saved once.
QString BookFile(int64_t objects, bool pack)
{
    const QString path = LedgerBenchFolder().filePath(QStringLiteral("book%1%2.dat").arg(objects).arg(pack));
    if (!QFile::exists(path))
        BookStoreOf(objects).SaveArchiveFile(path, pack, Platform::FileKind::Private);
    return path;
}

// The bookkeeper's store loaded from its file over the store it replaces, as a restored
// backup is: the store is loaded once before the rounds are timed, so that every round does the
// same work whatever the number of rounds (a large store takes one or two a run, a small one
// dozens, and a first load into an empty store neither deletes a store nor finds its memory
// ready).
void BM_LoadBookArchiveFile(benchmark::State& state)
{
    const QString path = BookFile(state.range(0), state.range(1) != 0);
    TDBStorage target;
    LedgerBenchSigns(target);
    target.LoadArchiveFile(path);
    const double faultsBefore = LedgerBenchPageFaults();
    for (auto _ : state)
        target.LoadArchiveFile(path);
    state.counters["bytes"] = double(QFile(path).size());
    state.counters["pageFaults"] =
        benchmark::Counter(LedgerBenchPageFaults() - faultsBefore, benchmark::Counter::kAvgIterations);
}

// Its floor: the same file read whole, as the load reads it, and its entry inflated by zlib in
// one call; both into memory kept from one round to the next, as the load keeps its own.
void BM_InflateBookArchiveFile(benchmark::State& state)
{
    ZipBenchInflateFileRounds(state, BookFile(state.range(0), true));
}

// A fresh process's first load of the file into an empty store, or its first inflate: what
// this program does when started as `--first-load FILE` or `--first-inflate FILE` (and
// `--save-book OBJECTS FILE` writes the packed book file for it). It prints the nanoseconds
// the step took.
int RunFirstStep(const char* step, const char* file)
{
    const QString path = QString::fromLocal8Bit(file);
    auto tell = [](std::chrono::steady_clock::time_point begin) {
        const auto end = std::chrono::steady_clock::now();
        std::printf("%lld\n", static_cast<long long>(std::chrono::nanoseconds(end - begin).count()));
        std::fflush(stdout);
    };
    if (std::strcmp(step, "--first-load") == 0) {
        LedgerBenchModel();
        TDBStorage target;
        LedgerBenchSigns(target);
        const auto begin = std::chrono::steady_clock::now();
        target.LoadArchiveFile(path);
        tell(begin);
        // The store is given up with the process, as at the program's end.
        std::_Exit(0);
    }
    const auto begin = std::chrono::steady_clock::now();
    QByteArray packed;
    QByteArray content;
    if (ZipBenchInflateFile(path, packed, content))
        return 1;
    tell(begin);
    return 0;
}

// Each round starts this program afresh for one first step on the packed book file and takes
// the time the step reports (the process's own start is not counted).
void FirstStep(benchmark::State& state, const char* step)
{
    const QString path = BookFile(state.range(0), true);
    for (auto _ : state) {
        QProcess child;
        child.start(QStringLiteral("/proc/self/exe"), {QString::fromLatin1(step), path});
        if (!child.waitForFinished(600000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
            state.SkipWithError("the first step's process failed");
            break;
        }
        bool ok = false;
        const qint64 nanoseconds = child.readAllStandardOutput().trimmed().toLongLong(&ok);
        if (!ok) {
            state.SkipWithError("the first step's process told no time");
            break;
        }
        state.SetIterationTime(double(nanoseconds) / 1e9);
    }
}

void BM_FirstLoadBookArchiveFile(benchmark::State& state)
{
    FirstStep(state, "--first-load");
}

void BM_FirstInflateBookArchiveFile(benchmark::State& state)
{
    FirstStep(state, "--first-inflate");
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
BENCHMARK(BM_LoadBookArchiveFile)
    ->ArgsProduct({{100000, 1000000}, {0, 1}})
    ->ArgNames({"objects", "packed"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InflateBookArchiveFile)->Arg(100000)->Arg(1000000)->ArgName("objects")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstLoadBookArchiveFile)
    ->Arg(100000)
    ->Arg(1000000)
    ->ArgName("objects")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstInflateBookArchiveFile)
    ->Arg(100000)
    ->Arg(1000000)
    ->ArgName("objects")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The packed book file of a number of objects written where a profiler's first load finds it.
    if (argc == 4 && std::strcmp(argv[1], "--save-book") == 0) {
        BookStoreOf(std::atoll(argv[2])).SaveArchiveFile(QString::fromLocal8Bit(argv[3]), true, Platform::FileKind::Private);
        return 0;
    }
    if (argc == 3 && (std::strcmp(argv[1], "--first-load") == 0 || std::strcmp(argv[1], "--first-inflate") == 0))
        return RunFirstStep(argv[1], argv[2]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
