#include "core/files.h"
#include "web/http/json_reply.h"
#include "web/http/win_http_client.h"
#include "web/recognition/cloud_recognition.h"
#include "web/recognition/transcripts.h"

namespace vormeli {

namespace {

constexpr const char* kRecognizeTarget =
    "/speech-to-text/api/v1/recognize?timestamps=true&word_alternatives_threshold=0.9"
    "&keywords=%22colorado%22%2C%22tornado%22%2C%22tornadoes%22&keywords_threshold=0.5&model=";

}  // namespace

std::optional<QString> RecognizeIbmFile(const Services::Ibm& account, const QString& path,
                                        SpeechLanguages languages, const CookieJar& cookieJar,
                                        std::stop_token abort) {
    const std::optional<QByteArray> audio = ReadWholeFile(path);
    if (!audio || (!languages.mandarin && !languages.english)) {
        return std::nullopt;
    }
    const char* model = languages.english ? "en-US_NarrowbandModel" : "zh-CN_NarrowbandModel";
    WinHttpClient client(cookieJar);
    client.OpenRequest("POST", account.endpoint + kRecognizeTarget + model, account.user, account.password);
    client.SetRequestHeader("Content-Type", "audio/wav");
    client.Send(*audio, abort);

    const auto reply = ParseJsonReply(client.ReadBodyText().value_or("").toUtf8());
    if (!reply) {
        return std::nullopt;
    }
    if (reply->contains("error") || !IsSuccessStatus(client.GetStatusCode())) {
        // Words before a long silence mean that the rest of the file went unheard.
        const bool silence = reply->value("error").toString().startsWith("No speech detected") &&
                             JoinTranscripts(reply->value("results"), false).value_or("").isEmpty();
        return silence ? std::optional(QString()) : std::nullopt;
    }
    std::optional<QString> text = JoinTranscripts(reply->value("results"), languages.english);
    if (text && !languages.english) {
        text->remove(' ');
    }
    return text;
}

}  // namespace vormeli
