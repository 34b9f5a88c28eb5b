/*
 * Checks what the pages of one running app share: a sound stream used by two players in turn, and
 * the cache that can be cleared while a recording is loaded. The first test interrupts one player
 * with the other and compares their clock labels; the second clears the cache between loading and
 * recognizing.
 */
#include "harness/editor_app.h"
#include "segment_fixture.h"
#include "support/sound_server.h"
#include "support/test_audio.h"

namespace vormeli::test {
namespace {

// The pages play on one stream, one after another.
TEST(SharedStream, EachPlayerGoesOnFromItsOwnPlaceAfterAnotherHasPlayed) {
    SoundServer sound;
    EditorApp app;
    app.Open();
    app.dialogs.ExpectFiles({app.folder.Write("proof.wav", WavBytes(kStereo8k, Tone(kStereo8k, 30)))});
    app.Menu("导入音频");
    // The labels are zero-padded, so comparing them as text orders them by time.
    ASSERT_TRUE(WaitUntil([&] { return app.Text("透明标签58") >= "00:04"; }));

    app.ClickToolbar("录音转文字");
    app.dialogs.ExpectFiles({app.folder.Write("file.wav", WavBytes(kStereo8k, Tone(kStereo8k, 20)))});
    DoubleClick(app.Find("编辑框8"));
    ASSERT_TRUE(WaitUntil([&] { return app.Text("透明标签34") == "00:20"; }));
    app.Click("PLAY");
    ASSERT_TRUE(WaitUntil([&] { return app.Text("透明标签35") >= "00:02"; }));
    const QString filePlace = app.Text("透明标签35");

    app.ClickToolbar("使用向导");
    app.Click("按钮16");
    EXPECT_EQ(app.Text("按钮40"), "播放");
    const QString proofPlace = app.Text("透明标签58");
    EXPECT_GE(proofPlace, "00:04");
    // The inserted time must be the editor's own place, although the stream last played the other
    // file.
    QTest::keyClick(&app.Editor(), Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(app.Content(), "[" + proofPlace + "]");
    app.Click("按钮40");
    EXPECT_EQ(app.Text("按钮40"), "暂停");
    EXPECT_GE(app.Text("透明标签58"), proofPlace);

    app.ClickToolbar("录音转文字");
    EXPECT_EQ(app.Text("PLAY"), "播放");
    app.Click("PLAY");
    EXPECT_GE(app.Text("透明标签35"), filePlace);
    // Had the player taken over the other's place, it would show 00:04 or more.
    EXPECT_LT(app.Text("透明标签35"), proofPlace);
}

using SegmentsAndCache = Segments;

TEST_F(SegmentsAndCache, ClearingTheCacheLeavesTheLoadedRecordingWhole) {
    Open();
    Load(WriteTalk(3));
    app.ClickToolbar("设置");
    app.dialogs.ExpectMessage("您确认清理软件缓存吗？");
    app.dialogs.ExpectMessage("清理完毕！");
    app.Click("按钮10");
    ASSERT_TRUE(WaitUntil([&] { return app.dialogs.AllShown(); }));

    // Recognition comes after the clean-up, so all three segments must still have their sound.
    app.ClickToolbar("速录听打");
    Recognize();
    EXPECT_THAT(Texts(), testing::ElementsAre(Said(0), Said(1), Said(2)));
    EXPECT_TRUE(app.Title().endsWith("—识别完成"));
}

}  // namespace
}  // namespace vormeli::test
