// Saving and loading whole-store archives of generated ledger-sized entries (plus one
// customer per ten entries), plain and packed. The store is saved after every editing
// window's save, so the save of a typical store must stay interactive. A packed load is
// measured beside its floor, zlib's own inflate of the same file: run with
// --benchmark_enable_random_interleaving=true --benchmark_repetitions=N so that the two are
// measured alternately in one run.
//
// The sample records are many bytes each, so their inflate is long beside what a load does per
// object. A bookkeeper's own store is measured too (BM_LoadBookArchiveFile beside
// BM_InflateBookArchiveFile): the ledger's book entries and customers, ten entries a customer,
// whose records are short, so that what a load spends per object shows. Its first load in a
// fresh process (BM_FirstLoadBookArchiveFile beside BM_FirstInflateBookArchiveFile) is the
// load at start-up: no store to replace, and no memory that an earlier load left ready.
#include "bench/zipinflatebench.h"
#include "datacore/dataobjectfactory.h"
#include "foundation/currency.h"
#include "foundation/datetime.h"
#include "ledger/model/bookitem.h"
#include "ledger/model/customer.h"
#include "ledger/model/dbstorage.h"
#include "ledger/model/qmdataobjectfactory.h"
#include "storage/globalcontainer.h"
#include "tools/storesample/samplestore.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>

namespace {

// The two models share column numbers and each store makes its objects through the current
// factory: every benchmark makes its own model current first.
Storesample::TSampleStore& StoreOf(uint32_t entries)
{
    static std::map<uint32_t, std::unique_ptr<Storesample::TSampleStore>> stores;
    Storesample::UseSampleModel();
    auto& store = stores[entries];
    if (!store) {
        store = std::make_unique<Storesample::TSampleStore>();
        Storesample::Generate(*store, entries);
    }
    return *store;
}

void UseLedgerModel()
{
    TDataObjectFactory::Register(Qmdataspace::GetQmDataObjectFactory());
    TDataObjectFactory::MakeCurrent(Qmdataspace::GetQmDataObjectFactory());
}

void SignBookStore(Dbstorage::TDBStorage& store)
{
    store.SetDataSign(Qmdataspace::CurrentContainerSign());
    store.SetArchiveSign(Qmdataspace::CurrentArchiveSign());
}

template <class T>
T* NewBare()
{
    return static_cast<T*>(TDataObjectFactory::CreateByType(T().GetTypeId(), true));
}

// A bookkeeper's store of `objects` objects: of every eleven, a customer (a name, an address
// of two lines and a VAT id) and ten book entries of its (each with its month of the year,
// position, date, description, document number, amount, account, remarks on one in seven and
// its customer), made through the ledger's own types as the program makes them.
Dbstorage::TDBStorage& BookStoreOf(int64_t objects)
{
    static std::map<int64_t, std::unique_ptr<Dbstorage::TDBStorage>> stores;
    using namespace Qmdataspace;
    UseLedgerModel();
    auto& store = stores[objects];
    if (store)
        return *store;
    store = std::make_unique<Dbstorage::TDBStorage>();
    SignBookStore(*store);
    const int64_t customers = objects / 11;
    const int64_t entries = objects - customers;
    static const char* const streets[] = {"ul. Piotrkowska", "ul. Żeromskiego", "al. Kościuszki", "ul. Łąkowa",
                                          "pl. Wolności", "ul. Źródłowa", "ul. Przemysłowa"};
    static const char* const cities[] = {"90-001 Łódź", "95-100 Zgierz", "95-200 Pabianice", "02-326 Warszawa",
                                         "97-300 Piotrków Trybunalski"};
    Dbstorage::TGlobalContainer* customerTable = store->FindContainer(TCustomer().GetTypeId());
    for (int64_t c = 1; c <= customers; ++c) {
        auto* customer = NewBare<TCustomer>();
        customer->Name.SetAsString(QStringLiteral("Przedsiębiorstwo Handlowo-Usługowe „Kłos” %1 Sp. z o.o.").arg(c));
        customer->Address.SetAsString(QStringLiteral("%1 %2\r\n%3")
                                          .arg(QString::fromUtf8(streets[c % 7]))
                                          .arg(c % 180 + 1)
                                          .arg(QString::fromUtf8(cities[c % 5])));
        customer->VatId.SetAsString(QString::number(7250000000 + c * 7919 % 9999999));
        customerTable->Insert(customer);
    }
    static const char* const sales[] = {"Sprzedaż pieczywa", "Sprzedaż ciast i wypieków", "Sprzedaż mąki i kasz",
                                        "Dostawa wyrobów cukierniczych"};
    static const char* const purchases[] = {"Zakup towarów handlowych", "Energia i łączność", "Czynsz za lokal"};
    Dbstorage::TGlobalContainer* entryTable = store->FindContainer(TBookItem().GetTypeId());
    for (int64_t i = 0; i < entries; ++i) {
        const int month = int(i * 12 / entries) + 1;
        const int64_t first = (int64_t(month - 1) * entries + 11) / 12;
        const int64_t position = i - first + 1;
        const bool sale = i % 2 == 0;
        auto* entry = NewBare<TBookItem>();
        entry->MonthId.SetValue(uint32_t(month));
        entry->Position.SetValue(int(position));
        entry->EventDate.SetValue(EncodeDate(2019, month, 1 + int(position % 28)));
        entry->Description.SetAsString(QString::fromUtf8(sale ? sales[i % 4] : purchases[i % 3]));
        entry->DocumentNumber.SetAsString(sale ? QStringLiteral("FV/%1/%2/2019").arg(position).arg(month, 2, 10, QLatin1Char('0'))
                                               : QStringLiteral("%1/%2/2019").arg(i % 900 + 100).arg(month));
        entry->Amount.SetValue(Currency::FromRaw((5000 + i * 7919 % 400000) * 100));
        entry->Account.SetValue(sale ? akSales : i % 3 == 1 ? akOtherExpenses : akGoodsPurchases);
        if (i % 7 == 0)
            entry->Remarks.SetAsString(QStringLiteral("Zapłacono przelewem %1").arg(i % 28 + 1));
        entry->CustomerId.SetValue(uint32_t(std::min(i / 10 + 1, customers)));
        entryTable->Insert(entry);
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
    Storesample::UseSampleModel();
    Storesample::TSampleStore target;
    for (auto _ : state)
        target.LoadArchiveFile(path);
    state.counters["bytes"] = double(QFile(path).size());
}

// The floor of a packed load: the same file read whole, as the load reads it, and its entry
// inflated by zlib in one call; both into memory kept from one round to the next, as the load
// keeps its own.
void InflateFile(benchmark::State& state, const QString& path)
{
    QByteArray packed;
    QByteArray content;
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            state.SkipWithError("the packed file did not open");
            break;
        }
        packed.resize(file.size());
        if (file.read(packed.data(), packed.size()) != packed.size()) {
            state.SkipWithError("the packed file did not read");
            break;
        }
        content.resize(ZipBenchEntrySize(packed));
        if (!ZipBenchInflate(packed, content)) {
            state.SkipWithError("the packed file did not inflate to its archive");
            break;
        }
        benchmark::DoNotOptimize(content.data());
    }
    state.counters["bytes"] = double(QFile(path).size());
}

