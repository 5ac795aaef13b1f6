// billvault's numbering over a generated Ordwell database of 100,000 VAT invoices (100,000
// document data): the next number through the library object, as Vaultkit_GetNextSeqNo asks
// it, and the same-number test (extended action 5) of one invoice through the data-access
// client. Goal: well under 100 ms each.
#include "bench/billvaultbenchsetup.h"
#include "billvault/api/billvault.h"

#include "storage/databaseclient.h"
#include "storage/request.h"

#include <benchmark/benchmark.h>

namespace {

// The expected answer in BM_NextSeqNo depends on this count: with 100000 documents the next number
// must be 100001, so change both together.
constexpr uint32_t SeqNoBenchDocuments = 100000;

// Reports the outcome through `loaded`; both benchmarks test it before their timed loop, so
// loading stays out of the measured time.
Billvaultapi::TBillvault& SeqNoBenchVault(bool& loaded)
{
    return Billvaultbench::LoadedBenchVault(Owfixture::TOwFixtureOptions{SeqNoBenchDocuments, false, "FV271MOR16_BCK"},
                                            loaded);
}

void BM_NextSeqNo(benchmark::State& state)
{
    bool loaded = false;
    Billvaultapi::TBillvault& vault = SeqNoBenchVault(loaded);
    if (!loaded) {
        state.SkipWithError("the database did not load");
        return;
    }
    // Kept outside the loop so the last number obtained can be checked after timing; it stays
    // empty if no call succeeds.
    QByteArray number;
    for (auto _ : state) {
        char* text = nullptr;
        uint32_t size = 0;
        // `size` counts one byte past the text, which is dropped: 15 gives the 14 characters of
        // "FV 100001/2024".
        if (vault.GetNextSeqNo(1, 45352, "FV ", "/#RRRR#", 6, &text, &size))
            number = QByteArray(text, qsizetype(size) - 1);
        // The text goes back to the vault that supplied it on every pass, whatever the call
        // returned.
        vault.FreeMem(text);
    }
    if (number != "FV 100001/2024")
        state.SkipWithError(("unexpected next number " + number).constData());
}
BENCHMARK(BM_NextSeqNo)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_HasSameSeqNo(benchmark::State& state)
{
    bool loaded = false;
    // Called for its loading effect alone; the question itself goes through the database client.
    SeqNoBenchVault(loaded);
    if (!loaded) {
        state.SkipWithError("the database did not load");
        return;
    }
    Network::TDatabaseClient& client = Network::GetDatabaseClient();
    QByteArray reply;
    for (auto _ : state) {
        Network::TRequest& request = client.Request();
        // The request is held by the client and reused, so each pass empties it before adding its
        // fields.
        request.Clear();
        request.Add("action", QStringLiteral("51"));
        request.Add("exaction", QStringLiteral("5"));
        request.Add("referentialseqno", QStringLiteral("FV 1/2024"));
        request.Add("referentialobjecttype", QStringLiteral("28"));
        request.Add("referentialdocumentid", QStringLiteral("1"));
        reply = client.ExecuteToText().trimmed();
    }
    // Only the last reply is compared, already trimmed of surrounding whitespace.
    if (reply != "NO")
        state.SkipWithError(("unexpected reply " + reply).constData());
}
BENCHMARK(BM_HasSameSeqNo)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

BENCHMARK_MAIN();
