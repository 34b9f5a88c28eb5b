/*
 * Builds, measures and converts lists of 16-bit samples for tests, and hands files to the
 * command-line audio tools. Generated signals and raw PCM stay in memory, while everything that
 * touches an audio file goes through one process runner. That runner records a test failure when a
 * program does not end cleanly, yet still returns what was printed, so callers must cope with
 * empty output.
 */
#include "support/test_audio.h"

#include <gtest/gtest.h>

#include <QDataStream>
#include <QProcess>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vormeli::test {

namespace {

QByteArray OutputOf(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, QStringList{"-v", "error"} + arguments);
    // Gives the program an end of input, so it cannot sit waiting for keys or data.
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit &&
                process.exitCode() == 0)
        << qPrintable(program + ' ' + arguments.join(' ')) << '\n'
        << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

}  // namespace

Samples CountingSignal(qsizetype count, int first) {
    Samples samples(count);
    // The cast wraps, so 32767 is followed by -32768.
    std::generate(samples.begin(), samples.end(), [&] { return static_cast<qint16>(first++); });
    return samples;
}

Samples Tone(PcmFormat format, double seconds, double hertz, int peak) {
    Samples samples = Silence(format, seconds);
    qsizetype index = 0;
    for (qint16& sample : samples) {
        // Samples of one frame share a time: in stereo, indexes 6 and 7 both belong to frame 3.
        const qsizetype frame = index++ / format.channels;
        const double time = static_cast<double>(frame) / format.rate;
        sample = static_cast<qint16>(std::lround(peak * std::sin(2 * std::numbers::pi * hertz * time)));
    }
    return samples;
}

Samples Silence(PcmFormat format, double seconds) {
    // Rounds to whole frames before multiplying, so no frame is left with a channel missing.
    return Samples(std::llround(seconds * format.rate) * format.channels, 0);
}

qsizetype FirstBreakInCount(const Samples& samples) {
    // The sum is an int; casting it back lets the wrap from 32767 to -32768 count as unbroken.
    const auto before = std::adjacent_find(samples.begin(), samples.end(), [](qint16 sample, qint16 next) {
        return next != static_cast<qint16>(sample + 1);
    });
    // The search stops at the sample before the break, hence the 1: {5, 6, 8} gives 2.
    return before == samples.end() ? -1 : before - samples.begin() + 1;
}

Samples TrimSilence(const Samples& samples) {
    const auto sounds = [](qint16 sample) { return sample != 0; };
    const auto first = std::find_if(samples.begin(), samples.end(), sounds);
    // One past the last non-zero sample. With only zeros this is the beginning while `first` is
    // the end, so the result is empty.
    const auto end = std::find_if(samples.rbegin(), samples.rend(), sounds).base();
    return first < end ? Samples(first, end) : Samples();
}

int Peak(const Samples& samples) {
    int peak = 0;
    for (const qint16 sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

QByteArray PcmBytes(const Samples& samples) {
    return {reinterpret_cast<const char*>(samples.constData()), samples.size() * 2};
}

Samples SamplesOfPcm(const QByteArray& bytes) {
    Samples samples(bytes.size() / 2);
    std::copy_n(bytes.constData(), samples.size() * 2, reinterpret_cast<char*>(samples.data()));
    return samples;
}

QByteArray WavBytes(PcmFormat format, const Samples& samples) {
    const auto size = static_cast<quint32>(samples.size() * 2);
    QByteArray header;
    QDataStream out(&header, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The RIFF size leaves out its own 8 bytes: 44 - 8 = 36.
    out << size + 36;
    out.writeRawData("WAVEfmt ", 8);
    out << quint32{16} << quint16{1} << static_cast<quint16>(format.channels) << format.rate
        << format.rate * format.channels * 2 << static_cast<quint16>(format.channels * 2) << quint16{16};
    out.writeRawData("data", 4);
    out << size;
    return header + PcmBytes(samples);
}

QByteArray RunFfmpeg(const QStringList& arguments) {
    return OutputOf("ffmpeg", arguments);
}

Samples SamplesOfFile(const QString& path, PcmFormat format) {
    QStringList arguments{"-i", "file:" + path, "-f", "s16le"};
    if (format.rate > 0) {
        arguments << "-ar" << QString::number(format.rate) << "-ac" << QString::number(format.channels);
    }
    return SamplesOfPcm(RunFfmpeg(arguments << "-"));
}

PcmFormat FormatOfFile(const QString& path) {
    // With p=0 the line holds bare values, such as "8000,2".
    const QList<QByteArray> fields =
        OutputOf("ffprobe", {"-select_streams", "a:0", "-show_entries", "stream=sample_rate,channels", "-of",
                             "csv=p=0", "file:" + path})
            .trimmed()
            .split(',');
    // A missing or unreadable field becomes 0.
    return {.rate = fields.value(0).toInt(), .channels = fields.value(1).toInt()};
}

QString EncodeAudio(const QString& source, const QString& target, const QStringList& options) {
    // Options stand after the input, so ffmpeg applies them to the output.
    RunFfmpeg(QStringList{"-y", "-i", "file:" + source} + options + QStringList{"file:" + target});
    return target;
}

}  // namespace vormeli::test
