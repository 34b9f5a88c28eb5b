#pragma once

#include <QtGlobal>

namespace vormeli {

// Interleaved signed 16-bit little-endian samples.
struct PcmFormat {
    static constexpr int kBitsPerSample = 16;

    int rate = 0;
    int channels = 0;

    constexpr int BytesPerFrame() const { return channels * (kBitsPerSample / 8); }
    constexpr qint64 BytesPerSecond() const { return qint64{rate} * BytesPerFrame(); }

    bool operator==(const PcmFormat&) const = default;
};

// What a ".pcm" file holds, having no header to say so.
constexpr PcmFormat kRawPcmFormat{.rate = 8000, .channels = 2};

}  // namespace vormeli
