// Storing a 20 MB archive with the online backup and retrieving one, both against the loopback
// HTTPS server: the time of the whole exchange and the peak resident memory it added.
#include "app/onlinebackup/onlinebackup.h"
#include "foundation/strutils.h"
#include "foundation/textmorphlib.h"
#include "platform/os/filenames.h"
#include "platform/os/programfolder.h"
#include "platform/testing/loopbackhttpsserver.h"

#include <QApplication>
#include <QFile>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

namespace {

constexpr int BenchArchiveBytes = 20 * 1024 * 1024;

QByteArray BenchRandomBytes(int count)
{
    QByteArray bytes(count, '\0');
    QRandomGenerator generator(7);
    generator.fillRange(reinterpret_cast<quint32*>(bytes.data()), count / 4);
    return bytes;
}

QByteArray BenchReply(const QByteArray& text)
{
    return text + "\r\n" + MD5HexString(text.trimmed()) + "\r\n";
}

qint64 BenchStatusKb(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qsizetype(qstrlen(key))).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

// Resets the peak to the current resident size, so the next reading is this exchange's own.
void BenchResetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

struct TBenchService {
    TBenchService()
    {
        Platform::SetProgramFolder(QStringLiteral(QM_BIN_DIR));
        Textmorph::InitTextmorph(Platform::ProgramFile(QStringLiteral("textmorph.dll")));
        Onlinebackup::TOnlineBackup* backup = Onlinebackup::GetOnlineBackup();
        backup->FServerAddress = Server.Url(QStringLiteral("/programs/onlinebackup/server.php")).toUtf8();
        backup->FApplicationCode = "QM510MOR18";
        Network::TOnlineBackupClient* client = Network::GetOnlineBackupClient();
        client->FServerAddress = backup->FServerAddress;
        client->FHttpsOptions.CAFile = Server.CAFile();
        client->FSessionId = "bench";
    }
    QmTesting::TLoopbackHttpsServer Server;
};

TBenchService& BenchService()
{
    static TBenchService service;
    return service;
}

// Runs the exchange once per iteration with its reply queued, the peak memory reset before it.
template <class F>
void BenchExchange(benchmark::State& state, const QByteArray& reply, F&& exchange)
{
    TBenchService& service = BenchService();
    qint64 peak = 0;
    for (auto _ : state) {
        service.Server.AddReply(reply);
        BenchResetPeak();
        const qint64 before = BenchStatusKb("VmRSS:");
        exchange();
        peak = std::max(peak, BenchStatusKb("VmHWM:") - before);
        state.PauseTiming();
        service.Server.ClearRequests();
        state.ResumeTiming();
    }
    state.counters["peak_added_MB"] = double(peak) / 1024.0;
    state.SetBytesProcessed(state.iterations() * BenchArchiveBytes);
}

void BM_StoreArchive20MB(benchmark::State& state)
{
    const QByteArray archive = BenchRandomBytes(BenchArchiveBytes);
    BenchExchange(state, BenchReply("OK"),
                  [&] { Onlinebackup::GetOnlineBackup()->StoreArchive(archive, QStringLiteral("1")); });
}
BENCHMARK(BM_StoreArchive20MB)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_RetrieveArchive20MB(benchmark::State& state)
{
    const QByteArray reply =
        BenchReply("<archive><contents>" + BenchRandomBytes(BenchArchiveBytes).toBase64() + "</contents></archive>");
    Onlinebackup::TRemoteArchive archive;
    archive.FName = QStringLiteral("bench.bck");
    archive.FFileType = 3;  // a user's file: retrieved and decoded, nothing restored
    BenchExchange(state, reply, [&] { Onlinebackup::GetOnlineBackup()->RetrieveArchive(&archive); });
}
BENCHMARK(BM_RetrieveArchive20MB)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

// The exchange shows the hourglass, which needs the application object.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
