/*
 * Lets a slow and a fast set of peaks decay behind the same magnitudes.
 */
#include "audio/player/spectrum.h"

#include <algorithm>

namespace vormeli {

void Spectrum::AgePeaks(int canvasHeight) {
    const float ceiling = static_cast<float>(canvasHeight) / kSpectrumScale;
    const auto age = [ceiling](float& peak, float magnitude, float fall) {
        // A magnitude at or above the peak replaces it at once. The ceiling is in magnitude units:
        // 72 pixels cut a peak to 0.12.
        peak = std::min(peak > magnitude ? std::max(peak - fall, 0.0F) : magnitude, ceiling);
    };
    for (int i = 0; i < kSpectrumBarCount; ++i) {
        age(slowPeaks[i], fft[i], 0.001F);
        age(fastPeaks[i], fft[i], 0.004F);
    }
}

}  // namespace vormeli
