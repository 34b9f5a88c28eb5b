/*
 * Checks the audio converter with real ffmpeg runs on generated sounds. Lossless results are
 * compared byte for byte with a WAV or raw file built in the test, compressed ones by length and
 * peak within a tolerance. Across the conversions the same rules return: a failure gives no result
 * and leaves no partial file, and a source or an older file is not damaged by it.
 */
#include "audio/convert/converter.h"

#include <QDir>
#include <QRandomGenerator>

#include <future>

#include "audio/wav/wav_header.h"
#include "core/files.h"
#include "support/run_directory.h"
#include "support/test_audio.h"
#include "support/testing.h"

namespace vormeli::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr PcmFormat kCd{.rate = 44100, .channels = 2};

QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Decoded to mono, so the number of samples divided by the rate is the length in seconds.
double SecondsOf(const QString& path) {
    return static_cast<double>(SamplesOfFile(path, kMono8k).size()) / kMono8k.rate;
}

// The order of the members matters: the folders are prepared inside run, and the converter is
// built from run, runner and folders. The counting signal has 32,000 samples, two seconds at 8000
// Hz in stereo, and its distinct values reveal a shifted or missing part.
struct ConverterTest : testing::Test {
    QString Converted(const QString& name) const { return folders.Get().convertedAudioFolder + '/' + name; }

    // The real ffmpeg behind a script.
    void WrapFfmpeg(const QByteArray& script) const {
        QFile::remove(run.Path("Encoder/ffmpeg"));
        QFile::setPermissions(run.Write("Encoder/ffmpeg", "#!/bin/bash\n" + script),
                              QFile::ReadOwner | QFile::ExeOwner);
    }

