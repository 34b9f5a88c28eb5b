/*
 * Builds the mixed sound in stages: the voice is padded with silence if a delay is set, the music
 * is rendered at the chosen volume, and the two are mixed into `out`. A stage that fails ends the
 * job with false. The padding's intermediate files go into a scratch folder under the mix's temp
 * folder.
 */
#include "audio/music/music_mixer.h"

#include <QFile>
#include <QStringList>

#include "audio/wav/wav_file_merge.h"
#include "audio/wav/wav_header.h"
#include "core/files.h"
#include "core/paths.h"
#include "core/scratch_folder.h"

namespace vormeli {

namespace {

using namespace std::chrono_literals;

// Converts every part to the same form before merging and names it by its place in the list. With
// a lead-in of 2 and a lead-out of 0, 0.wav holds two seconds of silence, 1.wav the voice, and
// there is no third part.
bool PadWithSilence(const MusicMix& mix, const Converter& converter, const ScratchFolder& scratch,
                    const QString& out, const std::stop_token& abort) {
    QStringList parts;
    const auto add = [&](const QString& sound) {
        parts << scratch.filePath(QString::number(parts.size()) + ".wav");
        return converter.ConvertWavStereo16k(sound, parts.last(), abort);
    };
    const auto addSilence = [&](int seconds) {
        // Both delays use this one file; the lead-in is already converted to its numbered part
        // when the lead-out replaces it.
        const QString silence = scratch.filePath("silence.wav");
        return seconds <= 0 || (WriteSilenceWav(seconds * 1000LL, silence) && add(silence));
    };
    return addSilence(mix.leadInSeconds) && add(mix.voice) && addSilence(mix.leadOutSeconds) &&
           MergeWavFilesInto(parts, out, abort);
}

}  // namespace

bool MixBackgroundMusic(const MusicMix& mix, const Converter& converter, const Pace& pace,
                        std::stop_token abort) {
    const ScratchFolder scratch(mix.tempFolder);
    if (!scratch.isValid() || !CreateFolder(FolderOfPath(mix.out))) {
        return false;
    }
    QString voice = mix.voice;
    if (mix.leadInSeconds > 0 || mix.leadOutSeconds > 0) {
        voice = scratch.filePath("voice.wav");
        if (!PadWithSilence(mix, converter, scratch, voice, abort) || !pace.Wait(300ms, abort)) {
            return false;
        }
    }
    const Converter::Output music = converter.AdjustMusicVolume(mix.music, mix.volumeStep, abort);
    if (!music) {
        return false;
    }
    const bool mixed = converter.MixWithMusic(voice, *music, mix.out, abort);
    // The adjusted music goes whether or not the mix succeeded, and only after the mixer has read
    // it.
    QFile::remove(*music);
    return mixed;
}

bool WriteSilenceWav(qint64 milliseconds, const QString& path) {
    constexpr PcmFormat kFormat{.rate = 44100, .channels = 1};
    // Multiplying before dividing keeps fractions of a second: 1500 ms make 66150 frames. A
    // negative length gives a negative size, which is refused before anything is written.
    const qint64 dataSize = milliseconds * kFormat.rate * kFormat.BytesPerFrame() / 1000;
    // A file grows by zeros, so a long silence costs neither memory nor time.
    return dataSize >= 0 && WriteWholeFile(path, BuildWavHeader(kFormat, dataSize)) &&
           QFile::resize(path, kWavHeaderSize + dataSize);
}

}  // namespace vormeli
