/*
 * Queues decoded samples for a device and estimates how much of what it was handed has been heard.
 * Push appends, Pop moves samples out, copies them into a short history and notes the time, and
 * Heard and LastHeard work from that time and history. The calls share this state, so the caller
 * has to serialize them.
 */
#include "platform/sound/play_queue.h"

#include <algorithm>
#include <numeric>

namespace vormeli {
namespace {

constexpr qint64 kBytesPerSample = sizeof(qint16);
// Enough for the longest spectrum.
constexpr qint64 kHistoryFrames = 512;

}  // namespace

void PlayQueue::Reset(qint64 position) {
    queued_.clear();
    history_.clear();
    handed_ = position;
    lastPopStart_ = position;
}

void PlayQueue::Push(std::span<const qint16> samples) {
    queued_.insert(queued_.end(), samples.begin(), samples.end());
}

size_t PlayQueue::Pop(std::span<qint16> samples, qint64 limit) {
    // The limit is in bytes, the count in samples: with 400 bytes handed and a limit of 408, at
    // most 4 samples go out.
    const qint64 count =
        std::min<qint64>({std::ssize(samples), std::ssize(queued_), (limit - handed_) / kBytesPerSample});
    if (count <= 0) {
        return 0;
    }
    std::copy_n(queued_.begin(), count, samples.begin());
    queued_.erase(queued_.begin(), queued_.begin() + count);
    const qint64 kept = std::min<qint64>(std::ssize(history_), kHistoryFrames * format_.channels);
    // Older frames stay in front of the new buffer, because right after a Pop none of that buffer
    // counts as heard.
    history_.erase(history_.begin(), history_.end() - kept);
    history_.insert(history_.end(), samples.begin(), samples.begin() + count);

    lastPopStart_ = handed_;
    lastPopTime_ = std::chrono::steady_clock::now();
    handed_ += count * kBytesPerSample;
    return count;
}

qint64 PlayQueue::QueuedBytes() const {
    return std::ssize(queued_) * kBytesPerSample;
}

qint64 PlayQueue::Heard() const {
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - lastPopTime_;
    const auto frames = static_cast<qint64>(elapsed.count() * format_.rate);
    return std::min(handed_, lastPopStart_ + frames * format_.BytesPerFrame());
}

std::vector<float> PlayQueue::LastHeard(int frames) const {
    std::vector<float> mono(frames);
    const int channels = format_.channels;
    // Skips what is handed but not yet heard: with 3000 samples of history and 800 bytes unheard,
    // the newest frame ends at 2600.
    qint64 end = std::ssize(history_) - (handed_ - Heard()) / kBytesPerSample;
    for (int i = frames - 1; i >= 0 && end >= channels; --i, end -= channels) {
        const auto frameEnd = history_.begin() + end;
        mono[i] = std::accumulate(frameEnd - channels, frameEnd, 0.0F) / (32768.0F * channels);
    }
    return mono;
}

}  // namespace vormeli
