// billvault's stock actions over generated Ordwell databases, through the data-access client
// as the document lines ask: the trimming of stock histories (extended action 26) of
// 1,000,000 events over 1,000 stock items to 500 events per item, and the stock of 1,000
// products named in one request (extended action 22) among 50,000 listed products.
#include "bench/billvaultbenchsetup.h"
#include "billvault/api/billvault.h"
#include "billvault/store/dbstorage.h"

#include "storage/databaseclient.h"
#include "storage/globalcontainer.h"
#include "storage/request.h"

#include <benchmark/benchmark.h>

#include <QStringList>

namespace {

QByteArray VaultActionsAsk(const char* exaction, const char* field, const QString& value)
{
    Network::TDatabaseClient& client = Network::GetDatabaseClient();
    Network::TRequest& request = client.Request();
    request.Clear();
    request.Add("action", QStringLiteral("51"));
    request.Add("exaction", QString::fromLatin1(exaction));
    request.Add(field, value);
    return client.ExecuteToText();
}

void BM_TrimStockHistory(benchmark::State& state)
{
    Owfixture::TOwFixtureOptions options;
    options.StockedProducts = 1000;
    options.StockEvents = 1000000;
    bool loaded = false;
    Billvaultapi::TBillvault& vault = Billvaultbench::LoadedBenchVault(options, loaded);
    if (!loaded) {
        state.SkipWithError("the database did not load");
        return;
    }
    QByteArray reply;
    for (auto _ : state) {
        state.PauseTiming();
        // Every round trims the whole history again.
        if (!vault.LoadDatabase()) {
            state.SkipWithError("the database did not reload");
            return;
        }
        state.ResumeTiming();
        reply = VaultActionsAsk("26", "inventoryhistoryitemlimit", QStringLiteral("500"));
    }
    const unsigned left = Dbstorage::GetDBStorage()->FindContainer(76)->Count();
    state.counters["events_left"] = double(left);
    if (reply != "OK" || left > 1000u * 500u)
        state.SkipWithError("the histories were not trimmed");
}
BENCHMARK(BM_TrimStockHistory)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_StockOfProducts(benchmark::State& state)
{
    Owfixture::TOwFixtureOptions options;
    options.StockedProducts = 50000;
    bool loaded = false;
    Billvaultbench::LoadedBenchVault(options, loaded);
    if (!loaded) {
        state.SkipWithError("the database did not load");
        return;
    }
    // Names spread over the whole directory, in other letter case and with blanks around.
    QStringList names;
    for (int n = 0; n < 1000; ++n)
        names << QStringLiteral(" TOWAR %1 ").arg(1 + (n * 7919) % 50000);
    const QString text = names.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    QByteArray reply;
    for (auto _ : state)
        reply = VaultActionsAsk("22", "productnames", text);
    if (reply.count('\n') < 999 || reply.startsWith("0;"))
        state.SkipWithError("unexpected stock lines");
}
BENCHMARK(BM_StockOfProducts)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

BENCHMARK_MAIN();
