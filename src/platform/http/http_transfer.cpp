#include "platform/http/http_transfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "core/code_page.h"

namespace vormeli {

namespace {

using Clock = std::chrono::steady_clock;
using EasyHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using MultiHandle = std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)>;
using LineList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

constexpr qsizetype kHeaderLimit = 1 << 20;
constexpr long kRedirectLimit = 10;
constexpr int kPollMilliseconds = 100;
constexpr const char* kProtocols = "http,https";

// The escapes that the address already has stay as they are.
QByteArray WireUrl(const QString& url) {
    QByteArray wire;
    for (const char byte : EncodeGbk(url.trimmed())) {
        const QByteArray one(1, byte);
        wire += byte == ' ' || uchar(byte) >= 0x80 ? one.toPercentEncoding() : one;
    }
    return wire;
}

bool HasLineBreak(const QByteArray& text) {
    return text.contains('\r') || text.contains('\n');
}

bool IsSendable(const HttpTransfer& transfer) {
    // An address that is only a path is what an account without an endpoint gives.
    const QString url = transfer.url.trimmed();
    return !url.isEmpty() && !url.startsWith('/') && !HasLineBreak(transfer.userAgent) &&
           !HasLineBreak(transfer.verb) &&
           std::none_of(transfer.headerLines.begin(), transfer.headerLines.end(), HasLineBreak);
}

LineList HeaderList(const QByteArrayList& lines) {
    curl_slist* list = nullptr;
    QByteArrayList unwanted{"accept", "content-type", "expect"};
    for (const QByteArray& line : lines) {
        const qsizetype colon = line.indexOf(':');
        const QByteArray name = line.left(colon).trimmed().toLower();
        if (colon > 0 && name != "content-length" && !line.mid(colon + 1).trimmed().isEmpty()) {
            list = curl_slist_append(list, line.constData());
            unwanted.removeAll(name);
        }
    }
    // A name without a value keeps libcurl from adding that line of its own.
    for (const QByteArray& name : unwanted) {
        list = curl_slist_append(list, QByteArray(name + ':').constData());
    }
    return {list, curl_slist_free_all};
}

class Exchange {
public:
    explicit Exchange(const HttpTransfer& transfer) : transfer_(transfer) {}

    HttpTransferResult Run(const std::stop_token& abort) {
        if (!easy_ || !multi_) {
            return {.failure = HttpFailure::Unreachable};
        }
        SetRoute();
        SetMessage();
        LoadCookies();
        curl_multi_add_handle(multi_.get(), easy_.get());
        result_.failure = Drive(abort);
        curl_multi_remove_handle(multi_.get(), easy_.get());
        SaveCookies();
        return std::move(result_);
    }

private:
    template <typename Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(easy_.get(), option, value);
    }

    template <typename Value>
    Value Info(CURLINFO info) const {
        Value value{};
        curl_easy_getinfo(easy_.get(), info, &value);
        return value;
    }

    void SetLogin(CURLoption user, CURLoption password, const HttpCredentials& login) {
        if (!login.user.isEmpty()) {
            Set(user, EncodeGbk(login.user).constData());
            Set(password, EncodeGbk(login.password).constData());
        }
    }

