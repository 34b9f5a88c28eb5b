#include "core/encoding.h"
#include "core/files.h"
#include "web/http/http_request.h"
#include "web/http/json_reply.h"
#include "web/http/url_parts.h"
#include "web/recognition/cloud_recognition.h"
#include "web/recognition/transcripts.h"

namespace vormeli {

namespace {

// Empty without a language. The service accepts the single quotes.
QByteArray RequestBody(const QByteArray& audio, SpeechLanguages languages) {
    if (!languages.mandarin && !languages.cantonese && !languages.english) {
        return {};
    }
    const QByteArray code = languages.english ? "en-us" : languages.cantonese ? "zh-hk" : "zh-cn";
    return "{'config':{'languageCode':'" + code + "'},'audio':{'content':'" + Base64Encode(audio) + "'}}";
}

}  // namespace

std::optional<QString> RecognizeGoogleFile(const Services::Google& account, const QString& path,
                                           SpeechLanguages languages, const QString& proxy,
                                           std::stop_token abort) {
    const std::optional<QByteArray> audio = ReadWholeFile(path);
    if (!audio) {
        return std::nullopt;
    }
    const HttpRequestOptions request{
        .url = account.endpoint + "/v1/speech:recognize?key=" + QueryValue(account.apiKey),
        .method = HttpMethod::Post,
        .bodyBytes = RequestBody(*audio, languages),
        .headers =
            "Accept: application/json, text/javascript, */*; q=0.01\r\nContent-Type: application/json\r\n",
        .proxy = proxy,
    };
    const auto reply = ParseJsonReply(FetchBody(request, abort));
    if (!reply || reply->contains("error") || request.bodyBytes.isEmpty()) {
        return std::nullopt;
    }
    return reply->contains("results") ? JoinTranscripts(reply->value("results"), languages.english)
                                      : QString();
}

}  // namespace vormeli
