// The HTTPS client's waits that end by the clock: a TLS handshake the peer never answers, with
// a stall time of one second, and an exchange waiting on a silent server (stall time 30 s) that
// another thread asks to stop. The figures they guard: the handshake ends after its stall time
// and long before the peer would reset it (from 1,000 ms to under 10,000 ms); the stopped
// exchange ends within a small part of its stall time (under 5,000 ms after the stop).
#include "boundlabel.h"
#include "platform/https/httpsclient.h"
#include "platform/testing/loopbackhttpsserver.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A peer that takes the connection and never speaks TLS: the system completes connections into
// a listening socket's queue by itself.
void BM_HandshakeWithoutAnswer(benchmark::State& state)
{
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener, 16) != 0 || ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        state.SkipWithError("no listening socket");
        return;
    }
    Https::THttpsOptions options;
    options.ConnectTimeoutSeconds = 0;
    options.StallTimeoutSeconds = 1;
    const QString url = QStringLiteral("https://127.0.0.1:%1/").arg(ntohs(address.sin_port));
    qint64 shortest = LLONG_MAX, longest = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        try {
            Https::Get(url, options);
            state.SkipWithError("the silent peer answered");
        } catch (const Https::EHttpError&) {
        }
        shortest = std::min(shortest, clock.elapsed());
        longest = std::max(longest, clock.elapsed());
    }
    ::close(listener);
    state.counters["shortest_ms"] = double(shortest);
    state.counters["longest_ms"] = double(longest);
    LabelBound(state, shortest >= 1000 && longest < 10000, "1000 to 9999 ms");
}
BENCHMARK(BM_HandshakeWithoutAnswer)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_StopRequestEndsAWaitingExchange(benchmark::State& state)
{
    qint64 longest = 0;
    for (auto _ : state) {
        // A server of its own each time: a stalled request holds its server to the end.
        QmTesting::TLoopbackHttpsServer server;
        Https::THttpsOptions options;
        options.CAFile = server.CAFile();
        options.ConnectTimeoutSeconds = 5;
        options.StallTimeoutSeconds = 30;
        server.AddStall();
        std::atomic<bool> stop{false};
        options.StopRequested = [&stop] { return stop.load(); };
        std::chrono::steady_clock::time_point stoppedAt;
        bool held = false;
        std::thread stopper([&] {
            held = server.WaitForRequests(1, 30000);
            stoppedAt = std::chrono::steady_clock::now();
            stop = true;
        });
        try {
            Https::Get(server.Url(), options);
            state.SkipWithError("the stalled exchange answered");
        } catch (const Https::EHttpError&) {
        }
        const auto ended = std::chrono::steady_clock::now();
        stopper.join();
        if (!held)
            state.SkipWithError("the server never held the request");
        const qint64 elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(ended - stoppedAt).count();
        longest = std::max(longest, elapsed);
    }
    state.counters["longest_after_stop_ms"] = double(longest);
    LabelBound(state, longest < 5000, "under 5000 ms after the stop");
}
BENCHMARK(BM_StopRequestEndsAWaitingExchange)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