void BM_InflateArchiveFile(benchmark::State& state)
{
    InflateFile(state, LoadFile(state.range(0), true));
}

// The process's page faults so far (each first touch of fresh memory is one).
double PageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_minflt + usage.ru_majflt);
}

QString BookFile(int64_t objects, bool pack)
{
    const QString path = Folder().filePath(QStringLiteral("book%1%2.dat").arg(objects).arg(pack));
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
    UseLedgerModel();
    Dbstorage::TDBStorage target;
    SignBookStore(target);
    target.LoadArchiveFile(path);
    const double faultsBefore = PageFaults();
    for (auto _ : state)
        target.LoadArchiveFile(path);
    state.counters["bytes"] = double(QFile(path).size());
    state.counters["pageFaults"] =
        benchmark::Counter(PageFaults() - faultsBefore, benchmark::Counter::kAvgIterations);
}

// Its floor, as BM_InflateArchiveFile for the sample store.
void BM_InflateBookArchiveFile(benchmark::State& state)
{
    InflateFile(state, BookFile(state.range(0), true));
}

// A fresh process's first load of the file into an empty store, or its first inflate: what
// this program does when started as `--first-load FILE` or `--first-inflate FILE` (and
// `--save-book OBJECTS FILE` writes the packed book file for it). It prints the nanoseconds
// the step took.
int RunFirstStep(const char* step, const char* file)
{
    const QString path = QString::fromLocal8Bit(file);
    if (std::strcmp(step, "--first-load") == 0) {
        UseLedgerModel();
        Dbstorage::TDBStorage target;
        SignBookStore(target);
        const auto begin = std::chrono::steady_clock::now();
        target.LoadArchiveFile(path);
        const auto end = std::chrono::steady_clock::now();
        std::printf("%lld\n", static_cast<long long>(std::chrono::nanoseconds(end - begin).count()));
        std::fflush(stdout);
        // The store is given up with the process, as at the program's end.
        std::_Exit(0);
    }
    const auto start = std::chrono::steady_clock::now();
    QByteArray packed;
    QByteArray content;
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return 1;
    packed.resize(in.size());
    if (in.read(packed.data(), packed.size()) != packed.size())
        return 1;
    content.resize(ZipBenchEntrySize(packed));
    if (!ZipBenchInflate(packed, content))
        return 1;
    const auto end = std::chrono::steady_clock::now();
    std::printf("%lld\n", static_cast<long long>(std::chrono::nanoseconds(end - start).count()));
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
