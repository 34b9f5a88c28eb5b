#pragma once

#include <mutex>
#include <optional>

#include "common/resample.h"
#include "synthesis/phrases.h"
#include "synthesis/speakers.h"

namespace vormeli::speech {

struct Delivery {
    Speaker speaker;
    // Both from 1 to 10.
    int speed;
    int volume;
};

// eSpeak NG, of which a process has one. Threads take turns.
class Synthesizer {
public:
    bool Start();
    bool IsStarted();
    // At 16000 Hz.
    std::optional<Samples> Speak(const Phrase& phrase, const Delivery& delivery);

private:
    std::mutex mutex_;
    bool started_ = false;
};

}  // namespace vormeli::speech
