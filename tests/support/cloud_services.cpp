#include "support/cloud_services.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <stdexcept>
#include <utility>

#include "core/files.h"

namespace vormeli::test {

namespace {

constexpr const char* kServicesIni = R"([baidu]
oauth_endpoint=%1
recognition_endpoint=%1
synthesis_endpoint=%1
client_id=BaiduId
client_secret=BaiduSecret
device_id=00-11-22-AA-BB-CC
[translate]
endpoint=%1
app_id=2015063000000001
secret_key=12345678
salt=1435660288
[google]
endpoint=%1
api_key=Google-Key
[ibm]
endpoint=%1
user=ibm-user
password=IbmPassword
[unisound]
endpoint=%1
app_key=unisoundkey
user_id=YZS1
[sinovoice]
endpoint=%1
app_key=ab12cd34
developer_key=developerkey
)";

Reply Json(const QJsonObject& object, int status = 200) {
    return {.body = QJsonDocument(object).toJson(), .status = status, .contentType = "application/json"};
}

QJsonArray Results(const QString& text) {
    const QJsonObject alternative{{"transcript", text}, {"confidence", 0.9}};
    return text.isEmpty() ? QJsonArray() : QJsonArray{QJsonObject{{"alternatives", QJsonArray{alternative}}}};
}

QByteArray Md5(const QString& text) {
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex();
}

bool IsStereoWav(const QByteArray& audio) {
    constexpr qsizetype kChannelsOffset = 22;
    return audio.startsWith("RIFF") && audio.mid(kChannelsOffset).startsWith('\2');
}

}  // namespace

CloudServices::CloudServices() {
    const QTemporaryDir folder;
    if (!WriteWholeFile(folder.filePath("services.ini"), ServicesIni())) {
        throw std::runtime_error("Cannot write services.ini");
    }
    accounts_ = LoadServices(folder.path());
    AlwaysHear("你好");
    OnTranslation([](const TranslationRequest& request) {
        QStringList lines = QString(request.text).remove('\r').split('\n', Qt::SkipEmptyParts);
        for (QString& line : lines) {
            line.prepend(request.to + ':');
        }
        return lines.join('\n');
    });

    const auto route = [this](const char* method, const char* path, auto service) {
        server_.Route(method, path, std::bind_front(service, this));
    };
    route("GET", "/oauth/2.0/token", &CloudServices::Token);
    route("POST", "//server_api", &CloudServices::Baidu);
    route("POST", "/v1/speech:recognize", &CloudServices::Google);
    route("POST", "/speech-to-text/api/v1/recognize", &CloudServices::Ibm);
    route("POST", "/USCService/WebApi", &CloudServices::Unisound);
    route("POST", "/asr/Recognise", &CloudServices::SinoVoice);
    route("GET", "/api/trans/vip/translate", &CloudServices::Translate);
}

QByteArray CloudServices::ServicesIni() const {
    return QString(kServicesIni).arg(server_.Url()).toUtf8();
}

void CloudServices::OnRecognition(std::function<Answer(const RecognitionRequest&)> script) {
    recognitionScript_.Set(std::move(script));
}

void CloudServices::AlwaysHear(const Answer& answer) {
    OnRecognition([answer](const RecognitionRequest&) { return answer; });
}

void CloudServices::OnTranslation(std::function<Answer(const TranslationRequest&)> script) {
    translationScript_.Set(std::move(script));
}

CloudServices::Answer CloudServices::Hear(CloudEngine engine, const ServedRequest& request,
                                          const QByteArray& audio, const QString& language) {
    RecognitionRequest heard{
        .engine = engine, .audio = audio, .language = language, .closing = request.closing};
    recognitions_.Update([&](QList<RecognitionRequest>& all) {
        heard.index = int(all.size());
        all << heard;
    });
    return recognitionScript_.Get()(heard);
}

Reply CloudServices::Token(const ServedRequest& request) {
    if (request.Query("client_id") != accounts_.baidu.clientId ||
        request.Query("client_secret") != accounts_.baidu.clientSecret) {
        return Json({{"error", "invalid_client"}, {"error_description", "unknown client id"}}, 401);
    }
    return Json({{"refresh_token", "25.refresh"},
                 {"expires_in", 2592000},
                 {"session_key", "key"},
                 {"access_token", kBaiduToken},
                 {"scope", "public"},
                 {"session_secret", "secret"}});
}

Reply CloudServices::Baidu(const ServedRequest& request) {
    if (request.Query("token") != kBaiduToken) {
        return Json({{"err_no", 3302}, {"err_msg", "authentication failed."}});
    }
    const Answer answer = Hear(CloudEngine::Baidu, request, request.body, request.Query("lan"));
    if (!answer) {
        return Json({{"err_no", 3303}, {"err_msg", "server error."}});
    }
    if (answer->isEmpty()) {
        return Json({{"err_no", 3301}, {"err_msg", "speech quality error."}});
    }
    return Json({{"err_no", 0}, {"err_msg", "success."}, {"result", QJsonArray{*answer}}, {"sn", "1"}});
}

