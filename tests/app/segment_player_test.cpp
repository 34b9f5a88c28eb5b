/*
 * Plays segments of a loaded recording into a sound server that keeps the samples it hears. A
 * sentence has one constant level, so counting the samples of that level tells how much of it was
 * played, and how often. The tests check what happens at the end of a segment, playing from a
 * keyword hit, and the keys that the list and the text box share.
 */
#include <QSlider>

#include "segment_fixture.h"
#include "support/sound_server.h"
#include "toolkit/timer.h"

namespace vormeli::test {
namespace {

// The first block of a sentence lies before its span.
constexpr int kSentenceSamples = 59 * 320;

// A base, so that it outlives the program.
struct WithSound {
    SoundServer server;
};

class SegmentPlaying : protected WithSound, public Segments {
protected:
    // The sound server has to listen before the program starts.
    void SetUp() override {
        server.Listen();
        Open();
        Load(WriteTalk(4));
    }

    bool IsPlaying() const { return app.Text("按钮35") == "暂停播放（ALT+C)"; }
    bool IsMarked(const QString& item) const {
        return FindMenuItem(app.Window(), "列表操作", item)->isChecked();
    }
    // Counts exact values, so it relies on the sound arriving at its full, unscaled level.
    qsizetype HeardOf(int sentence) const { return server.Heard().count(LevelOf(sentence)); }
    int Value(const QString& bar) const { return app.Find(bar)->property("value").toInt(); }
};

TEST_F(SegmentPlaying, ASegmentStopsLoopsOrGoesOnAtItsEnd) {
    ClickCell(List(), 0);
    Press(Qt::Key_Space);
    EXPECT_TRUE(IsPlaying());
    // An exact count proves that the sentence was played once and not cut short.
    ASSERT_TRUE(WaitUntil([&] { return !IsPlaying() && HeardOf(0) == kSentenceSamples; }));
    EXPECT_EQ(List()->SelectedRow(), 0);
    EXPECT_GT(app.Find("外形框1")->x(), 100);
    EXPECT_FALSE(app.Find<Timer>("频谱时钟2")->isActive());

    Choose("循环播放[ALT+T]");
    app.Click("按钮33");
    // More than one sentence's worth means that the second pass has begun, while sentence 2 is
    // still unheard.
    ASSERT_TRUE(WaitUntil([&] { return HeardOf(1) > kSentenceSamples; }));
    EXPECT_EQ(HeardOf(2), 0);

    // Switching this on ends the loop, so playing moves on through row 2 and stops at the last
    // row.
    Press(Qt::Key_U, Qt::AltModifier);
    EXPECT_FALSE(IsMarked("循环播放[ALT+T]"));
    ASSERT_TRUE(WaitUntil([&] { return !IsPlaying() && HeardOf(3) == kSentenceSamples; }));
    EXPECT_EQ(HeardOf(2), kSentenceSamples);
    EXPECT_EQ(List()->SelectedRow(), 3);

    app.Close();
    Open();
    EXPECT_TRUE(IsMarked("连续播放[ALT+U]"));
}

TEST_F(SegmentPlaying, AKeywordHitDoesNotTakeThePlaceOfThePanelsFile) {
    Recognize();
    Choose("搜索文本(CTRL+F)");
    QWidget* window = OpenWindow("关键字检索");
    auto* hits = Find<ListView>(window, "超级列表框1");
    Type(Find(window, "编辑框1"), "第1句");
    Click(Find(window, "按钮1"));
    ClickCell(hits, 0);
    QTest::keyClick(hits, Qt::Key_Space);
    EXPECT_TRUE(IsPlaying());
    ASSERT_TRUE(WaitUntil([&] { return !IsPlaying() && HeardOf(1) == kSentenceSamples; }));

    // The hit was the last thing played. The button must now take the row selected in the panel,
    // and sentence 1 must not be heard again.
    ClickCell(List(), 3);
    app.Click("按钮35");
    EXPECT_TRUE(WaitUntil([&] { return HeardOf(3) == kSentenceSamples; }));
    EXPECT_EQ(HeardOf(1), kSentenceSamples);
}

TEST_F(SegmentPlaying, TheListAndTheTextShareThePlayersKeys) {
    // With no row selected, the keys neither play nor select anything.
    Press(Qt::Key_Space);
    Press(Qt::Key_X, Qt::AltModifier);
    EXPECT_FALSE(IsPlaying());
    EXPECT_EQ(List()->SelectedRow(), kNoRow);

    ClickCell(List(), 0);
    for (const char* control : {"超级列表框4", "编辑框23"}) {
        SCOPED_TRACE(control);
        ASSERT_TRUE(app.Find(control)->isVisible());
        const auto alt = [&](Qt::Key key) { QTest::keyClick(app.Find(control), key, Qt::AltModifier); };
        QTest::keyClick(app.Find(control), Qt::Key_X, Qt::AltModifier | Qt::ShiftModifier);
        alt(Qt::Key_Z);
        EXPECT_EQ(List()->SelectedRow(), 0);
        alt(Qt::Key_X);
        EXPECT_EQ(List()->SelectedRow(), 1);
        EXPECT_TRUE(IsPlaying());
        alt(Qt::Key_C);
        EXPECT_FALSE(IsPlaying());

        // Row 1 starts at 2.42 s, so five seconds more stay inside the 8.4 s of the recording, and
        // the second has one digit as the text below needs.
        const int second = Value("进度条5");
        alt(Qt::Key_Right);
        EXPECT_EQ(Value("进度条6"), second + 5);
        alt(Qt::Key_Left);
        EXPECT_EQ(app.Text("分组框9"), QString("00:0%1").arg(second));
        alt(Qt::Key_Down);
        EXPECT_EQ(Value("音量条1"), 90);
        alt(Qt::Key_Up);
        EXPECT_EQ(Value("音量条1"), 100);

        // The order matters. Alt+U switches the loop off, as the first test shows, while Alt+T
        // leaves the other mark alone, so both can be set.
        alt(Qt::Key_U);
        alt(Qt::Key_T);
        EXPECT_TRUE(IsMarked("循环播放[ALT+T]") && IsMarked("连续播放[ALT+U]"));
        alt(Qt::Key_T);
        alt(Qt::Key_U);
        EXPECT_EQ(app.ini.Read("自动下一段"), "关闭");
        // Back to row 0 and paused, then over to the other view: the second round starts as the
        // first did.
        alt(Qt::Key_Z);
        alt(Qt::Key_C);
        app.Click("按钮37");
    }
    app.Click("按钮37");
    // These keys play, export and clear when pressed in the list. In the text box they must not,
    // though row 0 is selected; no dialog is announced for them.
    QTest::keyClick(app.Find("编辑框23"), Qt::Key_Space);
    QTest::keyClick(app.Find("编辑框23"), Qt::Key_F12);
    QTest::keyClick(app.Find("编辑框23"), Qt::Key_P, Qt::AltModifier);
    EXPECT_FALSE(IsPlaying());
}

}  // namespace
}  // namespace vormeli::test
