// The customers' CSV exchange along the exchange window's own road, without its widgets:
// 5,000 customers exported into a file, and a file of 5,000 lines split and imported through
// the in-process data server (replacing the customers). The duplicate check of an import
// beside it: the same file imported over its own 5,000 customers with updates (every line a
// duplicate), and 50,000 customers imported in ten files of 5,000 (the most one file may
// hold), the first replacing the customers and the others adding to them. The baseline: the
// same 5,000 customers stored and listed one by one by the store itself, without a file.
// Goals: 5,000 lines under 0.5 s, 50,000 under 5 s. Peak memory is reported as the process's
// resident high-water mark after the run.
#include "app/backup/csvfiles.h"

#include "datacore/dataobjectfactory.h"
#include "foundation/textmorphlib.h"
#include "ledger/model/customer.h"
#include "ledger/model/customerscsv.h"
#include "ledger/model/customersdiritem.h"
#include "ledger/model/dbserver.h"
#include "ledger/model/dbstorage.h"
#include "ledger/model/qmdataobjectfactory.h"
#include "platform/os/ansicodec.h"
#include "platform/os/filenames.h"
#include "platform/os/programfolder.h"
#include "storage/csvexchangeitem.h"
#include "storage/csvexchangeutility.h"
#include "storage/globalcontainer.h"
#include "storage/localdataserverlink.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <vector>

namespace {

constexpr int kCsvBenchCustomers = 5000;

void CsvBenchPrepare()
{
    static bool prepared = false;
    if (prepared)
        return;
    prepared = true;
    Platform::SetProgramFolder(QStringLiteral(QM_BIN_DIR));
    Textmorph::InitTextmorph(Platform::ProgramFile(QStringLiteral("textmorph.dll")));
    TDataObjectFactory::Register(Qmdataspace::GetQmDataObjectFactory());
    TDataObjectFactory::MakeCurrent(Qmdataspace::GetQmDataObjectFactory());
    Network::GetDBServer();
    Network::InstallDataServerLink();
    Dbstorage::TDBStorage* store = Dbstorage::GetDBStorage();
    for (int i = 0; i < kCsvBenchCustomers; ++i) {
        auto* customer = static_cast<Qmdataspace::TCustomer*>(TDataObjectFactory::CreateByType(16, true));
        customer->Name.SetValue(QStringLiteral("Przedsiębiorstwo Handlowe Łódź nr %1").arg(i));
        customer->Address.SetValue(QStringLiteral("ul. Żółkiewskiego %1\r\n90-001 Łódź").arg(i % 300));
        customer->VatId.SetValue(QStringLiteral("526%1").arg(1000000 + i));
        store->FindContainer(16)->Insert(customer);
        auto* line = static_cast<Qmdataspace::TCustomersDirItem*>(TDataObjectFactory::CreateByType(17, true));
        line->CustomerId.SetValue(customer->GetId());
        store->FindContainer(17)->Insert(line);
    }
}

Dataexchange::TCsvExchangeItem& CsvBenchCustomers(int32_t mode = 1)
{
    Dataexchange::TCsvExchangeUtility* utility = Qmdataspace::GetCsvExchangeUtility();
    utility->SetCharset(11);
    utility->SetFieldSeparator(';');
    utility->SetImportMode(mode);
    return *utility->GetItem(0);
}

// The file of the store's customers as the export writes it (no header line).
QByteArray CsvBenchExportedBytes()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("kontrahenci.csv"));
    Dataexchange::TCsvExchangeItem& customers = CsvBenchCustomers();
    customers.GetOwner()->SetIncludesHeaders(false);
    WriteCsvExport(customers, file);
    QFile source(file);
    source.open(QIODevice::ReadOnly);
    return source.readAll();
}

// File `part` of ten of 5,000 customers each, in the exported form: names, addresses and VAT
// ids of their own, none a duplicate of another.
QList<QByteArray> CsvBenchPartLines(int part)
{
    QList<QByteArray> lines;
    for (int i = part * kCsvBenchCustomers; i < (part + 1) * kCsvBenchCustomers; ++i)
        lines << Platform::StringToAnsi(QStringLiteral("Hurtownia Spożywcza „Wisła” nr %1;ul. Piłsudskiego %2 90-%3 "
                                                       "Łódź;%4")
                                            .arg(i)
                                            .arg(i % 300)
                                            .arg(i % 1000, 3, 10, QLatin1Char('0'))
                                            .arg(7250000000LL + i * 7));
    lines << QByteArray();
    return lines;
}

