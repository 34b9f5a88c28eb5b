#pragma once

#include <array>

#include "web/recognition/speech_languages.h"

namespace vormeli {

enum class Engine { Baidu, Iflytek, Unisound, SinoVoice, Google, Ibm };

struct EngineInfo {
    Engine engine;
    const char* name;
    // The value of 默认引擎.
    const char* storedName;
    // Of the 8000 Hz audio that it takes.
    int channels;
};

inline constexpr std::array kEngines{
    EngineInfo{Engine::Baidu, "百度", "百度", 1},
    EngineInfo{Engine::Iflytek, "讯飞", "讯飞", 2},
    EngineInfo{Engine::Unisound, "云知声", "云知声", 2},
    EngineInfo{Engine::SinoVoice, "捷通华声", "捷通华声", 2},
    EngineInfo{Engine::Google, "谷歌", "google", 1},
    EngineInfo{Engine::Ibm, "IBM", "IBM", 2},
};

constexpr const EngineInfo& InfoOf(Engine engine) {
    return kEngines[static_cast<std::size_t>(engine)];
}

// What a request needs to know of the user's choice.
struct RecognitionChoice {
    Engine engine = Engine::Unisound;
    SpeechLanguages languages;
    // The server's switch that has the speech library serve the Baidu choice.
    bool remoteEngineSwitch = false;

    Engine ServingEngine() const {
        return engine == Engine::Baidu && remoteEngineSwitch ? Engine::Iflytek : engine;
    }
    int Channels() const { return InfoOf(ServingEngine()).channels; }
};

}  // namespace vormeli