    void SetRoute() {
        Set(CURLOPT_URL, WireUrl(transfer_.url).constData());
        Set(CURLOPT_PATH_AS_IS, 1L);
        Set(CURLOPT_DEFAULT_PROTOCOL, "http");
        Set(CURLOPT_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_FOLLOWLOCATION, long(transfer_.followRedirects));
        Set(CURLOPT_MAXREDIRS, kRedirectLimit);
        Set(CURLOPT_PROXY, transfer_.proxy.trimmed().toUtf8().constData());
        Set(CURLOPT_NOPROXY, "");
        Set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
        SetLogin(CURLOPT_USERNAME, CURLOPT_PASSWORD, transfer_.serverLogin);
        SetLogin(CURLOPT_PROXYUSERNAME, CURLOPT_PROXYPASSWORD, transfer_.proxyLogin);
        Set(CURLOPT_CONNECTTIMEOUT_MS, long(transfer_.connectTimeout.count()));
        Set(CURLOPT_TIMEOUT_MS, long(transfer_.totalTimeout.count()));
        // A server that trickles a byte now and then never stalls, yet gives nothing; libcurl counts in
        // seconds.
        const auto slowSeconds = std::chrono::ceil<std::chrono::seconds>(transfer_.stallTimeout);
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, long(std::max<std::chrono::seconds::rep>(slowSeconds.count(), 1)));
        Set(CURLOPT_NOSIGNAL, 1L);
        // Lets a slow name look-up finish on its own instead of holding up an abort.
        Set(CURLOPT_QUICK_EXIT, 1L);
    }

    void SetMessage() {
        Set(CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
        Set(CURLOPT_HTTPHEADER, headers_.get());
        if (!transfer_.userAgent.isEmpty()) {
            Set(CURLOPT_USERAGENT, transfer_.userAgent.constData());
        }
        const QByteArray& verb = transfer_.verb;
        const bool hasBody = !transfer_.body.isEmpty() || verb == "POST" || verb == "PUT";
        if (hasBody) {
            Set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(transfer_.body.size()));
            Set(CURLOPT_POSTFIELDS, transfer_.body.constData());
        } else if (verb == "HEAD") {
            Set(CURLOPT_NOBODY, 1L);
        }
        if (verb != "POST") {
            Set(CURLOPT_CUSTOMREQUEST, verb.constData());
        }
        Set(CURLOPT_HEADERDATA, this);
        Set(CURLOPT_HEADERFUNCTION, &Deliver<&Exchange::TakeHeader>);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &Deliver<&Exchange::TakeBody>);
    }

    void LoadCookies() {
        if (transfer_.session) {
            Set(CURLOPT_COOKIEFILE, "");
            for (const QByteArray& cookie : transfer_.session->cookies) {
                Set(CURLOPT_COOKIELIST, cookie.constData());
            }
        }
    }

    void SaveCookies() {
        if (transfer_.session) {
            const LineList cookies(Info<curl_slist*>(CURLINFO_COOKIELIST), curl_slist_free_all);
            transfer_.session->cookies.clear();
            for (const curl_slist* cookie = cookies.get(); cookie; cookie = cookie->next) {
                transfer_.session->cookies << cookie->data;
            }
        }
    }

    template <bool (Exchange::*take)(QByteArrayView)>
    static size_t Deliver(char* bytes, size_t, size_t size, void* self) {
        auto* exchange = static_cast<Exchange*>(self);
        exchange->lastMovement_ = Clock::now();
        return (exchange->*take)(QByteArrayView(bytes, qsizetype(size))) ? size : 0;
    }

    bool End(HttpFailure outcome) {
        endedByUs_ = outcome;
        return false;
    }

    bool TakeHeader(QByteArrayView line) {
        if (line.startsWith("HTTP/")) {
            result_.headers.clear();
        }
        result_.headers.append(line);
        result_.status = int(Info<long>(CURLINFO_RESPONSE_CODE));
        if (result_.headers.size() > kHeaderLimit) {
            return End(HttpFailure::TooLarge);
        }
        // Having sent a body, libcurl would wait for one even in answer to HEAD.
        const bool headIsComplete = transfer_.verb == "HEAD" && !transfer_.body.isEmpty() &&
                                    result_.status >= 200 && line.trimmed().isEmpty();
        return !headIsComplete || End(HttpFailure::None);
    }

    bool TakeBody(QByteArrayView piece) {
        const qint64 total = std::max<qint64>(Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T), 0);
        received_ += piece.size();
        if (std::max(received_, total) > transfer_.bodyLimit) {
            return End(HttpFailure::TooLarge);
        }
        if (!transfer_.sink || !IsSuccessStatus(result_.status)) {
            result_.body.append(piece);
        } else if (!transfer_.sink(piece)) {
            return End(HttpFailure::SinkRefused);
        }
        if (transfer_.onProgress) {
            transfer_.onProgress(received_, total);
        }
        return true;
    }

    bool RequestWasSent() const { return Info<long>(CURLINFO_REQUEST_SIZE) > 0; }

    bool HasStalled() {
        const auto sent = Info<curl_off_t>(CURLINFO_SIZE_UPLOAD_T);
        if (sent != sent_ || !RequestWasSent()) {
            sent_ = sent;
            lastMovement_ = Clock::now();
        }
        return Clock::now() - lastMovement_ > transfer_.stallTimeout;
    }

    HttpFailure Classify(CURLcode code) const {
        if (endedByUs_ || code == CURLE_OK) {
            return endedByUs_.value_or(HttpFailure::None);
        }
        if (result_.status >= 200) {
            return HttpFailure::BrokenAnswer;
        }
        if (code == CURLE_URL_MALFORMAT || code == CURLE_UNSUPPORTED_PROTOCOL) {
            return RequestWasSent() ? HttpFailure::NoAnswer : HttpFailure::BadRequest;
        }
        return RequestWasSent() ? HttpFailure::NoAnswer : HttpFailure::Unreachable;
    }

    HttpFailure Drive(const std::stop_token& abort) {
        const std::stop_callback wake(abort, [this] { curl_multi_wakeup(multi_.get()); });
        while (!abort.stop_requested()) {
            int count = 0;
            if (curl_multi_perform(multi_.get(), &count) != CURLM_OK) {
                return Classify(CURLE_RECV_ERROR);
            }
            if (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
                return Classify(message->data.result);
            }
            if (HasStalled()) {
                return Classify(CURLE_OPERATION_TIMEDOUT);
            }
            curl_multi_poll(multi_.get(), nullptr, 0, kPollMilliseconds, nullptr);
        }
        return HttpFailure::Aborted;
    }

    const HttpTransfer& transfer_;
    LineList headers_ = HeaderList(transfer_.headerLines);
    MultiHandle multi_{curl_multi_init(), curl_multi_cleanup};
    EasyHandle easy_{curl_easy_init(), curl_easy_cleanup};
    HttpTransferResult result_;
    std::optional<HttpFailure> endedByUs_;
    qint64 received_ = 0;
    curl_off_t sent_ = 0;
    Clock::time_point lastMovement_ = Clock::now();
};

}  // namespace

HttpTransferResult PerformHttpTransfer(const HttpTransfer& transfer, std::stop_token abort) {
    static const bool kReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!IsSendable(transfer)) {
        return {.failure = HttpFailure::BadRequest};
    }
    return kReady ? Exchange(transfer).Run(abort) : HttpTransferResult{.failure = HttpFailure::Unreachable};
}

}  // namespace vormeli
