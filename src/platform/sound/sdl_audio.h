#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "platform/sound/pcm_format.h"

namespace vormeli {

enum class SoundDirection { Output, Input };

// Keeps SDL's audio subsystem running while it lives. Any number may exist, on any threads.
class SdlAudio {
public:
    SdlAudio();
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // False without a sound system. A later SdlAudio tries again.
    bool IsReady() const { return ready_; }
    // The name of the system's default device; nothing when it has no device of this direction.
    std::optional<QString> DefaultDevice(SoundDirection direction) const;

private:
    bool ready_ = false;
};

// The system's default output or input, opened paused. SDL converts to and from `format`.
class SdlDevice {
public:
    // Runs on SDL's thread: fills the whole buffer for an output, takes it from an input.
    using Callback = std::function<void(std::span<char> buffer)>;

    SdlDevice(SoundDirection direction, PcmFormat format, int framesPerBuffer, Callback callback);
    // Returns once the callback has run for the last time.
    ~SdlDevice();
    SdlDevice(const SdlDevice&) = delete;
    SdlDevice& operator=(const SdlDevice&) = delete;

    bool IsOpen() const { return id_ != 0; }
    // Why it is not open.
    QString Error() const { return error_; }
    // Waits for a callback in progress, so hold no lock that the callback takes.
    void SetPaused(bool paused) const;
    // The device has gone. SDL goes on calling back, with nobody listening or with made-up silence.
    bool IsLost() const;

private:
    SdlAudio audio_;
    Callback callback_;
    std::uint32_t id_ = 0;
    QString error_;
};

}  // namespace vormeli
