#pragma once

#include <array>

namespace vormeli {

constexpr int kSpectrumBarCount = 100;
// Pixels of bar height for one unit of magnitude.
constexpr int kSpectrumScale = 600;

// The values behind the spectrum displays, shared by all panels.
struct Spectrum {
    using Values = std::array<float, 256>;

    // One tick: each peak falls or takes the new magnitude, and is cut to the canvas.
    void AgePeaks(int canvasHeight);

    Values fft{};
    Values slowPeaks{};
    Values fastPeaks{};
};

}  // namespace vormeli
