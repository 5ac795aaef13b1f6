// The VAT register and the annual report over a store in memory: the purchase register of a
// month over ten books of 10,000 entries each, filled with its sums and per-rate summary; and
// the annual report with contributions over three books of 20,000 entries. Goal: each under 1 s.
#include "datacore/dataobjectfactory.h"
#include "foundation/datetime.h"
#include "gui/lists/selectresultframe.h"
#include "ledger/model/book.h"
#include "ledger/model/bookitem.h"
#include "ledger/model/bookitemslist.h"
#include "ledger/model/bookmonth.h"
#include "ledger/model/bookmonthslist.h"
#include "ledger/model/customer.h"
#include "ledger/model/dbserver.h"
#include "ledger/model/dbstorage.h"
#include "ledger/model/equipmentrecord.h"
#include "ledger/model/qmdataobjectfactory.h"
#include "ledger/model/vatitemslist.h"
#include "ledger/model/vatrecord.h"
#include "ledger/windows/annualbookreportwnd.h"
#include "ledger/windows/booksframe.h"
#include "platform/os/clock.h"
#include "platform/vcl/stdctrls.h"
#include "storage/localdataserverlink.h"
#include "vat/register/newvatregisterwnd.h"
#include "vat/register/vatregisterwnd.h"

#include <QDateTime>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// A store of books of 2026 with purchases in every month; the clock on 15 June 2026.
class TVatRegBenchStore {
public:
    TVatRegBenchStore(int books, int entries)
    {
        Qmdataspace::TQmDataObjectFactory* factory = Qmdataspace::GetQmDataObjectFactory();
        TDataObjectFactory::Register(factory);
        TDataObjectFactory::MakeCurrent(factory);
        Network::InstallDataServerLink();
        FStore.SetDataSign("QM510MOR18");
        FStore.SetArchiveSign("QM120MOR13_BCK");
        Network::RegisterDBServer(&FServer);
        Qmdataspace::CreateEquipmentRecordIfMissing();
        Platform::SetFixedDateTime(QDateTime(QDate(2026, 6, 15), QTime(10, 0)));
        const double rates[] = {23, 8, 5, 0, -1};
        for (int b = 0; b < books; ++b) {
            Qmdataspace::TBook book;
            book.Year.SetValue(2026);
            book.VatTaxable.SetValue(true);
            for (int n = 0; n < entries; ++n) {
                const int month = 1 + n % 12;
                Qmdataspace::TBookMonth* bookMonth = book.GetMonths()->FindByMonth(month);
                bookMonth->Status.SetValue(Qmdataspace::msClosed);
                Qmdataspace::TBookItem* entry = bookMonth->GetItems()->AddNewTyped();
                entry->Position.SetValue(n / 12 + 1);
                entry->Account.SetValue(n % 3 == 0 ? 1 : 5);
                entry->Amount.SetValue(Currency::FromRaw(1000000 + n));
                entry->DocumentNumber.SetValue(QStringLiteral("FV/%1").arg(n));
                entry->GetCustomer()->Name.SetValue(QStringLiteral("Hurtownia Żółw %1").arg(n % 500));
                Qmdataspace::TVatRecord* record = entry->GetVatRecord();
                record->VatDate.SetValue(EncodeDate(2026, month, 1 + n % 28));
                record->Qualification.SetValue(1024);
                record->SalesType.SetValue(1 + n % 3);
                Qmdataspace::TVatItem* line = record->GetItems()->AddNewTyped();
                line->Rate.SetValue(rates[n % 5]);
                line->Net.SetValue(Currency::FromRaw(1000000 + n));
                line->Vat.SetValue(Currency::FromRaw(230000 + n));
                line->Gross.SetValue(Currency::FromRaw(1230000 + 2 * n));
            }
            FStore.InsertObjectTree(book);
            FIds.push_back(int(book.GetId()));
        }
    }
    ~TVatRegBenchStore()
    {
        Network::RegisterDBServer(nullptr);
        Platform::ResetClock();
    }
    const std::vector<int>& Ids() const { return FIds; }

private:
    Dbstorage::TDBStorage FStore;
    Network::TDBServer FServer{FStore};
    std::vector<int> FIds;
};

void BM_PurchaseRegisterOfTenBooks(benchmark::State& state)
{
    TVatRegBenchStore store(10, 10000);
    TNewVatRegisterWnd* dialog = NewVatRegisterWnd();
    dialog->CBType->setCurrentIndex(1);
    dialog->CBTypeSelect();
    dialog->LoadBooks();
    TVatRegisterWnd* window = VatRegisterWnd();
    for (auto _ : state) {
        window->RunQuery();
        window->FillResult();
        double total = window->SelectResultFrame->SumColumn(489, false);
        total += window->SelectResultFrame->SumColumn(490, false);
        total += window->SelectResultFrame->SumColumn(491, false);
        const QStringList summary = window->RateSummaryLines(false, false);
        benchmark::DoNotOptimize(total);
        benchmark::DoNotOptimize(summary.size());
    }
    state.counters["rows"] = double(window->SelectResultFrame->GetRowCount());
    dialog->BooksFrame->SetObjectList(nullptr);
}
BENCHMARK(BM_PurchaseRegisterOfTenBooks)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_AnnualReportWithContributions(benchmark::State& state)
{
    TVatRegBenchStore store(3, 20000);
    TAnnualBookReportWnd* report = AnnualBookReportWnd();
    report->ClearBooks();
    for (int id : store.Ids())
        report->AddBook(uint32_t(id));
    report->Year = 2026;
    report->ShowContributions = true;
    for (auto _ : state) {
        report->RunQuery();
        report->FillResult();
        benchmark::DoNotOptimize(report->SelectResultFrame->GetRowCount());
    }
    state.counters["rows"] = double(report->SelectResultFrame->GetRowCount());
}
BENCHMARK(BM_AnnualReportWithContributions)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
