/*
 * Checks that a running or just finished meeting gets on with the pages for files, batches and
 * editing. The tests start a recording, switch pages by the toolbar, act there and then look at
 * both sides: the meeting's rows, text, caption and requests, and the other page's own result.
 * They share the Meeting base, so the microphone and cloud replies are scripted and Stop and
 * AwaitIdle must come before final results are compared.
 */
#include <QTextEdit>

#include "core/files.h"
#include "harness/document_text.h"
#include "harness/meeting.h"
#include "support/recorded_speech.h"

namespace vormeli::test {
namespace {

struct MeetingWithOtherPages : testing::Test, Meeting {
    bool AwaitText(const QString& ending) const {
        // New text is added at the end, so the ending tells what arrived last.
        return WaitUntil([&] { return app.Text("编辑框7").endsWith(ending); });
    }
};

TEST_F(MeetingWithOtherPages, SpokenEnglishBecomesARowThoughAnotherEngineIsChosenForAFile) {
    Open("讯飞", 1);
    app.ClickToolbar("录音转文字");
    app.Click("选择框7");
    app.ClickToolbar("会议录音");
    QWidget* settings = OpenSettings();
    // With an interval of 50 seconds the short speech fits into one segment, which is why exactly
    // one row is expected.
    Type(Find(settings, "编辑框1"), "50");
    Launch(settings);
    microphone.PlayFile(kShortSpeech.Path());
    app.ClickToolbar("录音转文字");
    // The engine for files is changed while the meeting is recording. The meeting must stay with
    // the engine it began with, so no request may reach the cloud.
    app.Click("单选框3");
    app.ClickToolbar("会议录音");
    ASSERT_TRUE(WaitUntil([&] { return !microphone.IsPlaying(); }));
    Stop();
    ASSERT_TRUE(AwaitIdle());

    ASSERT_EQ(List().RowCount(), 1);
    EXPECT_THAT(List().CellText(0, 1).toStdString(), testing::HasSubstr(kShortSpeech.sureWords));
    EXPECT_EQ(ReadTextFile(Folder() + "/识别文本.txt"), List().CellText(0, 1));
    EXPECT_TRUE(cloud.Recognitions().isEmpty());
}

TEST_F(MeetingWithOtherPages, TheEndOfABatchDoesNotShutTheComputerDownUnderIt) {
    // Turns on the shutdown at the end of a batch. No files are added, so the batch has nothing to
    // wait for and comes straight to that step.
    app.ini.WriteSwitch("批量记忆4", true);
    Open("云知声");
    Record();
    app.ClickToolbar("批量转换");

    app.dialogs.ExpectMessage("已取消关闭计算机");
    app.Click("按钮23");

    ASSERT_TRUE(WaitUntil([&] { return app.dialogs.AllShown(); }));
    EXPECT_EQ(app.desktop.shutDowns, 0);
}

TEST_F(MeetingWithOtherPages, ItsRowsReachTheEditorWhileItGoesOn) {
    Open("云知声");
    app.Click("按钮50");
    auto* speakers = app.Find<ListView>("超级列表框2");
    ClickCell(speakers, 0);
    Record();
    ASSERT_TRUE(AwaitRows(2));

    app.dialogs.ExpectFiles({app.folder.Path("minutes")});
    app.ChooseMenuItem("右键", "导出文档");
    EXPECT_EQ(app.CurrentPage(), 1);
    // value(0) gives an empty string if nothing was revealed, so the comparison fails instead of
    // reading past the end. The document names the speaker beside the time; the editor text
    // further down does not.
    EXPECT_THAT(DocumentText(app.desktop.revealed.value(0)).toStdString(),
                testing::StartsWith(
                    ("\n[00:00:10][" + speakers->CellText(0, 0) + "] \n[你好] \n[00:00:20]").toStdString()));

    app.ChooseMenuItem("右键", "文字整理");
    EXPECT_EQ(app.CurrentPage(), 9);
    EXPECT_THAT(app.Find<QTextEdit>("超级编辑框1")->toPlainText().toStdString(),
                testing::StartsWith("\n[00:00:10] \n[你好] \n[00:00:20] \n[你好] "));
    // One more row than now shows that neither export stopped the recording.
    EXPECT_TRUE(AwaitRows(List().RowCount() + 1));
}

TEST_F(MeetingWithOtherPages, TheFilePanelRecognisesTheLatestWholeRecording) {
    app.ini.WriteSwitch("语音转文字", false);
    cloud.OnRecognition([](const RecognitionRequest& request) {
        // The reply depends on the sound itself: samples of 8000 are above 1000 and give 有声,
        // samples of 0 give 无声.
        return Peak(SamplesOfPcm(request.audio.mid(kWavHeaderSize))) > 1000 ? "有声" : "无声";
    });
    Open("云知声");
    // Both recordings have the same file name.
    for (const bool loud : {false, true}) {
        app.ClickToolbar("会议录音");
        if (loud) {
            app.dialogs.ExpectMessage("尚未清空");
        }
        Record();
        microphone.Play(Samples(16'000, qint16(loud ? 8000 : 0)));
        ASSERT_TRUE(WaitUntil([&] { return !microphone.IsPlaying(); }));
        Stop();
        const QString recording = Folder() + "/完整录音.wav";
        // Kept for comparison after recognition, which must leave the recording's bytes as they
        // were.
        const QByteArray recorded = BytesOf(recording);

        app.ChooseMenuItem("右键", "录音识别");
        EXPECT_EQ(app.CurrentPage(), 2);
        EXPECT_EQ(app.Text("编辑框8"), "完整录音.wav");
        ASSERT_TRUE(AwaitTitle("—识别完成"));
        EXPECT_TRUE(app.Text("编辑框6").endsWith(loud ? "有声" : "无声")) << qPrintable(app.Text("编辑框6"));
        EXPECT_TRUE(BytesOf(recording) == recorded);
    }
}

TEST_F(MeetingWithOtherPages, ItsLanguagesReachTheTranslationAndItsCaptionsStayUntranslated) {
    cloud.AlwaysHear("hello");
    // Returns both language codes, so the text itself shows that English and Cantonese were passed
    // on, and in which order.
    cloud.OnTranslation([](const TranslationRequest& request) { return request.from + ">" + request.to; });
    Open("云知声");
    app.ChooseMenuItem("右键", "开启字幕");
    const QString font = ShownCaption().font.toString();
    QWidget* settings = OpenSettings();
    Click(Find(settings, "选择框2"));
    ChooseItem(Find(settings, "原语言框1"), "英语");
    ChooseItem(Find(settings, "被转语言框1"), "粤语");
    EXPECT_EQ(app.Text("原语言框") + app.Text("被转语言框"), "英语粤语");
    Launch(settings);
    ASSERT_TRUE(AwaitText("en>yue"));
    EXPECT_TRUE(app.Text("编辑框3").startsWith("hello"));
    // The text box already ends with the translation, while the caption keeps the words as heard.
    EXPECT_EQ(ShownCaption().text, QString("hello"));

    app.Click("选择框11");
    // With translation off in mid-meeting, the next text ends with the words again, where it ended
    // with "en>yue" before.
    ASSERT_TRUE(AwaitText("hello"));
    EXPECT_EQ(ShownCaption().text, QString("hello"));
    cloud.AlwaysHear("goodbye");
    ASSERT_TRUE(AwaitText("goodbye"));
    EXPECT_EQ(ShownCaption().text, QString("goodbye"));
    EXPECT_EQ(ShownCaption().font.toString(), font);

    app.Close();
    EXPECT_FALSE(OpenWindow("QuorinLyricsWindow"));
}

TEST_F(MeetingWithOtherPages, PlayingAndFreeingOtherSoundDoesNotCostItASample) {
    // Dropped files must not be recognised by themselves, or their requests would mix with the
    // meeting's, which are all joined below.
    app.ini.WriteSwitch("转码立即识别", false);
    Open("云知声", 1);
    const QString silence = app.folder.Write("silence.wav", WavBytes(kStereo8k, Silence(kStereo8k, 30)));
    Record();
    const Samples signal = CountingSignal(24'000, 1);
    microphone.Play(signal);
    app.ClickToolbar("录音转文字");
    // The second round drops a file while the first may still be playing, so a loaded sound is
    // freed during the recording.
    for (int i = 0; i < 2; ++i) {
        DropFiles(app.Find("编辑框8"), {silence});
        // The button may still be enabled from the round before. Handling events first lets the
        // drop take effect, so the wait does not end too early.
        QCoreApplication::processEvents();
        ASSERT_TRUE(WaitUntil([&] { return app.Find("按钮7")->isEnabled(); }));
        app.Click("PLAY");
    }
    ASSERT_TRUE(WaitUntil([&] { return !microphone.IsPlaying(); }));
    app.ClickToolbar("会议录音");
    Stop();
    ASSERT_TRUE(AwaitIdle());

    Samples sent;
    // Joins what was really sent instead of the files on disk, so a loss on the way to the service
    // would show as well.
    for (const RecognitionRequest& request : cloud.Recognitions()) {
        sent += SamplesOfPcm(request.audio.mid(kWavHeaderSize));
    }
    // A plain comparison keeps a failure from printing thousands of samples.
    EXPECT_TRUE(TrimSilence(sent) == signal);
}

}  // namespace
}  // namespace vormeli::test
