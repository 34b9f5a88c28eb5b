#pragma once

#include <optional>
#include <string_view>

#include "common/resample.h"

namespace vormeli::speech {

// The sound of a WAV file as the model wants it: one channel at 16000 Hz. Bytes without a header are taken
// to be that already. Nothing for a damaged header or a compressed format.
std::optional<Samples> ModelAudio(std::string_view bytes);

}  // namespace vormeli::speech
