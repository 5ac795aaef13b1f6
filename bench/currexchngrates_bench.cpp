// The exchange-rate client: the scan of the bank's 10,603-line directory for the newest table of
// a date, and one whole retrieval (two directories for each of tables A and B, then both table
// files loaded by ratebook) against the loopback HTTPS server. Then the waits that end by the
// clock, with the figures they guard: an update against a server that stalls, wherever it stalls,
// gives up when its time-out of 1 s has passed (from 990 ms to under 1,700 ms), as the currency
// action of billvault's server that runs it does; and two directory searches each held by the
// server for 1,650 ms, with a time-out of 3 s, are both read, each having the time-out to itself
// (the whole update over 3,000 ms and successful).
#include "billvault/currexchngrates/currexchngrates.h"
#include "boundlabel.h"
#include "foundation/datetime.h"
#include "platform/os/clock.h"
#include "platform/testing/loopbackhttpsserver.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <climits>

namespace {

QByteArray RatesBenchFile(const char* name)
{
    QFile file(QStringLiteral("/work/shared/data/nbp/") + QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing sample %s", name);
    return file.readAll();
}

class TRatesBenchMessages : public Currexchngrates::TCurrExchngRatesMessages {
public:
    void TablesNotFound() override { qFatal("tables not found"); }
    void CommunicationFailed(const QString& error) override { qFatal("%s", qPrintable(error)); }
};

void BM_DirectoryScan(benchmark::State& state)
{
    const QByteArray directory = RatesBenchFile("dir-full.txt");
    // An early date: the scan walks back through nearly the whole directory.
    const TDateTime date = EncodeDate(2002, 1, 10);
    for (auto _ : state)
        benchmark::DoNotOptimize(Currexchngrates::FindRateTableName(directory, 'b', date));
}
BENCHMARK(BM_DirectoryScan)->Unit(benchmark::kMicrosecond);

void BM_WholeRetrieval(benchmark::State& state)
{
    QmTesting::TLoopbackHttpsServer server;
    Currexchngrates::InitCurrExchngRates(QStringLiteral(QM_BIN_DIR "/libratebook.so"));
    Currexchngrates::NbpServer().BaseUrl = server.Url(QString());
    Currexchngrates::NbpServer().CAFile = server.CAFile();
    qputenv("QM_NBP_CA_FILE", server.CAFile().toUtf8());
    Platform::SetFixedDateTime(QDateTime(QDate(2015, 3, 3), QTime(12, 0)));
    const QByteArray directory = RatesBenchFile("dir-full.txt");
    const QByteArray tableA = RatesBenchFile("a042z230301.xml");
    const QByteArray tableB = RatesBenchFile("b004z060125.xml");
    TRatesBenchMessages messages;
    for (auto _ : state) {
        for (int letter = 0; letter < 2; ++letter) {
            server.AddReply(directory);
            server.AddReply(directory);
        }
        server.AddReply(tableA);
        server.AddReply(tableB);
        if (!Currexchngrates::Ratebook_Update(0, EncodeDate(2015, 3, 2), messages))
            state.SkipWithError("retrieval failed");
    }
    Platform::ResetClock();
}
BENCHMARK(BM_WholeRetrieval)->Unit(benchmark::kMillisecond);

class TRatesBenchFailures : public Currexchngrates::TCurrExchngRatesMessages {
public:
    void TablesNotFound() override { Shown << QStringLiteral("not found"); }
    void CommunicationFailed(const QString& error) override { Shown << error; }
    QStringList Shown;
};

// The loopback server as the bank: its address and certificate given to the client.
void PointAt(const QmTesting::TLoopbackHttpsServer& server, int timeoutSeconds)
{
    Currexchngrates::InitCurrExchngRates(QStringLiteral(QM_BIN_DIR "/libratebook.so"));
    Currexchngrates::NbpServer().BaseUrl = server.Url(QString());
    Currexchngrates::NbpServer().CAFile = server.CAFile();
    Currexchngrates::NbpServer().TimeoutSeconds = timeoutSeconds;
    qputenv("QM_NBP_CA_FILE", server.CAFile().toUtf8());
}

// Argument: 0 the server never answers; 1 it answers the first directory after 600 ms, then
// stalls; 2 it answers the directories (the second after 300 ms), then stalls on table A.
void BM_StalledServerGivesUp(benchmark::State& state)
{
    const int script = int(state.range(0));
    Platform::SetFixedDateTime(QDateTime(QDate(2023, 3, 2), QTime(12, 0)));
    qint64 shortest = LLONG_MAX, longest = 0;
    for (auto _ : state) {
        QmTesting::TLoopbackHttpsServer server;
        PointAt(server, 1);
        if (script == 0) {
            server.SetNeverAnswer(true);
        } else if (script == 1) {
            server.AddDelayedReply("a250z221229\r\n", 600);
            server.AddStall();
        } else {
            server.AddReply("a250z221229\r\n");
            server.AddDelayedReply("a001z230103\r\n", 300);
            server.AddStall();
        }
        TRatesBenchFailures messages;
        QElapsedTimer clock;
        clock.start();
        const bool updated = Currexchngrates::Ratebook_Update(script == 2 ? 'A' : 0, EncodeDate(2023, 1, 5), messages);
        const qint64 elapsed = clock.elapsed();
        if (updated || messages.Shown != QStringList{QStringLiteral(
                           "Connection timeout. Remote host did not respond for more than 30 seconds.")})
            state.SkipWithError("the update did not end in its time-out");
        shortest = std::min(shortest, elapsed);
        longest = std::max(longest, elapsed);
        Currexchngrates::FreeCurrExchngRates();
    }
    Platform::ResetClock();
    state.counters["shortest_ms"] = double(shortest);
    state.counters["longest_ms"] = double(longest);
    LabelBound(state, shortest >= 990 && longest < 1700, "990 to 1699 ms with a 1 s time-out");
}
BENCHMARK(BM_StalledServerGivesUp)->Arg(0)->Arg(1)->Arg(2)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_EachDirectorySearchHasItsOwnTimeOut(benchmark::State& state)
{
    Platform::SetFixedDateTime(QDateTime(QDate(2023, 3, 2), QTime(12, 0)));
    const QByteArray tableA = RatesBenchFile("a042z230301.xml");
    const QByteArray tableB = RatesBenchFile("b004z060125.xml");
    qint64 shortest = LLONG_MAX;
    for (auto _ : state) {
        QmTesting::TLoopbackHttpsServer server;
        PointAt(server, 3);
        for (int letter = 0; letter < 2; ++letter) {
            server.AddDelayedReply("a250z221229\r\nb052z221228\r\n", 3 * 550);
            server.AddReply("a001z230103\r\nb001z230104\r\n");
        }
        server.AddReply(tableA);
        server.AddReply(tableB);
        TRatesBenchFailures messages;
        QElapsedTimer clock;
        clock.start();
        if (!Currexchngrates::Ratebook_Update(0, EncodeDate(2023, 1, 5), messages))
            state.SkipWithError("the held searches were not read to the end");
        shortest = std::min(shortest, clock.elapsed());
        Currexchngrates::FreeCurrExchngRates();
    }
    Platform::ResetClock();
    state.counters["shortest_ms"] = double(shortest);
    LabelBound(state, shortest > 3000, "over 3000 ms, read to the end");
}
BENCHMARK(BM_EachDirectorySearchHasItsOwnTimeOut)->Iterations(2)->Unit(benchmark::kMillisecond);

} // namespace
