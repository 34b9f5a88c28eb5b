/*
 * Cuts a stretch out of an audio file and joins clips into one, without touching any widget.
 * CutClip reads the typed times through ParseClipTime and leaves the cutting to the converter.
 * JoinClipFiles first makes sure that the clips are alike, then takes one of two ways: WAV files
 * are merged directly, and others are joined by the converter in a scratch folder and copied to
 * the target. The abort token is handed down to the merging, decoding, converting and copying
 * steps.
 */
#include "audio/clips/clip_jobs.h"

#include <QRegularExpression>

#include <algorithm>
#include <memory>

#include "audio/wav/wav_file_merge.h"
#include "audio/wav/wav_layout.h"
#include "core/files.h"
#include "core/paths.h"
#include "core/scratch_folder.h"
#include "platform/sound/decoder.h"

namespace vormeli {

namespace {

// All headers are compared before the merge begins, so unlike clips leave the target alone. For an
// empty list, value(0) gives an empty path where indexing would be out of range.
JoinResult JoinWavClips(const QStringList& clips, const QString& target, std::stop_token abort) {
    const std::optional<WavLayout> first = ReadWavLayout(clips.value(0));
    for (const QString& clip : clips) {
        const std::optional<WavLayout> layout = ReadWavLayout(clip);
        if (!first || !layout) {
            return JoinResult::Failed;
        }
        if (layout->fmt != first->fmt) {
            return JoinResult::FormatsDiffer;
        }
    }
    return MergeWavFilesInto(clips, target, abort) ? JoinResult::Joined : JoinResult::Failed;
}

// ffmpeg copies the packets of unlike clips into one stream without a word, and the file plays as noise.
JoinResult CheckCompressedClips(const QStringList& clips, const std::stop_token& abort) {
    std::optional<PcmFormat> first;
    for (const QString& clip : clips) {
        const std::unique_ptr<Decoder> decoder = Decoder::Open(SoundSource::File(clip), abort);
        if (!decoder) {
            return JoinResult::Failed;
        }
        const PcmFormat format = decoder->Format();
        if (first && format != *first) {
            return JoinResult::FormatsDiffer;
        }
        // Comparing with the clip before is enough: if each equals its neighbour, all are equal.
        first = format;
    }
    return JoinResult::Joined;
}

}  // namespace

std::optional<double> ParseClipTime(const QString& text) {
    static const QRegularExpression kTime(
        QRegularExpression::anchoredPattern(R"([0-9]{1,6}(:[0-5]?[0-9]){0,2}(\.[0-9]{1,6})?)"));
    if (!kTime.match(text.trimmed()).hasMatch()) {
        return std::nullopt;
    }
    double seconds = 0;
    for (const QString& field : text.trimmed().split(':')) {
        // Each further field makes the earlier ones sixty times as large: "1:02:03.5" goes 1, 62,
        // 3723.5.
        seconds = seconds * 60 + field.toDouble();
    }
    return seconds;
}

std::optional<QString> CutClip(const Converter& converter, const ClipRequest& request,
                               std::stop_token abort) {
    const std::optional<double> start = ParseClipTime(request.start);
    const std::optional<double> end = ParseClipTime(request.end);
    // The folder comes last, so that it is not created for times that are refused.
    if (!start || !end || *start >= *end || !CreateFolder(request.clipFolder)) {
        return std::nullopt;
    }
    // A file name cannot hold a colon on Windows. "00:05" and "00:12.5" give "00m05or00m12.5".
    const QString name = QString(request.start.trimmed() + "or" + request.end.trimmed()).replace(':', 'm');
    const QString clip = UnusedPath(request.clipFolder + '/' + name, GetFileExtension(request.source));
    // The converter takes a start and a length, not an end: 5 to 12.5 seconds is passed as 5 and
    // 7.5.
    return converter.RunClipCommand(request.source, *start, *end - *start, clip, abort) ? std::optional(clip)
                                                                                        : std::nullopt;
}

JoinResult JoinClipFiles(const Converter& converter, const QStringList& clips, const QString& target,
                         const QString& tempFolder, std::stop_token abort) {
    const QString extension = GetFileExtension(target);
    // The clips are joined as they are, so a different extension is refused before any file is
    // opened.
    if (std::ranges::any_of(
            clips, [&](const QString& clip) { return !clip.endsWith(extension, Qt::CaseInsensitive); })) {
        return JoinResult::FormatsDiffer;
    }
    if (IsWavPath(target)) {
        return JoinWavClips(clips, target, abort);
    }
    if (const JoinResult check = CheckCompressedClips(clips, abort); check != JoinResult::Joined) {
        return check;
    }
    // The converter never replaces a file, and the user may have agreed to just that.
    const ScratchFolder scratch(tempFolder);
    const QString joined = scratch.filePath("joined" + extension);
    // The target is first touched by the copy, which runs only once the joined file is complete.
    return scratch.isValid() && converter.JoinClips(clips, joined, abort) &&
                   CopyWholeFile(joined, target, abort)
               ? JoinResult::Joined
               : JoinResult::Failed;
}

}  // namespace vormeli
