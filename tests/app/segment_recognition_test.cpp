/*
 * Follows recordings from the dropped file through the scan for pauses to the recognised text of
 * each row, and checks what is kept on disk for a later resume. Loading fills the list with spans,
 * recognising sends the audio of rows without a text, and loading the same file again offers to
 * continue. The order of requests shows which rows were asked for again. Other tests cover the
 * engines' audio formats, bad files, a full disk and the sensitivity setting.
 */
#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include "core/files.h"
#include "segment_fixture.h"
#include "support/full_disk.h"
#include "support/recorded_speech.h"
#include "workflow/file/file_panel.h"
#include "workflow/segments/segment_panel.h"

namespace vormeli::test {
namespace {

using testing::ElementsAre;

TEST_F(Segments, APickedFileIsCutAtItsPausesAndRecognisedRowByRow) {
    Open();
    // Without a file the button must not start a run, so its caption stays.
    app.Click("按钮49");
    EXPECT_EQ(app.Text("按钮49"), "开始识别");

    app.dialogs.ExpectFiles({WriteTalk(5)});
    DoubleClick(app.Find("编辑框14"));
    EXPECT_FALSE(app.Find("按钮49")->isEnabled());
    EXPECT_TRUE(OpenWindow("文件正在预处理，请稍等"));
    WaitForEnd();
    EXPECT_FALSE(OpenWindow("文件正在预处理，请稍等"));
    EXPECT_EQ(app.Text("编辑框14"), "talk.wav");
    EXPECT_EQ(app.Text("文件地址编辑框"), app.folder.Path("转换后的文件/talk.wav"));
    EXPECT_EQ(app.Text("显示标签1"), "00:00:10.40");
    EXPECT_EQ(app.Text("显示标签3"), "00:00:10.40");
    ASSERT_EQ(List()->RowCount(), 5);
    // Sentence 1 starts at 2.4 s, which is block 120, and its span one block later: 121 * 0.02 =
    // 2.42 s. It ends at block 210, 0.6 s after the sentence fell silent. The 89 blocks between
    // make 1.78 s.
    EXPECT_THAT(List()->Row(1).texts,
                ElementsAre("2", "121", "210", "00:00:02.42", "00:00:04.20", "01.78", "", ""));

    Recognize();
    EXPECT_THAT(Texts(), ElementsAre(Said(0), Said(1), Said(2), Said(3), Said(4)));
    // A block is 320 samples in 8 kHz stereo. The request must hold exactly the samples of the
    // span, behind a WAV header.
    EXPECT_TRUE(cloud.Recognitions()[1].audio == WavBytes(kStereo8k, Talk(5).mid(121 * 320, 89 * 320)));
    EXPECT_EQ(List()->Row(4).image, 1);
    EXPECT_EQ(List()->CellText(4, SegmentColumn::kAudio), app.folder.Path("Temp/talk/4.wav"));
    EXPECT_EQ(SavedText("4.txt"), Said(4));
    EXPECT_EQ(app.Text("编辑框23"), Said(0) + Said(1) + Said(2) + "\r\n  " + Said(3) + Said(4));
    EXPECT_EQ(app.Text("进度标签显示"), "识别完成(100％)");
    EXPECT_EQ(app.Title(), "Vormeli—识别完成");

    // A dialog closed without a file resets the two boxes but leaves the list. With no file, 按钮48
    // must not clear the texts either.
    app.dialogs.ExpectFiles({});
    DoubleClick(app.Find("编辑框14"));
    EXPECT_EQ(app.Text("编辑框14"), "请双击添加录音文件（可拖放）");
    EXPECT_EQ(app.Text("文件地址编辑框"), "");
    app.Click("按钮48");
    EXPECT_EQ(Texts().value(4), Said(4));
}

TEST_F(Segments, EveryCloudEngineGetsItsOwnFormOfTheAudio) {
    const struct {
        const char* stored;
        CloudEngine engine;
        int bytes;
    } cases[]{{"百度", CloudEngine::Baidu, 44 + 89 * 320},
              {"google", CloudEngine::Google, 44 + 89 * 320},
              {"IBM", CloudEngine::Ibm, 44 + 89 * 640},
              {"捷通华声", CloudEngine::SinoVoice, 89 * 640}};
    // The setting is written before the program opens. Each engine gets a file of its own name, so
    // that no round finds the saved texts of another and asks about resuming.
    for (const auto& each : cases) {
        app.ini.Write("默认引擎", each.stored);
        Open();
        Load(WriteTalk(1, QString(each.stored) + ".wav"));
        Recognize();
        EXPECT_THAT(Texts(), ElementsAre(Said(0))) << each.stored;
        EXPECT_EQ(cloud.Recognitions().last().engine, each.engine);
        EXPECT_EQ(cloud.Recognitions().last().audio.size(), each.bytes) << each.stored;
        app.Close();
    }
}

TEST_F(Segments, TheLocalRecogniserWritesDownEnglishRowByRow) {
    const PcmFormat format = FormatOfFile(kShortSpeech.Path());
    Samples talk;
    for (const SpeechClip& clip : {kShortSpeech, kSpeechClips[4]}) {
        // As recorded, they are barely loud enough to open a span.
        const Samples quiet = SamplesOfFile(clip.Path());
        const int peak = Peak(quiet);
        for (const qint16 sample : quiet) {
            // Brings the peak to 30'000, below the 16-bit limit of 32'767. The product is computed
            // as int and fits: 32'768 * 30'000 is under 2^31.
            talk << qint16(sample * 30'000 / peak);
        }
        // Two seconds of silence part the clips, so that each gets its own row.
        talk += Silence(format, 2);
    }
    app.ini.Write("默认引擎", "讯飞");
    Open();
    Load(app.folder.Write("talk.wav", WavBytes(format, talk)));
    // It knows no Mandarin.
    Recognize();
    EXPECT_EQ(app.Title(), "Vormeli—识别失败");

    app.ClickToolbar("录音转文字");
    app.Click("选择框7");
    app.ClickToolbar("速录听打");
    Recognize();
    EXPECT_EQ(app.Title(), "Vormeli—识别完成");
    ASSERT_EQ(List()->RowCount(), 2);
    EXPECT_THAT(Texts()[0].toStdString(), testing::HasSubstr("young man"));
    EXPECT_THAT(Texts()[1].toStdString(), testing::HasSubstr("might even"));
    EXPECT_EQ(SavedText("1.txt"), Texts()[1]);
    // The local engine must send nothing to the cloud, not even after the failed first run.
    EXPECT_TRUE(cloud.Recognitions().isEmpty());
}

TEST_F(Segments, StopReloadAndResumeGivesTheListOfAnUnbrokenRun) {
    Open();
    const QString talk = WriteTalk(6, "talk.2024.wav");
    Load(talk);
    // Row 1 fails and the run is stopped at row 3, whose answer is still kept.
    failing = 1;
    RecognizeAndStopAt(3);
    EXPECT_EQ(app.Title(), "Vormeli—识别失败");
    EXPECT_EQ(List()->Row(1).image, kNoImage);
    EXPECT_FALSE(FileExists(app.folder.Path("Temp/talk/1.txt")));

    // Stopped again during the retry, the run must not forget the rows after it.
    failing = -1;
    // Four of six rows are 66 %: the progress reaches up to row 3 and includes the failed row 1.
    app.dialogs.ExpectMessage("[talk.2024]上次识别进度[66%]是否继续识别?");
    Load(talk);
    RecognizeAndStopAt(1);
    app.Close();

    Open();
    app.dialogs.ExpectMessage("上次识别进度[66%]");
    Load(talk);
    Recognize();
    // The first run asks for 0 to 3, the second just for the failed 1, the third for the remaining
    // 4 and 5.
    EXPECT_THAT(Asked(), ElementsAre(0, 1, 2, 3, 1, 4, 5));
    EXPECT_EQ(app.Text("编辑框23"), Said(0) + Said(1) + Said(2) + "\r\n  " + Said(3) + Said(4) + Said(5));
    const QList<ListRow> resumed = List()->Rows();

    app.dialogs.ExpectMessage("上次识别进度[100%]", MessageResult::Cancel);
    Load(talk);
    Recognize();
    // Declining starts from the beginning: 7 requests so far and 6 new ones. The resumed list must
    // equal this unbroken one in each cell.
    EXPECT_EQ(Asked().size(), 13);
    EXPECT_TRUE(List()->Rows() == resumed);
}

// The file panel's duration and bit rate steer its own run, and its result box holds the user's text.
TEST_F(Segments, ALoadLeavesTheFilePanelsFileAndTextAsTheyAre) {
    Open();
    app.ClickToolbar("录音转文字");
    DropFiles(app.Find("编辑框8"), {WriteTalk(2, "file.wav")});
    const auto* file = app.Window()->findChild<FilePanel*>();
    // Waits for the duration and for the panel to fall idle, so that nothing is still to change
    // the boxes when they are noted.
    ASSERT_TRUE(WaitUntil([&] { return !app.Text("编辑框12").isEmpty() && !file->IsBusy(); }));
    Type(app.Find("编辑框6"), "文件页的文字");
    const auto boxes = [&] {
        return QStringList{app.Text("编辑框12"), app.Text("编辑框13"), app.Text("编辑框6")};
    };
    const QStringList before = boxes();

    app.ClickToolbar("速录听打");
    const QString talk = WriteTalk(3);
    Load(talk);
    RecognizeAndStopAt(1);
    app.dialogs.ExpectMessage("上次识别进度");
    Load(talk);
    EXPECT_EQ(boxes(), before);
    // Guards the comparison above, which would also hold if the typed text had been lost before
    // the boxes were noted.
    EXPECT_EQ(before.last(), "文件页的文字");
}

TEST_F(Segments, SavedTextsNeverLandOnOtherAudio) {
    Open();
    // The two recordings of this test have names that differ only after the first dot.
    const QString talk = WriteTalk(3, "talk.01.wav");
    Load(talk);
    Recognize();

    app.dialogs.ExpectMessage("上次识别进度");
    Load(talk);
    // At 45 the pauses no longer cut, and the three sentences form one row. Its peak is that of
    // the loudest, 12'000, so the service hears sentence 2. A saved text of the old row 0 would
    // show up as sentence 0.
    Type(app.Find("编辑框15"), "45");
    app.Click("按钮48");
    Recognize();
    EXPECT_THAT(Texts(), ElementsAre(Said(2)));

    Type(app.Find("编辑框15"), "30");
    // The pauses lie at the same times as in the first recording, so the spans alone cannot tell
    // the two apart. Only the levels differ.
    Load(WriteTalk(3, "talk.02.wav", 5));
    Recognize();
    EXPECT_THAT(Texts(), ElementsAre(Said(5), Said(6), Said(7)));
}

TEST(SpanFolder, OfALongRecordingKeepsExactlyTheTextsWhoseSpansAreUnchanged) {
    const RunDirectory run;
    const SpanFolder folder(run.Path("Temp"), DescribeSegmentSource(run.Write("talk.wav", "audio")));
    QList<std::optional<BlockSpan>> spans;
    for (qint64 row = 0; row < 5000; ++row) {
        spans << BlockSpan{100 * row, 100 * row + 60};
    }
    // The spans are adopted first, since a text is saved for a row of theirs.
    ASSERT_TRUE(folder.Adopt(spans) && folder.SaveText(7, "甲") && folder.SaveText(4999, "乙"));
    // One block longer than the 700 to 760 before, which is enough to drop the text of row 7. Row
    // 4999 keeps its own.
    spans[7] = BlockSpan{700, 761};
    ASSERT_TRUE(folder.Adopt(spans));
    EXPECT_THAT(folder.SavedTexts(4999, {}).keys(), ElementsAre(4999));
}

TEST_F(Segments, TypedTextsAreKeptAndComeBackAfterAResume) {
    Open();
    const QString talk = WriteTalk(3);
    Load(talk);
    EditCell(0, SegmentColumn::kText, "事先打的");
    // Row 0 has a typed text and is passed over, so the first request is for row 1.
    StartAndHoldAt(1);
    // The answer for this row is still on its way and must not replace what was typed.
    EditCell(1, SegmentColumn::kText, "识别中打的");
    app.dialogs.ExpectMessage("识别尚未结束");
    DropFiles(app.Find("编辑框14"), {talk});
    Press(Qt::Key_P, Qt::AltModifier);
    // A quick stop and start goes on with the same run.
    app.Click("按钮49");
    app.Click("按钮49");
    gate.Open();
    WaitForEnd();
    EditCell(2, SegmentColumn::kText, "事后改的");

    app.dialogs.ExpectMessage("上次识别进度");
    Load(talk);
    Recognize();
    EXPECT_THAT(Texts(), ElementsAre("事先打的", "识别中打的", "事后改的"));
    EXPECT_THAT(Asked(), ElementsAre(1, 2));
}

TEST_F(Segments, ATextTypedBeforeAResumeOutlivesTheSavedOne) {
    Open();
    const QString talk = WriteTalk(2);
    Load(talk);
    Recognize();

    app.dialogs.ExpectMessage("上次识别进度");
    Load(talk);
    // The saved texts are filled in by the next run, not by the load. A cell typed in between must
    // win and also replace the saved file.
    EditCell(0, SegmentColumn::kText, "改过的");
    Recognize();
    EXPECT_THAT(Texts(), ElementsAre("改过的", Said(1)));
    EXPECT_EQ(SavedText("0.txt"), "改过的");

    app.dialogs.ExpectMessage("上次识别进度");
    Load(talk);
    Recognize();
    EXPECT_THAT(Texts(), ElementsAre("改过的", Said(1)));
    // Both requests belong to the first run; the two resumes found a text for each row.
    EXPECT_EQ(Asked().size(), 2);
}

TEST_F(Segments, ASpanChangedByHandDuringARunKeepsItsTextFromAResume) {
    Open();
    const QString talk = WriteTalk(3);
    Load(talk);
    StartAndHoldAt(0);
    // Shortens row 2 from blocks 221 to 310 to 221 to 300 before its turn comes. The request then
    // has 79 blocks of 640 bytes and a header.
    EditCell(2, SegmentColumn::kLastBlock, "300");
    gate.Open();
    WaitForEnd();
    EXPECT_EQ(cloud.Recognitions().last().audio.size(), 44 + (300 - 221) * 640);

    app.dialogs.ExpectMessage("上次识别进度");
    Load(talk);
    Recognize();
    EXPECT_THAT(Texts(), ElementsAre(Said(0), Said(1), Said(2)));
    // The new scan finds the end at block 310 again. The text saved for the shorter span does not
    // belong to it, so sentence 2 is asked for a second time.
    EXPECT_THAT(Asked(), ElementsAre(0, 1, 2, 2));
}

TEST_F(Segments, AnotherPageCannotChangeTheLoadedAudioAndItsRowsAreNeverCut) {
    Open();
    Load(WriteTalk(2));
    // Replaces the converted file with sentences 5 to 8 in mono. The texts below must still come
    // from the audio that was loaded.
    ASSERT_TRUE(WriteWholeFile(app.Text("文件地址编辑框"), WavBytes(kMono8k, Talk(4, 5, kMono8k))));
    auto* panel = app.Window()->findChild<SegmentPanel*>();
    // Rows from another page bring their own audio path. They are not sent to an engine, even when
    // their text is empty like that of the second one.
    panel->AddPieceRow(7, {"1", "0：0：50", "", "", "", "", "", "/pieces/1.wav"});
    panel->SetPieceText(7, "120个人");
    panel->AddPieceRow(8, {"2", "0：1：40", "", "", "", "", "", "/pieces/2.wav"});
    panel->AddPieceRow(9, {"", "", "", "", "", "", "200", "/whole/1.wav"});
    Recognize();
    EXPECT_THAT(Texts(), ElementsAre(Said(0), Said(1), "120个人", "", "200"));
    EXPECT_EQ(Asked().size(), 2);
    EXPECT_LT(List()->columnWidth(2), 100);
    EXPECT_EQ(app.Title(), "Vormeli—识别完成");

    // Lists saved when such rows kept their text beside the time stamp still show it.
    EditCell(4, SegmentColumn::kLastBlock, "旧的文字");
    app.dialogs.ExpectFiles({app.folder.Path("list")});
    Choose("导出配置");
    app.dialogs.ExpectFiles({app.folder.Path("list.dat")});
    Choose("导入配置");
    EXPECT_EQ(List()->CellText(4, 2), "旧的文字");
    EXPECT_GT(List()->columnWidth(2), 300);

    // The spy has to exist before the command, or the signal is missed. Its second argument names
    // a file with the audio as loaded, not as overwritten.
    const QSignalSpy proofread(panel, &SegmentPanel::TranscriptProofreadingRequested);
    Choose("文字校对[F9]");
    ASSERT_EQ(proofread.size(), 1);
    EXPECT_TRUE(SamplesOfFile(proofread[0][1].toString()) == Talk(2));
}

TEST_F(Segments, ABadFileIsReportedAndTheLastOfSeveralWins) {
    Open();
    // The second round runs with 选择框22 switched over, after which a file is used as it is instead
    // of being converted.
    for (const bool unconverted : {false, true}) {
        app.dialogs.ExpectMessage("文件名中包含了空格");
        // One file brings two messages: its name has a space, and it holds no sound.
        app.dialogs.ExpectMessage("文件转换失败");
        DropFiles(app.Find("编辑框14"), {app.folder.Write("no sound.mp3", "no sound")});
        ASSERT_TRUE(WaitUntil([&] { return app.dialogs.AllShown(); }));
        EXPECT_EQ(app.Text("编辑框14"), "请双击添加录音文件（可拖放）");
        EXPECT_EQ(app.Text("文件地址编辑框"), "");

        const QString name = unconverted ? "second" : "first";
        // FLAC is lossless, so the levels that number the sentences survive. The different names
        // keep the second round from offering a resume.
        const QString flac = EncodeAudio(WriteTalk(2, name + ".wav", 4), app.folder.Path(name + ".flac"));
        // Nine sentences against two: the number of rows shows which file was taken.
        DropFiles(app.Find("编辑框14"), {WriteTalk(9), flac});
        WaitForEnd();
        EXPECT_EQ(app.Text("文件地址编辑框") == flac, unconverted);
        Recognize();
        EXPECT_THAT(Texts(), ElementsAre(Said(4), Said(5)));

        app.ClickToolbar("设置");
        app.Click("选择框22");
        app.ClickToolbar("速录听打");
    }
}

TEST_F(Segments, AFullDiskEndsTheRunAndClosingEndsARequest) {
    Open();
    Load(WriteTalk(3));
    // Row 0 gets its text while there is still room, so it must outlast the failure that follows.
    RecognizeAndStopAt(0);
    {
        const FullDisk disk(4096);
        app.dialogs.ExpectMessage("识别已停止");
        Recognize();
    }
    EXPECT_EQ(app.Title(), "Vormeli—识别失败");
    EXPECT_THAT(Texts(), ElementsAre(Said(0), "", ""));

    // The disk has room again here. Row 1 is finished, and row 2 has its audio written but no
    // answer when the program closes.
    StartAndHoldAt(2);
    app.Close();
    // Hidden entries are listed as well, so a forgotten temporary file would show. There is no
    // 2.txt, because the request ended without a text.
    EXPECT_THAT(QDir(app.folder.Path("Temp/talk")).entryList(QDir::Files | QDir::Hidden),
                ElementsAre("0.txt", "0.wav", "1.txt", "1.wav", "2.wav", "Record.ini", "Spans.dat"));
    EXPECT_THAT(QDir(app.folder.Path("Temp")).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot),
                ElementsAre("talk"));
}

TEST_F(Segments, TheSensitivityIsClampedStoredAndExplained) {
    app.ini.Write("录音识别间隔", "60");
    Open();
    EXPECT_EQ(app.Text("编辑框15"), "10");
    QWidget* box = app.Find("编辑框15");
    // The range is 5 to 50. Anything lower or empty becomes 5, but anything higher falls back to
    // 10, not to 50.
    for (const auto& [typed, kept] : {std::pair("3", "5"), {"50", "50"}, {"", "5"}, {"51", "10"}}) {
        Type(box, typed);
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(app.Text("编辑框15"), kept);
        EXPECT_EQ(app.ini.Read("录音识别间隔"), kept);
    }
    QMetaObject::invokeMethod(box, "selectAll");
    // Typed without Return, the value is stored at once. The first digit alone is below the range
    // and must not be corrected yet: a 5 in its place would give 50.
    QTest::keyClicks(box, "20");
    EXPECT_EQ(app.Text("编辑框15"), "20");
    EXPECT_EQ(app.ini.Read("录音识别间隔"), "20");
    app.dialogs.ExpectMessage("识别灵敏度越低");
    app.Click("透明标签25");
}

}  // namespace
}  // namespace vormeli::test
