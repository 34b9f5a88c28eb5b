#include <QStringList>
#include <QXmlStreamReader>

#include "core/date_time.h"
#include "core/digest.h"
#include "core/files.h"
#include "web/http/http_request.h"
#include "web/http/url_parts.h"
#include "web/recognition/cloud_recognition.h"

namespace vormeli {

namespace {

// The service has a port of its own, which the account's address may leave out.
QString ServiceAddress(const QString& endpoint) {
    const bool complete = endpoint.isEmpty() || GetUrlHost(endpoint, false, true).contains(':');
    return (complete ? endpoint : endpoint + ":8880") + "/asr/Recognise";
}

QString SignedHeaders(const Services::SinoVoice& account, const QDateTime& now) {
    const QString date = FormatDateTime(now, "yyyy-M-d H:m:s");
    return QStringList{
        "Connection: Keep-Alive",
        "Accept: */*",
        "User-Agent: Mozilla/4.0 (compatible; Win32; WinHttp.WinHttpRequest.5)",
        "x-app-key: " + account.appKey,
        "x-sdk-version: 3.6",
        "x-request-date: " + date,
        "x-task-config: capkey=asr.cloud.freetalk,audioformat=pcm16k16bit,addpunc=yes,",
        "x-session-key: " + QString::fromLatin1(Md5Hex((date + account.developerKey).toUtf8())),
        "x-udid: 101:1234567890",
        "x-tid: 0",
        "x-eid: 0",
        "Content-Type: application/x-www-form-urlencoded",
    }
        .join("\r\n");
}

// Further texts are other candidates for the same speech. A code other than success, wherever in the reply it
// stands, voids the text; a reply may also carry no code at all. A success without any text is silence.
std::optional<QString> ReadResult(const QByteArray& reply) {
    QXmlStreamReader xml(reply.trimmed());
    std::optional<QString> text;
    bool success = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == u"Text" && !text) {
            text = xml.readElementText();
        } else if (xml.name() == u"ResCode") {
            success = xml.readElementText().trimmed() == "Success";
            if (!success) {
                return std::nullopt;
            }
        }
        if (xml.hasError()) {
            return std::nullopt;
        }
        if (success && text) {
            return text;
        }
    }
    if (xml.hasError()) {
        return std::nullopt;
    }
    return text ? text : success ? std::optional(QString()) : std::nullopt;
}

}  // namespace

std::optional<QString> RecognizeSinoVoiceFile(const Services::SinoVoice& account, const QString& path,
                                              const QString& proxy, std::stop_token abort,
                                              const QDateTime& now) {
    const std::optional<QByteArray> audio = ReadWholeFile(path);
    if (!audio) {
        return std::nullopt;
    }
    HttpRequestOptions request{.url = ServiceAddress(account.endpoint),
                               .method = HttpMethod::Post,
                               .bodyBytes = *audio,
                               .headers = SignedHeaders(account, now),
                               .proxy = proxy};
    HttpResponse response;
    HttpRequestCom(request, response, abort);
    return response.Succeeded() ? ReadResult(response.body) : std::nullopt;
}

}  // namespace vormeli
