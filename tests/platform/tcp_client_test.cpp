/*
 * Sends 28 MiB to a local server from a second thread, once with a reader and once without. The
 * unread send can end only through the stop request.
 */
#include "platform/tcp_client.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <future>

#include "support/testing.h"

namespace vormeli::test {

TEST(TcpClient, SendsMoreThanTheBuffersHoldAndGivesUpWhenAsked) {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    const QByteArray message = QByteArray("0123456").repeated(4 << 20);
    std::stop_source abort;
    const auto send = [&, port = server.serverPort()] {
        return SendOverTcp("127.0.0.1", port, message, abort.get_token());
    };

    std::future<bool> whole = std::async(std::launch::async, send);
    ASSERT_TRUE(WaitUntil([&] { return server.hasPendingConnections(); }));
    QTcpSocket* reader = server.nextPendingConnection();
    // The wait fails once the sender closes the connection, and by then the socket has buffered
    // the whole message.
    while (reader->waitForReadyRead()) {
    }
    // A plain comparison keeps a failure from printing both messages.
    EXPECT_TRUE(reader->readAll() == message);
    EXPECT_TRUE(whole.get());

    std::future<bool> unread = std::async(std::launch::async, send);
    EXPECT_TRUE(server.waitForNewConnection(60'000));
    abort.request_stop();
    EXPECT_FALSE(unread.get());
    EXPECT_FALSE(SendOverTcp("", server.serverPort(), "x"));
}

}  // namespace vormeli::test
