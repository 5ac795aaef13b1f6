// The settings' stream forms when an attempt fails: a save to a stream whose first attempt, and
// one whose first two attempts, cannot make their temporary file. The figure it guards: each
// failed attempt is followed by a pause of one to two seconds, so the whole takes from 1,000 ms
// to 2,999 ms after one failure and from 2,000 ms to 4,999 ms after two.
#include "boundlabel.h"
#include "foundation/appsettingsbase.h"
#include "foundation/custominifile.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <climits>

namespace {

class TFailingSettings : public TAppSettingsBase {
public:
    TFailingSettings(const QString& folder, int failing) : FFolder(folder), FFailing(failing) {}

protected:
    QString MakeTempFilePath() override
    {
        // A folder that does not exist: the attempt fails with the platform's error.
        return FAttempts++ < FFailing ? FFolder + QStringLiteral("/missing/settings.tmp")
                                      : TAppSettingsBase::MakeTempFilePath();
    }
    void DoLoad(TCustomIniFile& ini) override { Count = ini.ReadInteger(QStringLiteral("MAIN"), QStringLiteral("Count"), 0); }
    void DoSave(TCustomIniFile& ini) override { ini.WriteInteger(QStringLiteral("MAIN"), QStringLiteral("Count"), Count); }

private:
    QString FFolder;
    int FFailing;
    int FAttempts = 0;
    int Count = 5;
};

void BM_StreamSaveAfterFailedAttempts(benchmark::State& state)
{
    const int failing = int(state.range(0));
    QTemporaryDir folder;
    qint64 shortest = LLONG_MAX, longest = 0;
    for (auto _ : state) {
        TFailingSettings settings(folder.path(), failing);
        QByteArray stream;
        QElapsedTimer clock;
        clock.start();
        settings.SaveToStream(stream);
        const qint64 elapsed = clock.elapsed();
        shortest = std::min(shortest, elapsed);
        longest = std::max(longest, elapsed);
        if (!stream.contains("Count=5"))
            state.SkipWithError("the settings were not saved");
    }
    state.counters["failed_attempts"] = failing;
    state.counters["shortest_ms"] = double(shortest);
    state.counters["longest_ms"] = double(longest);
    const bool within = shortest >= 1000 * failing && longest < 2000 * failing + 1000;
    LabelBound(state, within, "1000 to 1999 ms a pause");
}
BENCHMARK(BM_StreamSaveAfterFailedAttempts)->Arg(1)->Arg(2)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
