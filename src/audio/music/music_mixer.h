#pragma once

#include <QString>

#include <stop_token>

#include "audio/convert/converter.h"
#include "core/pace.h"

namespace vormeli {

constexpr int kLongestMusicDelaySeconds = 3600;

struct MusicMix {
    QString voice;
    QString music;
    // Counts kMusicGains from 1.
    int volumeStep = 0;
    // Music alone, before and after the voice.
    int leadInSeconds = 0;
    int leadOutSeconds = 0;
    QString tempFolder;
    // Must not exist yet.
    QString out;
};

// Lays the music under the voice. It blocks, and leaves nothing behind but a whole `out`.
[[nodiscard]] bool MixBackgroundMusic(const MusicMix& mix, const Converter& converter, const Pace& pace,
                                      std::stop_token abort = {});

// 44100 Hz mono; replaces any file at the path.
[[nodiscard]] bool WriteSilenceWav(qint64 milliseconds, const QString& path);

}  // namespace vormeli
