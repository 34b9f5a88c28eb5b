/*
 * Writes incoming samples to consecutive WAV files and reports each one through onSegment. Append
 * fills the current file and changes over when it is full; Finish ends the last. The first write
 * failure stops further files.
 */
#include "workflow/live/segment_cutter.h"

#include <QFile>

#include <algorithm>
#include <chrono>
#include <utility>

namespace vormeli {

SegmentCutter::SegmentCutter(Needs needs) : needs_(std::move(needs)) {
    BeginSegment();
}

bool SegmentCutter::Append(QByteArrayView samples) {
    while (!samples.isEmpty() && writer_ && status_ == WavWriteStatus::Good) {
        // With 2000 bytes of room, a block of 5000 puts 2000 here and 3000 in the next file.
        const qint64 room = segmentBytes_ - writer_->DataSize();
        // A full segment ends only when more sound follows, so the last one is never empty.
        if (room == 0) {
            EndSegment(false);
            BeginSegment();
            continue;
        }
        const qint64 size = std::min<qint64>(room, samples.size());
        if (!writer_->Append(samples.first(size))) {
            status_ = writer_->Status();
        }
        recordedBytes_ += size;
        samples = samples.sliced(size);
    }
    return status_ == WavWriteStatus::Good;
}

bool SegmentCutter::Finish() {
    EndSegment(true);
    return status_ == WavWriteStatus::Good;
}

qint64 SegmentCutter::RecordedSeconds() const {
    constexpr std::chrono::seconds kSpan(1000);
    // Measuring over 1000 seconds limits rounding when the pace shortens time.
    const qint64 bytesInSpan = needs_.format.BytesPerSecond() * needs_.pace.Scaled(kSpan).count() / 1000;
    return recordedBytes_ * kSpan.count() / std::max<qint64>(bytesInSpan, 1);
}

void SegmentCutter::BeginSegment() {
    if (status_ != WavWriteStatus::Good) {
        return;
    }
    const auto length = needs_.pace.Scaled(std::chrono::seconds(needs_.settings.Get().intervalSeconds));
    // The interval is read per segment, so a change takes effect at the next file. At least one
    // frame is needed, as a size of zero would make Append cut forever.
    const qint64 frames = std::max<qint64>(needs_.format.rate * length.count() / 1000, 1);
    segmentBytes_ = frames * needs_.format.BytesPerFrame();
    path_ = needs_.nextPath();
    status_ = writer_.emplace(path_, needs_.format).Status();
}

void SegmentCutter::EndSegment(bool last) {
    if (!writer_) {
        return;
    }
    // The file is valid already; its request need not wait until it has been forced to the disk.
    const bool empty = writer_->DataSize() == 0;
    if (!empty) {
        const LiveSettings settings = needs_.settings.Get();
        needs_.onSegment({.path = path_,
                          .clockSeconds = std::max<qint64>(RecordedSeconds() - settings.clockZero, 0),
                          .speaker = settings.speaker,
                          .recognize = settings.recognize,
                          .last = last});
    }
    if (!writer_->Close()) {
        status_ = writer_->Status();
    }
    writer_.reset();
    if (empty) {
        QFile::remove(path_);
    }
}

}  // namespace vormeli
