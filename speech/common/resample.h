#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace vormeli::speech {

using Samples = std::vector<std::int16_t>;

// One channel, from `rate` to 16000 Hz.
std::optional<Samples> ResampleToSpeechRate(std::span<const std::int16_t> samples, int rate);

}  // namespace vormeli::speech
