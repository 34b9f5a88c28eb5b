#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <stop_token>

#include "platform/http/http_transfer.h"
#include "web/http/cookie_jar.h"

namespace vormeli {

// Whether every lead byte has its continuation bytes; the code points themselves are not judged.
bool IsValidUtf8(QByteArrayView bytes);

// A client for a series of exchanges: open a request, add header lines, send, read. For one thread at a time.
class WinHttpClient {
public:
    enum class Feature { Cookies, Redirects };

    // Starts with a direct session. The cookies of every answer go into the jar.
    explicit WinHttpClient(CookieJar cookieJar);

    void OpenSession(const QString& proxy = {}, const QString& proxyUser = {},
                     const QString& proxyPassword = {});
    // Ends the session; no request opens until OpenSession starts another.
    void CloseHandles();
    // In milliseconds, for this session.
    bool SetTimeouts(int resolve = 5000, int connect = 10000, int send = 20000, int receive = 30000);

    // These apply to the requests opened afterwards.
    void SetAutoCookies(bool on = true) { autoCookies_ = on; }
    void SetAutoRedirect(bool on = true) { autoRedirect_ = on; }
    void SetAcceptGzip(bool on = true) { acceptGzip_ = on; }
    void SetUserAgent(const QString& agent) { userAgent_ = agent; }
    // Any mode but 0 picks an agent for every request; an odd one also replaces the list (lines joined by CR
    // LF).
    void SetUserAgentList(int mode, const std::optional<QString>& list = std::nullopt);
    QString PickRandomUserAgent() const;

    bool OpenRequest(const QString& verb, const QString& url, const QString& user = {},
                     const QString& password = {});
    // Turns a feature of the open request on or off.
    bool SetOption(Feature feature, bool on);
    // False when the value is empty or the request already has such a line.
    bool SetRequestHeader(const QString& name, const QString& value);
    bool SetCookie(const QString& cookies) { return SetRequestHeader("Cookie", cookies); }
    bool SetReferer(const QString& address) { return SetRequestHeader("Referer", address); }

    HttpFailure Send(const QByteArray& body, std::stop_token abort = {});
    HttpFailure SendText(const QString& body, std::stop_token abort = {});

    // Both close the request. The bytes are as they came.
    QByteArray ReadBody();
    // Inflated, then read as UTF-8 or else GBK. Nothing when the send failed or the body does not inflate.
    std::optional<QString> ReadBodyText();

    int GetStatusCode() const { return answer_.status; }
    QString GetAllResponseHeaders() const;
    QString GetResponseHeader(const QString& name) const;
    QString GetLocation() const;
    QString GetCookies() const { return cookieJar_.GetCookieHeader(host_); }

private:
    CookieJar cookieJar_;
    // What every request of the session starts from.
    std::optional<HttpTransfer> session_;
    HttpSession sessionCookies_;
    std::optional<HttpTransfer> request_;
    bool requestUsesCookies_ = true;
    HttpTransferResult answer_{.failure = HttpFailure::NoAnswer};
    QString host_;

    bool autoRedirect_ = true;
    bool acceptGzip_ = true;
    bool autoCookies_ = true;
    QString userAgent_;
    QString userAgentList_;
    int userAgentMode_ = 0;
};

}  // namespace vormeli
