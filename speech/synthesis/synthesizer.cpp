/*
 * Turns one phrase at a time into 16000 Hz samples with eSpeak NG. Start must succeed before Speak
 * is used. The engine's voice and parameters belong to the whole process, so Speak sets them anew
 * for each phrase and holds the mutex until the sound is complete. The engine passes its output to
 * Collect in pieces, which gather in a vector local to that call.
 */
#include "synthesis/synthesizer.h"

#include <espeak-ng/espeak_ng.h>

#include <string>

namespace vormeli::speech {
namespace {

// A phrase that ends in one of these is followed by a pause; one that ends at a change of language is not.
constexpr std::wstring_view kPauseMarks = L"。！？；，、：.!?;,:\n";

// The panel's first speed, 6, is the engine's normal 175 words a minute.
constexpr int WordsPerMinute(int speed) {
    // Speeds 1 to 10 give 100 to 235 words a minute.
    return 85 + 15 * speed;
}

// Beyond 100 the engine's output clips.
constexpr int Amplitude(int volume) {
    return 10 * volume;
}

// The engine calls this repeatedly during one synthesis, and with null samples at the end.
// Returning 0 asks it to go on; 1 would stop it.
int Collect(short* samples, int count, espeak_EVENT* events) {
    if (samples != nullptr && count > 0) {
        auto* collected = static_cast<Samples*>(events->user_data);
        collected->insert(collected->end(), samples, samples + count);
    }
    return 0;
}

// Trailing blanks are passed over, so "你好。  " still counts as ending in a mark. Text of blanks
// alone has no last character and gets no pause.
bool EndsWithPause(const std::wstring& text) {
    const size_t last = text.find_last_not_of(L' ');
    return last != std::wstring::npos && kPauseMarks.find(text[last]) != std::wstring_view::npos;
}

}  // namespace

// Calling again after success does nothing, while a failed start leaves `started_` false, so the
// next call tries afresh.
bool Synthesizer::Start() {
    const std::scoped_lock lock(mutex_);
    if (!started_) {
        espeak_ng_InitializePath(nullptr);
        started_ = espeak_ng_Initialize(nullptr) == ENS_OK &&
                   espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr) == ENS_OK;
        espeak_SetSynthCallback(Collect);
    }
    return started_;
}

bool Synthesizer::IsStarted() {
    const std::scoped_lock lock(mutex_);
    return started_;
}

std::optional<Samples> Synthesizer::Speak(const Phrase& phrase, const Delivery& delivery) {
    const std::scoped_lock lock(mutex_);
    const std::string voice = std::string(phrase.language) + '+' + std::string(delivery.speaker.variant);
    if (espeak_ng_SetVoiceByName(voice.c_str()) != ENS_OK) {
        return std::nullopt;
    }
    // The final 0 makes each value absolute. Otherwise it would add to what the previous phrase,
    // perhaps of another session, had set.
    espeak_ng_SetParameter(espeakRATE, WordsPerMinute(delivery.speed), 0);
    espeak_ng_SetParameter(espeakVOLUME, Amplitude(delivery.volume), 0);
    espeak_ng_SetParameter(espeakPITCH, delivery.speaker.pitch, 0);

    Samples samples;
    const unsigned flags = espeakCHARS_WCHAR | (EndsWithPause(phrase.text) ? espeakENDPAUSE : 0);
    // The size is in bytes and includes the closing zero. In synchronous mode the call returns
    // only after Collect has received everything, which is why it may be given the address of a
    // local vector.
    if (espeak_ng_Synthesize(phrase.text.c_str(), (phrase.text.size() + 1) * sizeof(wchar_t), 0,
                             POS_CHARACTER, 0, flags, nullptr, &samples) != ENS_OK) {
        return std::nullopt;
    }
    return ResampleToSpeechRate(samples, espeak_ng_GetSampleRate());
}

}  // namespace vormeli::speech
