/*
 * Plays one source by passing samples from a decoder through a queue to a device. Play starts a
 * feeder thread, which runs Feed: it decodes ahead, opens the device when there is something to
 * play and closes it after a pause. The device calls Render on SDL's thread, which takes samples
 * from the queue, stops at syncs and posts DeliverSyncs to the thread of the stream object. One
 * mutex guards the state, the queue and the syncs, and it is released around decoding, device
 * calls and sync procedures.
 */
#include "platform/sound/sound_stream.h"

#include <QPointer>

#include <algorithm>
#include <bit>
#include <chrono>
#include <limits>
#include <utility>

#include "platform/sound/fft.h"
#include "platform/sound/sdl_audio.h"

namespace vormeli {
namespace {

using namespace std::chrono_literals;

// Keeps the device across the short pause between two segments.
constexpr auto kDeviceLinger = 1s;
constexpr int kDecodedFramesAtOnce = 4096;

// Between 16 and 32 ms.
int FramesPerBuffer(PcmFormat format) {
    // At 44100 Hz, 736 is rounded up to 1024 frames, about 23 ms; at 8000 Hz, 134 becomes 256,
    // which is 32 ms.
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(format.rate / 60 + 1)));
}

}  // namespace

std::unique_ptr<SoundStream> SoundStream::Open(const SoundSource& source,
                                               const std::atomic<float>& masterVolume) {
    std::unique_ptr<SoundStream> stream(new SoundStream(masterVolume));
    // The token lets Release interrupt the decoder too.
    stream->decoder_ = Decoder::Open(source, stream->abort_.get_token());
    if (!stream->decoder_) {
        return nullptr;
    }
    stream->format_ = stream->decoder_->Format();
    stream->id3Tag_ = stream->decoder_->Id3Tag();
    stream->length_ = stream->decoder_->Length();
    stream->queue_ = PlayQueue(stream->format_);
    return stream;
}

SoundStream::~SoundStream() {
    Release();
}

// Only asks the feeder to finish and does not wait for it. Clearing the syncs keeps a DeliverSyncs
// that is already posted from calling anything.
void SoundStream::Release() {
    const std::scoped_lock lock(mutex_);
    state_ = StreamState::Stopped;
    syncs_.clear();
    abort_.request_stop();
    changed_.notify_one();
}

qint64 SoundStream::Length() const {
    const std::scoped_lock lock(mutex_);
    return length_;
}

qint64 SoundStream::Position() const {
    const std::scoped_lock lock(mutex_);
    // At a sync or at rest the exact position is reported, not an estimate from the clock that may
    // fall short of it.
    return state_ == StreamState::Playing && !waitingAtSync_ ? queue_.Heard() : queue_.Handed();
}

StreamState SoundStream::State() const {
    const std::scoped_lock lock(mutex_);
    return state_;
}

void SoundStream::Play(bool restart) {
    const std::scoped_lock lock(mutex_);
    if (restart || state_ == StreamState::Ended) {
        MoveTo(0);
    }
    state_ = StreamState::Playing;
    changed_.notify_one();
    // One feeder serves the stream until Release; later calls only wake it. `feeding_` is set
    // before the thread exists and cleared after the decoder is gone.
    if (!feeder_.joinable()) {
        feeding_ = true;
        feeder_ = std::jthread([this] {
            Feed();
            decoder_.reset();
            feeding_ = false;
        });
    }
}

void SoundStream::Halt(StreamState state) {
    const std::scoped_lock lock(mutex_);
    // A paused stream can only be stopped, and one that has ended or has no device keeps its
    // state. The feeder is not notified: Render falls silent by the state alone, and the feeder's
    // timed wait runs out soon after.
    if (state_ == StreamState::Playing || (state_ == StreamState::Paused && state == StreamState::Stopped)) {
        state_ = state;
    }
}

