/*
 * Speaks text through the Tencent Youtu service with signed POST requests. Opening only builds the
 * signature and sends nothing; each call then builds a JSON body, posts it, cuts the Base64 sound
 * out of the reply and leaves checking and writing to SaveReplyAudio. The signature and the speed
 * of the first piece last as long as the speaker.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <optional>

#include "core/date_time.h"
#include "core/digest.h"
#include "core/encoding.h"
#include "core/random.h"
#include "core/text.h"
#include "synthesis/cloud/cloud_speakers.h"
#include "synthesis/cloud/reply_audio.h"
#include "web/http/http_request.h"

namespace vormeli {

namespace {

// The slider position that is sent as speed 0: positions 1 to 5 become -2 to 2.
constexpr int kNormalSpeedPosition = 3;

QString BuildTtsAuthorization(const Services::Youtu& account) {
    const QString time = GetUnixTimestamp(QDateTime::currentDateTime(), true);
    // Filling all places in one `arg` call keeps a "%1" inside a value from being taken for a
    // place.
    const QByteArray plain = QString("u=&a=%1&k=%2&e=0&t=%3&r=%4&f=")
                                 .arg(account.appId, account.secretId, time, RandomTenDigits())
                                 .toUtf8();
    // The raw digest comes first, then the very bytes it was made from; both are encoded together,
    // so `plain` must not change between the two uses.
    return Base64Encode(HmacSha1(plain, account.secretKey.toUtf8()) + plain);
}

// Chinese needs no blanks and line breaks, but English words would run together without them.
QString WithoutIdleBlanks(QString text) {
    // Runs of blanks shrink to one first, so that the second pattern can judge each blank by its
    // two neighbours. It drops a blank unless a Latin letter or digit stands on both sides: "你好
    // big   world" becomes "你好big world".
    static const QRegularExpression kBlanks("(?: |\r\n)+");
    static const QRegularExpression kIdleBlank(R"((?<![\p{Latin}0-9]) | (?![\p{Latin}0-9]))");
    return text.replace(kBlanks, " ").remove(kIdleBlank);
}

// Lets Qt do the escaping by writing an array of one string, then cuts off the brackets: ["a"]
// becomes "a" with its quotes. This relies on the compact form, which adds no blanks or line
// break.
QByteArray JsonString(const QString& text) {
    return QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
}

// By hand, because QJsonObject would sort the members.
QByteArray RequestBody(const QString& text, int modelType, int speed, const QString& appId) {
    return R"({"text":)" + JsonString(text) + R"(,"model_type":)" + QByteArray::number(modelType) +
           R"(,"speed":)" + QByteArray::number(speed) + R"(,"app_id":)" + JsonString(appId) + '}';
}

// Empty after a failure.
QByteArray FetchYoutuAudio(const QString& endpoint, const QString& authorization, const QByteArray& body,
                           const std::stop_token& abort) {
    const QStringList headers{"Accept: application/json, text/javascript, */*; q=0.01",
                              "Content-Type: text/json", "Authorization: " + authorization,
                              "X-Requested-With: XMLHttpRequest"};
    HttpRequestOptions request{.url = endpoint + "/youtu/ttsapi/text_to_audio",
                               .method = HttpMethod::Post,
                               .bodyBytes = body,
                               .headers = headers.join("\r\n"),
                               .noRedirect = true};
    HttpResponse response;
    const QString reply = HttpRequestWinHttp(request, response, abort);
    // The reply is searched as plain text and not parsed, so success needs exactly this spelling,
    // without a blank after the colon.
    if (response.failure != HttpFailure::None || !reply.contains("\"errorcode\":0")) {
        return {};
    }
    // JSON may write the "/" of Base64 as "\/".
    return Base64Decode(GetTextBetween(reply, "\"voice\":\"", "\"").replace("\\/", "/").toLatin1(), true);
}

}  // namespace

Speaker OpenYoutuSpeaker(const SpeechAccess& access, SpeechPurpose purpose, std::stop_token abort) {
    const Services::Youtu& account = access.services.youtu;
    // `account` is copied here although it is a reference outside, so the speaker does not depend
    // on `access` later. The lambda is mutable because it remembers the speed: if the first piece
    // was sent with slider position 5, later ones also use 2, while the voice is read anew each
    // time.
    return [account, authorization = BuildTtsAuthorization(account), purpose, abort,
            speed = std::optional<int>()](const QString& text, const VoiceSettings& settings,
                                          const QString& path) mutable {
        // The pieces of one job keep the speed of the first.
        speed = speed.value_or(settings.speed - kNormalSpeedPosition);
        const QByteArray body =
            RequestBody(purpose == SpeechPurpose::LongText ? WithoutIdleBlanks(text) : text,
                        kYoutuModelTypes.at(settings.voice).code, *speed, account.appId);
        return SaveReplyAudio(FetchYoutuAudio(account.endpoint, authorization, body, abort), path, abort);
    };
}

}  // namespace vormeli
