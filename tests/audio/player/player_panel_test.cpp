#include "audio/player/player_panel.h"

#include <QProgressBar>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include "support/gui.h"
#include "support/run_directory.h"
#include "support/sound_server.h"
#include "support/test_audio.h"
#include "support/testing.h"
#include "toolkit/timer.h"

namespace vormeli::test {
namespace {

class PlayerPanelTest : public testing::Test {
protected:
    PlayerPanelTest() {
        QObject::connect(&panel, &PlayerPanel::PositionTextChanged,
                         [this](const QString& t) { position = t; });
        QObject::connect(&panel, &PlayerPanel::LengthTextChanged, [this](const QString& t) { length = t; });
        panel.resize(320, 56);
        panel.show();
    }

    bool OpenTone(double seconds) {
        return panel.Open(folder.Write("tone.wav", WavBytes(kStereo8k, Tone(kStereo8k, seconds, 1000))));
    }
    double StreamSeconds() { return playback.Player().PositionTime(playback.CurrentStream()); }
    int RunningTimers() const {
        return Find<Timer>(&panel, "时钟3")->isActive() + Find<Timer>(&panel, "时钟4")->isActive();
    }

    RunDirectory folder;
    Playback playback;
    PlayerPanel panel{playback, Pace(), kProofPlayer};
    QString position;
    QString length;
};

TEST_F(PlayerPanelTest, BarsClicksAndSkipsMoveTheStream) {
    ASSERT_TRUE(OpenTone(100.7));
    EXPECT_EQ(length, "01:40");
    auto* seekBar = Find<QSlider>(&panel, "进度条11");
    EXPECT_EQ(seekBar->maximum(), 100);

    Click(panel.childAt(seekBar->geometry().center()));
    EXPECT_NEAR(StreamSeconds(), 50, 1);
    seekBar->setValue(3);
    panel.SkipForward();
    EXPECT_EQ(StreamSeconds(), 5);
    EXPECT_EQ(position, "00:05");
    EXPECT_EQ(Find<QProgressBar>(&panel, "进度条10")->value(), 5);
    panel.Skip(-10);
    EXPECT_EQ(StreamSeconds(), 0);

    panel.ChangeVolume(-75);
    EXPECT_EQ(playback.Player().GetVolume(), 0.25);

    seekBar->setValue(90);
    ASSERT_TRUE(OpenTone(10));
    EXPECT_EQ(StreamSeconds(), 0) << "the shorter range must not seek the new file";

    EXPECT_FALSE(panel.Open(folder.Path("missing.wav")));
    EXPECT_FALSE(panel.Play());
    EXPECT_EQ(length, "00:00");

    const QSignalSpy doubleClicks(&panel, &PlayerPanel::CanvasDoubleClicked);
    DoubleClick(Find(&panel, "画板7"));
    EXPECT_EQ(doubleClicks.size(), 1);
}

TEST_F(PlayerPanelTest, ShowsPlaybackUntilAPauseAStopOrTheEnd) {
    const SoundServer server;
    const QSignalSpy ended(&panel, &PlayerPanel::StreamEnded);
    ASSERT_TRUE(OpenTone(100.2));
    QWidget* canvas = Find(&panel, "画板7");
    const QImage resting = canvas->grab().toImage();
    ASSERT_TRUE(panel.Play());
    ASSERT_TRUE(WaitUntil([&] { return position != "00:00"; }));
    EXPECT_NE(canvas->grab().toImage(), resting);
    EXPECT_GT(Find<QSlider>(&panel, "进度条11")->value(), 0);

    panel.Pause();
    EXPECT_EQ(RunningTimers(), 0);
    EXPECT_GE(StreamSeconds(), 1);
    panel.Stop();
    EXPECT_EQ(StreamSeconds(), 0);
    EXPECT_EQ(position, "00:00");

    panel.hide();
    panel.Skip(100);
    panel.Play();
    EXPECT_EQ(RunningTimers(), 2);
    ASSERT_TRUE(WaitUntil([&] { return !ended.isEmpty(); }));
    EXPECT_EQ(RunningTimers(), 0);
    EXPECT_EQ(position, "01:40");
}

TEST_F(PlayerPanelTest, WithoutASoundCardPlayingFailsInsteadOfEnding) {
    const QSignalSpy ended(&panel, &PlayerPanel::StreamEnded);
    const QSignalSpy failed(&panel, &PlayerPanel::PlaybackFailed);
    ASSERT_TRUE(OpenTone(1));
    panel.Play();
    ASSERT_TRUE(WaitUntil([&] { return !failed.isEmpty(); }));
    EXPECT_EQ(RunningTimers(), 0);
    EXPECT_TRUE(ended.isEmpty());
}

}  // namespace
}  // namespace vormeli::test
