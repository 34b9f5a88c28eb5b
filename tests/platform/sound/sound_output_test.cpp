/*
 * Plays generated signals through a SoundOutput into a test sound server and compares what the
 * server heard, sample by sample, with what was sent. Stream positions and syncs count bytes while
 * the signals count samples of two bytes, so position 20000 is sample 10000. The fixture starts
 * its server listening before a test opens a stream; the last test has no server and sees the
 * missing device.
 */
#include "platform/sound/sound_output.h"

#include <QThread>

#include <algorithm>

#include "support/sound_server.h"
#include "support/test_audio.h"
#include "support/testing.h"

namespace vormeli::test {
namespace {

SoundStream& OpenStream(SoundOutput& output, const Samples& samples) {
    return *output.Find(output.CreateStream(SoundSource::Memory(WavBytes(kStereo8k, samples))));
}

class SoundOutputTest : public testing::Test {
protected:
    SoundOutputTest() { server.Listen(); }

    // Silences are left out: the signals hold no zeros, and a busy machine may insert some.
    Samples HeardOnceThereAre(qsizetype count) const {
        // The trailing 1600 samples must be silent before the count is looked at, so sound that
        // plays on too long is caught as well. That check needs the zeros, so they are removed
        // after it.
        Samples heard;
        EXPECT_TRUE(WaitUntil([&] {
            heard = server.Heard();
            const bool quiet = heard.size() > 1600 && Peak(heard.last(1600)) == 0;
            heard.removeAll(0);
            return quiet && heard.size() >= count;
        }));
        return heard;
    }

    SoundServer server;
    SoundOutput output;
};

TEST_F(SoundOutputTest, AllArrivesAtTheSinkAcrossAPauseAndAnEndedStreamStartsOver) {
    const Samples samples = CountingSignal(20000, 1);
    SoundStream& stream = OpenStream(output, samples);
    stream.Play();
    ASSERT_TRUE(WaitUntil([&] { return stream.Position() > 0; }));
    stream.Pause();
    const qint64 paused = stream.Position();
    // The server must have heard exactly the samples before the reported position: one too many or
    // too few makes the lists differ.
    EXPECT_EQ(HeardOnceThereAre(paused / 2), samples.first(paused / 2));
    EXPECT_EQ(stream.Position(), paused);

    stream.Play();
    ASSERT_TRUE(WaitUntil([&] { return stream.State() == StreamState::Ended; }));
    EXPECT_EQ(stream.Position(), stream.Length());
    stream.Play();
    // Heard still includes the part before the pause, so two full plays of 20,000 samples give
    // 40,000.
    EXPECT_EQ(HeardOnceThereAre(40000), samples + samples);
}

TEST_F(SoundOutputTest, ASegmentLoopsAndStopsAtItsVeryEndHoweverLateTheGuiThreadIs) {
    const Samples samples = CountingSignal(32000, 1);
    SoundStream& stream = OpenStream(output, samples);
    // Byte 21000 lies inside the segment played below, so this sync would fire if it were still
    // set.
    stream.RemoveSync(stream.SetSync(21000, [] { ADD_FAILURE() << "a removed sync fired"; }));
    int ends = 0;
    stream.SetSync(23004, [&] {
        EXPECT_EQ(QThread::currentThread(), stream.thread());
        EXPECT_EQ(stream.Position(), 23004);
        // The sleep makes the jump or pause come late. Even so, nothing after byte 23004 may reach
        // the server.
        QThread::msleep(100);
        if (++ends == 1) {
            stream.SetPosition(20000);
        } else {
            stream.Pause();
        }
    });
    // Four bytes are one stereo frame, so this asks for the first frame past the end.
    EXPECT_FALSE(stream.SetPosition(stream.Length() + 4));
    ASSERT_TRUE(stream.SetPosition(20000));
    stream.Play();
    // Bytes 20000 to 23004 are 3004 bytes, which is 1502 samples from sample 10000 on.
    const Samples segment = samples.mid(10000, 1502);
    EXPECT_EQ(HeardOnceThereAre(2 * segment.size()), segment + segment);
    EXPECT_EQ(ends, 2);
}

TEST_F(SoundOutputTest, VolumesMultiplyAndASyncMayFreeItsStream) {
    // The test keeps the handle and looks the stream up each time, since a reference would dangle
    // once the sync frees it.
    const StreamHandle handle =
        output.CreateStream(SoundSource::Memory(WavBytes(kStereo8k, Samples(16000, 8000))));
    output.SetVolume(0.5);
    output.Find(handle)->SetVolume(0.25);
    output.Find(handle)->SetSync(2000, [] {});
    output.Find(handle)->SetSync(4000, [&] {
        // 8000 * 0.5 * 0.25 = 1000, and the sync at byte 4000 comes after 2000 samples.
        EXPECT_EQ(HeardOnceThereAre(2000), Samples(2000, 1000));
        output.FreeStream(handle);
    });
    output.Find(handle)->Play();
    EXPECT_TRUE(WaitUntil([&] { return !output.Find(handle); }));
    // The stream is already gone; a second call with its handle must do no harm.
    output.FreeStream(handle);
}

TEST_F(SoundOutputTest, TheSpectrumShowsTheToneUntilTheDeviceIsLost) {
    SoundStream& stream = OpenStream(output, Tone(kStereo8k, 100, 1000, 16384));
    stream.Play();
    ASSERT_TRUE(WaitUntil([&] { return stream.Position() > 4000; }));
    const std::vector<float> fft = stream.Fft(256);
    ASSERT_EQ(fft.size(), 128);
    // At 8000 Hz a window of 256 has bins of 31.25 Hz, so 1000 Hz falls exactly in bin 32. An
    // amplitude of 16384 is half of full scale.
    EXPECT_NEAR(fft[32], 0.5, 0.01);
    EXPECT_LT(fft[28] + fft[36], 0.001);

    server.Kill();
    EXPECT_TRUE(WaitUntil([&] { return stream.State() == StreamState::NoDevice; }));
}

TEST(SoundOutput, WithoutASoundCardAStreamSeeksButDoesNotPlay) {
    SoundOutput output;
    SoundStream& stream = OpenStream(output, CountingSignal(16000));
    EXPECT_TRUE(stream.SetPosition(8002));
    stream.Play();
    ASSERT_TRUE(WaitUntil([&] { return stream.State() == StreamState::NoDevice; }));
    // Byte 8002 is in the middle of a four-byte frame, so the seek went down to 8000, and Play has
    // not moved it.
    EXPECT_EQ(stream.Position(), 8000);
}

}  // namespace
}  // namespace vormeli::test
