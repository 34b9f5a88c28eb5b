#include "core/files.h"
#include "web/http/http_request.h"
#include "web/http/url_parts.h"
#include "web/recognition/cloud_recognition.h"

namespace vormeli {

namespace {

// Proxies and hotel networks send their own pages with a status of success.
bool IsWebPage(const QByteArray& reply) {
    const QByteArray start = reply.trimmed().toLower();
    return start.startsWith("<html") || start.startsWith("<!doctype");
}

}  // namespace

std::optional<QString> RecognizeUnisoundFile(const Services::Unisound& account, const QString& path,
                                             const QString& proxy, std::stop_token abort) {
    const std::optional<QByteArray> audio = ReadWholeFile(path);
    if (!audio) {
        return std::nullopt;
    }
    const QString url = account.endpoint + "/USCService/WebApi?appkey=" + QueryValue(account.appKey) +
                        "&userid=" + QueryValue(account.userId) + "&&id=id";
    const auto reply = FetchBody({.url = url,
                                  .method = HttpMethod::Post,
                                  .bodyBytes = *audio,
                                  .headers = "Content-Type:audio/x-wav;codec=pcm;bit=16;rate=16000",
                                  .proxy = proxy},
                                 abort);
    return reply && !IsWebPage(*reply) ? std::optional(QString::fromUtf8(*reply)) : std::nullopt;
}

}  // namespace vormeli
