/*
 * Holds up the capture callback on a shared future until the server has played the whole signal,
 * so the capture has to keep the backlog. The bytes gathered are compared with the signal once
 * Stop has returned.
 */
#include "platform/sound/sound_capture.h"

#include <future>

#include "support/sound_server.h"
#include "support/testing.h"

namespace vormeli::test {
namespace {

TEST(SoundCapture, AListenerThatFallsBehindStillGetsEverySample) {
    const PcmFormat format{.rate = 44100, .channels = 2};
    SoundServer server(format);
    const Samples signal = CountingSignal(60'000, 1);
    std::promise<void> released;
    const std::shared_future<void> release = released.get_future().share();
    QByteArray captured;
    SoundCapture capture;
    ASSERT_TRUE(capture.Open(format).Succeeded());
    capture.Start({.onSamples = [&](const QByteArray& samples) {
        release.wait();
        // The 60,000 samples make 120,000 bytes, so this limit forces more than one call.
        EXPECT_LE(samples.size(), 65536);
        captured += samples;
    }});

    server.Play(signal);
    EXPECT_TRUE(WaitUntil([&] { return !server.IsPlaying(); }));
    released.set_value();
    capture.Stop();
    EXPECT_EQ(PcmBytes(TrimSilence(SamplesOfPcm(captured))), PcmBytes(signal));
}

}  // namespace
}  // namespace vormeli::test
