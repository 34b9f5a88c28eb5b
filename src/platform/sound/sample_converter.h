#pragma once

#include <QtGlobal>

#include <tuple>
#include <vector>

#include "platform/sound/libav.h"
#include "platform/sound/pcm_format.h"

namespace vormeli {

// Turns decoded frames into one PCM format, also when the rate or the channels change on the way.
class SampleConverter {
public:
    // Replaces `samples`. False when the frame cannot be converted.
    bool Convert(const AVFrame& frame, PcmFormat format, std::vector<qint16>& samples);
    // Forgets the samples that a change of rate holds back.
    void Reset() { context_.reset(); }

private:
    bool Prepare(const AVFrame& frame, PcmFormat format);

    std::tuple<int, int, int> input_;
    LibavHandle<SwrContext, swr_free> context_;
};

}  // namespace vormeli
