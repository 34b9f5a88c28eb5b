#pragma once

#include <span>
#include <vector>

namespace vormeli {

// The magnitudes of the lower half of the Hann-windowed spectrum; a full-scale sine gives 1. The number of
// samples is a power of two.
std::vector<float> FftMagnitudes(std::span<const float> samples);

}  // namespace vormeli
