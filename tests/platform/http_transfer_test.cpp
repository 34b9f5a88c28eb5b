/*
 * Runs PerformHttpTransfer against local servers that misbehave in a chosen way, and checks which
 * HttpFailure comes back. The call blocks until the transfer ends, so the tests that abort one run
 * it through std::async and request the stop from the test's own thread. They first wait for a
 * sign that the transfer has reached the intended stage. Other tests cover certificates, proxies
 * and the streaming of a body to a sink.
 */
#include "platform/http/http_transfer.h"

#include <QProcess>
#include <QTcpServer>

#include <atomic>
#include <future>

#include "support/loopback_server.h"
#include "support/run_directory.h"
#include "support/testing.h"

namespace vormeli::test {

namespace {

using namespace std::chrono_literals;
using Ending = Reply::Ending;

TEST(HttpTransferTest, BadServersEndAsFailures) {
    LoopbackServer server;
    const QByteArray piece(4096, 'x');
    server.Route("GET", "/cut", {.body = piece, .ending = Ending::CutOff});
    server.Route("GET", "/endless", {.body = piece, .ending = Ending::Endless});
    // 4096 bytes a hundred times are 409600, well over the limit of 100000 used below.
    server.Route("GET", "/huge", {.body = piece.repeated(100)});
    // A redirect must not lead from the web to a local file.
    server.Route("GET", "/file", {.status = 302, .headers = {{"Location", "file:///etc/passwd"}}});
    server.Route("GET", "/loop", {.status = 302, .headers = {{"Location", "/loop"}}});
    const QList<std::pair<QString, HttpFailure>> cases{
        {server.Url("/cut"), HttpFailure::BrokenAnswer},  {server.Url("/endless"), HttpFailure::TooLarge},
        {server.Url("/huge"), HttpFailure::TooLarge},     {server.Url("/file"), HttpFailure::BrokenAnswer},
        {server.Url("/loop"), HttpFailure::BrokenAnswer}, {kRefusingUrl, HttpFailure::Unreachable},
        {"file:///etc/passwd", HttpFailure::BadRequest},  {"//localhost", HttpFailure::BadRequest},
    };
    for (const auto& [url, failure] : cases) {
        const HttpTransferResult result = PerformHttpTransfer({.url = url, .bodyLimit = 100000});
        EXPECT_EQ(result.failure, failure) << qPrintable(url);
        // The limit holds for failed transfers too: what was received before the failure may be
        // kept, but no more than that.
        EXPECT_LE(result.body.size(), 100000);
    }
    // A line break inside a header line would smuggle a second header into the request, so the
    // transfer is refused.
    EXPECT_EQ(PerformHttpTransfer({.url = server.Url(), .headerLines = {"A: b\nC: d"}}).failure,
              HttpFailure::BadRequest);
}

TEST(HttpTransferTest, GivesUpOnASilentServer) {
    LoopbackServer server;
    server.Route("GET", "/", {.body = "half", .ending = Ending::Stall});
    // This server falls silent in the middle of the body. The held one below does not even begin
    // an answer, which has a failure of its own.
    EXPECT_NE(PerformHttpTransfer({.url = server.Url(), .stallTimeout = 200ms}).failure, HttpFailure::None);
    server.Hold();
    EXPECT_EQ(PerformHttpTransfer({.url = server.Url(), .stallTimeout = 50ms}).failure,
              HttpFailure::NoAnswer);
}

TEST(HttpTransferTest, GivesUpOnAServerThatOnlyTricklesUnlessAbortedFirst) {
    LoopbackServer server;
    // The pause of 1.5 s is shorter than the stall limit of 2 s, so silence alone does not end
    // this transfer. It has to be given up for its slowness, before the 8 bytes are complete.
    server.Route("GET", "/", {.body = QByteArray(8, 'x'), .trickle = 1500ms});
    const HttpTransferResult slow = PerformHttpTransfer({.url = server.Url(), .stallTimeout = 2s});
    EXPECT_EQ(slow.failure, HttpFailure::BrokenAnswer);
    EXPECT_LT(slow.body.size(), 8);

    std::stop_source stop;
    // Written by the transfer's thread and read by the test's, hence atomic.
    std::atomic<qint64> received = 0;
    const HttpTransfer patient{.url = server.Url(),
                               .onProgress = [&](qint64 bytes, qint64) { received = bytes; }};
    auto trickling = std::async(std::launch::async, PerformHttpTransfer, patient, stop.get_token());
    EXPECT_TRUE(WaitUntil([&] { return received > 0; }));
    stop.request_stop();
    EXPECT_EQ(trickling.get().failure, HttpFailure::Aborted);
    EXPECT_LT(received, 8);
}

TEST(HttpTransferTest, AbortEndsAHandshakeAndAWaitForTheAnswer) {
    // Accepts connections but never says a word, so a TLS handshake with it cannot finish.
    QTcpServer mute;
    ASSERT_TRUE(mute.listen(QHostAddress::LocalHost));
    LoopbackServer server;
    server.Hold();
    std::stop_source stop;
    const auto start = [&](const QString& url) {
        return std::async(std::launch::async, PerformHttpTransfer, HttpTransfer{.url = url},
                          stop.get_token());
    };
    auto connecting = start("https://127.0.0.1:" + QString::number(mute.serverPort()));
    auto waiting = start(server.Url());
    // Stopping earlier could catch a transfer before it had connected, and the two stages would go
    // untested.
    EXPECT_TRUE(WaitUntil([&] { return mute.hasPendingConnections() && !server.Requests().isEmpty(); }));
    stop.request_stop();
    EXPECT_EQ(connecting.get().failure, HttpFailure::Aborted);
    EXPECT_EQ(waiting.get().failure, HttpFailure::Aborted);
}

TEST(HttpTransferTest, SendsNothingToAServerWithAnUntrustedCertificate) {
    const RunDirectory folder;
    QProcess openssl;
    openssl.setWorkingDirectory(folder.Path());
    // The certificate is signed with its own key, so no known authority vouches for it.
    openssl.startCommand(
        "openssl req -x509 -newkey ed25519 -nodes -subj /CN=127.0.0.1 -keyout key -out cert");
    ASSERT_TRUE(openssl.waitForFinished());
    const LoopbackServer server(folder.Path("cert"), folder.Path("key"));
    EXPECT_EQ(PerformHttpTransfer({.url = server.Url()}).failure, HttpFailure::Unreachable);
    // The handshake has to fail before the request goes out, or its address and headers would
    // already have been given away.
    EXPECT_TRUE(server.Requests().isEmpty());
}

TEST(HttpTransferTest, TakesNoProxyFromTheEnvironment) {
    const LoopbackServer server;
    const LoopbackServer proxy;
    qputenv("http_proxy", proxy.Url().toUtf8());
    // An empty no_proxy exempts no host, so the transfer would go through the proxy if it heeded
    // the environment.
    qputenv("no_proxy", "");
    PerformHttpTransfer({.url = server.Url("/direct")});
    // The star exempts every host, yet the proxy named in the transfer itself must still be used.
    qputenv("no_proxy", "*");
    PerformHttpTransfer({.url = server.Url("/a 文"), .proxy = proxy.HostAndPort()});
    EXPECT_EQ(server.Requests("/direct").size(), 1);
    ASSERT_EQ(proxy.Requests().size(), 1);
    // A proxy is sent the full address. The blank becomes %20, and 文 is encoded by its two GBK
    // bytes, CE and C4.
    EXPECT_EQ(proxy.Requests()[0].target, server.Url("/a%20%CE%C4").toUtf8());
}

TEST(HttpTransferTest, StreamsOnlyASuccessfulBodyToTheSink) {
    LoopbackServer server;
    const QByteArray file = QByteArray("0123456789").repeated(20000);
    server.Route("GET", "/old", {.body = "moved", .status = 302, .headers = {{"Location", "/new"}}});
    server.Route("GET", "/new", {.body = file});
    QByteArray saved;
    std::pair<qint64, qint64> progress;
    HttpTransfer transfer{
        .url = server.Url("/old"),
        .sink = [&](QByteArrayView piece) { return !saved.append(piece).isEmpty(); },
        .onProgress =
            [&](qint64 received, qint64 total) {
                progress = {received, total};
            },
    };
    // The redirect's body "moved" must not reach the sink, and the headers are those of the final
    // answer. With a sink the result's own body stays empty.
    const HttpTransferResult result = PerformHttpTransfer(transfer);
    EXPECT_TRUE(result.Succeeded() && result.body.isEmpty() && result.headers.startsWith("HTTP/1.1 200"));
    EXPECT_THAT(progress, testing::Pair(file.size(), file.size()));

    transfer.url = server.Url("/missing");
    EXPECT_EQ(PerformHttpTransfer(transfer).status, 404);
    // The body of the 404 answer was not appended, so saved still equals the file.
    EXPECT_TRUE(saved == file);

    transfer.url = server.Url("/new");
    // A sink that returns false ends the transfer.
    transfer.sink = [](QByteArrayView) { return false; };
    EXPECT_EQ(PerformHttpTransfer(transfer).failure, HttpFailure::SinkRefused);
}

}  // namespace

}  // namespace vormeli::test
