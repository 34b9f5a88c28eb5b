/*
 * Decodes a sound file from start to end into a map with one entry for each level block, and
 * converts block numbers into byte positions and byte counts into seconds.
 */
#include "audio/levels/level_scan.h"

#include <algorithm>

#include "platform/sound/decoder.h"

namespace vormeli {

qint64 LevelMap::PositionOf(qint64 block) const {
    // With 3 blocks of 1000 bytes and 2500 bytes of audio, block 2 ends at 2000, while blocks 3
    // and 9 both give 2500.
    return std::min(std::clamp<qint64>(block, 0, BlockCount()) * bytesPerLevelBlock, audioBytes);
}

double LevelMap::Seconds(qint64 bytes) const {
    const qint64 perSecond = format.BytesPerSecond();
    return perSecond > 0 ? static_cast<double>(bytes) / static_cast<double>(perSecond) : 0;
}

std::optional<LevelMap> ScanLevels(const QString& path, const std::function<void(int)>& reportScanProgress,
                                   const std::stop_token& abort) {
    const auto decoder = Decoder::Open(SoundSource::File(path), abort);
    if (!decoder) {
        return std::nullopt;
    }
    // The decoder's own figure: the length divided by the count would drift by seconds within an hour.
    LevelMap map{.format = decoder->Format(), .bytesPerLevelBlock = decoder->LevelBlockBytes()};
    while (const std::optional<PeakLevel> peaks = decoder->ReadLevel()) {
        // A peak of 32768 still fits the 16 unsigned bits each side has.
        map.levels << (static_cast<quint32>(peaks->left) | static_cast<quint32>(peaks->right) << 16);
        if (reportScanProgress) {
            reportScanProgress(static_cast<int>(decoder->Position() * 100 / decoder->Length()) + 1);
        }
    }
    map.audioBytes = decoder->Position();
    // An abort can end the loop early, so the partial map is dropped.
    return abort.stop_requested() ? std::nullopt : std::optional(map);
}

}  // namespace vormeli
