#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <thread>

#include "platform/sound/pcm_format.h"
#include "platform/sound/sdl_audio.h"

namespace vormeli {

enum class CaptureResult { Started = 0, NoDevice = 1, CannotQuery = 2, CannotOpen = 3, CannotStart = -1 };

// What to tell the user.
QString CaptureMessage(CaptureResult result);
constexpr const char* kCaptureLostMessage = "录音设备已断开，录音已停止";

struct CaptureStart {
    CaptureResult result = CaptureResult::Started;
    QString deviceName;
    QString message;

    bool Succeeded() const { return result == CaptureResult::Started; }
};

// Both run on the capture's own thread, and must not call Stop.
struct CaptureListener {
    // Whole frames, in order, at most 64 KiB at a time. It may be slow: the sound waits in a queue.
    std::function<void(const QByteArray& samples)> onSamples;
    // The device has gone. Comes once, after the last samples.
    std::function<void()> onLost;
};

// One unbroken capture of the default input. Several may run at once, each in its own format.
class SoundCapture {
public:
    ~SoundCapture() { Stop(); }

    // Ends a capture in progress and takes hold of the device. Nothing is captured before Start, so the
    // caller can make its files in between.
    CaptureStart Open(PcmFormat format);
    // Returns when sound is flowing.
    void Start(CaptureListener listener);
    // Returns when all that was captured up to the call has been delivered. Harmless when idle.
    void Stop();

private:
    using Clock = std::chrono::steady_clock;

    void Enqueue(std::span<const char> buffer);
    void Deliver(const CaptureListener& listener);
    void AwaitSoundUpTo(Clock::time_point moment);

    PcmFormat format_;
    std::unique_ptr<SdlDevice> device_;
    std::thread delivery_;

    std::mutex mutex_;
    std::condition_variable changed_;
    QByteArray queue_;
    // The moment up to which sound has come from the device.
    Clock::time_point reached_;
    bool lost_ = false;
    bool ended_ = false;
};

}  // namespace vormeli
