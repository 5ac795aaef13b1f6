// The fixed-assets record of 2,000 assets with 10 plan years each: the printout's Make, and
// the markup written as a PDF file. Goal: Make under 5 s.
#include "datacore/dataobjectfactory.h"
#include "foundation/glossastartup.h"
#include "foundation/messagesink.h"
#include "foundation/mysettings.h"
#include "ledger/model/depreciationmonth.h"
#include "ledger/model/depreciationmonthslist.h"
#include "ledger/model/depreciationyear.h"
#include "ledger/model/depreciationyearslist.h"
#include "ledger/model/fixedasset.h"
#include "ledger/model/fixedassetslist.h"
#include "ledger/model/fixedassetsrecord.h"
#include "ledger/model/qmdataobjectfactory.h"
#include "platform/os/programfolder.h"
#include "platform/os/resources.h"
#include "platform/vcl/application.h"
#include "printing/documents/fixedassetsrecordscript.h"
#include "printing/output/printoutput.h"
#include "printbenchsetup.h"

#include <QApplication>
#include <QDate>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

using namespace Qmdataspace;

constexpr int kAssetsBenchAssets = 2000;
constexpr int kAssetsBenchYears = 10;

// Assets of 24,000.00 to 2,023,999.00 at 10 % over ten plan years of twelve months, every
// tenth one liquidated.
TFixedAssetsRecord& AssetsBenchRecord()
{
    static TFixedAssetsRecord record;
    static const bool filled = [] {
        for (int i = 0; i < kAssetsBenchAssets; ++i) {
            TFixedAsset* asset = record.Assets()->AddNewTyped();
            asset->Name.SetValue(QStringLiteral("Środek trwały nr %1 „Łódź” & <spółka>").arg(i + 1));
            asset->AcquisitionDocument.SetValue(QStringLiteral("FV/%1/2018").arg(i));
            asset->Symbol.SetValue(QStringLiteral("491"));
            asset->AcquisitionDate.SetValue(QDateToDateTime(QDate(2018, i % 12 + 1, 10)));
            asset->UseDate.SetValue(QDateToDateTime(QDate(2018, i % 12 + 1, 20)));
            asset->InitialValue.SetValue(Currency::FromRaw((24000 + int64_t(i) * 1000) * 10000));
            asset->Rate.SetValue(0.1);
            asset->PriorDepreciation.SetValue(Currency::FromRaw(int64_t(i) * 10000));
            if (i % 10 == 9) {
                asset->Liquidated.SetValue(true);
                asset->LiquidationDate.SetValue(QDateToDateTime(QDate(2026, 6, 30)));
                asset->LiquidationReason.SetValue(QStringLiteral("Sprzedaż"));
            }
            for (int y = 0; y < kAssetsBenchYears; ++y) {
                TDepreciationYear* year = asset->Years()->AddNewTyped();
                year->Year = unsigned(2018 + y);
                for (unsigned m = 1; m <= 12; ++m)
                    year->Months()->FindByMonth(m)->Amount.SetValue(Currency::FromRaw((200 + int64_t(i)) * 10000));
            }
        }
        return true;
    }();
    (void)filled;
    return record;
}

QStringList AssetsBenchMake()
{
    TFixedAssetsRecordScript script;
    script.LoadPageLayout(*Settings());
    script.SetFixedAssetsRecord(&AssetsBenchRecord());
    script.SetYear(2024);
    QStringList output;
    script.Make(output);
    return output;
}

void BM_FixedAssetsRecordMake(benchmark::State& state)
{
    AssetsBenchRecord();
    qsizetype lines = 0;
    for (auto _ : state)
        lines = AssetsBenchMake().size();
    state.counters["lines"] = double(lines);
}
BENCHMARK(BM_FixedAssetsRecordMake)->Unit(benchmark::kMillisecond);

void BM_FixedAssetsRecordToPdf(benchmark::State& state)
{
    const QStringList markup = AssetsBenchMake();
    TPDFParams params;
    InitPDFParams(params);
    params.Orientation = 1;
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("ewidencja.pdf"));
    for (auto _ : state)
        if (!SaveDocumentToPDF(markup, target, params, false))
            state.SkipWithError("the PDF was not written");
    state.counters["bytes"] = double(QFileInfo(target).size());
}
BENCHMARK(BM_FixedAssetsRecordToPdf)->Iterations(1)->Unit(benchmark::kSecond);

class TAssetsBenchSink : public TMessageSink {
public:
    void ErrorMsg(const QString& text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Platform::SetProgramFolder(QStringLiteral(QM_BIN_DIR));
    // The month names and the date pattern come from the Polish texts, as in the program.
    TAssetsBenchSink sink;
    if (!Guiglossa::StartGUIGlossa(sink, Platform::FindResourceModule(QStringLiteral("qmlangtest")),
                                   Vcl::Application()))
        return 1;
    PrintBenchBindLibraries();
    TDataObjectFactory::Register(GetQmDataObjectFactory());
    TDataObjectFactory::MakeCurrent(GetQmDataObjectFactory());
    Settings()->SetCompanyFullName(QStringLiteral("Przedsiębiorstwo Handlowe „Łódź” & Syn"));
    Settings()->SetCompanyVatid(QStringLiteral("7251234567"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