void ReportPeakMemory(benchmark::State& state)
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = double(usage.ru_maxrss) / 1024.0;
}

void BM_CsvExport5000Customers(benchmark::State& state)
{
    CsvBenchPrepare();
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("kontrahenci.csv"));
    Dataexchange::TCsvExchangeItem& customers = CsvBenchCustomers();
    for (auto _ : state)
        WriteCsvExport(customers, file);
    state.counters["bytes"] = double(QFile(file).size());
    ReportPeakMemory(state);
}
BENCHMARK(BM_CsvExport5000Customers)->Unit(benchmark::kMillisecond);

void BM_CsvImport5000Customers(benchmark::State& state)
{
    CsvBenchPrepare();
    const QByteArray bytes = CsvBenchExportedBytes();
    Dataexchange::TCsvExchangeItem& customers = CsvBenchCustomers();
    int32_t imported = 0;
    for (auto _ : state)
        imported = customers.ImportCsv(SplitCsvImportLines(bytes));
    state.counters["imported"] = imported;
    ReportPeakMemory(state);
}
BENCHMARK(BM_CsvImport5000Customers)->Unit(benchmark::kMillisecond);

// The file of the store's own 5,000 customers imported with "add and update": every line
// finds its listed customer and updates it.
void BM_CsvImport5000CustomersUpdating(benchmark::State& state)
{
    CsvBenchPrepare();
    const QList<QByteArray> lines = SplitCsvImportLines(CsvBenchExportedBytes());
    Dataexchange::TCsvExchangeItem& customers = CsvBenchCustomers(4);
    int32_t imported = 0;
    for (auto _ : state)
        imported = customers.ImportCsv(lines);
    state.counters["imported"] = imported;
    ReportPeakMemory(state);
}
BENCHMARK(BM_CsvImport5000CustomersUpdating)->Unit(benchmark::kMillisecond);

// 50,000 customers in ten files: the first replaces the customers, the next nine add theirs,
// each checked against every customer listed before it.
void BM_CsvImport50000CustomersInTenFiles(benchmark::State& state)
{
    CsvBenchPrepare();
    std::vector<QList<QByteArray>> parts;
    for (int part = 0; part < 10; ++part)
        parts.push_back(CsvBenchPartLines(part));
    int32_t imported = 0;
    for (auto _ : state) {
        imported = CsvBenchCustomers(1).ImportCsv(parts[0]);
        for (int part = 1; part < 10; ++part)
            imported += CsvBenchCustomers(2).ImportCsv(parts[std::size_t(part)]);
    }
    state.counters["imported"] = imported;
    ReportPeakMemory(state);
    // The store as the other benchmarks expect it.
    CsvBenchCustomers(1).ImportCsv(CsvBenchPartLines(0));
}
BENCHMARK(BM_CsvImport50000CustomersInTenFiles)->Unit(benchmark::kMillisecond);

// The baseline: 5,000 customers stored and listed by the store itself, as an import in
// "replace completely" stores them, without a file or a duplicate check.
void BM_CsvBaselineStore5000Customers(benchmark::State& state)
{
    CsvBenchPrepare();
    Dbstorage::TDBStorage* store = Dbstorage::GetDBStorage();
    const uint32_t noDictionarySave = 0;
    for (auto _ : state) {
        store->ClearDirectory(16);
        for (int i = 0; i < kCsvBenchCustomers; ++i) {
            Qmdataspace::TCustomer customer;
            customer.Name.SetValue(QStringLiteral("Hurtownia Spożywcza „Wisła” nr %1").arg(i));
            customer.Address.SetValue(QStringLiteral("ul. Piłsudskiego %1 90-001 Łódź").arg(i % 300));
            customer.VatId.SetValue(QString::number(7250000000LL + i * 7));
            store->InsertObjectTree(customer);
            store->AddToDirectory(customer, &noDictionarySave);
        }
    }
    ReportPeakMemory(state);
}
BENCHMARK(BM_CsvBaselineStore5000Customers)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
