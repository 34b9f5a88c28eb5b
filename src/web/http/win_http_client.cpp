#include "web/http/win_http_client.h"

#include <QRandomGenerator>

#include <algorithm>
#include <bit>
#include <chrono>
#include <utility>

#include "core/code_page.h"
#include "core/text.h"
#include "web/http/gzip_codec.h"
#include "web/http/header_text.h"
#include "web/http/url_parts.h"

namespace vormeli {

namespace {

constexpr const char* kSessionAgent =
    "Mozilla/5.0 (Windows NT 5.1) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/42.0.2311.152 Safari/537.36 LBBROWSER";

constexpr const char* kDefaultAgents =
    "Mozilla/4.0 (compatible; MSIE 7.0; Windows NT 5.1; 360SE)\r\n"
    "Mozilla/4.0 (compatible; MSIE 7.0; Windows NT 5.1; 360Chrome)\r\n"
    "Mozilla/5.0 (Windows NT 6.1) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/39.0.2171.99 Safari/537.36 LBBROWSER\r\n"
    "Mozilla/5.0 (Windows NT 6.1) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/41.0.2272.118 UBrowser/5.1.2238.18 Safari/537.36\r\n"
    "Mozilla/5.0 (Windows NT 6.1) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/35.0.1916.153 Safari/537.36 SE 2.X MetaSr 1.0\r\n"
    "Mozilla/5.0 (Windows NT 6.1) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/38.0.2125.122 BIDUBrowser/7.5 Safari/537.36\r\n"
    "Mozilla/4.0 (compatible; MSIE 7.0; Windows NT 5.1; Maxthon 2.0)\r\n"
    "Mozilla/5.0 (Windows NT 6.1) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/43.0.2357.124 Safari/537.36 QQBrowser/9.0.2229.400\r\n"
    "Mozilla/5.0 (Windows NT 6.2; WOW64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/27.0.1453.94 Safari/537.36\r\n"
    "Mozilla/5.0 (Windows NT 6.2; WOW64; rv:21.0) Gecko/20100101 Firefox/21.0\r\n"
    "Opera/9.80 (Windows NT 6.1; WOW64; U; en) Presto/2.10.229 Version/11.62";

}  // namespace

bool IsValidUtf8(QByteArrayView bytes) {
    int pending = 0;
    for (const char byte : bytes) {
        const int ones = std::countl_one(uchar(byte));
        if ((ones == 1) != (pending > 0)) {
            return false;
        }
        pending = ones == 1 ? pending - 1 : std::max(ones - 1, 0);
    }
    return pending == 0;
}

WinHttpClient::WinHttpClient(CookieJar cookieJar) : cookieJar_(std::move(cookieJar)) {
    OpenSession();
}

void WinHttpClient::OpenSession(const QString& proxy, const QString& proxyUser,
                                const QString& proxyPassword) {
    CloseHandles();
    session_ = HttpTransfer{.userAgent = kSessionAgent, .proxy = proxy};
    if (!proxyPassword.isEmpty()) {
        session_->proxyLogin = {proxyUser, proxyPassword};
    }
}

void WinHttpClient::CloseHandles() {
    host_.clear();
    answer_ = {.failure = HttpFailure::NoAnswer};
    request_.reset();
    session_.reset();
    sessionCookies_ = {};
}

bool WinHttpClient::SetTimeouts(int resolve, int connect, int send, int receive) {
    if (!session_ || std::min({resolve, connect, send, receive}) <= 0) {
        return false;
    }
    using std::chrono::milliseconds;
    session_->connectTimeout = milliseconds(resolve) + milliseconds(connect);
    session_->stallTimeout = milliseconds(std::max(send, receive));
    return true;
}

void WinHttpClient::SetUserAgentList(int mode, const std::optional<QString>& list) {
    userAgentMode_ = mode;
    if (mode & 1) {
        userAgentList_ = list.value_or(kDefaultAgents);
    }
}

QString WinHttpClient::PickRandomUserAgent() const {
    const QStringList agents = SplitText(userAgentList_, "\r\n");
    return agents.isEmpty() ? QString() : agents[QRandomGenerator::global()->bounded(int(agents.size()))];
}

bool WinHttpClient::OpenRequest(const QString& verb, const QString& url, const QString& user,
                                const QString& password) {
    if (!session_ || GetUrlHost(url).isEmpty()) {
        return false;
    }
    host_ = GetUrlHost(url);
    request_ = session_;
    request_->url = url;
    if (!verb.trimmed().isEmpty()) {
        request_->verb = verb.trimmed().toUpper().toLatin1();
    }
    request_->serverLogin = {user, password};
    if (userAgentMode_ != 0) {
        userAgent_ = PickRandomUserAgent();
    }
    if (acceptGzip_) {
        SetRequestHeader("Accept-Encoding", "gzip, deflate");
    }
    SetRequestHeader("User-Agent", userAgent_);
    SetOption(Feature::Redirects, autoRedirect_);
    SetOption(Feature::Cookies, autoCookies_);
    return true;
}

bool WinHttpClient::SetOption(Feature feature, bool on) {
    if (request_) {
        (feature == Feature::Cookies ? requestUsesCookies_ : request_->followRedirects) = on;
    }
    return request_.has_value();
}

bool WinHttpClient::SetRequestHeader(const QString& name, const QString& value) {
    const QByteArray prefix = EncodeGbk(name) + ':';
    const auto hasName = [&](const QByteArray& line) { return line.toLower().startsWith(prefix.toLower()); };
    if (!request_ || value.isEmpty() ||
        std::any_of(request_->headerLines.begin(), request_->headerLines.end(), hasName)) {
        return false;
    }
    request_->headerLines << prefix + EncodeGbk(value);
    return true;
}

HttpFailure WinHttpClient::Send(const QByteArray& body, std::stop_token abort) {
    answer_ = {.failure = HttpFailure::BadRequest};
    if (!request_) {
        return answer_.failure;
    }
    if (request_->verb == "POST") {
        SetRequestHeader("Content-Type", "application/x-www-form-urlencoded");
    }
    HttpTransfer transfer = *request_;
    transfer.body = body;
    transfer.session = requestUsesCookies_ ? &sessionCookies_ : nullptr;
    answer_ = PerformHttpTransfer(transfer, abort);
    if (answer_.failure != HttpFailure::None) {
        answer_ = {.failure = answer_.failure};
    }
    cookieJar_.StoreSetCookies(host_, GetAllResponseHeaders());
    return answer_.failure;
}

HttpFailure WinHttpClient::SendText(const QString& body, std::stop_token abort) {
    return Send(EncodeGbk(body), abort);
}

QByteArray WinHttpClient::ReadBody() {
    request_.reset();
    return std::exchange(answer_.body, {});
}

std::optional<QString> WinHttpClient::ReadBodyText() {
    QByteArray body = ReadBody();
    bool whole = answer_.failure == HttpFailure::None;
    const QString encoding = GetResponseHeader("Content-Encoding").toLower();
    const bool declared = encoding.contains("gzip") || encoding.contains("deflate");
    if (GzipCodec::IsGzip(body) || (declared && !body.isEmpty())) {
        body = GzipCodec().Decompress(body, &whole);
    }
    if (!whole) {
        return std::nullopt;
    }
    const QByteArray text = body.left(qsizetype(qstrlen(body.constData())));
    return IsValidUtf8(body) ? QString::fromUtf8(text) : DecodeGbk(text);
}

QString WinHttpClient::GetAllResponseHeaders() const {
    return DecodeGbk(answer_.headers);
}

QString WinHttpClient::GetResponseHeader(const QString& name) const {
    QString value =
        TextBetweenMarkers(GetAllResponseHeaders(), "\r\n" + name + ':', "\r\n", {.ignoreCase = true});
    while (value.startsWith(' ')) {
        value.remove(0, 1);
    }
    return value;
}

QString WinHttpClient::GetLocation() const {
    return GetResponseHeader("Location").trimmed();
}

}  // namespace vormeli
