// Opening the customers list over a ledger store of 100,000 customers: the list-window
// manager makes the window as an MDI child, query 24 runs through the data server, the grid
// loads and the main window paints for the first time. The store is built once and is not
// measured; the window is discarded between openings.
#include "bench/ledgerbenchsetup.h"
#include "datacore/dataobjectfactory.h"
#include "datacore/selectquery.h"
#include "gui/framework/xdi.h"
#include "gui/lists/objectlistbasewndex.h"
#include "gui/lists/selectresultframe.h"
#include "ledger/model/customer.h"
#include "ledger/model/customersdiritem.h"
#include "ledger/model/dbserver.h"
#include "ledger/model/dbstorage.h"
#include "ledger/model/qmdataobjectfactory.h"
#include "storage/globalcontainer.h"
#include "storage/localdataserverlink.h"

#include <QApplication>
#include <QMdiArea>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

class TBenchCustomersListWnd : public TObjectListBaseWndEx {
public:
    explicit TBenchCustomersListWnd(Vcl::TComponent* owner) : TObjectListBaseWndEx(owner)
    {
        SetCaption(QStringLiteral("Kontrahenci"));
        ObjectType = Qmdataspace::TCustomer().GetTypeId();
        Query->SetQueryId(24);
        Query->SetOrderMode(TSelectQuery::omNone);
        SelectResultFrame->IdColumn = 201;
        SelectResultFrame->SetMultiSelect(true);
        resize(900, 600);
    }
};

struct TListWindowBench : TLedgerBenchStore {
    explicit TListWindowBench(int customers)
    {
        for (int i = 1; i <= customers; ++i) {
            auto* customer = new Qmdataspace::TCustomer;
            customer->Name.SetValue(QStringLiteral("Kontrahent %1 sp. z o.o.").arg(i));
            customer->Address.SetValue(QStringLiteral("ul. Długa %1\r\n00-%2 Warszawa").arg(i % 300).arg(i % 1000, 3, 10, QChar(u'0')));
            customer->VatId.SetValue(QStringLiteral("526-%1-12-46").arg(i % 1000, 3, 10, QChar(u'0')));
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
    ~TListWindowBench()
    {
        GetXDI()->SetMode(0);
        Vcl::Application()->SetMDIClient(nullptr);
        Network::RegisterDBServer(nullptr);
    }

    QWidget Main;
    QMdiArea* Area;
};

void BM_OpenCustomersListToFirstPaint(benchmark::State& state)
{
    TListWindowBench bench(int(state.range(0)));
    TXDIWindow* customers = nullptr;
    for (auto _ : state) {
        GetXDI()->OpenWindow(TXDI::WindowClass<TBenchCustomersListWnd>(), &customers);
        bench.Main.repaint();
        state.PauseTiming();
        if (dynamic_cast<TBenchCustomersListWnd*>(customers)->SelectResultFrame->GetRowCount() != state.range(0))
            state.SkipWithError("rows missing");
        GetXDI()->SetMode(0); // discards the window
        GetXDI()->SetMode(1);
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["rows"] = double(state.range(0));
}

BENCHMARK(BM_OpenCustomersListToFirstPaint)->Arg(100000)->ArgName("customers")->Unit(benchmark::kMillisecond);

} // namespace