Reply CloudServices::Google(const ServedRequest& request) {
    const QJsonDocument body = QJsonDocument::fromJson(QByteArray(request.body).replace('\'', '"'));
    const QByteArray audio = QByteArray::fromBase64(body["audio"]["content"].toString().toLatin1());
    const QString language = body["config"]["languageCode"].toString();
    const bool valid =
        request.Query("key") == accounts_.google.apiKey && !language.isEmpty() && !IsStereoWav(audio);
    const Answer answer = valid ? Hear(CloudEngine::Google, request, audio, language) : std::nullopt;
    if (!answer) {
        return Json({{"error", QJsonObject{{"code", 400}, {"status", "INVALID_ARGUMENT"}}}}, 400);
    }
    return Json(answer->isEmpty() ? QJsonObject() : QJsonObject{{"results", Results(*answer)}});
}

Reply CloudServices::Ibm(const ServedRequest& request) {
    const QByteArray login = (accounts_.ibm.user + ':' + accounts_.ibm.password).toUtf8();
    if (request.Header("Authorization") != "Basic " + login.toBase64()) {
        return Json({{"code", 401}, {"error", "Unauthorized"}}, 401);
    }
    const Answer answer = Hear(CloudEngine::Ibm, request, request.body, request.Query("model"));
    if (!answer) {
        return Json({{"code", 500}, {"error", "Internal Server Error"}}, 500);
    }
    if (answer->isEmpty()) {
        return Json({{"code", 400}, {"error", "No speech detected for 30s."}}, 400);
    }
    return Json({{"result_index", 0}, {"results", Results(*answer)}});
}

Reply CloudServices::Unisound(const ServedRequest& request) {
    const bool valid = request.Query("appkey") == accounts_.unisound.appKey;
    const Answer answer = valid ? Hear(CloudEngine::Unisound, request, request.body) : std::nullopt;
    return answer
               ? Reply{.body = answer->toUtf8(), .contentType = "text/plain; charset=utf-8"}
               : Reply{
                     .body = "<html>Internal Server Error</html>", .status = 500, .contentType = "text/html"};
}

Reply CloudServices::SinoVoice(const ServedRequest& request) {
    const bool valid = request.Header("x-session-key") ==
                       Md5(request.Header("x-request-date") + accounts_.sinoVoice.developerKey);
    const Answer answer = valid ? Hear(CloudEngine::SinoVoice, request, request.body) : std::nullopt;
    QString info = "<ResCode>Failed</ResCode><ResMessage>Bad request</ResMessage><ErrorNo>20402</ErrorNo>";
    if (answer) {
        info = "<ResCode>Success</ResCode><ErrorNo>0</ErrorNo>";
        info += answer->isEmpty() ? "<ResultCount>0</ResultCount>"
                                  : "<ResultCount>1</ResultCount><Result><Text>" + answer->toHtmlEscaped() +
                                        "</Text><Score>90</Score></Result>";
    }
    return {
        .body = R"(<?xml version="1.0" encoding="UTF-8"?><ResponseInfo>)" + info.toUtf8() + "</ResponseInfo>",
        .contentType = "text/xml"};
}

Reply CloudServices::Translate(const ServedRequest& request) {
    const TranslationRequest asked{request.Query("q"), request.Query("from"), request.Query("to"),
                                   request.closing};
    if (request.Query("sign") !=
        Md5(request.Query("appid") + asked.text + request.Query("salt") + accounts_.translate.secretKey)) {
        return Json({{"error_code", "54001"}, {"error_msg", "Invalid Sign"}});
    }
    if (asked.text.isEmpty() || asked.from.isEmpty() || asked.to.isEmpty()) {
        return Json({{"error_code", "54000"}, {"error_msg", "PARAM_FROM_TO_OR_Q_EMPTY"}});
    }
    translations_.Update([&](QList<TranslationRequest>& all) { all << asked; });
    const Answer answer = translationScript_.Get()(asked);
    if (!answer) {
        return Json({{"error_code", "52002"}, {"error_msg", "SYSTEM ERROR"}});
    }
    QJsonArray lines;
    for (const QString& line : answer->split('\n')) {
        lines << QJsonObject{{"src", asked.text.section('\n', lines.size(), lines.size())}, {"dst", line}};
    }
    return Json({{"from", asked.from}, {"to", asked.to}, {"trans_result", lines}});
}

}  // namespace vormeli::test
