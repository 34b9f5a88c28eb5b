/*
 * Joins WAV inputs behind the header of the first usable one. Add is called once for each input,
 * in order, and notes which bytes to take; Header then sums the counts, and the caller copies the
 * ranges in the same order. Unusable inputs are passed over.
 */
#include "audio/wav/wav_merge.h"

#include <QBuffer>

#include <algorithm>

#include "audio/wav/wav_header.h"

namespace vormeli {

namespace {

constexpr qsizetype kLargestIgnoredInput = 100;

std::optional<WavLayout> UsableLayout(QIODevice& input) {
    // Opens the input when it is still closed; one that is open already must be readable.
    const bool readable =
        input.size() > kLargestIgnoredInput && (input.isOpen() || input.open(QIODevice::ReadOnly));
    std::optional<WavLayout> layout = readable ? ReadWavLayout(input) : std::nullopt;
    return layout && layout->fmt != WavFormat() ? layout : std::nullopt;
}

}  // namespace

// dataSize is the declared size, while data ends with the input and may be shorter.
WavChunks ParseWavChunks(const QByteArray& wav) {
    QBuffer buffer;
    buffer.setData(wav);
    const std::optional<WavLayout> layout = UsableLayout(buffer);
    if (!layout) {
        return {};
    }
    return {.fmt = layout->fmt,
            .fmtExtra = layout->fmtExtra,
            .factBody = layout->factBody,
            .dataSize = layout->declaredDataSize,
            .data = wav.mid(layout->dataOffset, layout->declaredDataSize)};
}

void WavMergePlan::Add(QIODevice& input) {
    const std::optional<WavLayout> layout = UsableLayout(input);
    // Added before the check, so that a skipped input keeps its place with an empty range.
    ranges_.emplaceBack();
    if (!layout) {
        return;
    }
    if (header_.isEmpty()) {
        // The size of 0 stands only until Header patches in the total.
        header_ = ComposeWavHeader(WavFormatBytes(layout->fmt) + layout->fmtExtra, layout->factBody, 0);
    }
    // Half a sample at the end of a truncated input would turn all that follows into noise.
    ranges_[lastUsable_].count -= unfinishedFrame_;
    lastUsable_ = ranges_.size() - 1;
    ranges_.last() = {layout->dataOffset,
                      std::min(layout->declaredDataSize, input.size() - layout->dataOffset)};
    // Cut off only when another usable input follows; the last one keeps its remainder. With
    // frames of 4 bytes, a count of 1003 leaves 3 and is later lowered to 1000.
    unfinishedFrame_ = ranges_.last().count % std::max<int>(layout->fmt.blockAlign, 1);
}

QByteArray WavMergePlan::Header() const {
    qint64 dataSize = 0;
    for (const Range& range : ranges_) {
        dataSize += range.count;
    }
    // Empty when the total exceeds a WAV file's limit or no input was usable; both merges then
    // give up.
    QByteArray header = header_.size() + dataSize > kMaxWavFileSize ? QByteArray() : header_;
    PatchWavHeaderSizes(header, dataSize);
    return header;
}

QByteArray MergeWavFiles(const QList<QByteArray>& inputs) {
    WavMergePlan plan;
    for (const QByteArray& input : inputs) {
        QBuffer buffer;
        buffer.setData(input);
        plan.Add(buffer);
    }
    QByteArray merged = plan.Header();
    for (qsizetype index = 0; index < inputs.size() && !merged.isEmpty(); ++index) {
        const WavMergePlan::Range range = plan.Ranges()[index];
        // sliced() demands a range inside the input, which holds because Add limits the count to
        // the bytes there.
        merged += QByteArrayView(inputs[index]).sliced(range.position, range.count);
    }
    return merged;
}

}  // namespace vormeli
