#pragma once

#include <QByteArrayView>
#include <QElapsedTimer>
#include <QFile>
#include <QString>

#include "audio/wav/wav_header.h"

namespace vormeli {

enum class WavWriteStatus { Good, CannotCreate, WriteFailed, SizeLimitReached };

// What to tell the user; empty for Good.
QString WavWriteMessage(WavWriteStatus status);

// A WAV file that grows. It is complete and valid after every Append, so a crash loses nothing, and it is
// forced to the disk every second, so a power cut loses little. Use it from one thread at a time.
class WavWriter {
public:
    // Replaces any file at the path.
    WavWriter(const QString& path, PcmFormat format, qint64 maxFileSize = kMaxWavFileSize);
    ~WavWriter();

    // After a failure the file keeps the whole frames that fitted, and takes no more.
    [[nodiscard]] bool Append(QByteArrayView samples);
    // True when all that was appended is on the disk.
    [[nodiscard]] bool Close();

    // The first failure.
    WavWriteStatus Status() const { return status_; }
    qint64 DataSize() const { return dataSize_; }

private:
    QByteArray BuildHeader() const { return BuildWavHeader(format_, dataSize_); }
    bool WriteHeader();
    void Sync();
    void Fail(WavWriteStatus status);

    QFile file_;
    PcmFormat format_;
    qint64 maxDataSize_;
    qint64 dataSize_ = 0;
    WavWriteStatus status_ = WavWriteStatus::Good;
    QElapsedTimer sinceSync_;
};

}  // namespace vormeli
