#include "workflow/loading/prepared_audio.h"

#include <QFile>
#include <QFileInfo>

#include <filesystem>

#include "core/files.h"
#include "core/paths.h"

namespace vormeli {

namespace {

std::filesystem::path NativePath(const QString& path) {
    return QFile(path).filesystemFileName();
}

}  // namespace

PreparedAudio StampAudio(const QString& source, const QString& path, int channels) {
    const QFileInfo file(path);
    return {source, path, channels, file.size(), file.lastModified()};
}

bool PreparedAudio::IsReplaced() const {
    const QFileInfo file(path);
    return path != source && file.exists() && (file.size() != size || file.lastModified() != written);
}

QString PreparedAudio::PlayablePath() const {
    return FileExists(path) && !IsReplaced() ? path : source;
}

std::optional<PreparedAudio> PrepareAudio(const Converter& converter, const QString& source, int channels,
                                          const QString& convertedFolder, std::stop_token abort) {
    const QString target = convertedFolder + '/' + GetFileName(source) + ".wav";
    if (IsSameFile(source, target)) {
        const Converter::Output output = converter.ConvertToWav8k(source, channels, abort);
        return output ? std::optional(StampAudio(source, *output, channels)) : std::nullopt;
    }
    // Stamped while it is still out of the reach of other conversions.
    const ScratchFolder scratch(convertedFolder);
    const QString draft = scratch.filePath("audio.wav");
    if (!scratch.isValid() || !converter.ConvertWav8k(source, channels, draft, abort)) {
        return std::nullopt;
    }
    PreparedAudio audio = StampAudio(source, draft, channels);
    audio.path = target;
    std::error_code error;
    std::filesystem::rename(NativePath(draft), NativePath(target), error);
    return error ? std::nullopt : std::optional(audio);
}

PreparedAudio UnconvertedAudio(const QString& source) {
    return StampAudio(source, source, 0);
}

PinnedAudio::PinnedAudio(const PreparedAudio& audio, const Converter& converter, const QString& tempFolder,
                         std::stop_token abort)
    : scratch_(tempFolder) {
    if (audio.channels == 0) {
        path_ = scratch_.isValid() ? audio.path : QString();
        return;
    }
    // In a folder below, so that no piece can take its name.
    const QString pinned = scratch_.path() + "/source/" + GetFileName(audio.path, true);
    if (!scratch_.isValid() || !CreateFolder(FolderOfPath(pinned))) {
        return;
    }
    // Asked after pinning: a file that is still in its place now was also there a moment ago.
    const bool intact = LinkOrCopy(audio.path, pinned, abort) && !audio.IsReplaced();
    if (intact || converter.ConvertWav8k(audio.source, audio.channels, pinned, abort)) {
        path_ = pinned;
    }
}

bool LinkOrCopy(const QString& source, const QString& target, std::stop_token abort) {
    std::error_code error;
    std::filesystem::create_hard_link(NativePath(source), NativePath(target), error);
    return !error || CopyWholeFile(source, target, abort);
}

}  // namespace vormeli
