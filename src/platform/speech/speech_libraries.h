#pragma once

#include <QString>

#include <optional>

#include "platform/speech/speech_api.h"

namespace vormeli {

struct RecognitionLibrary {
    decltype(&MSPLogin) login;
    decltype(&QISRSessionBegin) sessionBegin;
    decltype(&QISRAudioWrite) audioWrite;
    decltype(&QISRGetResult) getResult;
    decltype(&QISRSessionEnd) sessionEnd;
};

struct SynthesisLibrary {
    decltype(&QTTSInit) init;
    decltype(&QTTSSessionBegin) sessionBegin;
    decltype(&QTTSTextPut) textPut;
    decltype(&QTTSAudioGet) audioGet;
    decltype(&QTTSSessionEnd) sessionEnd;
};

// Nothing when the run directory lacks the library or the library lacks a function. A loaded library stays
// until the process ends, because it may have threads of its own.
std::optional<RecognitionLibrary> LoadRecognitionLibrary(const QString& runDirectory);
std::optional<SynthesisLibrary> LoadSynthesisLibrary(const QString& runDirectory);

}  // namespace vormeli
