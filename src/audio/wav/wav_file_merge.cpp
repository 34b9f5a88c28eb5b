/*
 * Joins WAV files on disk in two passes. The first gathers the ranges in a plan, because the
 * header in front needs the total size; the second copies each range behind that header.
 */
#include "audio/wav/wav_file_merge.h"

#include <QFile>
#include <QSaveFile>

#include "audio/wav/wav_cut.h"
#include "audio/wav/wav_layout.h"
#include "audio/wav/wav_merge.h"

namespace vormeli {

bool MergeWavFilesInto(const QStringList& inputs, const QString& out, std::stop_token abort,
                       const std::function<void(qsizetype)>& appended) {
    WavMergePlan plan;
    for (const QString& path : inputs) {
        QFile input(path);
        if (!OpenForReading(input) || abort.stop_requested()) {
            return false;
        }
        plan.Add(input);
    }
    const QByteArray header = plan.Header();
    QSaveFile merged(out);
    if (header.isEmpty() || !merged.open(QIODevice::WriteOnly) || merged.write(header) != header.size()) {
        return false;
    }
    for (qsizetype index = 0; index < inputs.size(); ++index) {
        QFile input(inputs[index]);
        // The plan holds a range for each input, also for one that it skipped, so the indexes
        // match. A skipped input has a count of 0 and adds nothing.
        const WavMergePlan::Range range = plan.Ranges()[index];
        if (!OpenForReading(input) || !AppendRange(merged, input, range.position, range.count, abort)) {
            return false;
        }
        if (appended) {
            appended(index + 1);
        }
    }
    // Each earlier return leaves out the commit, so an old file at the path survives.
    return merged.flush() && merged.commit();
}

}  // namespace vormeli
