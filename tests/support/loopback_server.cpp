/*
 * Runs an httplib server on a thread of its own and answers each request from a table of handlers.
 * A request is described, recorded, held at the gate, matched by method and decoded path, and then
 * sent in the way its Reply asks for. Routes and recorded requests share one mutex, so tests may
 * change or read them while requests run. Whatever blocks on the way watches one stop source,
 * which the destructor triggers before it stops the server and joins the listener.
 */
#include "support/loopback_server.h"

#include <httplib.h>

#include <QUrlQuery>

#include <condition_variable>
#include <future>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "core/code_page.h"
#include "support/gate.h"

namespace vormeli::test {

namespace {

// Held replies must not use up a pool.
class ThreadPerConnection : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override {
        // Only finished tasks are dropped: the destructor of a std::async future waits for its
        // task, so erasing a running one would block the caller.
        std::erase_if(tasks_, [](const std::future<void>& earlier) {
            return earlier.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        tasks_.push_back(std::async(std::launch::async, std::move(task)));
    }
    // Destroying the futures waits for every connection still running, so blocked replies must
    // have been told to give up before.
    void shutdown() override { tasks_.clear(); }

private:
    std::vector<std::future<void>> tasks_;
};

ServedRequest Describe(const httplib::Request& request) {
    ServedRequest served{.method = QByteArray::fromStdString(request.method),
                         .target = QByteArray::fromStdString(request.target)};
    // The query is cut off before percent escapes are undone, so "/a%3Fb?c=1" gives the path
    // "/a?b".
    QByteArray path = served.target.split('?').first();
    if (const QByteArray scheme = "http://"; path.startsWith(scheme)) {
        path = path.mid(path.indexOf('/', scheme.size()));
    }
    served.path = DecodeForeignText(QByteArray::fromPercentEncoding(path));
    for (const auto& [name, value] : request.headers) {
        // httplib files the connection's own addresses and ports among the headers under such
        // names.
        if (!name.starts_with("REMOTE_") && !name.starts_with("LOCAL_")) {
            served.headers.insert(QByteArray::fromStdString(name).toLower(),
                                  QByteArray::fromStdString(value));
        }
    }
    return served;
}

// False when the server closes first.
bool Pause(std::chrono::milliseconds pause, const std::stop_token& closing) {
    std::mutex mutex;
    std::condition_variable_any never;
    std::unique_lock lock(mutex);
    // The predicate never holds, so wait_for returns false after the full pause and after a stop
    // alike; the second check tells them apart.
    return !never.wait_for(lock, closing, pause, [] { return false; }) && !closing.stop_requested();
}

void Send(const Reply& reply, const std::stop_token& closing, httplib::Response& response) {
    response.status = reply.status;
    for (auto header = reply.headers.begin(); header != reply.headers.end(); ++header) {
        response.set_header(header.key().toStdString(), header.value().toStdString());
    }
    const std::string type = reply.contentType.toStdString();
    // Captures copies, because httplib calls the content providers after Send has returned and the
    // caller's reply is gone.
    const auto write = [reply, closing](httplib::DataSink& sink) {
        const bool written = sink.write(reply.body.constData(), reply.body.size());
        if (reply.ending == Reply::Ending::Stall) {
            // Nothing else can reach this temporary gate to open it, so the silence lasts until
            // the server closes.
            Gate().Wait(closing);
        }
        // False makes httplib drop the connection. Only an endless reply goes on, until a write
        // fails or the server closes.
        return written && reply.ending == Reply::Ending::Endless && !closing.stop_requested();
    };
    // A trickle takes precedence over the ending. httplib calls again with the next offset until
    // the whole size is out: 3 bytes at 100 ms take about 200 ms, as the first goes at once.
    if (reply.trickle.count() > 0) {
        response.set_content_provider(reply.body.size(), type,
                                      [reply, closing](size_t offset, size_t, httplib::DataSink& sink) {
                                          return (offset == 0 || Pause(reply.trickle, closing)) &&
                                                 sink.write(reply.body.constData() + offset, 1);
                                      });
    } else if (reply.ending == Reply::Ending::Whole) {
        response.set_content(reply.body.toStdString(), type);
    } else if (reply.ending == Reply::Ending::Endless) {
        response.set_chunked_content_provider(
            type, [write](size_t, httplib::DataSink& sink) { return write(sink); });
    } else {
        response.set_content_provider(
            2 * reply.body.size(), type,
            [write](size_t, size_t, httplib::DataSink& sink) { return write(sink); });
    }
}

}  // namespace

QString ServedRequest::Query(const QString& key) const {
    // Takes everything after the first question mark, so a later one stays part of its value. A
    // missing key gives an empty string.
    return QUrlQuery(QString::fromUtf8(target).section('?', 1)).queryItemValue(key, QUrl::FullyDecoded);
}

struct LoopbackServer::State {
    void Serve(const httplib::Request& request, const QByteArray& body, httplib::Response& response) {
        ServedRequest served = Describe(request);
        served.body = body;
        served.closing = closing.get_token();
        {
            // Recorded before the gate, so a test can see a request that is being held. The lock
            // ends here, or Requests would block meanwhile.
            const std::scoped_lock lock(mutex);
            requests << served;
        }
        // Looked up only after the wait, so a route set during a hold still counts. The handler
        // runs without the lock and may use the server itself.
        const Handler handler = gate.Wait(served.closing) ? Find(served) : nullptr;
        Send(handler ? handler(served) : Reply{.body = "Not found", .status = 404}, served.closing, response);
    }

