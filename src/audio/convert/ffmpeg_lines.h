#pragma once

#include <QString>
#include <QStringList>

#include <array>

#include "platform/sound/pcm_format.h"

namespace vormeli {

// What stands between the inputs and the output of one ffmpeg run.
struct FfmpegLine {
    // Separated by blanks; "%1" and "%2" stand for numbers.
    const char* options = "";
    // Otherwise an existing output stays, and the run fails.
    bool replaces = false;
    // Of the output, when the line settles it.
    PcmFormat format;
};

constexpr FfmpegLine kWavStereo8kLine{"-ar 8000 -ac 2 -acodec pcm_s16le", true, {8000, 2}};
constexpr FfmpegLine kWavMono8kLine{"-ar 8000 -ac 1 -acodec pcm_s16le", true, {8000, 1}};
constexpr FfmpegLine kWavStereo16kLine{"-ar 16000 -ac 2 -acodec pcm_s16le", true, {16000, 2}};
// The container only says "no header"; the codec settles the byte order.
constexpr FfmpegLine kRawPcm8kLine{"-f s16be -ar 8000 -ac 2 -acodec pcm_s16le", true};
constexpr FfmpegLine kByExtensionLine{};
constexpr FfmpegLine kClipLine{"-ss %1 -t %2 -acodec copy"};
// A copy cuts between packets. Coding 16-bit samples again changes none of them, and cuts on the sample.
constexpr FfmpegLine kPcmClipLine{"-ss %1 -t %2 -acodec pcm_s16le"};
constexpr FfmpegLine kJoinLine{"-acodec copy"};
constexpr FfmpegLine kVolumeLine{"-af volume=%1dB"};
constexpr FfmpegLine kMixLine{"-filter_complex amix=inputs=2:duration=first:dropout_transition=2 -strict -2"};

// Decibels, for the volume steps from 1 on.
inline constexpr std::array kMusicGains{-40, -35, -30, -25, -20, -15, -10, -5, 10,
                                        15,  20,  25,  30,  35,  40,  45,  50, 55};

bool IsRawPcmPath(const QString& path);
bool IsWavPath(const QString& path);

// Whatever characters a path holds, ffmpeg takes it for the name of a file.
QStringList InputArguments(const QString& path);
QStringList OutputArguments(const FfmpegLine& line, const QList<double>& numbers, const QString& path);
// The sources one after the other, as one input, by way of links made in the empty folder `scratch`. Empty
// when they are not all of one type.
QStringList JoinedInputArguments(const QStringList& sources, const QString& scratch);

// ffmpeg exits with 0 after some failures, a full disk among them, and only prints that they happened.
bool ReportsIncompleteOutput(const QByteArray& printed);

}  // namespace vormeli
