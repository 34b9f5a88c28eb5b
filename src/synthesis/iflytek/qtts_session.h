#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <stop_token>

#include "core/services.h"
#include "platform/speech/poll_budget.h"
#include "platform/speech/speech_libraries.h"
#include "platform/speech/turns.h"

namespace vormeli {

// The values of one synthesis, by the library's names for them.
struct QttsSessionParams {
    QString ssm = "1";
    QString ent = "intp";
    // The voice code, then speed and volume from 1 to 10.
    QString vcn;
    QString spd;
    QString vol;
    QString ttp = "text";
    QString tte = "GB2312";
    QString bgs = "0";
    QString aue = "speex";
    QString quality = "5";
    QString auf = "audio/L16;rate=16000";
};

// Synthesis by the library `msc` of the run directory. Its calls block, so they belong on a worker. Any
// number of threads may call; they are served in order, so a voice test never ends the session of a job.
class QttsSession {
public:
    explicit QttsSession(QString runDirectory, SpeechPatience patience = {});

    // InitQtts with the program's values and one of the app ids, unless it has been tried: later calls repeat
    // the first outcome. A job calls it too, since the worker that the toolbar started may not have run yet.
    bool StartOnce(const Services::Iflytek& account, std::stop_token abort = {});
    // The library is always given "speex.dll", whatever `codingLibs` says.
    bool InitQtts(const QString& serverUrl, const QString& appId, const QString& timeout,
                  const QString& codingLibs, const QString& maxTextSize, std::stop_token abort = {});

    // Speaks the text into a WAV file, 16000 Hz mono. False on a failure or an abort; nothing is written
    // then.
    [[nodiscard]] bool SynthesizeWithQtts(const QString& text, const QttsSessionParams& params,
                                          bool writeFile, const QString& wavPath, std::stop_token abort = {});

private:
    bool HasLibrary();
    bool Init(const QString& serverUrl, const QString& appId, const QString& timeout,
              const QString& maxTextSize);
    void EndQttsSession();
    void BeginQttsSession(const QttsSessionParams& params);
    std::optional<QByteArray> CollectQttsAudio(qsizetype textLength, std::stop_token abort);

    const QString runDirectory_;
    const SpeechPatience patience_;
    Turns turns_;
    // These belong to whoever has the turn.
    std::optional<SynthesisLibrary> library_;
    std::optional<bool> started_;
    QByteArray qttsSessionId_;
};

}  // namespace vormeli