    RunDirectory run;
    ProcessRunner runner;
    Folders folders{PrepareOutputFolders(run.Path())};
    Converter converter{run.Path(), runner, folders};
    const QString tone = run.Write("tone.wav", WavBytes(kCd, Tone(kCd, 1)));
    const Samples count = CountingSignal(32'000);
    const QByteArray countWav = WavBytes(kStereo8k, count);
};

TEST_F(ConverterTest, WavLinesGiveTheirFormatUnderThePlainHeaderAndReplaceOlderFiles) {
    // Only the last suffix is replaced, so a.b.mp3 becomes a.b.wav. The title would end up in an
    // extra chunk of the WAV if it were passed on, and the comparison of whole files would fail.
    const QString mp3 = EncodeAudio(tone, run.Path("a.b.mp3"), {"-metadata", "title=big data talk"});
    const auto expectWav = [&](const QString& path, PcmFormat format) {
        EXPECT_EQ(BytesOf(path), WavBytes(format, SamplesOfFile(mp3, format)));
    };
    EXPECT_EQ(converter.PreprocessToWavStereo8k(mp3), Converted("a.b.wav"));
    expectWav(Converted("a.b.wav"), kStereo8k);
    EXPECT_EQ(converter.PreprocessToWavMono8k(mp3), Converted("a.b.wav"));
    expectWav(Converted("a.b.wav"), kMono8k);
    EXPECT_EQ(converter.ConvertToTempWavStereo8k(mp3), run.Path("Temp/a.b.wav"));
    expectWav(run.Path("Temp/a.b.wav"), kStereo8k);
    EXPECT_TRUE(std::async([&] { return converter.ConvertWavStereo16k(mp3, tone); }).get());
    expectWav(tone, {.rate = 16000, .channels = 2});
}

// Raw samples carry no format, so the way back has to assume 8000 Hz stereo to give the first WAV
// again. The suffix in capitals is recognised too.
TEST_F(ConverterTest, RawPcmGoesOutAndComesBackUnchanged) {
    const QString raw = run.Write("a.PCM", "older");
    EXPECT_TRUE(converter.ConvertToRawPcm8k(run.Write("count.wav", countWav), raw));
    EXPECT_EQ(BytesOf(raw), PcmBytes(count));
    EXPECT_EQ(BytesOf(converter.ConvertToWavStereo8k(raw).value_or("")), countWav);
}

TEST_F(ConverterTest, ANameIsOnlyAName) {
    const QString before = QDir::currentPath();
    // Relative names keep their first characters, so -y.wav really begins like an option. Others
    // look like a protocol, a number pattern or shell syntax, or hold quotes and a line break.
    QDir::setCurrent(run.Path());
    for (const QString name : {"-y", "a \"b\" 'c' $(d)", "concat:tone.wav|tone", "pipe:0", "会议 %d\n?#"}) {
        run.Write(name + ".wav", countWav);
        EXPECT_TRUE(converter.JoinClips({name + ".wav", name + ".wav"}, name + "2.wav")) << qPrintable(name);
        EXPECT_EQ(converter.ConvertToWavStereo8k(name + "2.wav"), Converted(name + "2.wav"));
        EXPECT_EQ(BytesOf(Converted(name + "2.wav")), WavBytes(kStereo8k, count + count));
    }
    // The directory belongs to the whole process, so it is set back for later tests. The loop uses
    // EXPECT, which does not leave the test before this point.
    QDir::setCurrent(before);
}

TEST_F(ConverterTest, BadInputFailsAndLeavesTheOlderOutputAlone) {
    // 5000 numbers of four bytes give the 20,000 bytes of noise, the same on each run because of
    // the fixed seed.
    QList<quint32> noise(5000);
    QRandomGenerator(1).fillRange(noise.data(), noise.size());
    RunFfmpeg({"-f", "lavfi", "-i", "color=size=32x32:duration=0.2", run.Path("a.avi")});
    const QString older = run.Write("转换后的文件/a.wav", countWav);
    // All sources are called a, so each would write to the a.wav that is already there. They are a
    // missing file, a video without sound, two empty files, noise, a WAV without samples and one
    // cut off inside its 44-byte header.
    for (const QString& source :
         {run.Path("a.wma"), run.Path("a.avi"), run.Write("a.m4a", {}), run.Write("a.pcm", {}),
          run.Write("a.mp3", {reinterpret_cast<const char*>(noise.data()), 20'000}),
          run.Write("a.wav", WavBytes(kCd, {})), run.Write("short/a.wav", countWav.left(30))}) {
        EXPECT_EQ(converter.ConvertToWavMono8k(source), std::nullopt) << qPrintable(source);
        EXPECT_EQ(converter.ConvertToMp3(source), std::nullopt) << qPrintable(source);
    }
    EXPECT_EQ(BytesOf(older), countWav);
    EXPECT_THAT(Entries(Converted("")), ElementsAre("a.wav"));
    EXPECT_THAT(Entries(folders.Get().ttsOutputFolder), IsEmpty());
}

TEST_F(ConverterTest, AFullDiskOrAMissingConverterIsAFailure) {
    // Files may grow to two blocks of 1024 bytes. The signal for passing the limit is ignored,
    // also after exec, so ffmpeg gets a write error as on a full disk and is not killed.
    WrapFfmpeg("trap '' XFSZ; ulimit -f 2; exec ffmpeg \"$@\"");
    EXPECT_TRUE(converter.IsReady());
    EXPECT_FALSE(converter.ConvertToRawPcm8k(tone, Converted("a.pcm")));
    EXPECT_FALSE(converter.ConvertByExtension(tone, Converted("a.mp3")));

    QFile::remove(run.Path("Encoder/ffmpeg"));
    EXPECT_FALSE(converter.IsReady());
    EXPECT_FALSE(converter.ConvertToWavMono8k(tone));
    EXPECT_THAT(Entries(Converted("")), IsEmpty());
}

TEST_F(ConverterTest, AnAbortedConversionLeavesNothing) {
    // Reads the input at a thousandth of its speed, so one second of tone would take over a
    // quarter of an hour and the abort surely comes in the middle.
    WrapFfmpeg("exec ffmpeg -readrate 0.001 \"$@\"");
    std::stop_source abort;
    // Needs a thread of its own: a deferred call would not start before get, and the wait below
    // would see no file.
    auto output =
        std::async(std::launch::async, [&] { return converter.ConvertToWavMono8k(tone, abort.get_token()); });
    EXPECT_TRUE(WaitUntil([&] { return !Entries(Converted("")).isEmpty(); }));
    // There is an entry in the folder but not under the final name, so a half-finished sound
    // cannot be taken for the result.
    EXPECT_FALSE(FileExists(Converted("tone.wav")));
    abort.request_stop();
    EXPECT_EQ(output.get(), std::nullopt);
    EXPECT_THAT(Entries(Converted("")), IsEmpty());
}

// A source that already has the wanted format is returned as it is. For another format the result
// gets a name of its own, and a target that only spells the source differently is refused.
TEST_F(ConverterTest, ASourceThatIsItsOwnTargetStaysAsItIs) {
    const QString source = run.Write("转换后的文件/a.wav", countWav);
    EXPECT_EQ(converter.ConvertToWavStereo8k(source), source);
    EXPECT_EQ(converter.ConvertToWavMono8k(source), Converted("a_转换.wav"));
    EXPECT_EQ(ReadWavHeader(Converted("a_转换.wav")).format, kMono8k);
    EXPECT_FALSE(converter.ConvertWavMono8k(source, Converted("./a.wav")));
    EXPECT_EQ(BytesOf(source), countWav);
}

TEST_F(ConverterTest, TheConvertButtonLeavesAWavBesideTheMp3Alone) {
    const QString mp3 = EncodeAudio(tone, run.Path("tone.MP3"));
    const QByteArray own = BytesOf(tone);
    EXPECT_EQ(converter.ConvertToPcmEntry(mp3, PcmEntry::Mono8k), Converted("tone.wav"));
    // 8000 samples of two bytes at eight bits make 128,000 bits per second in mono, and twice that
    // in stereo.
    EXPECT_EQ(ReadWavHeader(Converted("tone.wav")).byteRate * 8, 128'000);
    EXPECT_EQ(converter.ConvertToPcmEntry(tone, PcmEntry::Stereo8k), Converted("tone.wav"));
    EXPECT_EQ(ReadWavHeader(Converted("tone.wav")).byteRate * 8, 256'000);
    EXPECT_EQ(BytesOf(tone), own);
    EXPECT_THAT(Entries(run.Path("Temp")), IsEmpty());
}

TEST_F(ConverterTest, TheOtherLinesNeverReplaceAFileNorPassItOffAsTheirs) {
    const QString older = run.Write("历史记录/文字转语音/tone.mp3", "older");
    // The name is taken, so a number is added. The methods that are given their target cannot
    // choose another name and fail.
    const QString fresh = folders.Get().ttsOutputFolder + "/tone(2).mp3";
    EXPECT_EQ(converter.ConvertToMp3(tone), fresh);
    EXPECT_NEAR(SecondsOf(fresh), 1, 0.05);
    EXPECT_FALSE(converter.ConvertByExtension(tone, older));
    EXPECT_FALSE(converter.RunClipCommand(fresh, 0, 1, older));
    EXPECT_FALSE(converter.JoinClips({fresh, fresh}, older));
    EXPECT_FALSE(converter.MixWithMusic(tone, tone, older));
    EXPECT_EQ(BytesOf(older), "older");
}

TEST_F(ConverterTest, AClipHoldsItsSpan) {
    EXPECT_TRUE(converter.RunClipCommand(run.Write("a.wav", countWav), 0.5, 1.25, run.Path("clip.wav")));
    // The numbers are start and length in seconds. At 16,000 samples per second for both channels,
    // 0.5 and 1.25 become 8000 and 20,000. A length beyond the end gives what is left, while a
    // start beyond the end is a failure.
    EXPECT_EQ(BytesOf(run.Path("clip.wav")), WavBytes(kStereo8k, count.mid(8000, 20'000)));
    EXPECT_TRUE(converter.RunClipCommand(run.Write("a.pcm", PcmBytes(count)), 1, 10, run.Path("clip.pcm")));
    EXPECT_EQ(BytesOf(run.Path("clip.pcm")), PcmBytes(count.mid(16'000)));

    const QString mp3 = EncodeAudio(tone, run.Path("a.mp3"));
    EXPECT_TRUE(converter.RunClipCommand(mp3, 0.25, 0.5, run.Path("clip.mp3")));
    EXPECT_NEAR(SecondsOf(run.Path("clip.mp3")), 0.5, 0.06);
    EXPECT_FALSE(converter.RunClipCommand(mp3, 5, 1, run.Path("late.mp3")));
    EXPECT_FALSE(converter.RunClipCommand(tone, 5, 1, run.Path("late.wav")));
}

TEST_F(ConverterTest, AJoinHoldsEveryClipInOrderOrFails) {
    const QString quiet = run.Write("quiet.wav", WavBytes(kCd, Silence(kCd, 1)));
    for (const QString type : {".mp3", ".m4a", ".wma"}) {
        const QString out = run.Path("joined" + type);
        ASSERT_TRUE(converter.JoinClips(
            {EncodeAudio(quiet, run.Path("1" + type)), EncodeAudio(tone, run.Path("2" + type))}, out));
        const Samples joined = SamplesOfFile(out, kMono8k);
        // Two seconds at 8000 Hz, with some room for the padding that encoders add. The seam lies
        // near 8000, so the peaks are taken at a distance from it on both sides: silence first,
        // then the tone.
        EXPECT_NEAR(joined.size(), 16'000, 1200) << qPrintable(type);
        EXPECT_LT(Peak(joined.first(7000)), 100);
        EXPECT_GT(Peak(joined.mid(10'000)), 10'000);
    }
    const QString raw = run.Write("a.pcm", PcmBytes(count));
    EXPECT_TRUE(converter.JoinClips({raw, raw}, run.Path("joined.pcm")));
    EXPECT_EQ(BytesOf(run.Path("joined.pcm")), PcmBytes(count + count));

    // The first clip is a good one left by the loop above. A second clip of another type, without
    // sound or missing must fail the join and not just shorten it.
    for (const QString& second : {tone, run.Write("broken.mp3", "text"), run.Path("missing.mp3")}) {
        EXPECT_FALSE(converter.JoinClips({run.Path("1.mp3"), second}, run.Path("bad.mp3")))
            << qPrintable(second);
    }
}

TEST_F(ConverterTest, MusicIsTurnedDownByItsStepAndMixedForTheLengthOfTheVoice) {
    const QString music = converter.AdjustMusicVolume(tone, 5).value_or("");
    // Step 5 brings the tone to a peak of 1200, and the steps 0 and 19 are refused.
    EXPECT_NEAR(Peak(SamplesOfFile(music)), 1200, 2);
    EXPECT_FALSE(converter.AdjustMusicVolume(tone, 0));
    EXPECT_FALSE(converter.AdjustMusicVolume(tone, 19));

    const QString voice = run.Write("voice.wav", WavBytes(kCd, Silence(kCd, 0.5)));
    EXPECT_TRUE(converter.MixWithMusic(voice, music, run.Path("mix.mp3")));
    EXPECT_NEAR(SecondsOf(run.Path("mix.mp3")), 0.5, 0.05);
    // The voice is silent, so only the music is heard, at half of its 1200. The mix ends with the
    // voice after 0.5 seconds, though the music lasts one.
    EXPECT_NEAR(Peak(SamplesOfFile(run.Path("mix.mp3"))), 600, 100);
}

}  // namespace
}  // namespace vormeli::test
