/*
 * Checks the decoder against ffmpeg and against signals built in memory. Files of many formats are
 * decoded once from start to end, and that result is the measure for what follows a seek. Further
 * tests cover the kinds of source (file, memory and address), the input that has to be refused,
 * and the level meter. Samples are 16 bits wide, while lengths and seek positions count bytes,
 * hence the factors of 2.
 */
#include "platform/sound/decoder.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>

#include <algorithm>
#include <future>

#include "support/run_directory.h"
#include "support/test_audio.h"
#include "support/testing.h"

namespace vormeli::test {
namespace {

// Makes a single read and shrinks the result to what came. The default count exceeds the longest
// sound here: 12 s of stereo at 44100 Hz are 1,058,400 samples.
Samples ReadFrom(Decoder& decoder, qsizetype count = 4'000'000) {
    Samples samples(count);
    samples.resize(decoder.Read({samples.data(), static_cast<size_t>(count)}));
    return samples;
}

// A source that cannot be opened gives no samples, which differs from each expected signal.
Samples Decode(const SoundSource& source) {
    const auto decoder = Decoder::Open(source);
    return decoder ? ReadFrom(*decoder) : Samples();
}

int LargestDifference(const Samples& a, const Samples& b) {
    // Unequal lengths count as 65536, more than two 16-bit samples can differ, so no tolerance
    // hides them.
    int largest = a.size() == b.size() ? 0 : 65536;
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i) {
        largest = std::max(largest, std::abs(a[i] - b[i]));
    }
    return largest;
}

struct Encoding {
    const char* file;
    QStringList options;
    // AAC and WMA fill some bands with noise from a generator that a seek cannot rewind.
    int tolerance = 0;
};

class DecoderFormats : public testing::TestWithParam<Encoding> {};

TEST_P(DecoderFormats, ASeekGivesWhatContinuousDecodingGives) {
    const RunDirectory folder;
    const QString path = folder.Path(GetParam().file);
    // A sweep, in which a slip of one frame changes samples by thousands.
    RunFfmpeg(QStringList{"-f", "lavfi", "-i", "aevalsrc=0.5*sin(2*PI*(900+60*t)*t):s=44100:d=12"} +
              GetParam().options + QStringList{path});
    const auto decoder = Decoder::Open(SoundSource::File(path));
    ASSERT_TRUE(decoder);
    const PcmFormat format = decoder->Format();
    EXPECT_EQ(format, FormatOfFile(path));
    EXPECT_NEAR(ProbeSeconds(path).value_or(0), 12, 0.2);

    const Samples whole = ReadFrom(*decoder);
    EXPECT_LE(LargestDifference(whole, SamplesOfFile(path)), 1);
    EXPECT_EQ(decoder->Length(), whole.size() * 2);
    // The order jumps forwards and backwards, so that a seek cannot pass by just reading on.
    for (const double seconds : {7.3, 0.0, 11.5, 2.017, 0.4, 1.5, 9.0}) {
        // Cuts to a whole frame before multiplying by the channels, or the seek could land between
        // left and right. For 2.017 s at 44100 Hz that is frame 88949, in stereo sample 177898 and
        // byte 355796.
        const auto sample = static_cast<qint64>(seconds * format.rate) * format.channels;
        ASSERT_TRUE(decoder->Seek(sample * 2)) << seconds;
        EXPECT_LE(LargestDifference(ReadFrom(*decoder, 2000), whole.mid(sample, 2000)), GetParam().tolerance)
            << seconds;
    }
    EXPECT_FALSE(decoder->Seek(-2));
    EXPECT_FALSE(decoder->Seek(decoder->Length() + 100));
}

INSTANTIATE_TEST_SUITE_P(
    Sound, DecoderFormats,
    testing::Values(Encoding{"plain.wav", {"-ac", "2"}}, Encoding{"deep.wav", {"-c:a", "pcm_s24le"}},
                    // Its header's byte rate is ffmpeg's bit rate of 128 kbit/s, far from the true one.
                    Encoding{"adpcm.wav", {"-c:a", "adpcm_ms"}}, Encoding{"constant.mp3", {"-ac", "2"}, 1},
                    Encoding{"variable.mp3", {"-q:a", "6", "-write_xing", "0"}, 1},
                    Encoding{"narrow.mp3", {"-ar", "8000"}, 1}, Encoding{"aac.m4a", {}, 200},
                    Encoding{"bare.aac", {}, 200}, Encoding{"windows.wma", {}, 200},
                    Encoding{"lossless.flac"}, Encoding{"vorbis.ogg", {}, 1}, Encoding{"mpeg.avi", {}, 1},
                    Encoding{"matroska.mkv", {"-c:a", "mp3"}, 1}),
    [](const auto& info) { return QString(info.param.file).replace('.', '_').toStdString(); });

TEST(Decoder, ReadsMemoryOffsetsRawPcmAndNamesThatLookLikeProtocols) {
    const RunDirectory folder;
    const Samples samples = CountingSignal(16000);
    const QByteArray wav = WavBytes(kMono8k, samples);
    // The 4 skips the bytes of "lead", so that decoding begins at the WAV header.
    EXPECT_EQ(Decode(SoundSource::Memory("lead" + wav, 4)), samples);
    EXPECT_EQ(Decode(SoundSource::File(folder.Write("offset.wav", "lead" + wav), 4)), samples);

    const auto raw = Decoder::Open(SoundSource::File(folder.Write("raw.PCM", PcmBytes(samples))));
    ASSERT_TRUE(raw);
    // Raw PCM has no header to tell its format, so this one is assumed. The 16000 samples make
    // 32000 bytes.
    EXPECT_EQ(raw->Format(), kStereo8k);
    EXPECT_EQ(raw->Length(), 32000);
    EXPECT_EQ(ReadFrom(*raw), samples);

    const QString before = QDir::currentPath();
    QDir::setCurrent(folder.Path());
    folder.Write("concat:录音 a|b%d.wav", wav);
    // ffmpeg would take "concat:" for a protocol and | for its separator. The path is relative,
    // because a folder in front would hide the prefix.
    EXPECT_EQ(Decode(SoundSource::File("concat:录音 a|b%d.wav")), samples);
    folder.Write("a.wav", wav);
    // Means a file literally called "file:a.wav", which does not exist, although a.wav does.
    EXPECT_FALSE(Decoder::Open(SoundSource::File("file:a.wav")));
    EXPECT_FALSE(Decoder::Open(SoundSource::Address("file:" + folder.Path("a.wav"))));
    // a.wav lies in the current folder, so this script would open if the decoder followed it.
    EXPECT_FALSE(Decoder::Open(SoundSource::Memory("ffconcat version 1.0\nfile a.wav\n")));
    // An ASSERT between the change of folder and this line would leave later tests in the wrong
    // place, as it returns at once.
    QDir::setCurrent(before);
}

TEST(Decoder, ReadsAndRewindsAnAddressThatServesNoRanges) {
    const Samples samples = CountingSignal(200'000);
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [&samples, socket] {
            // Gives neither a length nor ranges, and each connection gets the sound from its
            // beginning.
            socket->write("HTTP/1.0 200 OK\r\n\r\n" + WavBytes(kMono8k, samples));
            socket->disconnectFromHost();
        });
    });
    const QString address = QString("http://127.0.0.1:%1/a.wav").arg(server.serverPort());
    // The server answers from this thread's event loop, so the blocking decoder needs a thread of
    // its own.
    auto decoded = std::async(std::launch::async, [&address] {
        const auto decoder = Decoder::Open(SoundSource::Address(address));
        return decoder && !ReadFrom(*decoder).isEmpty() && decoder->Seek(0) ? ReadFrom(*decoder) : Samples();
    });
    ASSERT_TRUE(
        WaitUntil([&] { return decoded.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    EXPECT_EQ(decoded.get(), samples);
}

TEST(Decoder, RefusesWhatHoldsNoSoundAndSaysNothing) {
    const RunDirectory folder;
    QByteArray noise(20000, 0);
    // The fixed seed makes the same noise in each run.
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    const QByteArray wav = WavBytes(kMono8k, CountingSignal(8000));
    RunFfmpeg({"-f", "lavfi", "-i", "color=s=32x32:d=1", folder.Path("mute.mp4")});

    testing::internal::CaptureStderr();
    for (const QString& path :
         {folder.Path("missing.wav"), folder.Path(), folder.Write("empty.mp3", ""), folder.Path("mute.mp4"),
          folder.Write("noise.wav", noise), folder.Write("header.wav", wav.left(30)),
          folder.Write("no rate.wav", QByteArray(wav).replace(24, 8, QByteArray(8, 0)))}) {
        EXPECT_FALSE(ProbeSeconds(path)) << qPrintable(path);
    }
    // The header promises 8000 samples, but the 8000 bytes left hold 4000, half a second at 8 kHz.
    // The length follows what is there.
    EXPECT_EQ(ProbeSeconds(folder.Write("cut.wav", wav.left(44 + 8000))), 0.5);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(Decoder, LevelsAreThePeaksOfTwentyMilliseconds) {
    // Makes 325 stereo frames: two blocks of 160, which are 20 ms at 8 kHz, and a rest of 5.
    Samples samples(2 * (160 * 2 + 5));
    // The peaks sit on either side of the block border: the left of frame 159 and the right of
    // frame 160. The magnitude of -32768 is 32768, which does not fit in 16 bits.
    samples[2 * 159] = -32768;
    samples[2 * 160 + 1] = 700;
    samples.last() = -9;
    const auto decoder = Decoder::Open(SoundSource::Memory(WavBytes(kStereo8k, samples)));
    ASSERT_TRUE(decoder);
    EXPECT_EQ(decoder->LevelBlockBytes(), 640);
    QList<int> peaks;
    while (const auto level = decoder->ReadLevel()) {
        peaks << level->left << level->right;
    }
    EXPECT_THAT(peaks, testing::ElementsAre(32768, 0, 0, 700, 0, 9));
}

}  // namespace
}  // namespace vormeli::test
