#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <stop_token>

#include "audio/convert/ffmpeg_lines.h"
#include "core/output_folders.h"
#include "core/process_runner.h"

namespace vormeli {

// The PCM formats that the file panel's convert button offers.
enum class PcmEntry { Stereo8k = 12, Mono8k = 13 };

// Every change of audio format, done by the run directory's ffmpeg. For any thread; on the GUI thread events
// keep flowing meanwhile.
//
// An output appears whole and with sound in it, or not at all; after a failure an older file of that name is
// as it was. WAV outputs are normalised. A source is never written to.
class Converter {
public:
    // The path of the output; nothing after a failure.
    using Output = std::optional<QString>;

    Converter(const QString& runDirectory, const ProcessRunner& runner, const Folders& folders);

    // False when ffmpeg is missing.
    bool IsReady() const;

    // Into the converted folder under the source's name, replacing an older conversion. A source that has
    // this very path is the output when it is in that format already; else the output's name ends in "_转换".
    [[nodiscard]] Output ConvertToWav8k(const QString& in, int channels, std::stop_token abort = {}) const;
    [[nodiscard]] Output ConvertToWavStereo8k(const QString& in, std::stop_token abort = {}) const;
    [[nodiscard]] Output ConvertToWavMono8k(const QString& in, std::stop_token abort = {}) const;
    [[nodiscard]] Output PreprocessToWavStereo8k(const QString& in, std::stop_token abort = {}) const;
    [[nodiscard]] Output PreprocessToWavMono8k(const QString& in, std::stop_token abort = {}) const;
    // An MP3 goes by way of a file in the temp folder.
    [[nodiscard]] Output ConvertToPcmEntry(const QString& in, PcmEntry entry,
                                           std::stop_token abort = {}) const;
    // The same naming, in the temp folder.
    [[nodiscard]] Output ConvertToTempWavStereo8k(const QString& in, std::stop_token abort = {}) const;

    // These replace `out`. When it is the source, they succeed only if there is nothing to change.
    [[nodiscard]] bool ConvertWav8k(const QString& in, int channels, const QString& out,
                                    std::stop_token abort = {}) const;
    [[nodiscard]] bool ConvertWavStereo8k(const QString& in, const QString& out,
                                          std::stop_token abort = {}) const;
    [[nodiscard]] bool ConvertWavMono8k(const QString& in, const QString& out,
                                        std::stop_token abort = {}) const;
    [[nodiscard]] bool ConvertWavStereo16k(const QString& in, const QString& out,
                                           std::stop_token abort = {}) const;
    [[nodiscard]] bool ConvertToRawPcm8k(const QString& in, const QString& out,
                                         std::stop_token abort = {}) const;

    // These never replace a file: a name that is taken gains "(2)" and so on.
    // Into the synthesis folder under the source's name.
    [[nodiscard]] Output ConvertToMp3(const QString& in, std::stop_token abort = {}) const;
    // Into the temp folder; `step` counts kMusicGains from 1.
    [[nodiscard]] Output AdjustMusicVolume(const QString& in, int step, std::stop_token abort = {}) const;

    // These fail when `out` exists.
    [[nodiscard]] bool ConvertByExtension(const QString& in, const QString& out,
                                          std::stop_token abort = {}) const;
    [[nodiscard]] bool RunClipCommand(const QString& in, double startSeconds, double lengthSeconds,
                                      const QString& out, std::stop_token abort = {}) const;
    // The sources must be of one type.
    [[nodiscard]] bool JoinClips(const QStringList& sources, const QString& out,
                                 std::stop_token abort = {}) const;
    // As long as the voice.
    [[nodiscard]] bool MixWithMusic(const QString& voice, const QString& music, const QString& out,
                                    std::stop_token abort = {}) const;

private:
    struct Command {
        FfmpegLine line;
        QStringList sources;
        QList<double> numbers;
        // In place of one input for each source.
        QStringList inputArguments;
    };

    bool Run(const Command& command, const QString& out, std::stop_token abort) const;
    bool RunFfmpeg(const Command& command, const QString& out, std::stop_token abort) const;
    Output RunInto(const Command& command, const Output& out, std::stop_token abort) const;

    QString program_;
    const ProcessRunner& runner_;
    const Folders& folders_;
};

}  // namespace vormeli
