// The receipt windows over a ledger store of 50,000 receipts (40,000 internal, 10,000
// cost-update, spread over seven years): the number the editor proposes as the user types or
// changes the date, one save of a stored receipt with its check of the number, and the
// internal receipts list opened on a month of about 480 receipts. The store is built once
// and is not measured.
#include "datacore/dataobjectfactory.h"
#include "datacore/dataserverlink.h"
#include "foundation/glossastartup.h"
#include "foundation/messagesink.h"
#include "foundation/numbers.h"
#include "gui/lists/selectresultframe.h"
#include "ledger/model/basicdocumentdata.h"
#include "ledger/model/costupdatereceipt.h"
#include "ledger/model/costupdatereceiptdata.h"
#include "ledger/model/dbserver.h"
#include "ledger/model/dbstorage.h"
#include "ledger/model/documentservices.h"
#include "ledger/model/internalreceipt.h"
#include "ledger/model/internalreceiptdata.h"
#include "ledger/model/qmdataobjectfactory.h"
#include "ledger/windows/internalreceiptslistwnd.h"
#include "ledger/windows/internalreceiptwnd.h"
#include "platform/os/clock.h"
#include "platform/os/programfolder.h"
#include "platform/os/resources.h"
#include "platform/vcl/application.h"
#include "storage/localdataserverlink.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int kReceiptsBenchInternal = 40000;
constexpr int kReceiptsBenchCostUpdate = 10000;

// The store and its server, filled once for every benchmark of the run.
struct TReceiptsBenchStore {
    TReceiptsBenchStore()
    {
        Store.SetDataSign(Qmdataspace::CurrentContainerSign());
        Store.SetArchiveSign(Qmdataspace::CurrentArchiveSign());
        Network::RegisterDBServer(&Server);
        Datacore::TDataServerLink& link = Datacore::RequireDataServerLink();
        // 84 months from January 2015 to December 2021.
        for (int i = 0; i < kReceiptsBenchInternal; ++i) {
            const int month = i % 84;
            const int year = 2015 + month / 12;
            const int day = 1 + (i / 84) % 28;
            Qmdataspace::TInternalReceipt receipt;
            Qmdataspace::TBasicDocumentData* data = receipt.GetDocumentData();
            data->Kind.SetValue(uint32_t(1 + i % 2));
            data->Number.SetValue(QStringLiteral("DW/%1/%2/%3").arg(i / 84 + 1).arg(month % 12 + 1, 2, 10, QChar(u'0')).arg(year));
            data->IssueDate.SetValue(EncodeDate(year, month % 12 + 1, day));
            receipt.GetReceiptData()->Title.SetValue(QStringLiteral("Zakup surowca wtórnego %1").arg(i % 700));
            receipt.GetReceiptData()->Amount.SetValue(Currency::FromRaw(int64_t(1000 + i) * 10000));
            receipt.GetReceiptData()->TransactionDate.SetValue(data->IssueDate.GetValue());
            const uint32_t id = link.InsertObject(receipt, nullptr, nullptr);
            if (i == kReceiptsBenchInternal / 2)
                StoredId = id;
        }
        for (int i = 0; i < kReceiptsBenchCostUpdate; ++i) {
            const int month = i % 84;
            const int year = 2015 + month / 12;
            Qmdataspace::TCostUpdateReceipt receipt;
            Qmdataspace::TBasicDocumentData* data = receipt.GetDocumentData();
            data->Kind.SetValue(uint32_t(3 + i % 3));
            data->Number.SetValue(QStringLiteral("KZM/%1/%2/%3").arg(i / 84 + 1).arg(month % 12 + 1, 2, 10, QChar(u'0')).arg(year));
            data->IssueDate.SetValue(EncodeDate(year, month % 12 + 1, 1 + (i / 84) % 28));
            receipt.GetReceiptData()->Invoice.SetValue(QStringLiteral("FV %1/2021").arg(i));
            link.InsertObject(receipt, nullptr, nullptr);
        }
    }
    ~TReceiptsBenchStore() { Network::RegisterDBServer(nullptr); }

    Dbstorage::TDBStorage Store;
    Network::TDBServer Server{Store};
    uint32_t StoredId = 0;
};

TReceiptsBenchStore& ReceiptsBenchStore()
{
    static TReceiptsBenchStore store;
    return store;
}

// One example refresh: the next number of a kind for a date, as every keystroke in the
// templates window and every change of date or kind in the editor asks it.
void BM_ReceiptsNextNumber(benchmark::State& state)
{
    ReceiptsBenchStore();
    const TDateTime date = EncodeDate(2021, 6, 15);
    for (auto _ : state)
        benchmark::DoNotOptimize(GetNextSeqNo(1, date, QStringLiteral("DW/"), QStringLiteral("/#MM#/#RRRR#"), 0));
}
BENCHMARK(BM_ReceiptsNextNumber)->Unit(benchmark::kMillisecond);

// One save of a stored receipt from its editor: the controls read and checked, the question
// whether another document holds the number, the update. The data file is not written here.
void BM_ReceiptsSaveWithNumberCheck(benchmark::State& state)
{
    TReceiptsBenchStore& bench = ReceiptsBenchStore();
    TInternalReceiptWnd* window = InternalReceiptWnd();
    for (auto _ : state) {
        state.PauseTiming();
        window->ObjectId = bench.StoredId;
        window->SetMode(1);
        state.ResumeTiming();
        if (!window->SaveObject())
            state.SkipWithError("the receipt was not saved");
    }
}
BENCHMARK(BM_ReceiptsSaveWithNumberCheck)->Unit(benchmark::kMillisecond);

// The internal receipts list opened on June 2021: the window made, the query run and the grid
// loaded.
void BM_ReceiptsListMonthOpen(benchmark::State& state)
{
    ReceiptsBenchStore();
    int rows = 0;
    for (auto _ : state) {
        auto* list = new TInternalReceiptsListWnd(Vcl::Application());
        list->ApplyXDIMode();
        list->RunQuery();
        list->FillResult();
        rows = list->SelectResultFrame->GetRowCount();
        state.PauseTiming();
        delete list;
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_ReceiptsListMonthOpen)->Unit(benchmark::kMillisecond);

class ReceiptsBenchSink : public TMessageSink {
public:
    void ErrorMsg(const QString& text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Platform::SetProgramFolder(QStringLiteral(QM_BIN_DIR));
    ReceiptsBenchSink sink;
    if (!Guiglossa::StartGUIGlossa(sink, Platform::FindResourceModule(QStringLiteral("qmlangtest")),
                                   Vcl::Application()))
        return 1;
    Platform::SetFixedDateTime(QDateTime(QDate(2021, 6, 15), QTime(10, 0)));
    Qmdataspace::TQmDataObjectFactory* factory = Qmdataspace::GetQmDataObjectFactory();
    TDataObjectFactory::Register(factory);
    TDataObjectFactory::MakeCurrent(factory);
    Network::InstallDataServerLink();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
