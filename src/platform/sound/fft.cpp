#include "platform/sound/fft.h"

#include <cmath>
#include <numbers>

#include "platform/sound/libav.h"

namespace vormeli {

std::vector<float> FftMagnitudes(std::span<const float> samples) {
    const int size = static_cast<int>(samples.size());
    std::vector<float> magnitudes(size / 2);
    AVTXContext* created = nullptr;
    av_tx_fn transform = nullptr;
    const float scale = 1;
    if (av_tx_init(&created, &transform, AV_TX_FLOAT_FFT, 0, size, &scale, AV_TX_UNALIGNED) < 0) {
        return magnitudes;
    }
    const LibavHandle<AVTXContext, av_tx_uninit> context(created);

    std::vector<AVComplexFloat> input(size);
    std::vector<AVComplexFloat> output(size);
    for (int i = 0; i < size; ++i) {
        input[i].re = samples[i] * (1 - std::cos(2 * std::numbers::pi_v<float> * i / size)) / size;
    }
    transform(context.get(), output.data(), input.data(), sizeof(AVComplexFloat));
    for (size_t i = 0; i < magnitudes.size(); ++i) {
        magnitudes[i] = 2 * std::hypot(output[i].re, output[i].im);
    }
    return magnitudes;
}

}  // namespace vormeli
