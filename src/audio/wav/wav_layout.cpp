/*
 * Walks the chunks of a WAV file and composes headers from such chunks. ReadWavLayout steps along
 * by the size fields, keeps the bodies of fmt and "fact", and stops at "data" without reading the
 * samples. ComposeWavHeader goes the other way and ends with the data size, so that the samples
 * can follow directly. The walk seeks, so its device must be open and allow that.
 */
#include "audio/wav/wav_layout.h"

#include <QFileInfo>

#include <algorithm>

#include "audio/wav/little_endian.h"

namespace vormeli {

namespace {

constexpr int kRiffHeaderSize = 12;
constexpr quint16 kExtensibleFormatTag = 0xFFFE;
// The sub-format comes after the extra size (2 bytes), the valid bits (2) and the channel mask
// (4). Its first two bytes hold the format tag.
constexpr int kSubFormatInFmtExtra = 8;
// Far beyond any real file; they keep a damaged one from costing time or memory.
constexpr int kMaxChunks = 1000;
constexpr qint64 kMaxHeaderChunkSize = 1 << 17;

QByteArray Chunk(const char* id, const QByteArray& body) {
    // An odd body gets a zero byte that the size field does not count: a body of 5 bytes states 5
    // but makes a chunk of 14.
    return id + SizeField(body.size()) + body + QByteArray(body.size() % 2, '\0');
}

}  // namespace

WavFormat ParseWavFormat(const QByteArray& bytes) {
    // Fields that a short input does not reach become 0.
    return {.formatTag = ReadLittleEndian<quint16>(bytes, 0),
            .channels = ReadLittleEndian<quint16>(bytes, 2),
            .sampleRate = ReadLittleEndian<quint32>(bytes, 4),
            .byteRate = ReadLittleEndian<quint32>(bytes, 8),
            .blockAlign = ReadLittleEndian<quint16>(bytes, 12),
            .bitsPerSample = ReadLittleEndian<quint16>(bytes, 14)};
}

QByteArray WavFormatBytes(const WavFormat& format) {
    return LittleEndian<quint16>(format.formatTag) + LittleEndian<quint16>(format.channels) +
           LittleEndian<quint32>(format.sampleRate) + LittleEndian<quint32>(format.byteRate) +
           LittleEndian<quint16>(format.blockAlign) + LittleEndian<quint16>(format.bitsPerSample);
}

bool WavLayout::IsPcm() const {
    return fmt.formatTag == kPcmFormatTag ||
           (fmt.formatTag == kExtensibleFormatTag &&
            ReadLittleEndian<quint16>(fmtExtra, kSubFormatInFmtExtra) == kPcmFormatTag);
}

std::optional<WavLayout> ReadWavLayout(QIODevice& file) {
    if (!file.seek(0) || file.read(kRiffHeaderSize).mid(8) != "WAVE") {
        return std::nullopt;
    }
    WavLayout layout;
    bool hasFmt = false;
    qint64 position = kRiffHeaderSize;
    for (int count = 0; count < kMaxChunks && position + kChunkHeaderSize <= file.size(); ++count) {
        const QByteArray header = file.seek(position) ? file.read(kChunkHeaderSize) : QByteArray();
        // Ids are compared in lower case, so "DATA" is found as well.
        const QByteArray id = header.left(4).toLower();
        const qint64 size = ReadLittleEndian<quint32>(header, 4);
        position += kChunkHeaderSize;
        if (id == "data") {
            // The declared size is passed on as read and may reach beyond the end of the file.
            layout.dataOffset = position;
            layout.declaredDataSize = size;
            return hasFmt ? std::optional(layout) : std::nullopt;
        }
        if (id == "fmt " && size >= kPlainFmtSize && size <= kMaxHeaderChunkSize) {
            layout.fmt = ParseWavFormat(file.read(kPlainFmtSize));
            layout.fmtExtra = file.read(size - kPlainFmtSize);
            hasFmt = true;
        } else if (id == "fact" && size <= kMaxHeaderChunkSize) {
            layout.factBody = file.read(size);
        }
        // Counts from the size field, not from what was read, and includes the padding byte: a
        // size of 5 moves on by 6. The 64-bit sum has room for kMaxChunks of the largest size.
        position += size + size % 2;
    }
    return std::nullopt;
}

std::optional<WavLayout> ReadWavLayout(const QString& path) {
    QFile file(path);
    return OpenForReading(file) ? ReadWavLayout(file) : std::nullopt;
}

QByteArray ComposeWavHeader(const QByteArray& fmtBody, const QByteArray& factBody, qint64 dataSize) {
    const QByteArray form = "WAVE" + Chunk("fmt ", fmtBody) +
                            (factBody.isEmpty() ? QByteArray() : Chunk("fact", factBody)) + "data" +
                            SizeField(dataSize);
    // The RIFF size leaves out "RIFF" and itself. With a plain fmt and no "fact", the form has 36
    // bytes, so 1000 bytes of sound give 1036.
    return "RIFF" + SizeField(form.size() + dataSize) + form;
}

QByteArray SizeField(qint64 size) {
    return LittleEndian<quint32>(std::min<qint64>(size, 0xFFFFFFFF));
}

bool OpenForReading(QFile& file) {
    return QFileInfo(file).isFile() && file.open(QIODevice::ReadOnly);
}

}  // namespace vormeli
