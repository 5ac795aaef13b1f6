// The exchange-rate client: the scan of the bank's 10,603-line directory for the newest table of
// a date, and one whole retrieval (two directories for each of tables A and B, then both table
// files loaded by ratebook) against the loopback HTTPS server.
#include "billvault/currexchngrates/currexchngrates.h"
#include "foundation/datetime.h"
#include "platform/os/clock.h"
#include "platform/testing/loopbackhttpsserver.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>

#include <benchmark/benchmark.h>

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

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
