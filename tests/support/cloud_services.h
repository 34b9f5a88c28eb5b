#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <stop_token>

#include "core/guarded.h"
#include "core/services.h"
#include "support/loopback_server.h"

namespace vormeli::test {

enum class CloudEngine { Baidu, Google, Ibm, Unisound, SinoVoice };

struct RecognitionRequest {
    CloudEngine engine = CloudEngine::Baidu;
    // The file that the client sent.
    QByteArray audio;
    // As the service names it ("zh", "en-us", "zh-CN_NarrowbandModel"); empty where it has no choice.
    QString language;
    // In order of arrival, from 0.
    int index = 0;
    std::stop_token closing;
};

struct TranslationRequest {
    QString text;
    QString from;
    QString to;
    std::stop_token closing;
};

// Plays the five recognition services, the Baidu token and translation, and refuses what the real ones
// refuse: wrong credentials or signatures, and stereo sent to Google. Declare it after whatever its scripts
// refer to.
class CloudServices {
public:
    // A text; an empty text for the service's "nothing heard"; or nothing for its error reply.
    using Answer = std::optional<QString>;

    static constexpr const char* kBaiduToken = "24.0123abcd.2592000.1700000000.282335-1234567";

    CloudServices();

    // The sections of services.ini that lead here. [baidu] names this server for synthesis too.
    QByteArray ServicesIni() const;
    // The same, as the program reads it.
    const Services& Accounts() const { return accounts_; }
    // For further routes, the raw requests, and holding every reply.
    LoopbackServer& Server() { return server_; }

    // Scripts run on the server's threads, several at once, and may block until `closing` is set.
    // Without one, every recognition hears "你好".
    void OnRecognition(std::function<Answer(const RecognitionRequest&)> script);
    void AlwaysHear(const Answer& answer);
    // Without one, each line comes back as "<to>:<line>". The answer has one line for each `dst`.
    void OnTranslation(std::function<Answer(const TranslationRequest&)> script);

    // Those that got past the service's checks, recorded before their script runs.
    QList<RecognitionRequest> Recognitions() const { return recognitions_.Get(); }
    QList<TranslationRequest> Translations() const { return translations_.Get(); }

private:
    Answer Hear(CloudEngine engine, const ServedRequest& request, const QByteArray& audio,
                const QString& language = {});
    Reply Token(const ServedRequest& request);
    Reply Baidu(const ServedRequest& request);
    Reply Google(const ServedRequest& request);
    Reply Ibm(const ServedRequest& request);
    Reply Unisound(const ServedRequest& request);
    Reply SinoVoice(const ServedRequest& request);
    Reply Translate(const ServedRequest& request);

    Services accounts_;
    Guarded<std::function<Answer(const RecognitionRequest&)>> recognitionScript_;
    Guarded<std::function<Answer(const TranslationRequest&)>> translationScript_;
    Guarded<QList<RecognitionRequest>> recognitions_;
    Guarded<QList<TranslationRequest>> translations_;
    LoopbackServer server_;
};

}  // namespace vormeli::test
