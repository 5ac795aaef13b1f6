// The data half of qm's start-up and its close path (settings, data file, packed
// autobackup) over a company of 50,000 book entries, each with its VAT record and a VAT
// item. Closing must not keep the bookkeeper waiting.
#include "app/closing.h"
#include "app/startup.h"
#include "datacore/dataobjectfactory.h"
#include "foundation/mysettings.h"
#include "ledger/model/bookitem.h"
#include "ledger/model/dbstorage.h"
#include "ledger/model/vatitem.h"
#include "ledger/model/vatrecord.h"
#include "platform/os/programfolder.h"
#include "storage/globalcontainer.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Stores a flat object, set up before the table indexes it.
template <class T, class TSetUp>
T* AddFlat(TSetUp setUp)
{
    auto* object = static_cast<T*>(TDataObjectFactory::CreateByType(T().GetTypeId(), true));
    setUp(*object);
    Dbstorage::GetDBStorage()->FindContainer(object->GetTypeId())->Insert(object);
    return object;
}

void FillCompany(uint32_t entries)
{
    using namespace Qmdataspace;
    for (uint32_t i = 1; i <= entries; ++i) {
        const uint32_t recordId = AddFlat<TVatRecord>([](TVatRecord&) {})->GetId();
        AddFlat<TVatItem>([&](TVatItem& item) {
            item.VatRecordId.SetValue(recordId);
            item.Net.SetValue(Currency::FromRaw(int64_t(10000 + i) * 100));
            item.Vat.SetValue(Currency::FromRaw(int64_t(2300 + i) * 100));
            item.Gross.SetValue(Currency::FromRaw(int64_t(12300 + 2 * i) * 100));
        });
        AddFlat<TBookItem>([&](TBookItem& entry) {
            entry.Position.SetValue(int(i % 500) + 1);
            entry.Description.SetValue(QStringLiteral("Sprzedaż towarów handlowych, faktura %1").arg(i));
            entry.DocumentNumber.SetValue(QStringLiteral("FV/%1/2019").arg(i));
            entry.Amount.SetValue(Currency::FromRaw(int64_t(12300 + 2 * i) * 100));
            entry.Account.SetValue(1 + i % 8);
            entry.VatRecordId.SetValue(recordId);
        });
    }
}

QTemporaryDir& DataRoot()
{
    static QTemporaryDir root;
    return root;
}

void Prepare()
{
    static bool prepared = false;
    if (prepared)
        return;
    prepared = true;
    qputenv("QM_DATA_HOME", DataRoot().path().toUtf8());
    RecreateSettings();
    PrepareDataFolders();
    InitApplication(false);
    FillCompany(50000);
    Settings()->SetCompressAutobackup(true);
    SaveDatabase(true);
}

void BM_DataHalfOfStartUp(benchmark::State& state)
{
    Prepare();
    for (auto _ : state)
        InitApplication(false);
    state.counters["objects"] = double(Dbstorage::GetDBStorage()->ObjectCount(Qmdataspace::TBookItem().GetTypeId()));
}

void BM_Closing(benchmark::State& state)
{
    Prepare();
    for (auto _ : state)
        benchmark::DoNotOptimize(CloseApplication());
}

BENCHMARK(BM_DataHalfOfStartUp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Closing)->Unit(benchmark::kMillisecond);

} // namespace
