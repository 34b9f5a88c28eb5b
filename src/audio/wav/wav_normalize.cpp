/*
 * Swaps a WAV file's header for the shortest one its format allows, carrying over everything from
 * the first sample on. The layout is read first, and a file is rewritten only when the new header
 * differs in length from the old.
 */
#include "audio/wav/wav_normalize.h"

#include <QFile>

#include "audio/wav/wav_cut.h"
#include "audio/wav/wav_layout.h"

namespace vormeli {

namespace {

QByteArray ShortestHeader(const WavLayout& layout) {
    if (!layout.IsPcm()) {
        return ComposeWavHeader(WavFormatBytes(layout.fmt) + layout.fmtExtra, layout.factBody,
                                layout.declaredDataSize);
    }
    // The extra format bytes are left out here, so the tag must be the plain PCM one that needs
    // none.
    WavFormat plain = layout.fmt;
    plain.formatTag = kPcmFormatTag;
    return ComposeWavHeader(WavFormatBytes(plain), {}, layout.declaredDataSize);
}

}  // namespace

bool NormalizeWavHeader(const QString& path, std::stop_token abort) {
    QFile file(path);
    const std::optional<WavLayout> layout = OpenForReading(file) ? ReadWavLayout(file) : std::nullopt;
    if (!layout) {
        return false;
    }
    QByteArray header = ShortestHeader(*layout);
    if (header.size() == layout->dataOffset) {
        return true;
    }
    // Chunks after the samples stay, and count towards the RIFF size.
    const qint64 rest = file.size() - layout->dataOffset;
    // Four bytes at offset 4 hold the RIFF size, which leaves out the first 8 bytes: a 44-byte
    // header with 1000 bytes after it gives 1036.
    header.replace(4, 4, SizeField(header.size() + rest - kChunkHeaderSize));
    return WriteHeaderAndRange(path, header, file, layout->dataOffset, rest, abort);
}

}  // namespace vormeli
