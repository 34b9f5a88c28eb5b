/*
 * Copies a byte range of a file's decoded sound into a new WAV. Data goes to a QSaveFile, so the
 * target only changes at the final commit, and an early return leaves it as it was.
 */
#include "audio/levels/span_file.h"

#include <QSaveFile>

#include <algorithm>
#include <span>
#include <vector>

#include "audio/wav/wav_header.h"
#include "core/files.h"
#include "platform/sound/decoder.h"

namespace vormeli {

bool WriteSpanFile(const QString& source, qint64 start, qint64 end, const QString& target,
                   const std::stop_token& abort) {
    const auto decoder = Decoder::Open(SoundSource::File(source), abort);
    QSaveFile out(target);
    // The header already promises end - start bytes, so the loop below must deliver them all or
    // fail.
    if (!decoder || IsSameFile(source, target) || !decoder->Seek(start) || !out.open(QIODevice::WriteOnly) ||
        out.write(BuildWavHeader(decoder->Format(), end - start)) != kWavHeaderSize) {
        return false;
    }
    constexpr size_t kFramesAtOnce = 1 << 15;
    std::vector<qint16> buffer(kFramesAtOnce * decoder->Format().channels);
    while (decoder->Position() < end) {
        // Bytes become samples here, and the limit keeps the last read from running past the end.
        const size_t wanted = static_cast<size_t>(end - decoder->Position()) / sizeof(qint16);
        const size_t count = decoder->Read(std::span(buffer).first(std::min(wanted, buffer.size())));
        const auto bytes = static_cast<qint64>(count) * qint64{sizeof(qint16)};
        if (count == 0 || out.write(reinterpret_cast<const char*>(buffer.data()), bytes) != bytes) {
            return false;
        }
    }
    return out.flush() && out.commit();
}

}  // namespace vormeli
