/*
 * Grows a PCM WAV file on disk by writing samples behind the last ones and then rewriting the
 * header to match. dataSize_ ties the two together: it is the next write position and the size the
 * header declares. The first failure stays in status_ and makes later appends refuse.
 */
#include "audio/wav/wav_writer.h"

#include <algorithm>

#include "platform/disk_sync.h"

namespace vormeli {

namespace {

// Looked at only in Append, so the gap grows when samples come rarely.
constexpr qint64 kSyncIntervalMs = 900;

}  // namespace

QString WavWriteMessage(WavWriteStatus status) {
    switch (status) {
        case WavWriteStatus::CannotCreate:
            return "无法创建录音文件，请检查保存位置";
        case WavWriteStatus::WriteFailed:
            return "录音文件写入失败，请检查磁盘空间";
        case WavWriteStatus::SizeLimitReached:
            return "录音文件已达到4GB上限，请重新开始录音";
        case WavWriteStatus::Good:
            break;
    }
    return {};
}

WavWriter::WavWriter(const QString& path, PcmFormat format, qint64 maxFileSize)
    : file_(path), format_(format), maxDataSize_(maxFileSize - kWavHeaderSize) {
    // A new file rather than the old one emptied: somebody may still be reading that.
    const bool opened = !path.isEmpty() && format.BytesPerFrame() > 0 &&
                        (!file_.exists() || file_.remove()) &&
                        file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    // A file whose header could not be written is removed again, which also closes it, so Append
    // and Close find nothing open.
    if (!opened || !WriteHeader()) {
        Fail(WavWriteStatus::CannotCreate);
        if (opened) {
            file_.remove();
        }
    }
    sinceSync_.start();
}

WavWriter::~WavWriter() {
    static_cast<void>(Close());
}

bool WavWriter::Append(QByteArrayView samples) {
    if (status_ != WavWriteStatus::Good || !file_.isOpen()) {
        return false;
    }
    const qint64 wanted = std::min<qint64>(samples.size(), maxDataSize_ - dataSize_);
    const qint64 written = file_.seek(kWavHeaderSize + dataSize_) ? file_.write(samples.data(), wanted) : 0;
    dataSize_ += std::max<qint64>(written, 0);
    // Short either because the disk took less than asked or because the limit had already cut the
    // request. With 4-byte frames, 1002 bytes in total are cut back to 1000.
    if (written < samples.size()) {
        Fail(written < wanted ? WavWriteStatus::WriteFailed : WavWriteStatus::SizeLimitReached);
        dataSize_ -= dataSize_ % format_.BytesPerFrame();
        file_.resize(kWavHeaderSize + dataSize_);
    }
    // Comes after the samples and after the cut, so that the header declares only bytes that are
    // there.
    if (!WriteHeader()) {
        Fail(WavWriteStatus::WriteFailed);
    }
    if (sinceSync_.hasExpired(kSyncIntervalMs)) {
        Sync();
    }
    return status_ == WavWriteStatus::Good;
}

bool WavWriter::Close() {
    // A second call, such as the destructor's after an explicit one, just reports the status.
    if (file_.isOpen()) {
        Sync();
        file_.close();
    }
    return status_ == WavWriteStatus::Good;
}

bool WavWriter::WriteHeader() {
    return file_.seek(0) && file_.write(BuildHeader()) == kWavHeaderSize;
}

void WavWriter::Sync() {
    if (!SyncToDisk(file_)) {
        Fail(WavWriteStatus::WriteFailed);
    }
    sinceSync_.start();
}

void WavWriter::Fail(WavWriteStatus status) {
    if (status_ == WavWriteStatus::Good) {
        status_ = status;
    }
}

}  // namespace vormeli
