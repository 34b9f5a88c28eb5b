#include "recognition/utterances.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/speech/speech_api.h"

namespace vormeli::speech {
namespace {

constexpr size_t kFrame = kSpeechRate / 20;
constexpr size_t kShortestCut = 5 * kSpeechRate;
constexpr size_t kLongest = 15 * kSpeechRate;
// Longer than the closure of a consonant, so that a cut falls between words.
constexpr size_t kPauseFrames = 6;
// About -66 dB.
constexpr double kFaintestSpeech = 16;
// Syllables stand out from the background by at least this factor.
constexpr double kLeastContrast = 1.6;

// The standard deviation of each whole frame, which a microphone's offset does not raise.
std::vector<double> FrameLevels(Utterance sound) {
    std::vector<double> levels;
    for (; sound.size() >= kFrame; sound = sound.subspan(kFrame)) {
        double sum = 0;
        double squares = 0;
        for (const double sample : sound.first(kFrame)) {
            sum += sample;
            squares += sample * sample;
        }
        levels.push_back(std::sqrt(std::max(0.0, squares - sum * sum / kFrame) / kFrame));
    }
    return levels;
}

bool MayHoldSpeech(Utterance sound) {
    std::vector<double> levels = FrameLevels(sound);
    if (levels.empty()) {
        return false;
    }
    std::sort(levels.begin(), levels.end());
    return levels.back() >= std::max(kFaintestSpeech, kLeastContrast * levels[levels.size() / 10]);
}

size_t FirstCut(Utterance sound) {
    if (sound.size() <= kLongest) {
        return sound.size();
    }
    // What is left must not be a scrap.
    const size_t latest = std::min(kLongest, sound.size() - kShortestCut);
    const std::vector<double> levels = FrameLevels(sound.subspan(kShortestCut, latest - kShortestCut));
    const auto loudness = [&](size_t first) {
        return std::accumulate(&levels[first], &levels[first] + kPauseFrames, 0.0);
    };
    size_t quietest = 0;
    for (size_t first = 1; first + kPauseFrames <= levels.size(); ++first) {
        if (loudness(first) <= loudness(quietest)) {
            quietest = first;
        }
    }
    return kShortestCut + (quietest + kPauseFrames / 2) * kFrame;
}

}  // namespace

std::vector<Utterance> FindUtterances(std::span<const std::int16_t> sound) {
    std::vector<Utterance> utterances;
    while (!sound.empty()) {
        const Utterance stretch = sound.first(FirstCut(sound));
        if (MayHoldSpeech(stretch)) {
            utterances.push_back(stretch);
        }
        sound = sound.subspan(stretch.size());
    }
    return utterances;
}

}  // namespace vormeli::speech
