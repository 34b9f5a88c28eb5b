/*
 * Runs the batch queue, then checks what passes between it and the editor, the file panel, the
 * settings page and the sound output. The recogniser answers A, B, C and so on in the order of the
 * requests, so an expected letter tells which request a text came from. Settings are changed by
 * clicks on the other pages, so a test goes back to the batch page before it touches the queue
 * again.
 */
#include "batch_app.h"
#include "support/sound_server.h"
#include "workspace/editor/proof_edit.h"
#include "workspace/export/subtitles.h"

namespace vormeli::test {
namespace {

// What the batch page gives to the other pages, and takes from them.
class BatchHandOver : public BatchApp {};

TEST_F(BatchHandOver, EachRowOpensInTheEditorWithItsOwnTextAndAudio) {
    HearLetters();
    Open();
    DropFiles(Queue(), {Recording("monday/talk.wav", 2), Recording("tuesday/talk.wav", 4)});
    RunToTheEnd();
    const ProofEdit* editor = app.Find<ProofEdit>("超级编辑框1");

    // The second row opens first, so going back to row 0 shows that text and length are both
    // replaced.
    DoubleClickCell(Queue(), 1);
    EXPECT_EQ(app.CurrentPage(), 9);
    EXPECT_EQ(editor->PlainText(), "   B");
    EXPECT_EQ(app.Text("透明标签59"), "00:04");
    app.ClickToolbar("批量转换");
    Choose(0, "文稿校对");
    EXPECT_EQ(editor->PlainText(), " A");
    EXPECT_EQ(app.Text("透明标签59"), "00:02");
}

TEST_F(BatchHandOver, SubtitlesLastAsLongAsTheWindowOrTheFilePanelSays) {
    HearLetters();
    Open();
    app.Click("选择框27");
    const QWidget* window = OpenWindow("字幕间隔");
    Type(Find(window, "编辑框1"), "7");
    app.dialogs.ExpectMessage("修改完毕！");
    Click(Find(window, "按钮1"));
    DropFiles(Queue(), {Recording("talk.wav", 10)});
    RunToTheEnd();
    // Ten seconds cut at 7 make pieces of 7 and 3 seconds, hence two letters; the 6 typed below
    // makes 6 and 4.
    EXPECT_EQ(Result("talk.srt"), ClockedSubtitles({"A", "B"}, 7));

    app.ClickToolbar("录音转文字");
    Type(app.Find("编辑框16"), "6");
    app.ClickToolbar("批量转换");
    Choose(0, "队列中");
    RunToTheEnd();
    EXPECT_EQ(Result("talk.srt"), ClockedSubtitles({"C", "D"}, 6));
}

TEST_F(BatchHandOver, EnglishChosenOnTheFilePanelKeepsThePiecesWordsApart) {
    HearLetters();
    app.ini.Write("默认引擎", "百度");
    app.Start();
    app.ClickToolbar("录音转文字");
    app.Click("选择框7");
    app.ClickToolbar("批量转换");
    DropFiles(Queue(), {Recording("talk.wav", 170)});
    RunToTheEnd();
    EXPECT_EQ(Result("talk.txt"), "A B\r\n  C D");
}

TEST_F(BatchHandOver, TheCacheIsSafeDuringTheRunAndItsEndIsHeard) {
    SoundServer sound;
    HearLetters(0);
    Open();
    app.Click("选择框15");
    DropFiles(Queue(), {Recording("talk.wav")});
    app.Click("按钮23");
    WaitForRequests(1);
    app.ClickToolbar("设置");
    app.dialogs.ExpectMessage("请停止后再清理缓存");
    app.Click("按钮10");

    // Listening starts while the only answer is still held back, so the end of the run cannot
    // sound unheard.
    sound.Listen();
    gate.Open();
    EXPECT_TRUE(WaitUntil([&] { return Peak(sound.Heard()) > 0; }));
    EXPECT_EQ(Result("talk.txt"), "A");
    app.Close();
}

}  // namespace
}  // namespace vormeli::test
