#include "audio/wav/wav_merge.h"

#include <QBuffer>

#include <algorithm>

#include "audio/wav/wav_header.h"

namespace vormeli {

namespace {

constexpr qsizetype kLargestIgnoredInput = 100;

}  // namespace

WavChunks ParseWavChunks(const QByteArray& wav) {
    QBuffer buffer;
    buffer.setData(wav);
    const bool readable = wav.size() > kLargestIgnoredInput && buffer.open(QIODevice::ReadOnly);
    const std::optional<WavLayout> layout = readable ? ReadWavLayout(buffer) : std::nullopt;
    if (!layout) {
        return {};
    }
    return {.fmt = layout->fmt,
            .fmtExtra = layout->fmtExtra,
            .factBody = layout->factBody,
            .dataSize = layout->declaredDataSize,
            .data = wav.mid(layout->dataOffset, layout->declaredDataSize)};
}

QByteArray MergeWavFiles(const QList<QByteArray>& inputs) {
    QByteArray header;
    QByteArray samples;
    qsizetype unfinishedFrame = 0;
    for (const QByteArray& input : inputs) {
        const WavChunks chunks = ParseWavChunks(input);
        if (!chunks.IsUsable()) {
            continue;
        }
        if (header.isEmpty()) {
            header = ComposeWavHeader(WavFormatBytes(chunks.fmt) + chunks.fmtExtra, chunks.factBody, 0);
        }
        // Half a sample at the end of a truncated input would turn all that follows into noise.
        samples.chop(unfinishedFrame);
        samples += chunks.data;
        unfinishedFrame = chunks.data.size() % std::max<int>(chunks.fmt.blockAlign, 1);
    }
    if (header.size() + samples.size() > kMaxWavFileSize) {
        return {};
    }
    PatchWavHeaderSizes(header, samples.size());
    return header + samples;
}

}  // namespace vormeli
