// The book window over the in-process store: a book of 12 x 1,000 entries opened with a month
// shown; a month of 10,000 entries listed with its sums; one added entry renumbering the
// book; and sorting 1,000 reversed entries that carry 1,000 linked equipment items. The
// store is built once per case and not measured. Goals: 300 ms, 500 ms, 50 ms, 1 s.
#include "datacore/dataobjectfactory.h"
#include "datacore/dataserverlink.h"
#include "foundation/datetime.h"
#include "foundation/glossastartup.h"
#include "foundation/messagesink.h"
#include "gui/framework/smartlistitems.h"
#include "gui/framework/smartlistview.h"
#include "ledger/model/book.h"
#include "ledger/model/bookitem.h"
#include "ledger/model/bookitemslist.h"
#include "ledger/model/bookmonth.h"
#include "ledger/model/bookmonthslist.h"
#include "ledger/model/company.h"
#include "ledger/model/customer.h"
#include "ledger/model/dbserver.h"
#include "ledger/model/dbstorage.h"
#include "ledger/model/equipmentrecord.h"
#include "ledger/model/equipmentrecorditem.h"
#include "ledger/model/equipmentrecorditemslist.h"
#include "ledger/model/qmdataobjectfactory.h"
#include "ledger/windows/bookitemsframe.h"
#include "ledger/windows/bookwindows.h"
#include "ledger/windows/bookwnd.h"
#include "ledger/windows/databasesaving.h"
#include "platform/os/clock.h"
#include "platform/os/programfolder.h"
#include "platform/os/resources.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogservice.h"
#include "storage/localdataserverlink.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

using Qmdataspace::TBook;
using Qmdataspace::TBookItem;

// Every question answered Yes, no window shown.
class TBookBenchDialogs : public Vcl::TDialogService {
public:
    int MessageBox(const QString&, const QString&, unsigned) override { return Vcl::IDYES; }
    Vcl::TModalResult ShowModal(Vcl::TForm&) override { return Vcl::mrCancel; }
    bool ChooseOpenFile(Vcl::TFileChoice&) override { return false; }
    bool ChooseSaveFile(Vcl::TFileChoice&) override { return false; }
};

// A store with one book of 2026 whose months hold the entries given, every month open.
struct TBookBenchStore {
    TBookBenchStore(const std::vector<int>& perMonth, bool reversed)
    {
        Network::InstallDataServerLink();
        Store.SetDataSign(Qmdataspace::CurrentContainerSign());
        Store.SetArchiveSign(Qmdataspace::CurrentArchiveSign());
        Network::RegisterDBServer(&Server);
        Qmdataspace::CreateEquipmentRecordIfMissing();
        SetDatabaseSaver([](bool) { return true; });
        TBook book;
        book.Year.SetValue(2026);
        book.GetCompany()->FullName.SetValue(QStringLiteral("Piekarnia Łęcka"));
        for (int m = 1; m <= 12; ++m) {
            Qmdataspace::TBookMonth* month = book.GetMonths()->FindByMonth(m);
            month->Status.SetValue(Qmdataspace::msOpen);
            const int count = perMonth[size_t(m - 1)];
            for (int i = 0; i < count; ++i) {
                TBookItem* item = month->GetItems()->AddNewTyped();
                const int day = reversed ? 28 - (i * 28 / std::max(1, count)) : 1 + i % 28;
                item->EventDate.SetValue(EncodeDate(2026, m, day));
                item->DocumentNumber.SetValue(QStringLiteral("FV/%1/%2").arg(i + 1).arg(m));
                item->Description.SetValue(QStringLiteral("Sprzedaż pieczywa – dostawa %1").arg(i));
                item->GetCustomer()->Name.SetValue(QStringLiteral("Odbiorca %1 sp. z o.o.").arg(i % 97));
                item->Amount.SetValue(Currency::FromReal(100 + i % 50));
                item->Account.SetValue(1 + unsigned(i % 6));
                item->SetInserted(true);
            }
        }
        book.GetMonths()->RenumberAllPositions();
        BookId = Datacore::RequireDataServerLink().InsertObject(book, nullptr, nullptr);
    }
    ~TBookBenchStore()
    {
        BookWindows() = TBookWindows();
        Network::RegisterDBServer(nullptr);
    }
    Dbstorage::TDBStorage Store;
    Network::TDBServer Server{Store};
    uint32_t BookId = 0;
};

