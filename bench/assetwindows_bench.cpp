// The asset record windows over a ledger store held by the in-process data server: the
// fixed-assets record of 500 assets with 10 plan years each opened (working copy loaded,
// list built and shown), and the equipment record's reconciliation with the book (extended
// action 8) over 5,000 items made from book entries. The store is built once and is not
// measured; the record's lock is released between openings.
#include "bench/ledgerbenchsetup.h"
#include "datacore/dataobjectfactory.h"
#include "gui/framework/smartlistitems.h"
#include "gui/framework/smartlistview.h"
#include "ledger/model/bookitem.h"
#include "ledger/model/dataserverobjectrequests.h"
#include "ledger/model/dbserver.h"
#include "ledger/model/dbstorage.h"
#include "ledger/model/depreciationmonth.h"
#include "ledger/model/depreciationyear.h"
#include "ledger/model/equipmentrecord.h"
#include "ledger/model/equipmentrecorditem.h"
#include "ledger/model/fixedasset.h"
#include "ledger/model/fixedassetsrecord.h"
#include "ledger/model/qmdataobjectfactory.h"
#include "ledger/windows/fixedassetsframe.h"
#include "ledger/windows/fixedassetsrecordwnd.h"
#include "storage/databaseclient.h"
#include "storage/globalcontainer.h"
#include "storage/localdataserverlink.h"
#include "storage/request.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr int kBenchAssets = 500;
constexpr int kBenchYears = 10;
constexpr int kBenchEquipment = 5000;

struct TAssetWindowsBench : TLedgerBenchStore {
    TAssetWindowsBench()
    {
        Qmdataspace::CreateFixedAssetsRecordIfMissing(Qmdataspace::DataServerObjectRequests());
        Qmdataspace::CreateEquipmentRecordIfMissing();
        for (int a = 0; a < kBenchAssets; ++a) {
            auto* asset = new Qmdataspace::TFixedAsset(nullptr, 0, true);
            asset->Name.SetValue(QStringLiteral("Środek trwały nr %1").arg(a + 1));
            asset->Symbol.SetValue(QStringLiteral("%1").arg(400 + a % 300));
            asset->InitialValue.SetValue(Currency::FromRaw(int64_t(1200000 + a) * 10000));
            asset->Rate.SetValue(0.1);
            asset->RecordId.SetValue(1);
            Store.FindContainer(asset->GetTypeId())->Insert(asset);
            for (int y = 0; y < kBenchYears; ++y) {
                auto* year = new Qmdataspace::TDepreciationYear(nullptr, 0, true);
                year->Year.SetValue(unsigned(2015 + y));
                year->AssetId.SetValue(asset->GetId());
                Store.FindContainer(year->GetTypeId())->Insert(year);
                for (unsigned m = 1; m <= 12; ++m) {
                    auto* month = new Qmdataspace::TDepreciationMonth;
                    month->Month.SetValue(m);
                    month->Amount.SetValue(Currency::FromRaw(1000000));
                    month->Booked.SetValue(y < kBenchYears - 1);
                    month->YearId.SetValue(year->GetId());
                    Store.FindContainer(month->GetTypeId())->Insert(month);
                }
            }
        }
        for (int i = 0; i < kBenchEquipment; ++i) {
            auto* entry = new Qmdataspace::TBookItem;
            entry->Position.SetValue(i + 1);
            Store.FindContainer(entry->GetTypeId())->Insert(entry);
            auto* item = new Qmdataspace::TEquipmentRecordItem;
            item->Name.SetValue(QStringLiteral("Wyposażenie %1").arg(i + 1));
            item->BookPosition.SetValue(uint32_t(i + 1));
            item->BookItemId.SetValue(entry->GetId());
            item->RecordId.SetValue(1);
            Store.FindContainer(item->GetTypeId())->Insert(item);
        }
    }
    ~TAssetWindowsBench() { Network::RegisterDBServer(nullptr); }

};

TAssetWindowsBench& AssetWindowsBench()
{
    static TAssetWindowsBench bench;
    return bench;
}

void BM_FixedAssetsRecordOpens500AssetsWith10Years(benchmark::State& state)
{
    AssetWindowsBench();
    TFixedAssetsRecordWnd* window = FixedAssetsRecordWnd();
    window->resize(1000, 600);
    int rows = 0;
    for (auto _ : state) {
        window->SetMode(1);
        window->show();
        QApplication::processEvents();
        rows = window->AssetsFrame->ListView->Items()->Count();
        state.PauseTiming();
        window->hide();
        window->QueryCloseCancel();
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_FixedAssetsRecordOpens500AssetsWith10Years)->Unit(benchmark::kMillisecond);

void BM_EquipmentReconciliationOver5000Items(benchmark::State& state)
{
    TAssetWindowsBench& bench = AssetWindowsBench();
    Dbstorage::TGlobalContainer* entries = bench.Store.FindContainer(Qmdataspace::TBookItem().GetTypeId());
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The month was renumbered: every entry moved, so every item is written.
        ++round;
        for (unsigned i = 0; i < entries->Count(); ++i)
            static_cast<Qmdataspace::TBookItem*>(entries->GetObject(i))->Position.SetValue(int(i) + 1 + round);
        state.ResumeTiming();
        Network::TDatabaseClient& client = Network::GetDatabaseClient();
        client.Request().Clear();
        client.Request().Add(QByteArrayLiteral("action"), QStringLiteral("51"));
        client.Request().Add(QByteArrayLiteral("exaction"), QStringLiteral("8"));
        client.ExecuteToText();
    }
}
BENCHMARK(BM_EquipmentReconciliationOver5000Items)->Unit(benchmark::kMillisecond);

} // namespace
