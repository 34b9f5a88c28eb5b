#pragma once

#include <QByteArray>
#include <QList>
#include <QMultiMap>
#include <QString>

#include <chrono>
#include <concepts>
#include <functional>
#include <memory>
#include <stop_token>

namespace vormeli::test {

struct ServedRequest {
    QByteArray method;
    // As in the request line; a whole URL when the server is used as a proxy.
    QByteArray target;
    // Decoded (UTF-8 or else GBK), without the query.
    QString path;
    // By lower-case name. The server's parser undoes percent escapes in the values.
    QMultiMap<QByteArray, QByteArray> headers;
    QByteArray body;
    // Set when the server shuts down; a handler that blocks must give up then (see Gate).
    std::stop_token closing;

    QByteArray Header(const QByteArray& name) const { return headers.value(name.toLower()); }
    QString Query(const QString& key) const;
};

struct Reply {
    // What follows the body: nothing; a closed connection or a silence in place of its promised other half;
    // or the body again for ever.
    enum class Ending { Whole, CutOff, Stall, Endless };

    QByteArray body;
    int status = 200;
    // Text and JSON are compressed for a client that asks for it.
    QByteArray contentType = "application/octet-stream";
    QMultiMap<QByteArray, QByteArray> headers;
    Ending ending = Ending::Whole;
    // When set, the body goes out a byte at a time, this long apart.
    std::chrono::milliseconds trickle{};
};

// An HTTP server on a free loopback port. Every request has a thread of its own, and any thread may call it.
// It also serves as a proxy that answers by itself. Declare it after whatever its handlers refer to.
class LoopbackServer {
public:
    using Handler = std::function<Reply(const ServedRequest&)>;

    LoopbackServer() : LoopbackServer({}, {}) {}
    // Speaks TLS, with these PEM files.
    LoopbackServer(const QString& certificateFile, const QString& keyFile);
    ~LoopbackServer();

    // "http://127.0.0.1:port" and the path.
    QString Url(const QString& path = {}) const;
    QString HostAndPort() const;

    // Replaces an earlier route of this method and path. A request without a route gets status 404.
    template <std::invocable<const ServedRequest&> Routine>
    void Route(const QByteArray& method, const QString& path, Routine routine) {
        SetHandler(method, path, std::move(routine));
    }
    void Route(const QByteArray& method, const QString& path, const Reply& reply);

    // In between, requests are recorded but not answered.
    void Hold();
    void Release();

    // In order of arrival; with a path, only those for it.
    QList<ServedRequest> Requests(const QString& path = {}) const;
    // For measuring memory, which their bodies would fill.
    void ForgetRequests();

private:
    void SetHandler(const QByteArray& method, const QString& path, Handler handler);

    struct State;
    std::unique_ptr<State> state_;
};

// An address where nobody listens.
constexpr const char* kRefusingUrl = "http://127.0.0.1:1";

}  // namespace vormeli::test
