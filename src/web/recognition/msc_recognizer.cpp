#include "web/recognition/msc_recognizer.h"

#include <limits>
#include <mutex>
#include <utility>

#include "core/code_page.h"
#include "core/files.h"
#include "platform/speech/speech_libraries.h"
#include "platform/speech/turns.h"

namespace vormeli {
namespace {

constexpr std::chrono::milliseconds kResultWait{100};
constexpr qsizetype kBytesPerMillisecond = kSpeechRate * 2 / 1000;

QByteArray SessionParameters(SpeechLanguages languages) {
    const QByteArray language = languages.english     ? "en_us, accent = mandarin"
                                : languages.cantonese ? "zh_cn, accent = cantonese"
                                                      : "zh_cn, accent = mandarin";
    return "sub = iat, domain = iat, language = " + language +
           ", sample_rate = 16000, result_type = plain, result_encoding = gb2312";
}

}  // namespace

struct MscRecognizer::Shared {
    const std::optional<RecognitionLibrary>& Library() {
        std::call_once(loadTried, [this] { library = LoadRecognitionLibrary(runDirectory); });
        return library;
    }

    QString runDirectory;
    QString appId;
    SpeechPatience patience;
    std::once_flag loadTried;
    std::optional<RecognitionLibrary> library;
    std::once_flag loginTried;
    bool loggedIn = false;
    Turns turns;
};

MscRecognizer::MscRecognizer(QString runDirectory, QString appId, SpeechPatience patience)
    : shared_(std::make_shared<Shared>()) {
    shared_->runDirectory = std::move(runDirectory);
    shared_->appId = std::move(appId);
    shared_->patience = patience;
}

std::optional<QString> MscRecognizer::RecognizeFile(const QString& path, SpeechLanguages languages,
                                                    std::stop_token abort) {
    const Turns::Turn turn(shared_->turns, abort);
    if (!turn) {
        return std::nullopt;
    }
    // After a failed login it is the library that refuses the session.
    Login();
    const std::optional<QByteArray> wav = ReadWholeFile(path);
    if (!wav || !BeginSession(languages)) {
        return std::nullopt;
    }
    std::optional<QString> text = Recognize(*wav, abort);
    EndSession();
    return text;
}

bool MscRecognizer::Login() {
    std::call_once(shared_->loginTried, [this] {
        const QByteArray parameters =
            "appid = " + EncodeGbk(shared_->appId) +
            ", coding_libs=speexx.dll,vad_enable=true,audio_coding=speex,work_dir = .";
        const auto& library = shared_->Library();
        shared_->loggedIn = library && library->login("", "", parameters.constData()) == 0;
    });
    return shared_->loggedIn;
}

bool MscRecognizer::BeginSession(SpeechLanguages languages) {
    if (!languages.mandarin && !languages.cantonese && !languages.english) {
        return true;
    }
    const auto& library = shared_->Library();
    if (!library) {
        return false;
    }
    int error = 0;
    sessionId_ = library->sessionBegin("", SessionParameters(languages).constData(), &error);
    return error == 0;
}

std::optional<QString> MscRecognizer::Recognize(const QByteArray& wav, std::stop_token abort) {
    const auto& library = shared_->Library();
    int endPoint = 0;
    int status = 0;
    if (!library || wav.size() > std::numeric_limits<unsigned>::max() ||
        library->audioWrite(sessionId_.constData(), wav.constData(), wav.size(), kLastAudioBlock, &endPoint,
                            &status) != 0) {
        return std::nullopt;
    }
    PollBudget budget(shared_->patience, std::chrono::milliseconds(wav.size() / kBytesPerMillisecond),
                      kResultWait);
    QByteArray text;
    while (status != kRecognitionComplete) {
        int error = 0;
        const QByteArray piece =
            library->getResult(sessionId_.constData(), &status, kResultWait.count(), &error);
        if (error != 0 || (status != kRecognitionComplete && !budget.Next(!piece.isEmpty(), abort))) {
            return std::nullopt;
        }
        text += piece;
    }
    return DecodeGbk(text);
}

bool MscRecognizer::EndSession() {
    const QByteArray id = std::exchange(sessionId_, {});
    const auto& library = shared_->Library();
    return library && library->sessionEnd(id.constData(), "") == 0;
}

}  // namespace vormeli
