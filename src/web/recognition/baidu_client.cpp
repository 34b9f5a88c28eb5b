#include <QJsonArray>

#include <utility>

#include "core/files.h"
#include "web/http/http_request.h"
#include "web/http/json_reply.h"
#include "web/http/url_parts.h"
#include "web/recognition/baidu_token.h"
#include "web/recognition/cloud_recognition.h"

namespace vormeli {

namespace {

constexpr int kNothingHeard = 3301;

std::optional<QString> ReadResult(const std::optional<QJsonObject>& reply) {
    if (!reply) {
        return std::nullopt;
    }
    const QJsonValue error = reply->value("err_no");
    if (error == kNothingHeard) {
        return QString();
    }
    const QJsonValue text = reply->value("result").toArray().at(0);
    return (error == 0 || error.isUndefined()) && text.isString() ? std::optional(text.toString())
                                                                  : std::nullopt;
}

}  // namespace

std::optional<QString> RecognizeBaiduFile(const Services::Baidu& account, const QString& path,
                                          SpeechLanguages languages, const QString& proxy,
                                          std::stop_token abort) {
    const std::optional<QByteArray> audio = ReadWholeFile(path);
    if (!audio || account.recognitionEndpoint.isEmpty()) {
        return std::nullopt;
    }
    const QString token = FetchBaiduToken(account, proxy, abort).value_or("");
    std::optional<QByteArray> reply;
    for (const auto& [ticked, code] :
         {std::pair(languages.mandarin, "zh"), std::pair(languages.cantonese, "ct"),
          std::pair(languages.english, "en")}) {
        if (ticked) {
            const QString url = account.recognitionEndpoint + "//server_api?lan=" + code +
                                "&cuid=" + QueryValue(account.deviceId) + "&token=" + QueryValue(token);
            reply = FetchBody({.url = url,
                               .method = HttpMethod::Post,
                               .bodyBytes = *audio,
                               .headers = "Content-Type:audio/wav;rate=8000;Content-length=0",
                               .proxy = proxy},
                              abort);
        }
    }
    return ReadResult(ParseJsonReply(reply));
}

}  // namespace vormeli
