// The two audit files of large books: JPK_VAT of 100,000 rows and JPK_PKPIR of a book of
// 100,000 entries, each built on a new binding, written as lines and made into file bytes.
// The goal is under a second each, also for a process's first file. Peak memory is the
// process's maximum resident set; run one benchmark per process (--benchmark_filter) to read it
// for that file alone.
#include "datacore/dataobjectfactory.h"
#include "jpk/jpkpkpir_v2_0.h"
#include "jpk/jpkvat_v3_0.h"
#include "jpk/qmjpk.h"
#include "ledger/model/book.h"
#include "ledger/model/bookitem.h"
#include "ledger/model/bookitemslist.h"
#include "ledger/model/bookmonth.h"
#include "ledger/model/bookmonthslist.h"
#include "ledger/model/bookslist.h"
#include "ledger/model/company.h"
#include "ledger/model/customer.h"
#include "ledger/model/qmdataobjectfactory.h"
#include "ledger/model/vatitem.h"
#include "ledger/model/vatitemslist.h"
#include "ledger/model/vatrecord.h"
#include "xml/xsddocument.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include <sys/resource.h>
#include <time.h>

#include <memory>

using namespace Qmdataspace;

namespace {

constexpr int kJpkBenchEntries = 100000;

void JpkBenchFactory()
{
    TQmDataObjectFactory* factory = GetQmDataObjectFactory();
    TDataObjectFactory::Register(factory);
    TDataObjectFactory::MakeCurrent(factory);
}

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

void JpkBenchFillEntry(TBookItem& item, int month, int n)
{
    item.Position.SetValue(n + 1);
    item.EventDate.SetValue(EncodeDate(2019, month, 1 + n % 28));
    item.DocumentNumber.SetValue(QStringLiteral("FV/%1/2019").arg(n));
    item.Description.SetValue(QStringLiteral("Sprzedaż towarów"));
    item.Account.SetValue(1 + n % 6);
    item.Amount.SetValue(Currency::FromRaw(1234567 + n));
    item.GetCustomer()->Name.SetValue(QStringLiteral("Hurtownia Łódź %1").arg(n % 997));
    item.GetCustomer()->Address.SetValue(QStringLiteral("ul. Piotrkowska %1\r\n90-001 Łódź").arg(n % 300));
    item.GetCustomer()->VatId.SetValue(QStringLiteral("PL 725-18-01-126"));
}

// Times one file per iteration: a new structure built and filled by `fill`, then written as
// lines and made into file bytes, then freed. Reports the phases, the file size and the peak.
// The argument is the number of files made untimed before: a process's first file pays for
// memory the process never touched before, a later one reuses what the earlier left.
template <class Structure, class Fill>
void JpkBenchRun(benchmark::State& state, Fill fill)
{
    // What the books alone take, so that the file's share of the peak can be told apart.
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
}

void BM_JpkVat100k(benchmark::State& state)
{
    JpkBenchFactory();
    TBooksList books;
    TBook* book = books.NewItem();
    book->Year.SetValue(2019);
    TBookItemsList* items = book->GetMonths()->FindByMonth(6)->GetItems();
    for (int n = 0; n < kJpkBenchEntries; ++n) {
        TBookItem* item = items->NewItem();
        JpkBenchFillEntry(*item, 6, n);
        TVatRecord* record = item->GetVatRecord();
        record->VatDate.SetValue(EncodeDate(2019, 6, 1 + n % 28));
        record->IssueDate.SetValue(EncodeDate(2019, 6, 1 + n % 28));
        record->SaleDate.SetValue(EncodeDate(2019, 5, 28));
        record->Qualification.SetValue(n % 10 == 9 ? 1024 : 1);
        TVatItem* line = record->GetItems()->NewItem();
        line->Rate.SetValue(23);
        line->Net.SetValue(Currency::FromRaw(1000000 + n));
        line->Vat.SetValue(Currency::FromRaw(230000 + n));
    }
    TCompany company;
    company.IsPartnership.SetValue(true);
    company.FullName.SetValue(QStringLiteral("Hurtownia Sp. z o.o."));
    company.Nip.SetValue(QStringLiteral("5261040828"));
    JpkBenchRun<JpkVat_v3_0::TJpkVat>(state, [&](JpkVat_v3_0::TJpkVat* jpk) {
        TJpkVatParams params;
        params.Books = &books;
        params.DateFrom = EncodeDate(2019, 6, 1);
        params.DateTo = EncodeDate(2019, 6, 30);
        params.Company = &company;
        params.SystemName = QStringLiteral("qm");
        params.Jpk = jpk;
        Qmjpk::BuildJpkVat(params);
    });
}
BENCHMARK(BM_JpkVat100k)->Unit(benchmark::kMillisecond)->Iterations(1)->ArgName("earlier_files")->Arg(0)->Arg(1);

void BM_JpkPkpir100k(benchmark::State& state)
{
    JpkBenchFactory();
    TBook book;
    book.Year.SetValue(2019);
    for (int n = 0; n < kJpkBenchEntries; ++n) {
        const int month = 1 + n % 12;
        TBookItem* item = book.GetMonths()->FindByMonth(month)->GetItems()->NewItem();
        JpkBenchFillEntry(*item, month, n);
        if (n % 10 == 9)
            item->Remarks.SetValue(QStringLiteral("uwagi"));
    }
    JpkBenchRun<JpkPkpir_v2_0::TJpkPkpir>(state, [&](JpkPkpir_v2_0::TJpkPkpir* jpk) {
        TJpkPkpirParams params;
        params.Book = &book;
        params.DateFrom = EncodeDate(2019, 1, 1);
        params.DateTo = EncodeDate(2019, 12, 31);
        params.TaxOfficeCode = QStringLiteral("1471");
        params.FullName = QStringLiteral("Hurtownia Sp. z o.o.");
        params.Nip = QStringLiteral("5261040828");
        params.City = QStringLiteral("Łódź");
        params.Jpk = jpk;
        Qmjpk::BuildJpkPkpir(params);
    });
}
BENCHMARK(BM_JpkPkpir100k)->Unit(benchmark::kMillisecond)->Iterations(1)->ArgName("earlier_files")->Arg(0)->Arg(1);

} // namespace

BENCHMARK_MAIN();
