/*
 * Records from the default input and hands the samples to a listener on a thread of their own.
 * Open takes the device, Start launches the delivery thread and then unpauses the device, and Stop
 * waits for the last sound, drains the queue and closes the device. In between, SDL's thread
 * appends to the queue in Enqueue and Deliver empties it, both under one mutex and woken by one
 * condition variable.
 */
#include "platform/sound/sound_capture.h"

#include <algorithm>
#include <utility>

namespace vormeli {

using namespace std::chrono_literals;

namespace {

constexpr int kBuffersPerSecond = 100;
constexpr qsizetype kLargestSlice = 65536;
constexpr qsizetype kLongestMessage = 128;
// Sound needs about this long from the microphone to the callback.
constexpr auto kDeviceLatency = 20ms;
constexpr auto kLongestWait = 400ms;
// Lets the count of time keep up with a card whose clock runs slow.
constexpr double kClockTolerance = 1.01;

CaptureStart Outcome(CaptureResult result, const QString& deviceName, const QString& detail = {}) {
    const QString message = CaptureMessage(result) + (detail.isEmpty() ? "" : "：" + detail);
    return {.result = result, .deviceName = deviceName, .message = message.left(kLongestMessage)};
}

}  // namespace

QString CaptureMessage(CaptureResult result) {
    switch (result) {
        case CaptureResult::Started:
            return "成功录音";
        case CaptureResult::NoDevice:
            return "无录音设备";
        case CaptureResult::CannotQuery:
            return "无法读取录音设备的信息";
        case CaptureResult::CannotOpen:
            return "无法以该格式打开录音设备";
        case CaptureResult::CannotStart:
            return "未知错误，请联系作者修改";
    }
    return "错误号超界";
}

CaptureStart SoundCapture::Open(PcmFormat format) {
    Stop();
    const SdlAudio audio;
    const std::optional<QString> name = audio.DefaultDevice(SoundDirection::Input);
    // No name at all means no device; an empty name means a device that cannot be queried.
    if (!name || name->isEmpty()) {
        return Outcome(name ? CaptureResult::CannotQuery : CaptureResult::NoDevice, {});
    }
    auto device = std::make_unique<SdlDevice>(SoundDirection::Input, format, format.rate / kBuffersPerSecond,
                                              [this](std::span<char> buffer) { Enqueue(buffer); });
    if (!device->IsOpen()) {
        return Outcome(CaptureResult::CannotOpen, *name, device->Error());
    }
    if (device->IsLost()) {
        return Outcome(CaptureResult::CannotStart, *name);
    }
    // Enqueue and Deliver read the format without the lock. Stop has ended both by now, and the
    // new device is still paused.
    format_ = format;
    device_ = std::move(device);
    return Outcome(CaptureResult::Started, *name);
}

void SoundCapture::Start(CaptureListener listener) {
    if (!device_ || delivery_.joinable()) {
        return;
    }
    const Clock::time_point now = Clock::now();
    // No lock is needed yet: the delivery thread does not exist and the paused device does not
    // call back.
    reached_ = now;
    lost_ = false;
    ended_ = false;
    delivery_ = std::thread([this, listener = std::move(listener)] { Deliver(listener); });
    device_->SetPaused(false);
    AwaitSoundUpTo(now);
}

void SoundCapture::Stop() {
    if (delivery_.joinable()) {
        // Closing the device discards what is still on its way.
        AwaitSoundUpTo(Clock::now() + kDeviceLatency);
        // Pausing comes before `ended_`, so no buffer can arrive after Deliver has seen an empty
        // queue and left.
        device_->SetPaused(true);
        {
            const std::scoped_lock lock(mutex_);
            ended_ = true;
        }
        changed_.notify_all();
        delivery_.join();
    }
    device_.reset();
}

void SoundCapture::Enqueue(std::span<const char> buffer) {
    const auto size = static_cast<qsizetype>(buffer.size());
    // The length of the buffer in time: 1920 bytes at 48000 Hz in stereo are 10 ms, counted as
    // 10.1 ms.
    const auto duration =
        std::chrono::duration_cast<Clock::duration>(1s * kClockTolerance * size / format_.BytesPerSecond());
    const std::scoped_lock lock(mutex_);
    lost_ = device_->IsLost();
    if (!lost_) {
        queue_.append(buffer.data(), size);
        // A buffer moves the mark by its own length, not to the present, so a late burst does not
        // pass for up-to-date sound. The mark never runs ahead of the clock.
        reached_ = std::min(Clock::now(), reached_ + duration);
    }
    changed_.notify_all();
}

void SoundCapture::Deliver(const CaptureListener& listener) {
    // The largest multiple of a frame that fits: 65532 bytes for frames of 6 bytes.
    const qsizetype slice = kLargestSlice - kLargestSlice % format_.BytesPerFrame();
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return !queue_.isEmpty() || lost_ || ended_; });
        // Checked before the flags, so samples still queued go out even after a loss or a Stop.
        if (queue_.isEmpty()) {
            break;
        }
        // Takes the whole queue and unlocks, so that a slow listener does not hold up SDL's
        // thread.
        const QByteArray samples = std::exchange(queue_, {});
        lock.unlock();
        for (qsizetype offset = 0; offset < samples.size(); offset += slice) {
            listener.onSamples(samples.mid(offset, slice));
        }
        lock.lock();
    }
    const bool lost = lost_;
    lock.unlock();
    if (lost && listener.onLost) {
        listener.onLost();
    }
}

void SoundCapture::AwaitSoundUpTo(Clock::time_point moment) {
    // The limit keeps Start and Stop from hanging on a device that delivers nothing. In Start the
    // mark equals `moment`, so the first buffer ends the wait.
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, kLongestWait, [&] { return reached_ > moment || lost_; });
}

}  // namespace vormeli
