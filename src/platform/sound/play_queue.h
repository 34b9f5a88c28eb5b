#pragma once

#include <chrono>
#include <deque>
#include <span>
#include <vector>

#include "platform/sound/pcm_format.h"

namespace vormeli {

// The decoded samples between a decoder and a sound device, and the position that they stand for. Positions
// count bytes. It has no lock of its own.
class PlayQueue {
public:
    explicit PlayQueue(PcmFormat format) : format_(format) {}

    // Empties the queue; what is pushed next begins at `position`.
    void Reset(qint64 position);
    void Push(std::span<const qint16> samples);
    // Hands samples to the device, none from `limit` on, and returns their number.
    size_t Pop(std::span<qint16> samples, qint64 limit);

    qint64 QueuedBytes() const;
    // The end of what the device has been handed.
    qint64 Handed() const { return handed_; }
    // The device plays the last buffer in real time, so this trails Handed and never goes back.
    qint64 Heard() const;
    // The frames that have just been heard, mixed to mono, in -1..1; zeros where there are none.
    std::vector<float> LastHeard(int frames) const;

private:
    PcmFormat format_;
    std::deque<qint16> queued_;
    std::deque<qint16> history_;
    qint64 handed_ = 0;
    qint64 lastPopStart_ = 0;
    std::chrono::steady_clock::time_point lastPopTime_;
};

}  // namespace vormeli