void BM_OpenBookWithAMonthShown(benchmark::State& state)
{
    TBookBenchStore data(std::vector<int>(12, 1000), false);
    TBookWnd* wnd = BookWnd();
    for (auto _ : state) {
        wnd->ObjectId = data.BookId;
        wnd->SetMode(1);
        benchmark::DoNotOptimize(wnd->ItemsFrame->GetRowCount());
    }
    state.counters["rows"] = wnd->ItemsFrame->GetRowCount();
    wnd->SetMode(2);
}
BENCHMARK(BM_OpenBookWithAMonthShown)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_MonthOfTenThousandListedWithSums(benchmark::State& state)
{
    std::vector<int> perMonth(12, 0);
    perMonth[5] = 10000;
    TBookBenchStore data(perMonth, false);
    TBook book;
    book.SetId(data.BookId);
    Datacore::RequireDataServerLink().LoadObject(book, 0);
    TBookItemsFrame frame;
    frame.resize(1200, 500);
    for (auto _ : state) {
        frame.SetObjectList(book.GetMonths()->FindByMonth(6)->GetItems());
        frame.Rebuild();
        benchmark::DoNotOptimize(frame.SumText(9));
    }
    state.counters["rows"] = frame.GetRowCount();
}
BENCHMARK(BM_MonthOfTenThousandListedWithSums)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_OneAddedEntryRenumbersTheBook(benchmark::State& state)
{
    TBookBenchStore data(std::vector<int>(12, 1000), false);
    TBook book;
    book.SetId(data.BookId);
    Datacore::RequireDataServerLink().LoadObject(book, 0);
    TBookItemsFrame frame;
    frame.resize(1200, 500);
    frame.SetObjectList(book.GetMonths()->FindByMonth(3)->GetItems());
    frame.Rebuild();
    for (auto _ : state) {
        TBookItem* item = book.GetMonths()->FindByMonth(3)->GetItems()->AddNewTyped();
        item->Amount.SetValue(Currency::FromReal(10));
        item->Account.SetValue(1);
        frame.AppendObject(item);
    }
    state.counters["last"] = book.GetMonths()->FindByMonth(12)->GetItems()->GetTypedItem(999)->Position.GetValue();
}
BENCHMARK(BM_OneAddedEntryRenumbersTheBook)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_SortThousandReversedEntriesWithEquipment(benchmark::State& state)
{
    std::vector<int> perMonth(12, 0);
    perMonth[5] = 1000;
    for (auto _ : state) {
        state.PauseTiming();
        auto data = std::make_unique<TBookBenchStore>(perMonth, true);
        TBook book;
        book.SetId(data->BookId);
        Datacore::RequireDataServerLink().LoadObject(book, 0);
        Qmdataspace::TBookItemsList* items = book.GetMonths()->FindByMonth(6)->GetItems();
        Qmdataspace::TEquipmentRecord& record = Qmdataspace::GetEquipmentRecord();
        Datacore::RequireDataServerLink().LoadObject(record, 0);
        for (unsigned i = 0; i < items->GetCount(); ++i) {
            Qmdataspace::TEquipmentRecordItem* equipment = record.GetItems()->AddNewTyped();
            equipment->Name.SetValue(QStringLiteral("Przedmiot %1").arg(i));
            equipment->BookItemId.SetValue(items->GetTypedItem(i)->GetId());
            equipment->SetInserted(true);
        }
        TBookItemsFrame frame;
        frame.resize(1200, 500);
        frame.SetObjectList(items);
        frame.Rebuild();
        state.ResumeTiming();
        frame.BSortClick();
        state.PauseTiming();
        // Every item still with the values it was bought with.
        state.counters["first"] = items->GetTypedItem(0)->EventDate.GetValue().Val;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SortThousandReversedEntriesWithEquipment)->Unit(benchmark::kMillisecond)->Iterations(3);

class TBookBenchSink : public TMessageSink {
public:
    void ErrorMsg(const QString& text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Platform::SetProgramFolder(QStringLiteral(QM_BIN_DIR));
    TBookBenchSink sink;
    if (!Guiglossa::StartGUIGlossa(sink, Platform::FindResourceModule(QStringLiteral("qmlangtest")),
                                   Vcl::Application()))
        return 1;
    TBookBenchDialogs dialogs;
    Vcl::SetDialogService(&dialogs);
    Platform::SetFixedDateTime(QDateTime(QDate(2026, 6, 15), QTime(10, 0)));
    Qmdataspace::TQmDataObjectFactory* factory = Qmdataspace::GetQmDataObjectFactory();
    TDataObjectFactory::Register(factory);
    TDataObjectFactory::MakeCurrent(factory);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
