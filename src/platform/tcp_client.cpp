#include "platform/tcp_client.h"

#include <curl/curl.h>

#include <QDeadlineTimer>
#include <QUrl>

#include <chrono>
#include <memory>

namespace vormeli {

namespace {

constexpr std::chrono::seconds kTimeLimit(15);
constexpr int kPollMilliseconds = 50;

// Over libcurl, because a name look-up of Qt's cannot be given up and would hold up the exit.
class Connection {
public:
    explicit Connection(std::stop_token abort) : abort_(std::move(abort)) {}

    bool Open(const QUrl& address) {
        if (!easy_ || !multi_) {
            return false;
        }
        curl_easy_setopt(easy_.get(), CURLOPT_URL, address.toEncoded().constData());
        curl_easy_setopt(easy_.get(), CURLOPT_PROXY, "");
        for (const CURLoption option : {CURLOPT_CONNECT_ONLY, CURLOPT_NOSIGNAL, CURLOPT_QUICK_EXIT}) {
            curl_easy_setopt(easy_.get(), option, 1L);
        }
        curl_multi_add_handle(multi_.get(), easy_.get());
        int count = 0;
        while (MayGoOn() && curl_multi_perform(multi_.get(), &count) == CURLM_OK) {
            if (const CURLMsg* outcome = curl_multi_info_read(multi_.get(), &count)) {
                return outcome->data.result == CURLE_OK;
            }
            curl_multi_poll(multi_.get(), nullptr, 0, kPollMilliseconds, nullptr);
        }
        return false;
    }

    bool Send(QByteArrayView bytes) {
        curl_waitfd writable{.fd = CURL_SOCKET_BAD, .events = CURL_WAIT_POLLOUT, .revents = 0};
        curl_easy_getinfo(easy_.get(), CURLINFO_ACTIVESOCKET, &writable.fd);
        while (!bytes.isEmpty() && MayGoOn()) {
            size_t sent = 0;
            const CURLcode code = curl_easy_send(easy_.get(), bytes.data(), bytes.size(), &sent);
            if (code == CURLE_AGAIN) {
                curl_multi_poll(multi_.get(), &writable, 1, kPollMilliseconds, nullptr);
            } else if (code == CURLE_OK) {
                bytes = bytes.sliced(qsizetype(sent));
            } else {
                break;
            }
        }
        return bytes.isEmpty();
    }

private:
    bool MayGoOn() const { return !abort_.stop_requested() && !deadline_.hasExpired(); }

    std::stop_token abort_;
    QDeadlineTimer deadline_{kTimeLimit};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{curl_multi_init(), curl_multi_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace

bool SendOverTcp(const QString& host, quint16 port, const QByteArray& bytes, std::stop_token abort) {
    // libcurl wants a scheme, but speaks no protocol on a connect-only handle.
    QUrl address;
    address.setScheme("http");
    address.setHost(host.trimmed());
    if (address.host().isEmpty() || curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        return false;
    }
    address.setPort(port);
    Connection connection(std::move(abort));
    return connection.Open(address) && connection.Send(bytes);
}

}  // namespace vormeli
