// The class library's timer enabled again part-way through its interval: a timer of 150 ms
// enabled, disabled 100 ms later and at once enabled again. The figure it guards: it fires
// about a whole interval after it was enabled again, as the interval starts anew: later than
// 100 ms (the first interval would have ended 50 ms after) and within 500 ms. The toolkit's
// coarse timers may fire a few per cent early.
#include "boundlabel.h"
#include "platform/vcl/timer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <climits>

namespace {

void RunEventsFor(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void BM_TimerEnabledAgainStartsItsIntervalAnew(benchmark::State& state)
{
    qint64 shortest = LLONG_MAX, longest = 0;
    for (auto _ : state) {
        Vcl::TTimer timer;
        timer.SetEnabled(false);
        timer.SetInterval(150);
        QElapsedTimer sinceAgain;
        qint64 firedAfter = -1;
        timer.OnTimer = [&](Vcl::TTimer* sender) {
            firedAfter = sinceAgain.isValid() ? sinceAgain.elapsed() : 0;
            sender->SetEnabled(false);
        };
        timer.SetEnabled(true);
        RunEventsFor(100);
        timer.SetEnabled(false);
        timer.SetEnabled(true);
        sinceAgain.start();
        QElapsedTimer waited;
        waited.start();
        while (firedAfter < 0 && waited.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (firedAfter < 0)
            state.SkipWithError("the timer never fired");
        shortest = std::min(shortest, firedAfter);
        longest = std::max(longest, firedAfter);
    }
    state.counters["shortest_ms"] = double(shortest);
    state.counters["longest_ms"] = double(longest);
    LabelBound(state, shortest > 100 && longest <= 500, "101 to 500 ms after enabled again");
}
BENCHMARK(BM_TimerEnabledAgainStartsItsIntervalAnew)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
