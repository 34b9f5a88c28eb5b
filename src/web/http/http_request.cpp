#include "web/http/http_request.h"

#include <array>
#include <chrono>

#include "core/code_page.h"
#include "core/regex.h"
#include "core/text.h"
#include "web/http/cookie_list.h"
#include "web/http/header_text.h"

namespace vormeli {

namespace {

constexpr const char* kBrowserAgent = "Mozilla/4.0 (compatible; MSIE 9.0; Windows NT 6.1)";
constexpr const char* kFormType = "application/x-www-form-urlencoded";
constexpr int kComTimeoutSeconds = 15;
constexpr int kWinHttpTimeoutSeconds = 30;
constexpr qsizetype kCharsetWindow = 1024;
constexpr QLatin1StringView kCookieName("Cookie:");

struct DefaultHeader {
    const char* lookedFor;
    const char* value;
    Qt::CaseSensitivity letterCase = Qt::CaseInsensitive;
};

constexpr std::array kWinHttpHeaders{
    DefaultHeader{"User-Agent: ", "Mozilla/5.0 (compatible; MSIE 9.0; Windows NT 6.1; WOW64; Trident/5.0)"},
    DefaultHeader{"Accept: ", "text/html, application/xhtml+xml, */*"},
    DefaultHeader{"Accept-Encoding: ", "gbk, GB2312"},
    DefaultHeader{"Accept-Language: ", "zh-cn"},
    DefaultHeader{"Content-Type:", kFormType, Qt::CaseSensitive},
    DefaultHeader{"Cache-Control: ", "no-cache"},
};

void AddLine(QString& headers, const QString& line) {
    headers += (headers.isEmpty() || headers.endsWith("\r\n") ? "" : "\r\n") + line;
}

void AddMissing(QString& headers, const QString& lookedFor, const QString& value,
                Qt::CaseSensitivity letterCase = Qt::CaseSensitive) {
    if (!headers.contains(lookedFor, letterCase)) {
        AddLine(headers, lookedFor.trimmed() + ' ' + value);
    }
}

void AddBrowserHeaders(HttpRequestOptions& request, bool withAgent) {
    AddMissing(request.headers, "Accept:", "*/*");
    AddMissing(request.headers, "Referer:", request.url.simplified());
    AddMissing(request.headers, "Accept-Language:", "zh-cn");
    if (withAgent) {
        AddMissing(request.headers, "User-Agent:", kBrowserAgent);
    }
    AddMissing(request.headers, "Content-Type:", kFormType);
}

QByteArray UserAgent(const QString& headers) {
    if (!headers.contains("User-Agent:", Qt::CaseInsensitive)) {
        return kBrowserAgent;
    }
    const QString named = GetTextBetween(headers + "\r\n", "User-Agent:", "\r\n").trimmed();
    return EncodeGbk(named.isEmpty() ? GetHeaderValue(headers).section("\r\n", 0, 0) : named);
}

// `ownSession` carries cookies across the redirects of a call that brings no request object.
HttpTransfer CommonTransfer(const HttpRequestOptions& request, HttpMethod lastMethod,
                            HttpSession* ownSession) {
    constexpr std::array kVerbs{"GET", "POST", "HEAD", "PUT"};
    const bool known = request.method >= HttpMethod::Get && request.method <= lastMethod;
    return {
        .url = request.url,
        .verb = kVerbs[known ? size_t(request.method) : 0],
        .followRedirects = !request.noRedirect,
        .proxy = request.proxy,
        .session = ownSession && request.requestObject ? request.requestObject : ownSession,
    };
}

void SetTimeouts(HttpTransfer& transfer, int seconds, int fallback) {
    if (seconds > 0 || fallback > 0) {
        transfer.connectTimeout = transfer.stallTimeout =
            std::chrono::seconds(seconds > 0 ? seconds : fallback);
    }
}

HttpCredentials CompleteLogin(const QString& user, const QString& password) {
    return password.isEmpty() ? HttpCredentials() : HttpCredentials{user, password};
}

void ReadAnswer(const HttpTransferResult& result, HttpRequestOptions& request, HttpResponse& response) {
    response.body = result.body;
    response.rawHeaders = DecodeGbk(result.headers).replace("Set-Cookie", "Set-Cookie", Qt::CaseInsensitive);
    response.cookies = SetCookieItems(response.rawHeaders).join("; ");
    if (request.mergeCookies && request.cookie) {
        // Cookies given as a whole header line are merged without its name.
        QString& sent = *request.cookie;
        if (const qsizetype name = sent.indexOf(kCookieName); name >= 0) {
            sent.remove(0, name + kCookieName.size());
        }
        response.cookies = MergeCookies(sent, response.cookies);
    }
}

// Half an answer is none.
HttpTransferResult WholeAnswer(const HttpTransfer& transfer, HttpResponse& response,
                               const std::stop_token& abort) {
    HttpTransferResult result = PerformHttpTransfer(transfer, abort);
    if (result.failure != HttpFailure::None) {
        result = {.failure = result.failure};
    }
    response.failure = result.failure;
    response.status = result.status;
    return result;
}

QString FailureText(HttpFailure failure) {
    switch (failure) {
        case HttpFailure::BadRequest:
            return "701 解析URL地址失败!";
        case HttpFailure::Unreachable:
            return "711 发送请求失败!";
        case HttpFailure::NoAnswer:
        case HttpFailure::Aborted:
            return "712 服务器未响应!";
        default:
            return "713 读取数据失败!";
    }
}

QString DecodePage(const QByteArray& body) {
    const QByteArray text = body.left(qsizetype(qstrlen(body.constData())));
    RegexMatcher matcher;
    matcher.Execute(R"(<meta.+?charset=[^\w]?([-\w]+))", DecodeGbk(text.left(kCharsetWindow)));
    const QString charset = matcher.GetSubMatchText(1, 1);
    const bool isGbk = charset.isEmpty() || charset == "gbk" || charset == "gb2312";
    return isGbk ? DecodeGbk(text) : DecodeCharset(body, charset.toLatin1());
}

QByteArray BodyOf(const HttpRequestOptions& request) {
    return request.bodyBytes.isEmpty() ? EncodeGbk(request.bodyText) : request.bodyBytes;
}

}  // namespace

QByteArray HttpRequest(HttpRequestOptions& request, HttpResponse& response, std::stop_token abort) {
    HttpSession session;
    HttpTransfer transfer = CommonTransfer(request, HttpMethod::Head, request.cookie ? nullptr : &session);
    transfer.userAgent = UserAgent(request.headers);
    AddBrowserHeaders(request, false);
    if (const QString cookie = request.cookie.value_or(""); !cookie.isEmpty()) {
        AddLine(request.headers, cookie.contains(kCookieName) ? cookie : "Cookie: " + cookie);
    }
    transfer.headerLines = HeaderLines(request.headers);
    if (transfer.verb != "GET") {
        if (request.bodyBytes.isEmpty()) {
            request.bodyBytes = EncodeGbk(request.bodyText);
        }
        transfer.body = request.bodyBytes;
    }
    SetTimeouts(transfer, request.timeoutSeconds, 0);

    const HttpTransferResult result = WholeAnswer(transfer, response, abort);
    response.body.clear();
    if (result.failure != HttpFailure::BadRequest) {
        ReadAnswer(result, request, response);
    }
    return response.body;
}

std::optional<QByteArray> FetchBody(HttpRequestOptions request, std::stop_token abort) {
    HttpResponse response;
    HttpRequest(request, response, abort);
    return response.Succeeded() ? std::optional(response.body) : std::nullopt;
}

QByteArray HttpRequestCom(HttpRequestOptions& request, HttpResponse& response, std::stop_token abort) {
    HttpSession session;
    HttpTransfer transfer = CommonTransfer(request, HttpMethod::Head, &session);
    SetTimeouts(transfer, request.timeoutSeconds, request.timeoutSeconds == -1 ? 0 : kComTimeoutSeconds);
    if (request.proxyAuthMode == kBasicProxyAuthorization) {
        transfer.proxyLogin = {request.proxyUser, request.proxyPassword};
    }
    AddBrowserHeaders(request, true);
    transfer.headerLines = HeaderLines("Cookie: " + request.cookie.value_or("") + "\r\n" + request.headers);
    transfer.body = BodyOf(request);

    ReadAnswer(WholeAnswer(transfer, response, abort), request, response);
    return response.body;
}

QString HttpRequestWinHttp(HttpRequestOptions& request, HttpResponse& response, std::stop_token abort) {
    HttpTransfer transfer = CommonTransfer(request, HttpMethod::Put, nullptr);
    SetTimeouts(transfer, request.timeoutSeconds, kWinHttpTimeoutSeconds);
    transfer.serverLogin = CompleteLogin(request.serverUser, request.serverPassword);
    transfer.proxyLogin = CompleteLogin(request.proxyUser, request.proxyPassword);
    QString headers = request.headers;
    for (const DefaultHeader& header : kWinHttpHeaders) {
        AddMissing(headers, header.lookedFor, header.value, header.letterCase);
    }
    AddMissing(headers, "Cookie: ", request.cookie.value_or(""), Qt::CaseInsensitive);
    transfer.headerLines = HeaderLines(headers);
    transfer.body = BodyOf(request);

    const HttpTransferResult result = PerformHttpTransfer(transfer, abort);
    const bool whole = result.failure == HttpFailure::None;
    response.failure = result.failure;
    response.status = whole ? result.status : 0;
    if (!whole) {
        response.statusText = FailureText(result.failure);
        if (result.failure != HttpFailure::BrokenAnswer) {
            return {};
        }
    }
    ReadAnswer(result, request, response);
    const QStringList lines = response.rawHeaders.split("\r\n");
    if (whole) {
        response.statusText = lines.first().section(' ', 1);
    }
    for (const QString& line : lines) {
        if (line.startsWith("Location: ", Qt::CaseInsensitive)) {
            response.location = line.section(' ', 1);
        }
    }
    response.text = DecodePage(response.body);
    return response.text;
}

}  // namespace vormeli