bool SoundStream::SetPosition(qint64 bytes) {
    const std::scoped_lock lock(mutex_);
    if (bytes < 0 || bytes > length_) {
        return false;
    }
    // Rounded down to a whole frame, so that the channels do not swap: 1003 becomes 1000 with
    // frames of 4 bytes.
    MoveTo(bytes - bytes % format_.BytesPerFrame());
    // Left as Ended, the next Play would go back to the beginning.
    if (state_ == StreamState::Ended) {
        state_ = StreamState::Stopped;
    }
    return true;
}

// Call with the lock held. The feeder carries out the seek later; the new value of `moves_` tells
// DecodeSome and DeliverSyncs that work begun before it is stale.
void SoundStream::MoveTo(qint64 bytes) {
    queue_.Reset(bytes);
    pendingSeek_ = bytes;
    ++moves_;
    decodedAll_ = false;
    waitingAtSync_ = false;
    changed_.notify_one();
}

void SoundStream::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0F, 1.0F);
}

std::vector<float> SoundStream::Fft(int size) const {
    std::unique_lock lock(mutex_);
    const auto samples = state_ == StreamState::Playing ? queue_.LastHeard(size) : std::vector<float>(size);
    // The transform runs without the lock, so it does not delay Render.
    lock.unlock();
    return FftMagnitudes(samples);
}

float SoundStream::CpuPercent() const {
    const std::scoped_lock lock(mutex_);
    if (state_ != StreamState::Playing || decodedBytes_ == 0) {
        return 0;
    }
    // Decoding time over playing time: half a second spent on ten seconds of sound gives 5.
    return static_cast<float>(100 * decodingSeconds_ * format_.BytesPerSecond() / decodedBytes_);
}

SoundStream::SyncHandle SoundStream::SetSync(qint64 bytes, std::function<void()> reached) {
    const std::scoped_lock lock(mutex_);
    // Render compares positions for equality, so a sync has to lie on a frame boundary to be met.
    syncs_[++lastSync_] = {bytes - bytes % format_.BytesPerFrame(), std::move(reached)};
    return lastSync_;
}

void SoundStream::RemoveSync(SyncHandle sync) {
    const std::scoped_lock lock(mutex_);
    syncs_.erase(sync);
}

void SoundStream::DeliverSyncs(quint64 move) {
    const QPointer<SoundStream> alive(this);
    std::unique_lock lock(mutex_);
    // A procedure may add and remove syncs, seek, or free the stream.
    const auto syncs = syncs_;
    for (const auto& [handle, sync] : syncs) {
        // After the user's own pause, the end of a segment must not start the next one.
        if (move == moves_ && state_ == StreamState::Playing && sync.position == queue_.Handed() &&
            syncs_.contains(handle)) {
            lock.unlock();
            sync.reached();
            // The lock is not held here, so leaving touches nothing of a stream that its procedure
            // has freed.
            if (!alive) {
                return;
            }
            lock.lock();
        }
    }
    // After a seek the flag belongs to the new position, where Render may already be waiting at
    // another sync.
    if (move == moves_) {
        waitingAtSync_ = false;
    }
}

// Keeps about one second decoded ahead. Call with the lock held.
bool SoundStream::NeedsSamples() const {
    return state_ == StreamState::Playing && !decodedAll_ && queue_.QueuedBytes() < format_.BytesPerSecond();
}

