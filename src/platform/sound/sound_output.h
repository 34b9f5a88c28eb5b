#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <vector>

#include "platform/sound/sound_stream.h"

namespace vormeli {

// 0 is no stream. A handle is never given out twice, so a stale one is harmless.
using StreamHandle = quint32;

// The program's streams and their one master volume. It belongs to the GUI thread; a worker uses a Decoder.
class SoundOutput {
public:
    SoundOutput() = default;
    ~SoundOutput() { FreeAll(); }

    // 0 when the source holds no sound. It needs no sound card. An address is waited for.
    StreamHandle CreateStream(const SoundSource& source);
    // Null for 0 and for a freed handle.
    SoundStream* Find(StreamHandle handle) const;
    // Both return at once.
    void FreeStream(StreamHandle handle);
    void FreeAll();

    // 0 to 1. It scales this program's sound only.
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    float CpuPercent() const;

private:
    std::atomic<float> volume_ = 1;
    StreamHandle lastHandle_ = 0;
    std::map<StreamHandle, std::unique_ptr<SoundStream>> streams_;
    // Freed, but still closing their device, which takes longer than the window may wait.
    std::vector<std::unique_ptr<SoundStream>> closing_;
};

}  // namespace vormeli
