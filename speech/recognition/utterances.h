#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace vormeli::speech {

using Utterance = std::span<const std::int16_t>;

// Cuts 16000 Hz sound, at its quietest moments, into stretches short enough to decode in one go. Stretches
// of silence or steady noise are left out, since the decoder would find words in them.
std::vector<Utterance> FindUtterances(std::span<const std::int16_t> sound);

}  // namespace vormeli::speech
