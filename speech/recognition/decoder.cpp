#include "recognition/decoder.h"

#include <sphinxbase/err.h>

namespace vormeli::speech {

std::optional<std::string> Decoder::Decode(Utterance utterance, std::stop_token cancel) {
    const std::scoped_lock lock(mutex_);
    if (cancel.stop_requested() || !Load() || cancel.stop_requested()) {
        return std::nullopt;
    }
    // A new stream forgets the noise of the last one, which may have come from another recording.
    if (ps_start_stream(engine_.get()) < 0 || ps_start_utt(engine_.get()) < 0) {
        return std::nullopt;
    }
    // Given whole, the utterance is normalised by its own mean and not by a running guess.
    const int frames = ps_process_raw(engine_.get(), utterance.data(), utterance.size(), /*no_search=*/0,
                                      /*full_utt=*/1);
    if (ps_end_utt(engine_.get()) < 0 || frames < 0) {
        return std::nullopt;
    }
    const char* words = ps_get_hyp(engine_.get(), nullptr);
    return words != nullptr && *words != '\0' ? std::string(words) + ' ' : std::string();
}

bool Decoder::Load() {
    if (!engine_) {
        err_set_logfp(nullptr);
        const std::unique_ptr<cmd_ln_t, decltype(&cmd_ln_free_r)> settings(
            cmd_ln_init(nullptr, ps_args(), /*strict=*/1, "-hmm", VORMELI_MODEL_FOLDER "/en-us", "-lm",
                        VORMELI_MODEL_FOLDER "/en-us.lm.bin", "-dict",
                        VORMELI_MODEL_FOLDER "/cmudict-en-us.dict", nullptr),
            cmd_ln_free_r);
        engine_.reset(settings ? ps_init(settings.get()) : nullptr);
    }
    return engine_ != nullptr;
}

}  // namespace vormeli::speech
