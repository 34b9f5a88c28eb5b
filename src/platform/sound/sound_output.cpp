/*
 * Keeps the live streams by handle and lets freed ones wind down in the background. FreeStream
 * moves a stream from the map to a closing list, where it stays until a call finds it released and
 * destroys it, so the caller does not wait for its thread.
 */
#include "platform/sound/sound_output.h"

#include <algorithm>

namespace vormeli {

StreamHandle SoundOutput::CreateStream(const SoundSource& source) {
    auto stream = SoundStream::Open(source, volume_);
    if (!stream) {
        return 0;
    }
    streams_[++lastHandle_] = std::move(stream);
    return lastHandle_;
}

SoundStream* SoundOutput::Find(StreamHandle handle) const {
    const auto found = streams_.find(handle);
    return found == streams_.end() ? nullptr : found->second.get();
}

void SoundOutput::FreeStream(StreamHandle handle) {
    if (auto node = streams_.extract(handle)) {
        node.mapped()->Release();
        closing_.push_back(std::move(node.mapped()));
    }
    // Runs for an unknown handle too.
    std::erase_if(closing_, [](const auto& stream) { return stream->IsReleased(); });
}

void SoundOutput::FreeAll() {
    // FreeStream removes the entry, so the first one is fetched anew each time.
    while (!streams_.empty()) {
        FreeStream(streams_.begin()->first);
    }
}

void SoundOutput::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0F, 1.0F);
}

float SoundOutput::CpuPercent() const {
    float total = 0;
    for (const auto& [handle, stream] : streams_) {
        total += stream->CpuPercent();
    }
    return total;
}

}  // namespace vormeli
