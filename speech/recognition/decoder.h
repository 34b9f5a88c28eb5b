#pragma once

#include <pocketsphinx.h>

#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>

#include "recognition/utterances.h"

namespace vormeli::speech {

// PocketSphinx with its English model, which is loaded at the first utterance. Threads take turns.
class Decoder {
public:
    // The words, with a blank after each. Nothing when the engine fails or `cancel` came before its turn.
    std::optional<std::string> Decode(Utterance utterance, std::stop_token cancel);

private:
    bool Load();

    std::mutex mutex_;
    std::unique_ptr<ps_decoder_t, decltype(&ps_free)> engine_{nullptr, ps_free};
};

}  // namespace vormeli::speech
