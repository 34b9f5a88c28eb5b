/*
 * Turns the bytes of a recording into the mono samples that the decoder hears. ModelAudio has
 * ParseWav find the format and the data when there is a RIFF header, MixDown averages the channels
 * and repeats samples, and resampling follows only if the rate is still not the speech rate. Until
 * MixDown is done, a Sound merely points into the caller's bytes.
 */
#include "recognition/model_audio.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/speech/speech_api.h"

namespace vormeli::speech {
namespace {

constexpr int kIntegerTag = 1;
constexpr int kFloatTag = 3;
constexpr int kExtensibleTag = 0xFFFE;
// The model listens up to 6800 Hz.
constexpr int kFullBandRate = 13600;

// The defaults describe bytes without a header.
struct Sound {
    int tag = kIntegerTag;
    int channels = 1;
    int rate = kSpeechRate;
    int bits = 16;
    std::string_view data;
};

template <typename Number>
Number NumberAt(std::string_view bytes, size_t offset) {
    // Copied because the offset may be unaligned. Nothing is checked here, so the caller must
    // ensure that the number lies within the bytes.
    Number number{};
    std::memcpy(&number, bytes.data() + offset, sizeof number);
    return number;
}

std::optional<Sound> ParseFormat(std::string_view chunk) {
    if (chunk.size() < 16) {
        return std::nullopt;
    }
    Sound sound{.tag = NumberAt<std::uint16_t>(chunk, 0),
                .channels = NumberAt<std::uint16_t>(chunk, 2),
                .rate = NumberAt<std::int32_t>(chunk, 4),
                .bits = NumberAt<std::uint16_t>(chunk, 14)};
    // The extensible form keeps the real tag at offset 24. A chunk too short for it retains 0xFFFE
    // and is refused below.
    if (sound.tag == kExtensibleTag && chunk.size() >= 26) {
        sound.tag = NumberAt<std::uint16_t>(chunk, 24);
    }
    const bool integers =
        sound.tag == kIntegerTag && sound.bits % 8 == 0 && sound.bits >= 8 && sound.bits <= 32;
    const bool floats = sound.tag == kFloatTag && sound.bits == 32;
    // A channel count of zero would make MixDown divide by zero.
    const bool usable =
        (integers || floats) && sound.channels > 0 && sound.rate >= 4000 && sound.rate <= 768000;
    return usable ? std::optional(sound) : std::nullopt;
}

std::optional<Sound> ParseWav(std::string_view bytes) {
    std::optional<Sound> sound;
    // The chunks start after the 12 bytes of the RIFF header.
    for (size_t offset = 12; offset + 8 <= bytes.size();) {
        const std::string_view id = bytes.substr(offset, 4);
        const size_t size = NumberAt<std::uint32_t>(bytes, offset + 4);
        const std::string_view rest = bytes.substr(offset + 8);
        if (id == "fmt ") {
            // A refused format leaves `sound` empty, so the data chunk after it is passed over and
            // the result is nothing.
            sound = ParseFormat(rest.substr(0, size));
        } else if (id == "data" && sound) {
            // A recording that was cut short never had its size filled in.
            sound->data = size == 0 ? rest : rest.substr(0, size);
            return sound;
        }
        // Chunks are padded to an even length: a size of 5 moves on by 8 + 5 + 1 = 14.
        offset += 8 + size + size % 2;
    }
    return std::nullopt;
}

int SampleAt(const Sound& sound, size_t index) {
    const size_t width = sound.bits / 8;
    if (sound.tag == kFloatTag) {
        const auto value = NumberAt<float>(sound.data, index * width);
        // clamp would let NaN through, and converting that to int is undefined.
        return std::isnan(value) ? 0 : int(std::clamp(value, -1.0F, 1.0F) * 32767);
    }
    // Bytes are unsigned around 128, so 0 becomes -32768 and 255 becomes 32512. Wider samples give
    // their top two bytes: for 24 bits, index 1 reads at 2 * 3 - 2 = 4.
    return width == 1 ? (NumberAt<std::uint8_t>(sound.data, index) - 128) * 256
                      : NumberAt<std::int16_t>(sound.data, (index + 1) * width - 2);
}

Samples MixDown(const Sound& sound, int repeats) {
    // An incomplete last frame is dropped: 10 bytes of 16-bit stereo are 2 frames.
    const size_t frames = sound.data.size() / (sound.channels * sound.bits / 8);
    Samples samples(frames * repeats);
    for (size_t frame = 0; frame < frames; ++frame) {
        std::int64_t sum = 0;
        for (int channel = 0; channel < sound.channels; ++channel) {
            sum += SampleAt(sound, frame * sound.channels + channel);
        }
        std::fill_n(&samples[frame * repeats], repeats, std::int16_t(sum / sound.channels));
    }
    return samples;
}

}  // namespace

std::optional<Samples> ModelAudio(std::string_view bytes) {
    std::optional<Sound> sound = bytes.starts_with("RIFF") ? ParseWav(bytes) : Sound{.data = bytes};
    if (!sound || bytes.empty()) {
        return std::nullopt;
    }
    // The model is lost when its upper bands are empty, as clean resampling leaves them. Repeating each
    // sample mirrors the sound into them, and two channels at 8000 Hz are such a repetition already.
    if (sound->channels == 2 && sound->rate * 2 == kSpeechRate) {
        // Left and right then simply follow each other as one channel.
        sound->channels = 1;
        sound->rate = kSpeechRate;
    }
    // The least number of repeats that reaches the full band, rounded up: 8000 Hz mono gets 2 and
    // needs no resampling, 11025 Hz gets 2 and is resampled from 22050, and 44100 Hz gets 1.
    const int repeats = (kFullBandRate + sound->rate - 1) / sound->rate;
    const int rate = sound->rate * repeats;
    Samples samples = MixDown(*sound, repeats);
    if (rate == kSpeechRate) {
        return samples;
    }
    return ResampleToSpeechRate(samples, rate);
}

}  // namespace vormeli::speech
