#pragma once

#include <QByteArray>
#include <QFile>
#include <QIODevice>

#include <optional>

namespace vormeli {

constexpr int kChunkHeaderSize = 8;
constexpr int kPlainFmtSize = 16;
constexpr quint16 kPcmFormatTag = 1;

// The first 16 bytes of a fmt chunk.
struct WavFormat {
    quint16 formatTag = 0;
    quint16 channels = 0;
    quint32 sampleRate = 0;
    quint32 byteRate = 0;
    quint16 blockAlign = 0;
    quint16 bitsPerSample = 0;

    bool operator==(const WavFormat&) const = default;
};

WavFormat ParseWavFormat(const QByteArray& bytes);
QByteArray WavFormatBytes(const WavFormat& format);

// What a walk over the chunks of any WAV file finds, whatever else lies between them.
struct WavLayout {
    WavFormat fmt;
    QByteArray fmtExtra;
    QByteArray factBody;
    // Of the first sample.
    qint64 dataOffset = 0;
    qint64 declaredDataSize = 0;

    // Whole-number samples, also when the file says so in the extensible form.
    bool IsPcm() const;
};

// Nothing unless the file is a "WAVE" with a fmt chunk and, after it, a "data" chunk.
std::optional<WavLayout> ReadWavLayout(QIODevice& file);
std::optional<WavLayout> ReadWavLayout(const QString& path);

// All of a file that comes before its samples. An empty `factBody` makes no "fact" chunk.
QByteArray ComposeWavHeader(const QByteArray& fmtBody, const QByteArray& factBody, qint64 dataSize);
// Four bytes; a size beyond them becomes the largest that they hold.
QByteArray SizeField(qint64 size);

// Refuses all but regular files: opening a pipe would wait for ever.
[[nodiscard]] bool OpenForReading(QFile& file);

}  // namespace vormeli
