/*
 * Speaks text through Baidu's web service, one request for each call of the speaker. The token is
 * fetched once, at opening, and serves all later calls. The reply is written only if
 * SaveReplyAudio can decode it.
 */
#include "core/encoding.h"
#include "platform/desktop/network_adapter.h"
#include "synthesis/cloud/cloud_speakers.h"
#include "synthesis/cloud/reply_audio.h"
#include "web/http/http_request.h"
#include "web/http/url_parts.h"
#include "web/recognition/baidu_token.h"

namespace vormeli {

namespace {

// A failure becomes an empty token, so opening still returns a speaker and the trouble shows only
// in the result of its calls.
QString GetBaiduTtsToken(const Services::Baidu& account, const std::stop_token& abort) {
    return FetchBaiduToken(account, {}, abort).value_or(QString());
}

// Empty after a failure.
QByteArray FetchBaiduTextToAudio(const SpeechAccess& access, const QString& token, const QString& text,
                                 const VoiceSettings& settings, const std::stop_token& abort) {
    // `settings.voice` is a position in the table, not the service's number: position 1 sends
    // "per=0". A position outside the table makes `at` throw.
    const QStringList query{
        "tex=" + UrlEncodeUtf8(text),
        "lan=zh",
        "tok=" + QueryValue(token),
        "ctp=1",
        "cuid=" + FirstAdapterAddress(),
        "per=" + QString::number(kBaiduVoiceTypes.at(settings.voice).code),
        "spd=" + QString::number(settings.speed),
        "pit=" + QString::number(settings.pitch),
        "vol=" + QString::number(settings.volume),
    };
    return FetchBody({.url = access.services.baidu.synthesisEndpoint + "/text2audio?" + query.join('&'),
                      .proxy = access.preferences.Get().proxyAddress},
                     abort)
        .value_or(QByteArray());
}

}  // namespace

Speaker OpenBaiduSpeaker(const SpeechAccess& access, SpeechPurpose /*purpose*/, std::stop_token abort) {
    // The copy of `access` still holds references, so the services and preferences must outlive
    // the speaker.
    return [access, baiduTtsToken = GetBaiduTtsToken(access.services.baidu, abort), abort](
               const QString& text, const VoiceSettings& settings, const QString& path) {
        return SaveReplyAudio(FetchBaiduTextToAudio(access, baiduTtsToken, text, settings, abort), path,
                              abort);
    };
}

}  // namespace vormeli
