#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

#include <chrono>
#include <functional>
#include <stop_token>

namespace vormeli {

// Why an exchange did not complete. An error status is an answer, not a failure.
enum class HttpFailure {
    None,
    // Nothing was sent: the address or a header line is unusable.
    BadRequest,
    // No connection to the server or the proxy, or a certificate that cannot be trusted.
    Unreachable,
    NoAnswer,
    // The answer began, and then broke off, stalled, was corrupt or led where we do not follow.
    BrokenAnswer,
    TooLarge,
    SinkRefused,
    Aborted,
};

// The cookies that servers set, kept from one transfer to the next. For one thread at a time.
struct HttpSession {
    QByteArrayList cookies;
};

struct HttpCredentials {
    QString user;
    QString password;
};

constexpr qint64 kHttpBodyLimit = qint64(64) << 20;

struct HttpTransfer {
    // http or https; http when it has no scheme. Blanks and non-ASCII characters travel as escaped GBK.
    QString url;
    QByteArray verb = "GET";
    // "Name: value". Lines without a name or a value are left out, and the body's length is always the true
    // one.
    QByteArrayList headerLines;
    // Sent unless a header line names another.
    QByteArray userAgent;
    QByteArray body;
    bool followRedirects = true;
    // "host:port"; empty is direct, whatever the environment says.
    QString proxy;
    // Basic scheme; unused while the user is empty.
    HttpCredentials serverLogin;
    HttpCredentials proxyLogin;
    // Without one, no cookie is kept or sent of its own accord.
    HttpSession* session = nullptr;

    std::chrono::milliseconds connectTimeout = std::chrono::seconds(30);
    // The longest time in which no byte moves in either direction, or less than a byte a second does.
    std::chrono::milliseconds stallTimeout = std::chrono::seconds(60);
    std::chrono::milliseconds totalTimeout = std::chrono::hours(1);
    qint64 bodyLimit = kHttpBodyLimit;

    // Takes the body of a successful answer piece by piece, in place of the result; false ends the transfer.
    std::function<bool(QByteArrayView piece)> sink;
    // Told after every piece of the body; `total` is 0 when the server does not state it.
    std::function<void(qint64 received, qint64 total)> onProgress;
};

constexpr bool IsSuccessStatus(int status) {
    return status >= 200 && status < 300;
}

struct HttpTransferResult {
    HttpFailure failure = HttpFailure::None;
    int status = 0;
    // Of the last answer, as received: status line, header lines, empty line.
    QByteArray headers;
    // After a failure, what had arrived by then.
    QByteArray body;

    bool Succeeded() const { return failure == HttpFailure::None && IsSuccessStatus(status); }
};

// Blocks until the exchange ends or `abort` is set. The callbacks run on the calling thread.
HttpTransferResult PerformHttpTransfer(const HttpTransfer& transfer, std::stop_token abort = {});

}  // namespace vormeli
