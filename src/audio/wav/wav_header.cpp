/*
 * Reads, builds and adjusts the header of a WAV file whose samples start at one of a few fixed
 * places. The readers all end in ParseStart, which needs just the first bytes and the full size,
 * and keeps the header's bytes as they stand. A new header comes from ComposeWavHeader, while
 * PatchWavHeaderSizes gives a copied one new sizes in place.
 */
#include "audio/wav/wav_header.h"

#include <QFile>

#include <algorithm>
#include <array>

#include "audio/wav/little_endian.h"
#include "audio/wav/wav_layout.h"

namespace vormeli {

namespace {

// Covers the longest accepted header, which is 50 + 8 = 58 bytes.
constexpr qsizetype kSearchedBytes = 60;
// A fmt chunk of 16 or 18 bytes, without or with a "fact" chunk after it.
constexpr std::array<qsizetype, 4> kDataOffsets{36, 38, 48, 50};

WavHeader ParseStart(const QByteArray& start, qint64 fileSize) {
    const qsizetype dataOffset = start.indexOf("data");
    const qsizetype length = dataOffset + kChunkHeaderSize;
    // The RIFF part takes 12 bytes and a plain fmt chunk 8 + 16, hence 36; a fmt body of 18 adds 2
    // and a "fact" chunk 12. When "data" is not found, the offset is -1, which is not in the list
    // either.
    if (std::find(kDataOffsets.begin(), kDataOffsets.end(), dataOffset) == kDataOffsets.end() ||
        length > start.size()) {
        return {.status = WavStatus::NoData};
    }
    if (start.mid(8, 4) != "WAVE") {
        return {.status = WavStatus::NotWave};
    }
    // The fmt body starts after the 12 bytes of the RIFF part and the chunk's own 8.
    const WavFormat fmt = ParseWavFormat(start.mid(20, kPlainFmtSize));
    const qint64 declared = ReadLittleEndian<quint32>(start, length - 4);
    return {.status = WavStatus::Usable,
            .bytes = start.left(length),
            .declaredDataSize = declared,
            .dataSize = std::min(declared, fileSize - length),
            .format = {.rate = static_cast<int>(fmt.sampleRate), .channels = fmt.channels},
            .byteRate = fmt.byteRate,
            .blockAlign = fmt.blockAlign};
}

}  // namespace

double WavHeader::Seconds() const {
    return byteRate > 0 ? static_cast<double>(dataSize) / static_cast<double>(byteRate) : 0;
}

qint64 WavHeader::BytesIn(double seconds) const {
    const double count = static_cast<double>(byteRate) * seconds;
    // A negative or NaN product fails the comparison and gives 0. The limit is applied before the
    // cast, as a double too large for qint64 has no defined result.
    return count > 0 ? static_cast<qint64>(std::min(count, double{kMaxWavFileSize})) : 0;
}

WavHeader ParseWavHeader(const QByteArray& wav) {
    return ParseStart(wav.left(kSearchedBytes), wav.size());
}

WavHeader ReadWavHeader(QIODevice& file) {
    // A closed or write-only device gives the default status, CannotOpen.
    return file.isReadable() && file.seek(0) ? ParseStart(file.read(kSearchedBytes), file.size())
                                             : WavHeader();
}

WavHeader ReadWavHeader(const QString& path) {
    QFile file(path);
    return OpenForReading(file) ? ReadWavHeader(file) : WavHeader();
}

QByteArray BuildWavHeader(PcmFormat format, qint64 dataSize) {
    const WavFormat fmt{.formatTag = kPcmFormatTag,
                        .channels = static_cast<quint16>(format.channels),
                        .sampleRate = static_cast<quint32>(format.rate),
                        .byteRate = static_cast<quint32>(format.BytesPerSecond()),
                        .blockAlign = static_cast<quint16>(format.BytesPerFrame()),
                        .bitsPerSample = PcmFormat::kBitsPerSample};
    return ComposeWavHeader(WavFormatBytes(fmt), {}, dataSize);
}

void PatchWavHeaderSizes(QByteArray& header, qint64 dataSize) {
    // An empty header, as from a merge that found nothing usable, stays empty. For a header of 44
    // bytes and 1000 of sound, the RIFF size becomes 1036 and the data size 1000.
    if (header.size() >= kWavHeaderSize) {
        header.replace(4, 4, SizeField(dataSize + header.size() - kChunkHeaderSize));
        header.replace(header.size() - 4, 4, SizeField(dataSize));
    }
}

}  // namespace vormeli
