/*
 * Walks through the levels once, opening a span at a loud block and closing it after enough quiet,
 * then merges spans that are too short.
 */
#include "audio/levels/silence_split.h"

namespace vormeli {

namespace {

// Levels are judged by their height in a graph this high, where full scale reaches half of it.
constexpr int kWaveformHeight = 90;
constexpr int kLoudHeight = 10;
constexpr int kQuietHeight = 1;

int HeightOf(quint32 level) {
    // Only the left peak counts. Full scale, 32768, gives 44; loud starts at level 7364 and quiet
    // ends at 1472.
    return LeftLevel(level) * (kWaveformHeight - 1) / 65536;
}

void AddSpan(QList<BlockSpan>& spans, BlockSpan span, const LevelMap& map) {
    if (!spans.isEmpty() &&
        (spans.last().last - spans.last().first) * map.bytesPerLevelBlock < map.format.BytesPerSecond()) {
        // The gap is taken in too: with blocks of 0.1 s, {1, 5} followed by {9, 30} becomes {1,
        // 30}.
        spans.last().last = span.last;
    } else {
        spans << span;
    }
}

}  // namespace

QList<BlockSpan> SplitBySilence(const LevelMap& map, int hangOver) {
    QList<BlockSpan> spans;
    // Zero means that no span is open, since blocks count from 1.
    qint64 start = 0;
    int hang = 0;
    for (qint64 block = 1; block <= map.BlockCount(); ++block) {
        const int height = HeightOf(map.levels[block - 1]);
        if (height >= kLoudHeight) {
            hang = hangOver;
            start = start == 0 ? block : start;
        }
        if (start == 0) {
            continue;
        }
        // With a hangOver of 2, a loud block 10 lets the span close at block 12 at the earliest.
        if (block == map.BlockCount() || (hang <= 0 && height <= kQuietHeight)) {
            AddSpan(spans, {start, block}, map);
            start = 0;
        } else if (hang > 0) {
            --hang;
        }
    }
    return spans;
}

QString FormatSegmentDuration(double seconds) {
    return seconds <= 1e-7 ? "00:00:00" : QString::number(seconds, 'f', 2).rightJustified(5, '0');
}

}  // namespace vormeli