void SoundStream::Feed() {
    const auto render = [this](std::span<char> buffer) {
        Render({reinterpret_cast<qint16*>(buffer.data()), buffer.size() / sizeof(qint16)});
    };
    const auto wanted = [this] { return abort_.stop_requested() || state_ == StreamState::Playing; };
    // Opening, asking and closing the device wait for Render, so they happen without the lock.
    std::optional<SdlDevice> device;
    // Declared after the device and so released before it on the way out; closing the device waits
    // for a Render that may want this mutex.
    std::unique_lock lock(mutex_);
    while (!abort_.stop_requested()) {
        if (state_ != StreamState::Playing) {
            if (!device) {
                changed_.wait(lock, wanted);
            } else if (!changed_.wait_for(lock, kDeviceLinger, wanted)) {
                lock.unlock();
                device.reset();
                lock.lock();
            }
        } else if (NeedsSamples() && (device || queue_.QueuedBytes() == 0)) {
            DecodeSome(lock);
        } else {
            lock.unlock();
            if (!device) {
                device.emplace(SoundDirection::Output, format_, FramesPerBuffer(format_), render);
                // The device is not paused again; outside of Playing, Render gives it silence.
                device->SetPaused(false);
            }
            if (!device->IsOpen() || device->IsLost()) {
                device.reset();
            }
            lock.lock();
            if (device) {
                // The time limit makes the loop look again for a lost device or a pause, neither
                // of which notifies it.
                changed_.wait_for(lock, 200ms, [this] { return abort_.stop_requested() || NeedsSamples(); });
            } else if (state_ == StreamState::Playing) {
                state_ = StreamState::NoDevice;
            }
        }
    }
}

// Enters and leaves with the lock held. In between, only the feeder uses the decoder, so a slow
// read blocks neither Render nor the callers.
void SoundStream::DecodeSome(std::unique_lock<std::mutex>& lock) {
    const std::optional<qint64> seek = std::exchange(pendingSeek_, std::nullopt);
    const quint64 move = moves_;
    lock.unlock();
    const bool inside = !seek || decoder_->Seek(*seek);
    const auto start = std::chrono::steady_clock::now();
    std::vector<qint16> samples(static_cast<size_t>(kDecodedFramesAtOnce) * format_.channels);
    const size_t count = inside ? decoder_->Read(samples) : 0;
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    lock.lock();

    decodingSeconds_ += spent.count();
    decodedBytes_ += static_cast<qint64>(count * sizeof(qint16));
    length_ = decoder_->Length();
    // A seek came in during the read, so these samples belong to the old place. The new target
    // waits in `pendingSeek_` for the next round.
    if (move != moves_) {
        return;
    }
    if (!inside) {
        // The header promised more than there is.
        queue_.Reset(length_);
    }
    queue_.Push(std::span(samples).first(count));
    // A short read marks the end. A failed seek counts as one, with no samples at all.
    decodedAll_ = count < samples.size();
}

void SoundStream::Render(std::span<qint16> buffer) {
    // Silence first, because Pop may fill only a part of the buffer or nothing.
    std::ranges::fill(buffer, 0);
    const std::scoped_lock lock(mutex_);
    if (state_ != StreamState::Playing || waitingAtSync_) {
        return;
    }
    // The last samples went out in an earlier callback, so Ended does not cut them off.
    if (decodedAll_ && queue_.QueuedBytes() == 0) {
        state_ = StreamState::Ended;
        return;
    }
    qint64 nextSync = std::numeric_limits<qint64>::max();
    for (const auto& [handle, sync] : syncs_) {
        // A sync at the current position has been passed: with 4000 bytes handed and syncs at 4000
        // and 6000, Pop gets 6000 as its limit.
        if (sync.position > queue_.Handed()) {
            nextSync = std::min(nextSync, sync.position);
        }
    }
    const float gain = volume_ * masterVolume_;
    for (qint16& sample : buffer.first(queue_.Pop(buffer, nextSync))) {
        sample = static_cast<qint16>(static_cast<float>(sample) * gain);
    }
    if (NeedsSamples()) {
        changed_.notify_one();
    }
    if (queue_.Handed() == nextSync) {
        // Holds the sound at the sync until DeliverSyncs has run, so a procedure that seeks does
        // not let the samples behind the sync be heard. The call is queued because procedures may
        // take the lock that is held here.
        waitingAtSync_ = true;
        QMetaObject::invokeMethod(
            this, [this, move = moves_] { DeliverSyncs(move); }, Qt::QueuedConnection);
    }
}

}  // namespace vormeli
