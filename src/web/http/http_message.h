#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

#include "platform/http/http_transfer.h"

namespace vormeli {

// A method that a layer does not have counts as Get; only HttpRequestWinHttp has Put.
enum class HttpMethod { Get, Post, Head, Put };

constexpr int kBasicProxyAuthorization = 1;

struct HttpRequestOptions {
    QString url;
    HttpMethod method = HttpMethod::Get;
    // Sent as GBK when `bodyBytes` is empty.
    QString bodyText;
    QByteArray bodyBytes;
    // "a=1; b=2". An empty list is not the same as none: it turns automatic cookies off and still merges.
    std::optional<QString> cookie;
    // Lines joined by CR LF.
    QString headers;
    bool noRedirect = false;
    // "host:port"; empty is direct.
    QString proxy;
    bool mergeCookies = true;
    // For connecting and for every silence after it; 0 is the layer's own.
    int timeoutSeconds = 0;
    QString proxyUser;
    QString proxyPassword;
    int proxyAuthMode = kBasicProxyAuthorization;
    // Keeps automatic cookies from one call to the next.
    HttpSession* requestObject = nullptr;
    QString serverUser;
    QString serverPassword;
};

struct HttpResponse {
    QByteArray body;
    QString rawHeaders;
    QString cookies;
    // 0 after a failure.
    int status = 0;
    HttpFailure failure = HttpFailure::None;

    // From HttpRequestWinHttp only. The status text is "200 OK", or a numbered error text.
    QString statusText;
    QString location;
    QString text;

    // The whole answer arrived, with a status of 2xx.
    bool Succeeded() const { return failure == HttpFailure::None && IsSuccessStatus(status); }
};

}  // namespace vormeli
