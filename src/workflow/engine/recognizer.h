#pragma once

#include <chrono>
#include <optional>

#include "audio/convert/converter.h"
#include "core/pace.h"
#include "core/preferences.h"
#include "core/services.h"
#include "web/http/cookie_jar.h"
#include "web/recognition/msc_recognizer.h"
#include "workflow/engine/engine.h"

namespace vormeli {

struct RecognitionOptions {
    // Between preparing the audio and sending it.
    std::chrono::milliseconds wait{0};
    // The user has switched conversion off: the file goes out in whatever form it has.
    bool unconverted = false;
};

// Turns an audio file into text. Every way into recognition comes through here, from any number of workers.
class Recognizer {
public:
    struct Needs {
        const Services& services;
        const SharedPreferences& preferences;
        const Folders& folders;
        const Converter& converter;
        MscRecognizer& mscRecognizer;
        Pace pace;
    };

    explicit Recognizer(Needs needs) : needs_(needs) {}

    // Nothing is a failure, an empty text is silence. Audio that is not in the form which the engine takes,
    // as after a change of engine in mid-run, goes out as a converted copy. SinoVoice knows only Mandarin.
    std::optional<QString> RecognizeFile(const QString& path, const RecognitionChoice& choice,
                                         std::stop_token abort, const RecognitionOptions& options = {}) const;

private:
    bool WriteEngineCopy(const QString& path, const RecognitionChoice& choice, const QString& copy,
                         std::stop_token abort) const;
    std::optional<QString> Send(const QString& path, const RecognitionChoice& choice,
                                std::stop_token abort) const;

    Needs needs_;
    CookieJar cookieJar_;
};

}  // namespace vormeli
