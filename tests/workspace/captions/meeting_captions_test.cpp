#include "workspace/captions/meeting_captions.h"

#include <QScreen>

#include "support/gui.h"
#include "support/scripted_dialogs.h"
#include "support/testing.h"

namespace vormeli::test {

namespace {

class MeetingCaptionsTest : public testing::Test {
protected:
    const Caption& Shown() const { return captions.CaptionWindow().Content(); }
    static QImage Picture() { return OpenWindow("QuorinLyricsWindow")->grab().toImage(); }

    QWidget* OpenSettings() {
        captions.OpenCaptionSettings();
        return OpenWindow("会议字幕显示设置");
    }

    ScriptedDialogs dialogs;
    MeetingCaptions captions{dialogs, nullptr};
};

}  // namespace

TEST_F(MeetingCaptionsTest, ShowTextOnlyWhileSwitchedOn) {
    captions.ShowText("太早");
    EXPECT_FALSE(captions.IsOn());
    EXPECT_EQ(Shown().text, "");

    captions.ToggleMeetingCaptions();
    QWidget* window = OpenWindow("QuorinLyricsWindow");
    ASSERT_TRUE(window && captions.IsOn());
    EXPECT_EQ(window->size(), QSize(window->screen()->availableSize().width(), 150));
    EXPECT_EQ(Shown().text, "会议录音字幕显示 - 已开启");
    EXPECT_FALSE(window->close());

    const QImage greeting = Picture();
    captions.ShowText("大家好");
    EXPECT_NE(Picture(), greeting);

    captions.ToggleMeetingCaptions();
    EXPECT_FALSE(captions.IsOn() || OpenWindow("QuorinLyricsWindow"));
}

TEST_F(MeetingCaptionsTest, EverySettingShowsAtOnce) {
    captions.ToggleMeetingCaptions();
    QWidget* settings = OpenSettings();
    EXPECT_EQ(OpenSettings(), settings);
    QImage before = Picture();
    const auto changed = [&] { return std::exchange(before, Picture()) != Picture(); };

    Click(Find(settings, "选择框3"));
    EXPECT_TRUE(changed());
    EXPECT_EQ(Shown().font.pixelSize(), 40);
    EXPECT_TRUE(Shown().font.bold() && Shown().font.italic() && !Shown().font.underline());

    ChooseItem(Find(settings, "组合框3"), "三色渐变");
    EXPECT_TRUE(changed());
    EXPECT_EQ(Shown().textColors.mode, GradientMode::ThreeBands);
    EXPECT_EQ(Shown().textColors.first, Qt::red);
    EXPECT_EQ(Shown().highlightColors.first, QColor(0, 136, 255));

    for (int picker = 1; picker <= 6; ++picker) {
        dialogs.ExpectColor(picker == 2 ? std::nullopt : std::optional(QColor(picker, 0, 0)));
        Click(Find(settings, "颜色选择器" + QString::number(picker)));
    }
    const auto reds = [](const CaptionColors& colors) {
        return std::array{colors.first.red(), colors.second.red(), colors.outline.value_or(QColor()).red()};
    };
    EXPECT_THAT(reds(Shown().textColors), testing::ElementsAre(1, 255, 3));
    EXPECT_THAT(reds(Shown().highlightColors), testing::ElementsAre(4, 5, 6));
}

TEST_F(MeetingCaptionsTest, SettingsOutliveBothWindowsWhileTheFormStartsAfresh) {
    captions.ToggleMeetingCaptions();
    QWidget* settings = OpenSettings();
    ChooseItem(Find(settings, "组合框2"), "60");
    settings->close();
    captions.ToggleMeetingCaptions();
    captions.ToggleMeetingCaptions();

    settings = OpenSettings();
    EXPECT_EQ(Shown().font.pixelSize(), 60);
    Click(Find(settings, "按钮2"));
    EXPECT_EQ(Shown().font.pixelSize(), 40);
}

}  // namespace vormeli::test
