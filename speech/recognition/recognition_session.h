#pragma once

#include <chrono>
#include <memory>
#include <stop_token>
#include <string>
#include <string_view>

#include "common/calls.h"
#include "recognition/decoder.h"

namespace vormeli::speech {

// Gathers audio and, after the last block, decodes it on a thread of its own. Neither loading the model nor
// an utterance can be interrupted, so nobody waits for that thread: it leaves by itself once the session is
// gone, and the decoder must last as long as the process.
class RecognitionSession {
public:
    explicit RecognitionSession(Decoder& decoder);
    ~RecognitionSession();

    Error Write(std::string_view audio, bool last);

    struct Result {
        // The words since the last call, valid until the next one; null when there are none.
        const char* words = nullptr;
        bool complete = false;
        Error error = kOk;
    };
    Result TakeResult(std::chrono::milliseconds wait);

private:
    struct Progress;

    Decoder& decoder_;
    std::string audio_;
    bool decoding_ = false;
    std::string taken_;
    std::shared_ptr<Progress> progress_;
    std::stop_source cancel_;
};

}  // namespace vormeli::speech
