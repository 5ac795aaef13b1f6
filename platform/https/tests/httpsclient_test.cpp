#include "platform/https/httpsclient.h"
#include "platform/testing/loopbackhttpsserver.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using QmTesting::TLoopbackHttpsServer;
using QmTesting::TServerCertificate;

namespace {

Https::THttpsOptions HttpsTestOptions(const TLoopbackHttpsServer& server)
{
    Https::THttpsOptions options;
    options.CAFile = server.CAFile();
    options.ConnectTimeoutSeconds = 5;
    options.StallTimeoutSeconds = 2;
    return options;
}

} // namespace

TEST(HttpsClient, PostsTheFormBodyAndReturnsTheReply)
{
    TLoopbackHttpsServer server;
    server.AddReply("reply body");
    const QByteArray body = "a=1&b=%26";
    EXPECT_EQ(Https::Post(server.Url("/x/server.php"), "application/x-www-form-urlencoded", body, HttpsTestOptions(server)),
              QByteArray("reply body"));
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].Method, "POST");
    EXPECT_EQ(requests[0].Path, "/x/server.php");
    EXPECT_EQ(requests[0].Body, body);
    EXPECT_EQ(requests[0].Header("content-type"), "application/x-www-form-urlencoded");
}

TEST(HttpsClient, RefusesCertificatesItCannotVerify)
{
    struct TCase {
        const char* Name;
        TServerCertificate Certificate;
        bool GiveTestCA;
    };
    const TCase cases[] = {
        {"test CA not configured", TServerCertificate::Trusted, false},
        {"issued by another CA", TServerCertificate::OtherCA, true},
        {"issued for another host", TServerCertificate::OtherHost, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TLoopbackHttpsServer server(c.Certificate);
        server.AddReply("secret");
        Https::THttpsOptions options = HttpsTestOptions(server);
        if (!c.GiveTestCA)
            options.CAFile.clear();
        EXPECT_THROW(Https::Post(server.Url(), "text/plain", "x", options), Https::EHttpError);
        EXPECT_TRUE(server.Requests().isEmpty());
    }
}

TEST(HttpsClient, ReportsHttpFailuresAndPlainHttpAddresses)
{
    TLoopbackHttpsServer server;
    server.AddReply("nope", 404);
    try {
        Https::Post(server.Url(), "text/plain", "x", HttpsTestOptions(server));
        FAIL() << "no error";
    } catch (const Https::EHttpError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("404"))) << e.what();
    }
    EXPECT_THROW(Https::Post(QStringLiteral("http://127.0.0.1:%1/").arg(server.Port()), "text/plain", "x",
                             HttpsTestOptions(server)),
                 Https::EHttpError);
}

TEST(HttpsClient, EndsAnExchangeWithoutDataAfterTheStallTime)
{
    TLoopbackHttpsServer server;
    server.SetNeverAnswer(true);
    EXPECT_THROW(Https::Post(server.Url(), "text/plain", "x", HttpsTestOptions(server)), Https::EHttpError);
    EXPECT_EQ(server.Requests().size(), 1);
}

// A peer that takes the connection and never speaks TLS: the system completes connections
// into a listening socket's queue by itself, so a socket nobody accepts from is one. It is
// shut after 20 s at the latest, which resets the connection, so that a client that does not
// bound the handshake fails here instead of waiting minutes.
TEST(HttpsClient, WithoutAConnectTimeOutAHandshakeWithoutAnswerEndsAfterTheStallTime)
{
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener, 4), 0);
    socklen_t length = sizeof address;
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
    std::mutex lock;
    std::condition_variable ended;
    bool done = false;
    std::thread closer([&] {
        std::unique_lock guard(lock);
        ended.wait_for(guard, std::chrono::seconds(20), [&] { return done; });
        ::shutdown(listener, SHUT_RDWR);
    });

    Https::THttpsOptions options;
    options.ConnectTimeoutSeconds = 0;
    options.StallTimeoutSeconds = 1;
    // The stall time's own error, not the reset of the connection after 20 s; how long the
    // wait lasts is the benchmarks' to time (httpsclient_bench).
    QString error;
    try {
        Https::Get(QStringLiteral("https://127.0.0.1:%1/").arg(ntohs(address.sin_port)), options);
    } catch (const Https::EHttpError& e) {
        error = e.Message();
    }
    {
        const std::lock_guard guard(lock);
        done = true;
    }
    ended.notify_one();
    closer.join();
    ::close(listener);
    EXPECT_EQ(error, QStringLiteral("The TLS handshake got no answer for 1 seconds"));
}

