/*
 * Converts decoded frames to 16-bit PCM through a libswresample context that lives across frames,
 * because a change of rate carries samples over from one frame to the next. Convert calls Prepare
 * first, which keeps the context while the input stays the same and otherwise builds a new one,
 * dropping what the old one held.
 */
#include "platform/sound/sample_converter.h"

#include <algorithm>

namespace vormeli {

bool SampleConverter::Prepare(const AVFrame& frame, PcmFormat format) {
    const std::tuple input{frame.format, frame.sample_rate, frame.ch_layout.nb_channels};
    // Only the input is compared, so `format` has to stay the same until Reset.
    if (context_ && input == input_) {
        return true;
    }
    input_ = input;
    AVChannelLayout from{};
    AVChannelLayout to{};
    av_channel_layout_default(&from, frame.ch_layout.nb_channels);
    av_channel_layout_default(&to, format.channels);
    SwrContext* context = nullptr;
    swr_alloc_set_opts2(&context, &to, AV_SAMPLE_FMT_S16, format.rate, &from,
                        static_cast<AVSampleFormat>(frame.format), frame.sample_rate, 0, nullptr);
    context_.reset(context);
    if (context_ && swr_init(context) < 0) {
        context_.reset();
    }
    return context_ != nullptr;
}

bool SampleConverter::Convert(const AVFrame& frame, PcmFormat format, std::vector<qint16>& samples) {
    samples.clear();
    if (!Prepare(frame, format)) {
        return false;
    }
    // An upper bound that counts samples held back earlier; the vector is cut to the real number
    // below, which may be zero on success.
    const int room = std::max(swr_get_out_samples(context_.get(), frame.nb_samples), 0);
    samples.resize(static_cast<size_t>(room) * format.channels);
    auto* target = reinterpret_cast<uint8_t*>(samples.data());
    const int frames = swr_convert(context_.get(), &target, room,
                                   const_cast<const uint8_t**>(frame.extended_data), frame.nb_samples);
    samples.resize(static_cast<size_t>(std::max(frames, 0)) * format.channels);
    return frames >= 0;
}

}  // namespace vormeli
