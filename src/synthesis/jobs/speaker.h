#pragma once

#include <QString>

#include <functional>
#include <stop_token>

#include "core/preferences.h"
#include "core/services.h"

namespace vormeli {

class QttsSession;

// What an engine's panel shows. An engine leaves alone what it has no control for.
struct VoiceSettings {
    // The position and the text of the voice box.
    int voice = 0;
    QString voiceName;
    // Slider positions, from 1.
    int speed = 0;
    int pitch = 0;
    int volume = 0;
};

enum class SpeechPurpose { VoiceTest, ShortText, LongText };

// What the engines need to reach their services.
struct SpeechAccess {
    const Services& services;
    const SharedPreferences& preferences;
    QttsSession& qtts;
};

// An engine made ready for one job or one voice test. It blocks until it has spoken the text into the file;
// false when there is no such file.
using Speaker = std::function<bool(const QString& text, const VoiceSettings& settings, const QString& path)>;

}  // namespace vormeli
