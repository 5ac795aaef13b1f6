// The invoice import's conversion of one month of 5,000 VAT invoices from an Ordwell database
// of 50,000 (ten months of 5,000), through the real libbillvault.so as qm binds it: the load
// of the database, query 35, 5,000 retrievals rebuilt in the Ordwell model and 5,000 book
// entries with their VAT records. Goal: under five seconds.
#include "datacore/dataobjectfactory.h"
#include "foundation/billvaultlib.h"
#include "invoices/import/fvtoqmconverter.h"
#include "invoices/model/fvdataobjectfactory.h"
#include "ledger/model/bookitemslist.h"
#include "ledger/model/qmdataobjectfactory.h"
#include "platform/os/filenames.h"
#include "platform/os/programfolder.h"

#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int FvImportBenchDocuments = 50000;
constexpr int FvImportBenchPerMonth = 5000;

// The folder of the generated database; empty when it could not be made.
QString FvImportBenchFolder()
{
    static QTemporaryDir folder;
    static const QString ready = [] {
        Platform::SetProgramFolder(QStringLiteral(QM_BIN_DIR));
        TDataObjectFactory::Register(Qmdataspace::GetQmDataObjectFactory());
        TDataObjectFactory::Register(Zoreradarod::GetFvDataObjectFactory());
        TDataObjectFactory::MakeCurrent(Qmdataspace::GetQmDataObjectFactory());
        Billvault::InitBillvault(Platform::ProgramFile(QStringLiteral("billvault.dll")));
        QProcess tool;
        tool.start(QStringLiteral(QM_OWFIXTURE_TOOL),
                   {folder.filePath(QStringLiteral("ow.dat")), QString::number(FvImportBenchDocuments),
                    QStringLiteral("--per-month"), QString::number(FvImportBenchPerMonth)});
        if (!tool.waitForFinished(600000) || tool.exitCode() != 0)
            return QString();
        return folder.path();
    }();
    return ready;
}

void BM_ConvertMonthOf5000(benchmark::State& state)
{
    const QString folder = FvImportBenchFolder();
    if (folder.isEmpty()) {
        state.SkipWithError("the Ordwell database could not be written");
        return;
    }
    unsigned converted = 0;
    for (auto _ : state) {
        Qmdataspace::TBookItemsList items(nullptr);
        TFvToQmConverter converter;
        converter.FBeginDate = EncodeDate(2024, 3, 1);
        converter.FEndDate = EncodeDate(2024, 3, 31);
        for (int type : {1, 2, 5, 8})
            converter.FDocumentKinds.set(std::size_t(type));
        converter.FGeneralSalesAccount = 1;
        converter.FDomesticVatQualification = 1;
        converter.FInternalAccount = 6;
        converter.FInternalVatQualification = 64;
        converter.FCompanyFolder = folder;
        converter.FBookItems = &items;
        converter.Convert();
        converted = items.GetActiveCount();
    }
    state.counters["entries"] = double(converted);
    if (converted != unsigned(FvImportBenchPerMonth))
        state.SkipWithError("the month did not convert in full");
}
BENCHMARK(BM_ConvertMonthOf5000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
