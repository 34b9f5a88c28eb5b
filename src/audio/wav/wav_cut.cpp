/*
 * Cuts a stretch of sound out of a WAV, in memory or from file to file, and copies byte ranges
 * behind a given header. Both cuts let SpanOf choose the range and patch the header's sizes. The
 * file cut then goes through WriteHeaderAndRange to AppendRange, the loop that moves the bytes;
 * WriteWorkingCopy uses the same loop but replaces the target by a rename.
 */
#include "audio/wav/wav_cut.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <numeric>

#include "audio/wav/wav_header.h"
#include "audio/wav/wav_layout.h"
#include "core/files.h"
#include "platform/disk_sync.h"

namespace vormeli {

namespace {

constexpr qint64 kCopyBlock = 1 << 18;
// Nothing interrupts a wait for the disk, so it must never have much to catch up on.
constexpr qint64 kSyncStep = 1 << 24;

struct Span {
    QByteArray header;
    qint64 position = 0;
    qint64 count = 0;
};

Span SpanOf(const WavHeader& source, qint64 start, qint64 length) {
    // Four bytes for mono and stereo; wider frames must stay whole too.
    const qint64 step = std::lcm(4, std::max(source.blockAlign, 1));
    // The clamp turns a negative value into 0 before the rounding. With a step of 4, 4103 becomes
    // 4100; frames of 6 bytes make the step 12.
    const auto aligned = [step](qint64 bytes) {
        return std::clamp<qint64>(bytes, 0, kMaxWavFileSize) / step * step;
    };
    // What follows the samples (a tag chunk, say) is no sound.
    const qint64 end = source.bytes.size() + source.dataSize;
    Span span{.header = source.bytes, .position = std::min(source.bytes.size() + aligned(start), end)};
    // A start at or beyond the end leaves a count of 0, and the result is a header without
    // samples.
    span.count = std::min(aligned(length), end - span.position);
    PatchWavHeaderSizes(span.header, span.count);
    return span;
}

}  // namespace

QByteArray CutWavSpan(const QByteArray& wav, double startSeconds, double lengthSeconds) {
    const WavHeader header = ParseWavHeader(wav);
    // Without a byte rate, seconds cannot be turned into bytes. The file cut is given bytes and
    // does not need the rate.
    if (!header.IsUsable() || header.byteRate == 0) {
        return {};
    }
    const Span span = SpanOf(header, header.BytesIn(startSeconds), header.BytesIn(lengthSeconds));
    return span.header + wav.mid(span.position, span.count);
}

bool CutWavFile(const QString& source, qint64 start, qint64 length, const QString& target,
                std::stop_token abort) {
    QFile file(source);
    const WavHeader header = OpenForReading(file) ? ReadWavHeader(file) : WavHeader();
    if (!header.IsUsable() || IsSameFile(source, target)) {
        return false;
    }
    const Span span = SpanOf(header, start, length);
    return WriteHeaderAndRange(target, span.header, file, span.position, span.count, abort);
}

bool WriteHeaderAndRange(const QString& target, const QByteArray& header, QIODevice& source, qint64 position,
                         qint64 count, std::stop_token abort) {
    QSaveFile out(target);
    // The chain stops at the first failure. Without the commit, QSaveFile discards its temporary
    // file and the old target stays.
    return out.open(QIODevice::WriteOnly) && out.write(header) == header.size() &&
           AppendRange(out, source, position, count, abort) && out.flush() && out.commit();
}

bool WriteWorkingCopy(const QString& target, const QByteArray& header, QIODevice& source, qint64 position,
                      qint64 count, std::stop_token abort) {
    // QFile::rename does not overwrite, so the old target has to go first, and only once the .part
    // file is complete.
    QFile out(target + ".part");
    // The old file goes by its name only: it may be linked elsewhere.
    const bool written = out.open(QIODevice::WriteOnly) && out.write(header) == header.size() &&
                         AppendRange(out, source, position, count, abort) && out.flush() &&
                         (QFile::remove(target) || !FileExists(target)) && out.rename(target);
    if (!written) {
        out.remove();
    }
    return written;
}

bool AppendRange(QFileDevice& out, QIODevice& source, qint64 position, qint64 count, std::stop_token abort) {
    if (!source.seek(position)) {
        return false;
    }
    while (count > 0) {
        const QByteArray block = source.read(std::min(count, kCopyBlock));
        // An empty block while bytes are still wanted means that the source has ended or cannot be
        // read.
        if (block.isEmpty() || abort.stop_requested() || out.write(block) != block.size()) {
            return false;
        }
        // True when this block has reached or crossed a multiple of kSyncStep. After a 44-byte
        // header and 64 full blocks the position is 16777260; the remainder of 44 is less than the
        // block, so a sync is due.
        const bool syncIsDue = out.pos() % kSyncStep < block.size();
        if (syncIsDue && !SyncToDisk(out)) {
            return false;
        }
        count -= block.size();
    }
    return true;
}

}  // namespace vormeli
