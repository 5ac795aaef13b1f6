// The customers' CSV exchange along the exchange window's own road, without its widgets:
// 5,000 customers exported into a file, and a file of 5,000 lines split and imported through
// the in-process data server (replacing the customers). Peak memory is reported as the
// process's resident high-water mark after the run.
#include "app/backup/csvfiles.h"

#include "datacore/dataobjectfactory.h"
#include "foundation/textmorphlib.h"
#include "ledger/model/customer.h"
#include "ledger/model/customerscsv.h"
#include "ledger/model/customersdiritem.h"
#include "ledger/model/dbserver.h"
#include "ledger/model/dbstorage.h"
#include "ledger/model/qmdataobjectfactory.h"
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

Dataexchange::TCsvExchangeItem& CsvBenchCustomers()
{
    Dataexchange::TCsvExchangeUtility* utility = Qmdataspace::GetCsvExchangeUtility();
    utility->SetCharset(11);
    utility->SetFieldSeparator(';');
    utility->SetImportMode(1);
    return *utility->GetItem(0);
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
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("kontrahenci.csv"));
    Dataexchange::TCsvExchangeItem& customers = CsvBenchCustomers();
    customers.GetOwner()->SetIncludesHeaders(false);
    WriteCsvExport(customers, file);
    QFile source(file);
    source.open(QIODevice::ReadOnly);
    const QByteArray bytes = source.readAll();
    int32_t imported = 0;
    for (auto _ : state)
        imported = customers.ImportCsv(SplitCsvImportLines(bytes));
    state.counters["imported"] = imported;
    ReportPeakMemory(state);
}
BENCHMARK(BM_CsvImport5000Customers)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
