#include "audio/record/wave_in_recorder.h"

#include <QThread>

#include "support/child_process.h"
#include "support/full_disk.h"
#include "support/run_directory.h"
#include "support/sound_server.h"
#include "support/testing.h"

namespace vormeli::test {
namespace {

using testing::ElementsAre;

// Also checks that the header tells the truth.
Samples Recorded(const QString& path, PcmFormat format = kStereo8k) {
    const QByteArray bytes = BytesOf(path);
    const Samples samples = SamplesOfPcm(bytes.mid(kWavHeaderSize));
    EXPECT_EQ(bytes, WavBytes(format, samples));
    return samples;
}

struct WaveInRecorderTest : testing::Test {
    WaveInRecorderTest() {
        QObject::connect(&recorder, &WaveInRecorder::Failed,
                         [this](const QString& text) { failures << text; });
    }

    // No events flow meanwhile.
    void PlayToTheEnd() {
        server.Play(signal);
        while (server.IsPlaying()) {
            QThread::msleep(1);
        }
    }

    RunDirectory run;
    SoundServer server;
    QStringList failures;
    WaveInRecorder recorder;
    const QString path = run.Write("a.wav", "older");
    const Samples signal = CountingSignal(16'000, 1);
};

TEST_F(WaveInRecorderTest, TwoRecordAtOnceWithoutAGapWhileTheGuiThreadIsBlocked) {
    const CaptureStart start = recorder.Start(2, 16, 8000, path);
    ASSERT_TRUE(start.Succeeded());
    EXPECT_EQ(start.message, "成功录音");
    const QString monitor = server.MonitorName();
    ASSERT_FALSE(monitor.isEmpty()) << "the server names no monitor of its sink";
    EXPECT_EQ(start.deviceName, monitor);
    {
        WaveInRecorder second;
        ASSERT_TRUE(second.Start(1, 16, 44100, run.Path("b.wav")).Succeeded());
        PlayToTheEnd();
        EXPECT_TRUE(recorder.Stop());
    }
    EXPECT_EQ(PcmBytes(TrimSilence(Recorded(path))), PcmBytes(signal));
    EXPECT_NEAR(TrimSilence(Recorded(run.Path("b.wav"), {.rate = 44100, .channels = 1})).size(), 44100, 500);
    EXPECT_TRUE(recorder.Stop());
}

TEST_F(WaveInRecorderTest, AFailedStartSaysWhyAndTouchesNoFile) {
    EXPECT_EQ(recorder.Start(0, 16, 8000, path).result, CaptureResult::CannotOpen);
    EXPECT_EQ(recorder.Start(2, 12, 8000, path).result, CaptureResult::CannotOpen);
    EXPECT_EQ(recorder.Start(2, 16, 8000, run.Path("no/folder.wav")).result, CaptureResult::CannotStart);
    EXPECT_FALSE(recorder.IsRecording());

    server.Kill();
    const CaptureStart start = recorder.Start(2, 16, 8000, path);
    EXPECT_EQ(start.result, CaptureResult::NoDevice);
    EXPECT_EQ(start.message, "无录音设备");
    EXPECT_EQ(BytesOf(path), "older");
    EXPECT_EQ(WaveInRecorder::ErrorText(99), "错误号超界");
}

TEST_F(WaveInRecorderTest, ALostDeviceIsReportedAndTheNextOneRecords) {
    ASSERT_TRUE(recorder.Start(2, 16, 8000, path).Succeeded());
    server.Play(signal);
    ASSERT_TRUE(WaitUntil([&] { return TrimSilence(SamplesOfPcm(BytesOf(path).mid(44))) == signal; }));
    server.Kill();
    ASSERT_TRUE(WaitUntil([&] { return !recorder.IsRecording(); }));
    EXPECT_THAT(failures, ElementsAre(kCaptureLostMessage));
    EXPECT_EQ(PcmBytes(TrimSilence(Recorded(path))), PcmBytes(signal));

    const SoundServer next;
    EXPECT_TRUE(recorder.Start(2, 16, 8000, path).Succeeded());
    EXPECT_TRUE(recorder.Stop());
}

TEST_F(WaveInRecorderTest, AFullDiskIsReportedOnceAndLeavesAValidFile) {
    ASSERT_TRUE(recorder.Start(2, 16, 8000, path).Succeeded());
    {
        const FullDisk disk(10'000);
        ASSERT_TRUE(WaitUntil([&] { return !recorder.IsRecording(); }));
    }
    EXPECT_THAT(failures, ElementsAre(WavWriteMessage(WavWriteStatus::WriteFailed)));
    EXPECT_GE(Recorded(path).size(), 4978);
}

TEST_F(WaveInRecorderTest, ARecordingSurvivesTheDeathOfItsProcess) {
    QProcess child;
    StartChild(child, BuiltFile("recorder"), {path});
    const auto seconds = [&] { return ReadWavHeader(path).Seconds(); };
    ASSERT_TRUE(WaitUntil([&] { return seconds() > 0 || child.state() == QProcess::NotRunning; }));
    ASSERT_EQ(child.state(), QProcess::Running) << child.readAllStandardError().constData();
    PlayToTheEnd();
    const double atTheEnd = seconds();
    EXPECT_TRUE(WaitUntil([&] { return seconds() > atTheEnd + 0.5; }));
    EndChild(child);

    EXPECT_EQ(FormatOfFile(path), kStereo8k);
    EXPECT_EQ(PcmBytes(TrimSilence(SamplesOfFile(path))), PcmBytes(signal));
}

}  // namespace
}  // namespace vormeli::test
