#include "audio/player/playback.h"

#include <QDir>
#include <QLabel>
#include <QSignalSpy>

#include "core/code_page.h"
#include "support/run_directory.h"
#include "support/sound_server.h"
#include "support/test_audio.h"
#include "support/testing.h"

namespace vormeli::test {
namespace {

TEST(BassPlayer, WritesTimesAndSplitsColours) {
    for (const auto& [seconds, text] :
         {std::pair{59.9, "00:59"}, {60, "01:00"}, {6000, "100:00"}, {-1, "00:00"}}) {
        EXPECT_EQ(MinutesSecondsText(seconds), text);
    }
    for (const auto& [which, part] : {std::pair{1, 0x56}, {2, 0x34}, {3, 0x12}, {4, 0}}) {
        EXPECT_EQ(BassPlayer::ColorComponent(0x123456, which), part);
    }
}

TEST(BassPlayer, PrefersTheFileToTheDataAndToleratesFreedHandles) {
    const RunDirectory folder;
    SoundOutput output;
    BassPlayer player(output);
    const QByteArray tag = EncodeGbk(u"TAG会议").leftJustified(128, '\0');
    const QByteArray data = WavBytes(kMono8k, Silence(kMono8k, 2)) + tag;
    const QString file = folder.Write("a.wav", WavBytes(kStereo8k, Silence(kStereo8k, 61)));
    EXPECT_EQ(player.CreateStream({}), 0);
    EXPECT_EQ(player.LengthText(player.CreateStream(file, data)), "01:01");

    const StreamHandle handle = player.CreateStream(folder.Path("missing.wav"), data);
    EXPECT_EQ(player.LengthText(handle), "00:02");
    EXPECT_EQ(player.GetTags(handle), "TAG会议");
    EXPECT_TRUE(player.SetPosition(handle, player.SecondsToBytes(handle, 1.5)));
    EXPECT_EQ(player.GetPosition(handle), 24000);
    EXPECT_EQ(player.PositionText(handle), "00:01");

    player.Free();
    player.FreeStream(handle);
    EXPECT_FALSE(player.Play(handle));
    EXPECT_EQ(player.GetLength(handle), -1);
    EXPECT_EQ(player.LengthText(handle), "00:00");
}

TEST(BassPlayer, DrawsABarWhereTheToneIs) {
    const SoundServer server;
    SoundOutput output;
    BassPlayer player(output);
    const StreamHandle handle = player.CreateStream({}, WavBytes(kStereo8k, Tone(kStereo8k, 100, 1000)));
    player.Play(handle);
    ASSERT_TRUE(WaitUntil([&] { return player.GetPosition(handle) > 4000; }));
    QLabel picture;
    picture.resize(300, 80);
    player.DrawSpectrum(picture, handle);
    const QImage frame = picture.pixmap().toImage();
    EXPECT_EQ(frame.pixelColor(63, 20), QColor(Qt::yellow));
    EXPECT_EQ(frame.pixelColor(150, 20), picture.palette().window().color());
}

TEST(Spectrum, PeaksRiseAtOnceFallAtTheirOwnRatesAndStayOnTheCanvas) {
    Spectrum spectrum;
    spectrum.fft[0] = 0.05F;
    spectrum.fft[99] = 0.5F;
    spectrum.AgePeaks(60);
    EXPECT_FLOAT_EQ(spectrum.fastPeaks[99], 0.1F);
    spectrum.fft = {};
    spectrum.AgePeaks(60);
    EXPECT_FLOAT_EQ(spectrum.slowPeaks[0], 0.049F);
    EXPECT_FLOAT_EQ(spectrum.fastPeaks[0], 0.046F);
}

TEST(Playback, AFailedOpenLeavesNoStream) {
    const RunDirectory folder;
    Playback playback;
    const QSignalSpy replaced(&playback, &Playback::StreamReplaced);
    const QString path = folder.Write("a.wav", WavBytes(kMono8k, Silence(kMono8k, 1)));
    ASSERT_TRUE(playback.Open(path));
    EXPECT_EQ(playback.CurrentPath(), path);
    EXPECT_FALSE(playback.PlaySoundOnCurrentStream(folder.Write("b.wav", "no sound")));
    EXPECT_EQ(playback.CurrentStream(), 0);
    EXPECT_EQ(playback.CurrentPath(), "");
    EXPECT_EQ(replaced.size(), 2);
}

TEST(Playback, MciPlaysAPathWithBlanksFromItsStartAndReplacesOnlyItsOwnSound) {
    const RunDirectory folder;
    SoundServer server;
    server.Listen();
    Playback playback;
    const QString endless = folder.Write("endless.wav", WavBytes(kStereo8k, Samples(2'000'000, -1)));
    ASSERT_TRUE(playback.Open(endless));
    playback.PlayWithMci(endless);
    ASSERT_TRUE(WaitUntil([&] { return server.Heard().contains(-1); }));

    // The second sound counts in thousands, so the tail of the first one under it can be rounded away.
    Samples steps;
    for (const int level : {1000, 2000, 3000}) {
        steps += Samples(4000, level);
    }
    playback.PlayWithMci(folder.Write("my segment.wav", WavBytes(kStereo8k, steps)), 250);
    ASSERT_TRUE(WaitUntil([&] { return server.Heard().count(3000) == 4000; }));
    const Samples heard = server.Heard();
    EXPECT_EQ(heard.count(1000) + heard.count(999), 0);
    EXPECT_EQ(heard.count(2000) + heard.count(1999), 4000);
    EXPECT_EQ(playback.Stream()->State(), StreamState::Stopped);
}

TEST(Playback, PlaysANotificationFromTheResources) {
    SoundServer server;
    server.Listen();
    Playback playback;
    playback.PlayNotification(":/sounds/" + QDir(":/sounds").entryList().value(0));
    EXPECT_TRUE(WaitUntil([&] { return Peak(server.Heard()) > 500; }));
    EXPECT_EQ(playback.CurrentStream(), 0);
}

}  // namespace
}  // namespace vormeli::test