    Handler Find(const ServedRequest& request) {
        const std::scoped_lock lock(mutex);
        // An unknown pair inserts an empty handler, which Serve turns into status 404. The copy
        // returned stays valid if the route is replaced while it runs.
        return routes[{request.method, request.path}];
    }

    std::unique_ptr<httplib::Server> server;
    QString scheme = "http://";
    int port = 0;
    std::thread listener;
    std::stop_source closing;
    Gate gate;

    std::mutex mutex;
    std::map<std::pair<QByteArray, QString>, Handler> routes;
    QList<ServedRequest> requests;
};

LoopbackServer::LoopbackServer(const QString& certificateFile, const QString& keyFile)
    : state_(std::make_unique<State>()) {
    if (certificateFile.isEmpty()) {
        state_->server = std::make_unique<httplib::Server>();
    } else {
        state_->server =
            std::make_unique<httplib::SSLServer>(qPrintable(certificateFile), qPrintable(keyFile));
        state_->scheme = "https://";
    }
    httplib::Server& server = *state_->server;
    server.new_task_queue = [] { return new ThreadPerConnection; };
    // One request per connection, so its thread ends with the reply.
    server.set_keep_alive_max_count(1);
    server.set_tcp_nodelay(true);
    // The default options would let two test processes share a port. The listen queue is widened below.
    socket_t listening = -1;
    server.set_socket_options([&](socket_t socket) { listening = socket; });

    // httplib sends HEAD requests here too; they keep their method name and need a route of their
    // own.
    server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        state_->Serve(request, {}, response);
    });
    // Reading the body ourselves avoids the library's size limit for the form content type.
    const auto withBody = [this](const httplib::Request& request, httplib::Response& response,
                                 const httplib::ContentReader& read) {
        QByteArray body;
        if (read([&](const char* bytes, size_t size) {
                return !body.append(bytes, qsizetype(size)).isNull();
            })) {
            // A body that breaks off is not served: the request is neither recorded nor passed to
            // a handler.
            state_->Serve(request, body, response);
        }
    };
    server.Post(".*", withBody).Put(".*", withBody);

    state_->port = server.bind_to_any_port("127.0.0.1");
    // The callback refers to a local variable, so it must not outlast the constructor.
    server.set_socket_options(nullptr);
    if (state_->port <= 0 || ::listen(listening, SOMAXCONN) != 0) {
        throw std::runtime_error("The loopback server cannot listen");
    }
    Release();
    state_->listener = std::thread([&server] { server.listen_after_bind(); });
    // Stopping does nothing to a server that is not running yet.
    while (!server.is_running()) {
        std::this_thread::yield();
    }
}

LoopbackServer::~LoopbackServer() {
    // Must come first: the listener waits for all connections before it ends, and a held or
    // stalled one would keep the join below from returning.
    state_->closing.request_stop();
    state_->server->stop();
    state_->listener.join();
}

QString LoopbackServer::Url(const QString& path) const {
    return state_->scheme + HostAndPort() + path;
}

QString LoopbackServer::HostAndPort() const {
    return "127.0.0.1:" + QString::number(state_->port);
}

void LoopbackServer::SetHandler(const QByteArray& method, const QString& path, Handler handler) {
    const std::scoped_lock lock(state_->mutex);
    state_->routes[{method, path}] = std::move(handler);
}

void LoopbackServer::Route(const QByteArray& method, const QString& path, const Reply& reply) {
    // A lambda meets the template's constraint, so this calls the other overload and not itself.
    Route(method, path, [reply](const ServedRequest&) { return reply; });
}

void LoopbackServer::Hold() {
    state_->gate.Close();
}

void LoopbackServer::Release() {
    state_->gate.Open();
}

void LoopbackServer::ForgetRequests() {
    const std::scoped_lock lock(state_->mutex);
    state_->requests.clear();
}

QList<ServedRequest> LoopbackServer::Requests(const QString& path) const {
    const std::scoped_lock lock(state_->mutex);
    QList<ServedRequest> requests = state_->requests;
    // Filters the copy, not the record. Paths are compared without their query, so "/a" also finds
    // "/a?x=1".
    requests.removeIf([&](const ServedRequest& request) { return !path.isEmpty() && request.path != path; });
    return requests;
}

}  // namespace vormeli::test
