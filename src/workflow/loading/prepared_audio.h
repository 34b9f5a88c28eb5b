#pragma once

#include <QDateTime>
#include <QString>

#include <optional>
#include <stop_token>

#include "audio/convert/converter.h"
#include "core/scratch_folder.h"

namespace vormeli {

// A recording as a panel has loaded it. "a.mp3" and "a.m4a" are both converted to "a.wav", and three pages
// convert into that folder, so the file at `path` may become another recording at any moment.
struct PreparedAudio {
    QString source;
    QString path;
    // 0 when the source is used as it is.
    int channels = 0;
    qint64 size = 0;
    QDateTime written;

    // Another file has taken this one's place.
    bool IsReplaced() const;
    // The file to listen to: the source, once the conversion has been replaced or cleaned away.
    QString PlayablePath() const;
};

// For a file that has just been written.
PreparedAudio StampAudio(const QString& source, const QString& path, int channels);
// Converts into `convertedFolder`, under the source's name. For a worker.
std::optional<PreparedAudio> PrepareAudio(const Converter& converter, const QString& source, int channels,
                                          const QString& convertedFolder, std::stop_token abort);
PreparedAudio UnconvertedAudio(const QString& source);

// A run's own view of prepared audio, which nothing else can replace while this lives. For a worker.
class PinnedAudio {
public:
    // Converts the source again when the prepared file has been replaced or cleaned away.
    PinnedAudio(const PreparedAudio& audio, const Converter& converter, const QString& tempFolder,
                std::stop_token abort);

    // Empty after a failure. The file has the name of the prepared one.
    const QString& Path() const { return path_; }
    // A folder of the run's own, for what it sends.
    QString ScratchFolder() const { return scratch_.path(); }

private:
    vormeli::ScratchFolder scratch_;
    QString path_;
};

// Gives a file a second name, at no cost where the file system allows it. Replaces `target`.
[[nodiscard]] bool LinkOrCopy(const QString& source, const QString& target, std::stop_token abort = {});

}  // namespace vormeli