// Another thread asks a transfer that waits on a silent server to stop: it ends at once,
// long before its stall time, and a transfer never asked runs to its end. The stop comes once
// the server holds the request, so the transfer is surely waiting for the reply by then.
TEST(HttpsClient, AStopRequestEndsAWaitingExchangeAtOnce)
{
    TLoopbackHttpsServer server;
    server.AddReply("first");
    server.AddStall();
    Https::THttpsOptions options = HttpsTestOptions(server);
    options.StallTimeoutSeconds = 30;
    std::atomic<bool> stop{false};
    options.StopRequested = [&stop] { return stop.load(); };
    EXPECT_EQ(Https::Get(server.Url(), options), QByteArray("first"));

    bool held = false;
    std::thread stopper([&] {
        held = server.WaitForRequests(2, 30000);
        stop = true;
    });
    // The stop's own error, not the stall time's; how soon after the request the exchange ends
    // is the benchmarks' to time (httpsclient_bench).
    QString error;
    try {
        Https::Get(server.Url(), options);
    } catch (const Https::EHttpError& e) {
        error = e.Message();
    }
    const bool stoppedFirst = stop.load();
    stopper.join();
    EXPECT_TRUE(held) << "the server never held the second request";
    EXPECT_TRUE(stoppedFirst) << "the exchange ended before it was asked to stop";
    EXPECT_EQ(error, QStringLiteral("The exchange was stopped"));
    EXPECT_EQ(server.Requests().size(), 2);
}

TEST(HttpsClient, ProgressHandlerSeesBothDirectionsAndMayAbort)
{
    TLoopbackHttpsServer server;
    const QByteArray big(300000, 'r');
    server.AddReply(big);
    server.AddReply(big);
    Https::THttpsOptions options = HttpsTestOptions(server);
    std::int64_t sent = 0;
    std::int64_t received = 0;
    options.OnProgress = [&](Https::TWorkMode mode, std::int64_t done) {
        (mode == Https::TWorkMode::Write ? sent : received) = done;
    };
    const QByteArray body(200000, 'b');
    EXPECT_EQ(Https::Post(server.Url(), "text/plain", body, options).size(), big.size());
    EXPECT_EQ(sent, body.size());
    EXPECT_EQ(received, big.size());

    options.OnProgress = [](Https::TWorkMode, std::int64_t) { throw Exception(QStringLiteral("Przerwano.")); };
    try {
        Https::Post(server.Url(), "text/plain", body, options);
        FAIL() << "no error";
    } catch (const Https::EHttpError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Przerwano."));
    }
}

TEST(HttpsClient, RefusesRepliesAboveTheLimit)
{
    TLoopbackHttpsServer server;
    server.AddReply(QByteArray(5000, 'z'));
    Https::THttpsOptions options = HttpsTestOptions(server);
    options.MaxReplyBytes = 4096;
    EXPECT_THROW(Https::Post(server.Url(), "text/plain", "x", options), Https::EHttpError);
}

TEST(HttpsClient, GetsAFileWithTheSameChecks)
{
    TLoopbackHttpsServer server;
    server.AddReply("rates");
    EXPECT_EQ(Https::Get(server.Url("/kursy/a001z240102.xml"), HttpsTestOptions(server)), QByteArray("rates"));
    EXPECT_EQ(server.Requests().first().Method, "GET");
    EXPECT_EQ(server.Requests().first().Path, "/kursy/a001z240102.xml");

    Https::THttpsOptions missingCA = HttpsTestOptions(server);
    missingCA.CAFile = QStringLiteral("/nonexistent/ca.pem");
    server.AddReply("rates");
    EXPECT_THROW(Https::Get(server.Url(), missingCA), Https::EHttpError);
}

TEST(HttpsClient, FollowsRedirectsOnlyToVerifiedHttpsAddressesAndAtMostAsManyAsAllowed)
{
    TLoopbackHttpsServer server;
    TLoopbackHttpsServer untrusted(TServerCertificate::OtherCA);
    untrusted.ServeFile(QStringLiteral("/file"), "elsewhere");
    server.ServeFile(QStringLiteral("/file"), "content");
    // "/hop1" to "/hop6" lead one to the next and the last to the file: "/hopN" is 7 - N
    // redirects away from it.
    for (int hop = 1; hop <= 6; ++hop)
        server.ServeRedirect(QStringLiteral("/hop%1").arg(hop),
                             hop < 6 ? QStringLiteral("/hop%1").arg(hop + 1) : server.Url(QStringLiteral("/file")),
                             hop % 2 ? 301 : 302);
    server.ServeRedirect(QStringLiteral("/plain"), QStringLiteral("http://127.0.0.1:%1/file").arg(server.Port()));
    server.ServeRedirect(QStringLiteral("/away"), untrusted.Url(QStringLiteral("/file")));
    const struct {
        const char* Path;
        int MaxRedirects;
        const char* Body; // null: refused
    } cases[] = {
        {"/hop6", 5, "content"},
        {"/hop2", 5, "content"},
        {"/hop1", 5, nullptr},
        {"/hop6", 0, nullptr},
        {"/plain", 5, nullptr},
        {"/away", 5, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Path) + " " + std::to_string(c.MaxRedirects));
        Https::THttpsOptions options = HttpsTestOptions(server);
        options.MaxRedirects = c.MaxRedirects;
        if (c.Body)
            EXPECT_EQ(Https::Get(server.Url(QString::fromLatin1(c.Path)), options), QByteArray(c.Body));
        else
            EXPECT_THROW(Https::Get(server.Url(QString::fromLatin1(c.Path)), options), Https::EHttpError);
    }
    // The peer that could not be verified was sent nothing.
    EXPECT_TRUE(untrusted.Requests().isEmpty());
}
