// The customers dictionary of 20,000 customers: the customers list opened as an MDI child by
// the list-window manager (query 25 through the data server, grid load, first paint), and one
// customer saved by its editor with the duplicate check over the whole dictionary (the data
// file is not written here: that is the store benchmark's part).
#include "bench/ledgerbenchsetup.h"
#include "datacore/dataobjectfactory.h"
#include "gui/framework/xdi.h"
#include "gui/lists/selectresultframe.h"
#include "ledger/model/customer.h"
#include "ledger/model/customersdiritem.h"
#include "ledger/model/dbserver.h"
#include "ledger/model/dbstorage.h"
#include "ledger/model/qmdataobjectfactory.h"
#include "ledger/windows/customerslistwnd.h"
#include "ledger/windows/customerwnd.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/stdctrls.h"
#include "storage/globalcontainer.h"
#include "storage/localdataserverlink.h"

#include <QApplication>
#include <QMdiArea>

#include <benchmark/benchmark.h>

namespace {

// Fills the inherited store with numbered customers, each with a directory line pointing at it,
// then shows a main window whose MDI area receives the windows opened through the XDI manager.
// Each benchmark builds one before its timed loop, so the filling is not measured, and the
// destructor takes the shared registrations back.
struct TCustomersBench : TLedgerBenchStore {
    explicit TCustomersBench(int customers)
    {
        for (int i = 1; i <= customers; ++i) {
            auto* customer = new Qmdataspace::TCustomer;
            customer->Name.SetValue(QStringLiteral("Kontrahent %1 sp. z o.o.").arg(i));
            customer->Address.SetValue(QStringLiteral("ul. Długa %1\r\n00-%2 Warszawa").arg(i % 300).arg(i % 1000, 3, 10, QChar(u'0')));
            // The number is split so that no two customers share a VAT id: customer 12345 gets
            // 526-123-45.
            customer->VatId.SetValue(QStringLiteral("526-%1-%2").arg(i / 100, 3, 10, QChar(u'0')).arg(i % 100, 2, 10, QChar(u'0')));
            Store.FindContainer(customer->GetTypeId())->Insert(customer);
            auto* item = new Qmdataspace::TCustomersDirItem;
            item->CustomerId.SetValue(customer->GetId());
            Store.FindContainer(item->GetTypeId())->Insert(item);
        }
        Main.resize(1200, 800);
        Area = new QMdiArea(&Main);
        Area->setGeometry(Main.rect());
        Main.show();
        Vcl::Application()->SetMDIClient(Area);
        GetXDI()->SetMode(1);
        QApplication::processEvents();
    }
    // This body runs before the members and the base are destroyed, so the global pointers to the
    // area and the server are cleared while both still exist.
    ~TCustomersBench()
    {
        GetXDI()->SetMode(0);
        Vcl::Application()->SetMDIClient(nullptr);
        Network::RegisterDBServer(nullptr);
    }

    QWidget Main;
    // A child of Main, which deletes it.
    QMdiArea* Area;
};

void BM_OpenCustomersList(benchmark::State& state)
{
    TCustomersBench bench(int(state.range(0)));
    TXDIWindow* customers = nullptr;
    for (auto _ : state) {
        GetXDI()->OpenWindow(TXDI::WindowClass<TCustomersListWnd>(), &customers);
        // Paints at once instead of queueing, so that the first paint falls inside the measured
        // time.
        bench.Main.repaint();
        state.PauseTiming();
        if (dynamic_cast<TCustomersListWnd*>(customers)->SelectResultFrame->GetRowCount() != state.range(0))
            state.SkipWithError("rows missing");
        // Without the switch to 0 and back, the next round would find the window of this one still
        // there; the clock stands still meanwhile.
        GetXDI()->SetMode(0); // discards the window
        GetXDI()->SetMode(1);
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["customers"] = double(state.range(0));
}

void BM_SaveCustomerWithDuplicateCheck(benchmark::State& state)
{
    TCustomersBench bench(int(state.range(0)));
    TCustomerWnd* wnd = CustomerWnd();
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Cleared before SetMode, so that the round enters a new customer and does not edit the
        // one saved before.
        wnd->ObjectId = 0;
        wnd->SetMode(1);
        ++n;
        wnd->EName->setText(QStringLiteral("Nowy kontrahent %1").arg(n));
        wnd->MAddress->setPlainText(QStringLiteral("ul. Krótka %1").arg(n));
        // Round 7 gives 777-000007. The prefix differs from the 526 of the stored customers and n
        // keeps rising, so the duplicate check finds no match and has to search to the end.
        wnd->ENIP->setText(QStringLiteral("777-%1").arg(n, 6, 10, QChar(u'0')));
        state.ResumeTiming();
        if (!wnd->SaveObject())
            state.SkipWithError("not saved");
    }
    // The number stored at the start, without those saved during the run.
    state.counters["customers"] = double(state.range(0));
}

// The argument comes back as state.range(0): it sizes the store and is also the row count the list
// must show.
BENCHMARK(BM_OpenCustomersList)->Arg(20000)->ArgName("customers")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveCustomerWithDuplicateCheck)->Arg(20000)->ArgName("customers")->Unit(benchmark::kMillisecond);

} // namespace
