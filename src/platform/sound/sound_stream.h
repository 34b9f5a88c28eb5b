#pragma once

#include <QObject>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <stop_token>
#include <thread>
#include <vector>

#include "platform/sound/decoder.h"
#include "platform/sound/play_queue.h"

namespace vormeli {

enum class StreamState { Stopped, Playing, Paused, Ended, NoDevice };

// One playable source. Its calls belong to the GUI thread and return at once: from the first Play on, a
// thread of its own decodes, seeks, and holds the device for as long as there is something to hear.
// Positions count bytes of 16-bit PCM in Format().
class SoundStream : public QObject {
public:
    using SyncHandle = quint32;

    // Null when the source holds no sound.
    static std::unique_ptr<SoundStream> Open(const SoundSource& source,
                                             const std::atomic<float>& masterVolume);
    ~SoundStream() override;

    PcmFormat Format() const { return format_; }
    QByteArray Id3Tag() const { return id3Tag_; }
    qint64 Length() const;
    // As heard. It equals Length once the stream has ended.
    qint64 Position() const;
    StreamState State() const;

    // Resumes; a stream at its end starts over.
    void Play(bool restart = false);
    // Both keep the position.
    void Pause() { Halt(StreamState::Paused); }
    void Stop() { Halt(StreamState::Stopped); }
    // False outside 0..Length.
    bool SetPosition(qint64 bytes);

    float Volume() const { return volume_; }
    void SetVolume(float volume);
    // The magnitudes of the last `size` frames heard (a power of two, at most 512); zeros unless playing.
    std::vector<float> Fft(int size) const;
    // The share of the playing time that decoding takes, in percent.
    float CpuPercent() const;

    // `reached` runs on the GUI thread each time playback arrives at the position. The sound waits there
    // until it has returned, so after a pause or a seek made in it nothing beyond the position is heard.
    SyncHandle SetSync(qint64 bytes, std::function<void()> reached);
    void RemoveSync(SyncHandle sync);

    // Silences the stream for good and lets its thread wind down; once IsReleased, destroying it is instant.
    void Release();
    bool IsReleased() const { return !feeding_; }

private:
    struct Sync {
        qint64 position;
        std::function<void()> reached;
    };

    explicit SoundStream(const std::atomic<float>& masterVolume) : masterVolume_(masterVolume) {}

    void Halt(StreamState state);
    void MoveTo(qint64 bytes);
    void DeliverSyncs(quint64 move);

    // On the stream's thread.
    void Feed();
    bool NeedsSamples() const;
    void DecodeSome(std::unique_lock<std::mutex>& lock);
    // On the device's thread.
    void Render(std::span<qint16> buffer);

    const std::atomic<float>& masterVolume_;
    std::atomic<float> volume_ = 1;
    std::atomic<bool> feeding_ = false;
    std::stop_source abort_;
    std::unique_ptr<Decoder> decoder_;
    PcmFormat format_;
    QByteArray id3Tag_;

    // Guards all below it.
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    StreamState state_ = StreamState::Stopped;
    PlayQueue queue_{{}};
    qint64 length_ = 0;
    std::optional<qint64> pendingSeek_;
    // Counts the seeks, so that work begun before one is dropped.
    quint64 moves_ = 0;
    bool decodedAll_ = false;
    bool waitingAtSync_ = false;
    std::map<SyncHandle, Sync> syncs_;
    SyncHandle lastSync_ = 0;
    double decodingSeconds_ = 0;
    qint64 decodedBytes_ = 0;

    std::jthread feeder_;
};

}  // namespace vormeli
