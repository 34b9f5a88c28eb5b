#include "audio/wav/wav_file_merge.h"

#include "audio/wav/wav_merge.h"
#include "core/files.h"

namespace vormeli {

bool MergeWavFilesInto(const QStringList& inputs, const QString& out, std::stop_token abort) {
    QList<QByteArray> contents;
    for (const QString& input : inputs) {
        const std::optional<QByteArray> bytes = ReadWholeFile(input);
        if (!bytes || abort.stop_requested()) {
            return false;
        }
        contents << *bytes;
    }
    const QByteArray merged = MergeWavFiles(contents);
    return !merged.isEmpty() && !abort.stop_requested() && WriteWholeFile(out, merged);
}

}  // namespace vormeli
