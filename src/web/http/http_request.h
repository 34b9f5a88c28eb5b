#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <stop_token>

#include "web/http/http_message.h"

namespace vormeli {

// Three ways of making one request; they differ in default header lines, time-outs and results. Each blocks
// its thread. The body of an error status is returned like any other, so ask `response.Succeeded()`.

// The usual one. Empty on failure. `request` gets back its completed headers, its body and its merged
// cookies.
QByteArray HttpRequest(HttpRequestOptions& request, HttpResponse& response, std::stop_token abort = {});
// HttpRequest for those who only want the body of a request that succeeded.
std::optional<QByteArray> FetchBody(HttpRequestOptions request, std::stop_token abort = {});

// With proxy credentials, and a time-out of 15 seconds unless another is given.
QByteArray HttpRequestCom(HttpRequestOptions& request, HttpResponse& response, std::stop_token abort = {});

// With PUT and server credentials. Reads the answer as GBK unless its page
// declares another character set. An answer that breaks off is returned as far as it came.
QString HttpRequestWinHttp(HttpRequestOptions& request, HttpResponse& response, std::stop_token abort = {});

}  // namespace vormeli
