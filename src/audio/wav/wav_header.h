#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include "platform/sound/pcm_format.h"

namespace vormeli {

constexpr int kWavHeaderSize = 44;
// The RIFF size has 32 bits, and counts all of the file but its first eight bytes.
constexpr qint64 kMaxWavFileSize = qint64{0xFFFFFFFF} + 8;

enum class WavStatus { Usable = 1, CannotOpen = 0, NoData = -1, NotWave = -2 };

// The header of a normalised file: 44, 46, 56 or 58 bytes. All else is empty or 0 unless it is usable.
struct WavHeader {
    WavStatus status = WavStatus::CannotOpen;
    QByteArray bytes;
    qint64 declaredDataSize = 0;
    // The declared size, or less when the file ends sooner.
    qint64 dataSize = 0;
    // As the file states them, which may be 0.
    PcmFormat format;
    qint64 byteRate = 0;
    int blockAlign = 0;

    bool IsUsable() const { return status == WavStatus::Usable; }
    // 0 when the byte rate is.
    double Seconds() const;
    // Never negative, and never more than a WAV file can hold.
    qint64 BytesIn(double seconds) const;
};

WavHeader ParseWavHeader(const QByteArray& wav);
WavHeader ReadWavHeader(QIODevice& file);
WavHeader ReadWavHeader(const QString& path);

QByteArray BuildWavHeader(PcmFormat format, qint64 dataSize);
// The header ends with the size field of its "data" chunk.
void PatchWavHeaderSizes(QByteArray& header, qint64 dataSize);

}  // namespace vormeli
