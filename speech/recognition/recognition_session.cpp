/*
 * Gathers the audio of one session, decodes it on a detached thread after the last block, and
 * hands out words while decoding goes on. The thread and the session share a Progress, whose mutex
 * guards the words and the outcome, so either side may end first.
 */
#include "recognition/recognition_session.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "recognition/model_audio.h"

namespace vormeli::speech {

struct RecognitionSession::Progress {
    Error Decode(Decoder& decoder, std::string audio, std::stop_token cancel) {
        // The raw bytes become a temporary that is freed after this statement, not held throughout
        // decoding.
        const std::optional<Samples> samples = ModelAudio(std::exchange(audio, {}));
        if (!samples) {
            return kUnsupported;
        }
        for (const Utterance utterance : FindUtterances(*samples)) {
            const std::optional<std::string> heard = decoder.Decode(utterance, cancel);
            if (!heard) {
                return kEngineFailed;
            }
            // Locked only after decoding, so TakeResult need not wait for the engine.
            const std::scoped_lock lock(mutex);
            words += *heard;
            changed.notify_all();
        }
        return kOk;
    }

    void Finish(Error error) {
        const std::scoped_lock lock(mutex);
        outcome = error;
        changed.notify_all();
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::string words;
    std::optional<Error> outcome;
};

RecognitionSession::RecognitionSession(Decoder& decoder)
    : decoder_(decoder), progress_(std::make_shared<Progress>()) {}

RecognitionSession::~RecognitionSession() {
    // Does not wait for the thread, which gives up when its next utterance reaches the decoder.
    cancel_.request_stop();
}

Error RecognitionSession::Write(std::string_view audio, bool last) {
    if (decoding_) {
        return kBadArgument;
    }
    audio_ += audio;
    if (last) {
        // Captures no `this`, since the session may be gone before the thread ends.
        std::thread([&decoder = decoder_, progress = progress_, bytes = std::move(audio_),
                     cancel = cancel_.get_token()]() mutable {
            // Attempt turns an exception into an error, so Finish still runs and wakes the waiting
            // caller.
            progress->Finish(Attempt([&] { return progress->Decode(decoder, std::move(bytes), cancel); }));
        }).detach();
        decoding_ = true;
    }
    return kOk;
}

RecognitionSession::Result RecognitionSession::TakeResult(std::chrono::milliseconds wait) {
    std::unique_lock lock(progress_->mutex);
    // A timeout is no error: the result then has no words, is not complete and reports kOk.
    progress_->changed.wait_for(lock, wait,
                                [this] { return progress_->outcome || !progress_->words.empty(); });
    // Kept in a member so that the returned pointer stays valid until the next call.
    taken_ = std::exchange(progress_->words, {});
    return {.words = taken_.empty() ? nullptr : taken_.c_str(),
            .complete = progress_->outcome == kOk,
            .error = progress_->outcome.value_or(kOk)};
}

}  // namespace vormeli::speech
