/*
 * Tests the SDL layer without a sound system and with a sound server of the test's own, whose sink
 * can be listened to and whose end the device has to notice.
 */
#include "platform/sound/sdl_audio.h"

#include <algorithm>
#include <csignal>

#include "support/sound_server.h"
#include "support/testing.h"

namespace vormeli::test {
namespace {

TEST(SdlAudio, WithoutASoundSystemNothingOpensAndNothingIsPrinted) {
    for (const char* driver : {"pulseaudio", "alsa"}) {
        qputenv("SDL_AUDIODRIVER", driver);
        qputenv("ALSA_CONFIG_PATH", "/dev/null");
        testing::internal::CaptureStderr();
        const SdlDevice device(SoundDirection::Input, kStereo8k, 160, [](std::span<char>) {});
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_FALSE(device.IsOpen());
        EXPECT_NE(device.Error(), "");
        EXPECT_FALSE(SdlAudio().DefaultDevice(SoundDirection::Input));
    }
    // Later tests in this process need the sound server's driver again.
    qputenv("SDL_AUDIODRIVER", "pulseaudio");
}

TEST(SdlAudio, ListsAMonitorAsInputAndLeavesSignalsAlone) {
    const SoundServer server;
    const SdlAudio audio;
    const QString monitor = server.MonitorName();
    ASSERT_FALSE(monitor.isEmpty()) << "the server names no monitor of its sink";
    EXPECT_EQ(audio.DefaultDevice(SoundDirection::Input), monitor);
    // std::signal returns the handler that was set before, so SIG_DFL shows that SDL has installed
    // none.
    EXPECT_EQ(std::signal(SIGTERM, SIG_DFL), SIG_DFL);
}

TEST(SdlDevice, IsHeardAtTheSinkUntilTheServerGoes) {
    SoundServer server;
    server.Listen();
    const SdlDevice device(SoundDirection::Output, server.Format(), 256,
                           [](std::span<char> buffer) { std::fill(buffer.begin(), buffer.end(), 1); });
    device.SetPaused(false);
    // The callback fills the buffer with bytes of 1, and two of them make the 16-bit sample
    // 0x0101.
    EXPECT_TRUE(WaitUntil([&] { return Peak(server.Heard()) == 0x0101; }));
    EXPECT_FALSE(device.IsLost());

    server.Kill();
    EXPECT_TRUE(WaitUntil([&] { return device.IsLost(); }));
}

}  // namespace
}  // namespace vormeli::test
