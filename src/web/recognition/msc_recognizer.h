#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <stop_token>

#include "platform/speech/poll_budget.h"
#include "web/recognition/speech_languages.h"

namespace vormeli {

// Recognition by the library `mscc` of the run directory. Its calls block, so they belong on a worker.
// A copy has its own session id and shares the login and the turn.
class MscRecognizer {
public:
    MscRecognizer(QString runDirectory, QString appId, SpeechPatience patience = {});

    // One WAV file in a session of its own, after a login if none was tried yet. Any number of threads may
    // call it; they are served in order. An empty text is silence, nothing is a failure or an abort.
    std::optional<QString> RecognizeFile(const QString& path, SpeechLanguages languages,
                                         std::stop_token abort = {});

    // Loads the library and logs in, once: later calls repeat the first outcome. Safe on any thread.
    bool Login();

    // The steps of RecognizeFile, for one thread at a time. Of several languages the last one counts; with
    // none, BeginSession opens nothing and returns true, and Recognize then fails.
    bool BeginSession(SpeechLanguages languages);
    std::optional<QString> Recognize(const QByteArray& wav, std::stop_token abort = {});
    bool EndSession();

private:
    struct Shared;

    std::shared_ptr<Shared> shared_;
    QByteArray sessionId_;
};

}  // namespace vormeli
