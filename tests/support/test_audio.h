#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

#include "platform/sound/pcm_format.h"

namespace vormeli::test {

// Interleaved; join with `+`, cut with `mid`.
using Samples = QList<qint16>;

constexpr PcmFormat kMono8k{.rate = 8000, .channels = 1};
constexpr PcmFormat kStereo8k{.rate = 8000, .channels = 2};

// Each sample is `first` + its index, wrapping at 16 bits, so any offset, gap or repeat shows at once.
Samples CountingSignal(qsizetype count, int first = 0);
// A sine, the same on every channel.
Samples Tone(PcmFormat format, double seconds, double hertz = 440, int peak = 12000);
Samples Silence(PcmFormat format, double seconds);

// The index of the first sample that is not the one before it plus 1; -1 when the count is unbroken.
qsizetype FirstBreakInCount(const Samples& samples);
// Without the zeros at both ends.
Samples TrimSilence(const Samples& samples);
int Peak(const Samples& samples);

QByteArray PcmBytes(const Samples& samples);
Samples SamplesOfPcm(const QByteArray& bytes);
// With the 44-byte header. Written apart from the program's own writer, so that each checks the other.
QByteArray WavBytes(PcmFormat format, const Samples& samples);

// These run the real ffmpeg and fail the test when it fails.
// What it prints on its standard output.
QByteArray RunFfmpeg(const QStringList& arguments);
// Any file, decoded; at its own rate and channels unless `format` is given.
Samples SamplesOfFile(const QString& path, PcmFormat format = {});
PcmFormat FormatOfFile(const QString& path);
// Into the format that the extension of `target` names. Returns `target`.
QString EncodeAudio(const QString& source, const QString& target, const QStringList& options = {});

}  // namespace vormeli::test
