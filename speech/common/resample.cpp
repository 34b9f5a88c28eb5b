/*
 * Changes the rate of mono 16-bit samples with libswresample, feeding them in blocks and appending
 * what each round yields to one growing result.
 */
#include "common/resample.h"

extern "C" {
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <memory>

#include "platform/speech/speech_api.h"

namespace vormeli::speech {

std::optional<Samples> ResampleToSpeechRate(std::span<const std::int16_t> samples, int rate) {
    // Keeps each count within an int: 100,000 samples go in as 65,536, then 34,464, then the empty
    // round.
    constexpr size_t kBlock = 1 << 16;
    AVChannelLayout mono;
    av_channel_layout_default(&mono, 1);
    SwrContext* created = nullptr;
    swr_alloc_set_opts2(&created, &mono, AV_SAMPLE_FMT_S16, kSpeechRate, &mono, AV_SAMPLE_FMT_S16, rate, 0,
                        nullptr);
    // swr_free wants the address of a pointer, hence the lambda; the context is freed on every way
    // out.
    const std::unique_ptr<SwrContext, void (*)(SwrContext*)> context(created,
                                                                     [](SwrContext* old) { swr_free(&old); });
    if (!context || swr_init(context.get()) < 0) {
        return std::nullopt;
    }
    Samples result;
    // The last round has no input and drains the filter.
    for (bool drained = false; !drained;) {
        const int count = int(std::min(samples.size(), kBlock));
        drained = count == 0;
        const size_t filled = result.size();
        // An upper bound for this round, raised to 1 if it is zero or an error code, so that there
        // is always a buffer.
        const int room = std::max(swr_get_out_samples(context.get(), count), 1);
        result.resize(filled + room);
        auto* output = reinterpret_cast<std::uint8_t*>(result.data() + filled);
        const auto* input = reinterpret_cast<const std::uint8_t*>(samples.data());
        const int made = swr_convert(context.get(), &output, room, drained ? nullptr : &input, count);
        if (made < 0) {
            return std::nullopt;
        }
        // Cuts off the room that was not used.
        result.resize(filled + made);
        samples = samples.subspan(count);
    }
    return result;
}

}  // namespace vormeli::speech
