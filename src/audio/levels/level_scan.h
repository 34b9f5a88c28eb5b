#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <stop_token>

#include "platform/sound/pcm_format.h"

namespace vormeli {

// A level holds the two peaks of a block, each from 0 to 32768.
constexpr int LeftLevel(quint32 level) {
    return static_cast<int>(level & 0xFFFF);
}

constexpr int RightLevel(quint32 level) {
    return static_cast<int>(level >> 16);
}

// How loud a recording is, block by block. Blocks count from 1. Copies are cheap.
struct LevelMap {
    PcmFormat format;
    // Both count bytes of 16-bit PCM in `format`.
    qint64 audioBytes = 0;
    qint64 bytesPerLevelBlock = 0;
    QList<quint32> levels;

    qint64 BlockCount() const { return levels.size(); }
    // Never outside the audio, whose last block may be a short one.
    qint64 PositionOf(qint64 block) const;
    double SecondsOf(qint64 block) const { return Seconds(PositionOf(block)); }
    double Seconds(qint64 bytes) const;
};

// Decodes the file once. Nothing when it holds no sound, or after an abort.
std::optional<LevelMap> ScanLevels(const QString& path,
                                   const std::function<void(int percent)>& reportScanProgress = {},
                                   const std::stop_token& abort = {});

}  // namespace vormeli
