/*
 * Runs whole meetings through the window, from microphone sound by way of segment files and cloud
 * requests to rows, saved text and exports. The Meeting base supplies the program, a microphone
 * that plays chosen samples, scripted cloud replies and a gate that holds replies back. A typical
 * test scripts the replies, calls Open and Record, waits for requests or rows, calls Stop and
 * waits for idle before it compares results. Segments are cut into Temp, while the whole recording
 * and its text lie in the folder that Folder() names. Expected dialogs must be queued before the
 * action that raises them.
 */
#include "harness/meeting.h"

#include <QClipboard>
#include <QDeadlineTimer>
#include <QDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <memory>

#include "core/files.h"
#include "core/guarded.h"
#include "support/full_disk.h"
#include "toolkit/timer.h"
#include "workflow/live/record_timers.h"
#include "workflow/live/segment_queue.h"

namespace vormeli::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

// In the order of their numbers.
QStringList SegmentsIn(const QString& folder) {
    // The pattern takes names that end in a digit, which leaves out files such as 完整录音.wav in the
    // same folder.
    QStringList names = QDir(folder).entryList({"*[0-9].wav"});
    // entryList sorts by name, which puts 10.wav before 2.wav. A stable sort by length then moves
    // shorter names forward and keeps the order among equals, so the result is 1, 2, 10.
    std::ranges::stable_sort(names, {}, [](const QString& name) { return name.size(); });
    // The empty match at the start of a name is replaced by the folder, which turns names into
    // paths.
    return names.replaceInStrings(QRegularExpression("^"), folder + "/");
}

// Each file's header is cut off before joining; left in, it would show up as false samples at
// every seam.
Samples Joined(const QStringList& paths) {
    Samples samples;
    for (const QString& path : paths) {
        samples += SamplesOfPcm(BytesOf(path).mid(kWavHeaderSize));
    }
    return samples;
}

QString SavedText(const QString& folder) {
    // The substitute tells a file that could not be read from one that is there but empty.
    return ReadTextFile(folder + "/识别文本.txt").value_or("(none)");
}

// The Meeting base is constructed before SetUp runs, so failures it reported are already known
// there, and a fatal failure in SetUp keeps the test body from running.
struct MeetingTest : testing::Test, Meeting {
    // Without its microphone, services or program a test would only wait out its limits, or worse.
    void SetUp() override { ASSERT_FALSE(HasFailure()) << "the meeting's parts did not start"; }

    // Requests race each other to the server, so a segment is known by the file that holds its sound. Sound
    // must be playing.
    int NumberOf(const RecognitionRequest& request) const {
        const QStringList paths = SegmentsIn(app.folder.Path("Temp"));
        // Compares the request's bytes with each file in turn, so audio equal to the third file
        // gives 3. Audio that equals no file gives one more than the number of files. Two silent
        // segments of one length would be equal, and both would get the number of the first.
        return 1 + int(std::ranges::find(paths, request.audio, BytesOf) - paths.begin());
    }

    // Until the recording that starts next can hear nothing else.
    void PlayUniqueSound() {
        microphone.Listen();
        Samples noise(16'000 * 60);
        // The unsigned state wraps around on overflow, and its upper 16 bits become the sample.
        // The fixed seed repeats the same noise in every run, beginning with 25, since 1664532 >>
        // 16 is 25.
        std::ranges::generate(noise,
                              [seed = 1U]() mutable { return qint16((seed = seed * 1664525 + 7) >> 16); });
        microphone.Play(noise);
        // Recording must not start before the noise is really heard, or its first segments could
        // be silent and alike.
        ASSERT_TRUE(WaitUntil([&] { return Peak(microphone.Heard()) > 0; }));
    }

    void RecordUniqueSound() {
        // An ASSERT inside a helper leaves only that helper, so this check is needed to keep
        // Record from running after a failure.
        ASSERT_NO_FATAL_FAILURE(PlayUniqueSound());
        Record();
    }

    void AddSpeaker(const QString& name) {
        app.Click("按钮2");
        QWidget* window = OpenWindow("新增演讲人");
        Type(Find(window, "编辑框1"), name);
        app.dialogs.ExpectMessage("加入完成！");
        Click(Find(window, "按钮1"));
        window->close();
    }

    ListView* Speakers() const { return app.Find<ListView>("超级列表框2"); }
};

TEST_F(MeetingTest, TheSegmentsJoinedAreTheWholeRecordingThoughTheWindowIsBlocked) {
    Open("云知声");
    Record();
    ASSERT_EQ(app.Text("按钮1"), "停止录音");
    EXPECT_EQ(app.Title(), "Vormeli—录音中");
    EXPECT_FALSE(OpenWindow("录音设置"));
    const Samples signal = CountingSignal(20'000, 1);
    microphone.Play(signal);
    // Sleeping handles no events, so the window's thread is blocked for the whole length of the
    // signal. A recording that relied on that thread to take up its sound would lose samples here.
    while (microphone.IsPlaying()) {
        QThread::msleep(1);
    }
    Stop();
    ASSERT_TRUE(AwaitIdle());

    const QStringList segments = SegmentsIn(app.folder.Path("Temp"));
    // Recording began before the signal and ended after it, so the silence around it is trimmed. A
    // sample lost or doubled at a seam would make the bytes differ.
    EXPECT_EQ(PcmBytes(TrimSilence(Joined(segments))), PcmBytes(signal));
    EXPECT_EQ(cloud.Recognitions().size(), segments.size());
    ASSERT_GE(List().RowCount(), 3);
    // How many segments there are depends on the run, so only the first three are compared. Their
    // labels advance by the set interval of ten seconds.
    EXPECT_THAT(List().ColumnTexts(0).first(3), ElementsAre("00:00:10", "00:00:20", "00:00:30"));
    EXPECT_EQ(SavedText(Folder()), QString("你好").repeated(segments.size()));
    EXPECT_EQ(FormatOfFile(Folder() + "/完整录音.wav"), (PcmFormat{22050, 2}));
    EXPECT_EQ(app.Title(), "Vormeli");
}

TEST_F(MeetingTest, RowsKeepTheirOrderAndSpeakerBehindASlowFirstReply) {
    cloud.OnRecognition([&](const RecognitionRequest& request) {
        const int number = NumberOf(request);
        // Only the first segment's reply is held; later ones are answered at once and so overtake
        // it.
        if (number == 1) {
            gate.Wait(request.closing);
        }
        return QString::number(number) + "。";
    });
    Open("云知声");
    AddSpeaker("甲");
    AddSpeaker("乙");
    ClickCell(Speakers(), 0);
    RecordUniqueSound();
    // Two requests before the change of speaker put the first segment under 甲. Two more after it
    // make sure that the last one was recorded under 乙.
    ASSERT_TRUE(AwaitRequests(2));
    ClickCell(Speakers(), 1);
    ASSERT_TRUE(AwaitRequests(4));
    Stop();
    // Later replies are in, yet no row may appear before the first one, or the list would lose the
    // order of speech.
    EXPECT_EQ(List().RowCount(), 0);
    EXPECT_EQ(app.Title(), "Vormeli—输出识别");
    gate.Open();
    ASSERT_TRUE(AwaitIdle());

    QStringList expected;
    // The replies carry segment numbers, so the right order reads 1。, 2。, 3。 up to the number of
    // requests sent.
    while (expected.size() < cloud.Recognitions().size()) {
        expected << QString::number(expected.size() + 1) + "。";
    }
    EXPECT_EQ(List().ColumnTexts(1), expected);
    EXPECT_EQ(List().CellText(0, 2), "甲");
    EXPECT_EQ(List().ColumnTexts(2).last(), "乙");
    EXPECT_EQ(SavedText(Folder()), expected.join(""));

    ClickCell(Speakers(), 1);
    app.dialogs.ExpectMessage("您确认删除【乙】吗？");
    emit Speakers()->RightClicked({});
    EXPECT_THAT(Speakers()->ColumnTexts(0), ElementsAre("甲"));
}

TEST_F(MeetingTest, AStuckServiceHoldsFewRequestsAndItsLateResultsStayWithTheirOwnRecording) {
    // The newer recording hears its first segment and then waits, so that nothing of its own changes the
    // title. Its requests race each other, so that segment is known by its sound, which no other shares.
    const auto newer = std::make_shared<Gate>();
    const auto older = std::make_shared<Guarded<QStringList>>();
    cloud.OnRecognition([this, newer, older](const RecognitionRequest& request) -> CloudServices::Answer {
        if (request.engine == CloudEngine::Unisound) {
            gate.Wait(request.closing);
            // One request of the older recording fails and the others give 旧, so its text will
            // hold one word fewer than it has segments.
            return request.index == 0 ? std::nullopt : std::optional<QString>("旧");
        }
        const QStringList olderSegments = older->Get();
        const QStringList segments = SegmentsIn(app.folder.Path("Temp"));
        // Both recordings put their segments in Temp. The first path that is not on the older list
        // is therefore the newer one's first segment.
        const auto firstOfNewer = std::ranges::find_if(
            segments, [&](const QString& path) { return !olderSegments.contains(path); });
        if (firstOfNewer == segments.end() || request.audio != BytesOf(*firstOfNewer)) {
            newer->Wait(request.closing);
        }
        return "新";
    });
    Open("云知声", 0.005);
    Record();
    const QString first = Folder();
    ASSERT_TRUE(AwaitRequests(SegmentQueue::kMostRequests));
    // Far more segments than may be under way at once, so the rest must be queued; the count of
    // requests is checked after the stop.
    ASSERT_TRUE(WaitUntil([&] { return SegmentsIn(app.folder.Path("Temp")).size() > 15; }));
    Stop();
    // The list is taken after the stop and before the next start, so it holds the older
    // recording's segments and no others.
    older->Set(SegmentsIn(app.folder.Path("Temp")));
    const qsizetype count = older->Get().size();
    EXPECT_EQ(cloud.Recognitions().size(), SegmentQueue::kMostRequests);

    QWidget* settings = OpenSettings();
    ChooseItem(Find(settings, "组合框1"), "百度语音");
    ASSERT_NO_FATAL_FAILURE(PlayUniqueSound());
    Launch(settings);
    // The older requests still hang at the gate. Two more than the limit shows that the newer
    // recording gets places of its own: one request that is answered and one that waits.
    ASSERT_TRUE(AwaitRows(1) && AwaitRequests(SegmentQueue::kMostRequests + 2));
    gate.Open();
    ASSERT_TRUE(WaitUntil([&] { return SavedText(first) == QString("旧").repeated(count - 1); }));
    // The older recording has just finished, but the title keeps telling the state of the newer
    // one.
    EXPECT_EQ(app.Title(), "Vormeli—识别中");
    // Without this the newer recording's replies would stay held and AwaitIdle could not succeed.
    newer->Open();
    Stop();
    ASSERT_TRUE(AwaitIdle());
    EXPECT_NE(Folder(), first);
    EXPECT_THAT(List().ColumnTexts(1), Each("新"));
    EXPECT_EQ(SavedText(Folder()), List().ColumnTexts(1).join(""));
}

TEST_F(MeetingTest, AFailedRequestNamesItsAudioAndAFailedTranslationKeepsTheWords) {
    app.ini.WriteSwitch("自动翻译", true);
    cloud.AlwaysHear(std::nullopt);
    cloud.OnTranslation([](const TranslationRequest&) { return std::nullopt; });
    Open("百度");
    app.ChooseMenuItem("右键", "开启字幕");
    QWidget* settings = OpenSettings();
    ChooseItem(Find(settings, "被转语言框1"), "英语");
    Launch(settings);
    ASSERT_TRUE(AwaitRows(1));
    EXPECT_EQ(List().Row(0).texts.first(3), QStringList({"00:00:10", "识别失败", "/"}));
    EXPECT_EQ(FormatOfFile(List().CellText(0, 3)), kMono8k);
    EXPECT_EQ(app.Title(), "Vormeli—识别失败");
    // A failed recognition brings no words, so the caption still shows the notice from when it was
    // turned on.
    EXPECT_EQ(ShownCaption().text, QString("会议录音字幕显示 - 已开启"));

    cloud.AlwaysHear("你好");
    ASSERT_TRUE(AwaitTitle("—翻译失败"));
    EXPECT_EQ(List().ColumnTexts(1).last(), "你好");
    EXPECT_EQ(ShownCaption().text, QString("你好"));

    // Answers with the code of the target language, so a text ending in "en" proves both that
    // translation works again and that English was asked for.
    cloud.OnTranslation([](const TranslationRequest& request) { return request.to; });
    ASSERT_TRUE(WaitUntil([&] { return app.Text("编辑框7").endsWith("en"); }));
    Stop();
    ASSERT_TRUE(AwaitTitle(""));
    EXPECT_TRUE(app.Text("编辑框7").startsWith("你好"));
    // This box gets the recognised words without translations, one 你好 for each row that did not
    // fail.
    EXPECT_EQ(app.Text("编辑框3"),
              QString("你好").repeated(List().RowCount() - List().ColumnTexts(1).count("识别失败")));
}

TEST_F(MeetingTest, AFailedRowIsAGapThatNoTextTakesForWords) {
    cloud.OnRecognition([](const RecognitionRequest& request) {
        // The index counts requests as they arrive, not segments, so the failed row can stand
        // elsewhere than second and is looked up by its text.
        return request.index == 1 ? CloudServices::Answer() : "你好";
    });
    Open("云知声");
    Record();
    ASSERT_TRUE(AwaitRows(4));
    Stop();
    ASSERT_TRUE(AwaitIdle());
    const QStringList texts = List().ColumnTexts(1);
    const int gap = int(texts.indexOf("识别失败"));
    // indexOf gives -1 when no row failed, and the cell reads below need a real row.
    ASSERT_GE(gap, 0);
    EXPECT_EQ(texts.count("你好"), texts.size() - 1);
    EXPECT_EQ(List().CellText(gap, 2), "/");
    EXPECT_EQ(FormatOfFile(List().CellText(gap, 3)), kStereo8k);
    EXPECT_EQ(SavedText(Folder()), QString("你好").repeated(texts.size() - 1));

    // The dialog answers with a path without extension, and the file is then read with one, so
    // this also covers the extension that the export adds.
    const auto exported = [&](const QString& item, const QString& name, const char* extension) {
        app.dialogs.ExpectFiles({app.folder.Path(name)});
        app.ChooseMenuItem("右键", item);
        return ReadTextFile(app.folder.Path(name + extension)).value_or("(none)");
    };
    const QString text = exported("导出文本", "text", ".txt");
    EXPECT_FALSE(text.contains("识别失败"));
    EXPECT_EQ(text.count("你好"), texts.size() - 1);
    const QString subtitles = exported("字幕文件", "subtitles", ".srt");
    EXPECT_FALSE(subtitles.contains("识别失败"));
    // The gap keeps its timed entry and loses only its words, so entries still match rows one to
    // one.
    EXPECT_EQ(subtitles.count(" --> "), texts.size());
    // The table is the list as it stands, gap and all.
    EXPECT_TRUE(exported("导出表格", "table", ".xls").contains(">识别失败</td>"));

    // What the user writes in its place is words like any other.
    DoubleClickCell(&List(), gap, 1);
    Type(app.Find("编辑框"), "补上");
    QTest::keyClick(app.Find("编辑框"), Qt::Key_Return);
    EXPECT_TRUE(exported("导出文本", "corrected", ".txt").contains("补上"));
}

TEST_F(MeetingTest, ClosingInMidMeetingSavesTheWordsThatHaveArrived) {
    // The first reply and every translation are outstanding.
    app.ini.WriteSwitch("自动翻译", true);
    cloud.OnRecognition([&](const RecognitionRequest& request) {
        const int number = NumberOf(request);
        if (number == 1) {
            gate.Wait(request.closing);
        }
        return QString::number(number) + "。";
    });
    cloud.OnTranslation([&](const TranslationRequest& request) {
        gate.Wait(request.closing);
        return std::nullopt;
    });
    Open("云知声");
    RecordUniqueSound();
    const QString folder = Folder();
    ASSERT_TRUE(AwaitRequests(SegmentQueue::kMostRequests));
    // The window is busy, as it is while the close finishes the sound files, and hears of no word before it.
    const QDeadlineTimer limit(std::chrono::seconds(60));
    // A translation is asked for only once its words have come back, so these requests prove that
    // the replies arrived without letting the window handle them. The limit turns a missing
    // request into a failed check instead of an endless loop.
    while (cloud.Translations().size() < SegmentQueue::kMostRequests - 1 && !limit.hasExpired()) {
        QThread::msleep(1);
    }
    app.Close();

    // Segment 1 is still held and leaves no text; the five replies behind it are saved in order,
    // without waiting for it or for translations.
    EXPECT_EQ(SavedText(folder), "2。3。4。5。6。");
    EXPECT_GT(ReadWavHeader(folder + "/完整录音.wav").Seconds(), 1.0);
    // With the words saved in the recording's folder, the backup has no further use and is
    // removed.
    EXPECT_FALSE(FileExists(app.folder.Path("Temp/会议录音备份.txt")));
}

TEST_F(MeetingTest, WhatAKillLeavesBehindPlaysAndItsTextIsBackAtTheNextStart) {
    Open("云知声");
    Record();
    // Two replies in the backup show that it is written while the meeting runs, not only at its
    // end.
    ASSERT_TRUE(WaitUntil([&] {
        return ReadTextFile(app.folder.Path("Temp/会议录音备份.txt")).value_or("").startsWith("你好你好");
    }));
    // A second program with a folder of its own gets copies of the files taken in mid-recording,
    // which is the state a kill leaves. The copies must come before Close, which finishes the
    // sound file and tidies the backup.
    App next;
    next.folder.Write("Temp/会议录音备份.txt", BytesOf(app.folder.Path("Temp/会议录音备份.txt")));
    const QString sound = next.folder.Write("完整录音.wav", BytesOf(Folder() + "/完整录音.wav"));
    app.Close();

    // 22050 * 2 * 3 / 10 is 13230 samples, or 0.3 seconds of stereo, readable though the recording
    // was never finished.
    EXPECT_GE(SamplesOfFile(sound).size(), 22050 * 2 * 3 / 10);
    next.Start();
    const QString restored = next.Text("编辑框7");
    EXPECT_TRUE(restored.startsWith("你好你好"));

    // The meeting goes on.
    next.ClickToolbar("会议录音");
    next.Click("按钮1");
    Launch(OpenWindow("录音设置"));
    next.Click("按钮24");
    // The new meeting starts with an empty text, and the restored words move to a file in its
    // folder, so nothing is lost.
    EXPECT_EQ(next.Text("编辑框7"), "");
    EXPECT_EQ(ReadTextFile(next.desktop.opened.last() + "/会议录音备份.txt"), restored);
}

TEST_F(MeetingTest, RestoredWordsOutlastAnExitUntilTheUserClearsThem) {
    ASSERT_TRUE(CreateFolder(app.folder.Path("Temp")) &&
                WriteTextFile(app.folder.Path("Temp/会议录音备份.txt"), "上次会议的内容"));
    // The first round only exits, so the second start must find the words again; the second round
    // clears them, and only then may the file be gone.
    for (const bool cleared : {false, true}) {
        app.Start();
        EXPECT_EQ(app.Text("编辑框7"), "上次会议的内容");
        if (cleared) {
            app.ClickToolbar("会议录音");
            app.dialogs.ExpectMessage("您确认清空内容吗");
            app.Click("按钮3");
        }
        app.Close();
        EXPECT_EQ(FileExists(app.folder.Path("Temp/会议录音备份.txt")), !cleared);
    }
}

TEST_F(MeetingTest, TheBackupOutlastsAnExitThatCouldNotSaveTheText) {
    Open("云知声");
    Record();
    // A folder with the text file's name makes the save fail without touching the rest of the
    // recording.
    ASSERT_TRUE(CreateFolder(Folder() + "/识别文本.txt"));
    ASSERT_TRUE(AwaitRows(2));
    const QString words = app.Text("编辑框7");
    app.Close();
    Open("云知声");
    // Compared by its start, since more words may have arrived between reading the box and
    // closing.
    EXPECT_TRUE(app.Text("编辑框7").startsWith(words));
}

TEST_F(MeetingTest, WordsThatTheirFolderDidNotTakeGoWithTheNextMeeting) {
    Open("云知声");
    Record();
    const QString blocked = Folder() + "/识别文本.txt";
    ASSERT_TRUE(CreateFolder(blocked));
    ASSERT_TRUE(AwaitRows(2));
    app.dialogs.ExpectMessage("识别文本保存失败");
    Stop();
    // The text is saved once the results are in, which can be after Stop returns, so the message
    // has to be waited for.
    ASSERT_TRUE(WaitUntil([&] { return app.dialogs.AllShown(); }));
    const QString words = app.Text("编辑框7");

    app.dialogs.ExpectMessage("当前录音识别列表尚未清空");
    Record();
    EXPECT_EQ(app.Text("编辑框7"), "");
    // The parent of the blocked path is the first recording's folder; the second recording must
    // not reuse it.
    EXPECT_NE(Folder(), QFileInfo(blocked).path());
    EXPECT_EQ(ReadTextFile(Folder() + "/会议录音备份.txt"), words);
}

TEST_F(MeetingTest, ACacheThatIsClearedAwayDoesNotEndTheMeeting) {
    // Without words, no backup makes the folder again.
    cloud.AlwaysHear("");
    Open("云知声");
    Record();
    // Taken away while segments are being cut, so the recording has to make the folder again for
    // those that follow.
    ASSERT_TRUE(QDir().rename(app.folder.Path("Temp"), app.folder.Path("trash")));
    ASSERT_TRUE(AwaitRequests(2));
    EXPECT_EQ(app.Text("按钮1"), "停止录音");
}

TEST_F(MeetingTest, EveryCloudEngineIsHeardFromBothSources) {
    for (const SegmentRecordTimer& row : kSegmentRecordTimers) {
        // This engine sends nothing to the cloud services, so the scripted reply would never reach
        // its row.
        if (row.engine == Engine::Iflytek) {
            continue;
        }
        SCOPED_TRACE(row.name);
        const bool computer = row.source == RecordingSource::Computer;
        // Written before Open, since the source is read from the settings when the program starts.
        app.ini.Write("录制默认选项", computer ? "录制电脑声音" : "录制麦克风");
        Open(InfoOf(row.engine).storedName);
        Record();
        // The timer that runs is found by its name in the table, which ties each pair of engine
        // and source to its own timer.
        EXPECT_EQ(app.Find<Timer>(row.name)->Period(), std::chrono::seconds(10));
        ASSERT_TRUE(AwaitRows(1));
        EXPECT_EQ(List().CellText(0, 1), "你好");
        Stop();
        EXPECT_FALSE(app.Find<Timer>(row.name)->isActive());
        EXPECT_TRUE(FileExists(Folder() + (computer ? "/电脑录音.wav" : "/完整录音.wav")));
        app.Close();
    }
}

TEST_F(MeetingTest, RecordingOnlySendsNothingAndLeavesNoOnlyCopyInTheCache) {
    Open("云知声", 0.0001);
    app.ClickToolbar("使用向导");
    app.Click("按钮8");
    EXPECT_EQ(app.CurrentPage(), 1);
    QWidget* settings = OpenWindow("录音设置");
    // Without recognition the interval goes to an hour instead of the usual ten seconds.
    EXPECT_EQ(TextOf(Find(settings, "编辑框1")), "3600");
    Click(Find(settings, "选择框4"));
    Launch(settings);
    const Samples signal = CountingSignal(16'000, 1);
    microphone.Play(signal);
    ASSERT_TRUE(WaitUntil([&] { return !microphone.IsPlaying(); }));
    Stop();

    // With the choice just clicked, the segments lie beside the whole recording. Together they
    // must still give the full signal, and Temp must hold none.
    EXPECT_EQ(PcmBytes(TrimSilence(Joined(SegmentsIn(Folder())))), PcmBytes(signal));
    EXPECT_THAT(SegmentsIn(app.folder.Path("Temp")), IsEmpty());
    EXPECT_THAT(List().ColumnTexts(1), ElementsAre("/"));
    EXPECT_TRUE(cloud.Server().Requests().isEmpty());
    EXPECT_EQ(SavedText(Folder()), "(none)");

    // The next recording is recognised, as its window says.
    settings = OpenSettings();
    EXPECT_TRUE(Find<QCheckBox>(settings, "选择框1")->isChecked());
    EXPECT_TRUE(app.IsTicked("选择框1"));
    EXPECT_EQ(app.Text("编辑框2"), "10");
}

TEST_F(MeetingTest, AStartThatCannotRecordSaysSoAndClearsNothing) {
    Open("云知声");
    // Stands for an earlier meeting. It has to survive all three failed starts below.
    List().AppendRow({.texts = {"00:00:10", "上次"}});
    QWidget* settings = OpenSettings();
    // Text that is no number is refused like an interval below one second.
    Type(Find(settings, "编辑框1"), "abc");
    app.dialogs.ExpectMessage("识别间隔不能＜1秒");
    Launch(settings);
    Type(Find(settings, "编辑框1"), "5");

    const QString recordings = app.folder.Path("历史记录/会议录音");
    // rmdir removes only an empty folder. A file then takes its name, so no folder for the
    // recording can be made inside.
    QDir().rmdir(recordings);
    app.folder.Write("历史记录/会议录音", "in the way");
    // The question about the old list comes first and is answered, yet the list may be cleared
    // only after the recording has really started.
    app.dialogs.ExpectMessage("尚未清空");
    app.dialogs.ExpectMessage("无法创建录音文件");
    Launch(settings);

    // The obstacle goes first, so that the dead microphone is the only cause of the next failure.
    QFile::remove(recordings);
    microphone.Kill();
    app.dialogs.ExpectMessage("尚未清空");
    app.dialogs.ExpectMessage("无录音设备");
    Launch(settings);

    EXPECT_EQ(app.Text("按钮1"), "开始录音");
    EXPECT_EQ(app.Title(), "Vormeli");
    EXPECT_EQ(List().RowCount(), 1);
    // The last start got as far as finding no device and must not leave an empty recording folder
    // behind.
    EXPECT_TRUE(QDir(recordings).isEmpty());
    EXPECT_THAT(SegmentsIn(app.folder.Path("Temp")), IsEmpty());
}

TEST_F(MeetingTest, ARunningRecordingRefusesWhatWouldDisturbIt) {
    Open("云知声");
    Record();
    app.dialogs.ExpectMessage("请先停止录音，谢谢！");
    app.Click("按钮5");
    app.dialogs.ExpectMessage("录音尚未结束");
    app.ChooseMenuItem("右键", "录音识别");
    app.ClickToolbar("使用向导");
    app.Click("按钮8");
    app.dialogs.ExpectMessage("正在录音中");
    Launch(OpenWindow("录音设置"));
    // The refused start must also leave the running meeting's choices alone: recognition stays on
    // and the interval stays at 10.
    EXPECT_TRUE(app.IsTicked("选择框1"));
    EXPECT_EQ(app.Text("编辑框2"), "10");
}

TEST_F(MeetingTest, AFullDiskOrALostDeviceEndsTheRecordingWithAMessage) {
    Open("云知声");
    Record();
    {
        // The disk is full only inside this block; the second half of the test needs to write
        // again.
        const FullDisk disk(50'000);
        app.dialogs.ExpectMessage("录音文件写入失败");
        ASSERT_TRUE(WaitUntil([&] { return app.dialogs.AllShown(); }));
    }
    EXPECT_EQ(app.Text("按钮1"), "开始录音");
    EXPECT_GT(ReadWavHeader(Folder() + "/完整录音.wav").Seconds(), 0.5);
    ASSERT_TRUE(AwaitIdle());

    const int kept = List().RowCount();
    // Cancel keeps the old rows, so new ones are added below them and have to be counted from
    // here.
    app.dialogs.ExpectMessage("尚未清空", MessageResult::Cancel);
    Record();
    ASSERT_TRUE(AwaitRows(kept + 1));
    app.dialogs.ExpectMessage("录音设备已断开");
    microphone.Kill();
    ASSERT_TRUE(WaitUntil([&] { return app.dialogs.AllShown(); }));
    ASSERT_TRUE(AwaitIdle());
    EXPECT_EQ(app.Text("按钮1"), "开始录音");
    // The kept rows belong to the earlier recording, so only those added since may be in this
    // folder's text.
    EXPECT_EQ(SavedText(Folder()), QString("你好").repeated(List().RowCount() - kept));
}

TEST_F(MeetingTest, ADoubleClickOnTheTimePlaysThatRowsOwnSegment) {
    Open("云知声");
    Record();
    ASSERT_EQ(app.Text("按钮1"), "停止录音");
    microphone.Play(CountingSignal(12'000, 1));
    ASSERT_TRUE(WaitUntil([&] { return !microphone.IsPlaying(); }));
    Stop();
    ASSERT_TRUE(AwaitIdle());
    const QStringList segments = SegmentsIn(app.folder.Path("Temp"));
    const auto loud =
        std::ranges::find_if(segments, [](const QString& path) { return Peak(Joined({path})) > 0; });
    // The first segment with sound may begin with silence. The one after it lies inside the
    // signal, so what is heard can be compared with it sample for sample after trimming.
    const int row = int(loud - segments.begin()) + 1;
    ASSERT_LT(row, segments.size());

    // Deleting the first row shifts the others up, so row and segment numbers no longer agree.
    // Segment index 3, for example, is now in row 2. Playing by position would give the wrong
    // sound.
    ClickCell(&List(), 0);
    QTest::keyClick(&List(), Qt::Key_Delete);
    microphone.Listen();
    DoubleClickCell(&List(), row - 1, 0);
    EXPECT_TRUE(WaitUntil([&] { return TrimSilence(microphone.Heard()) == Joined({segments[row]}); }));
}

TEST_F(MeetingTest, TheListIsEditedCopiedExportedAndCleared) {
    Open("google");
    Record();
    ASSERT_TRUE(AwaitRows(2));
    Stop();
    ASSERT_TRUE(AwaitIdle());
    // Keeps just the first two rows, as the number recorded varies and the checks below need
    // exactly two.
    List().Rearrange({0, 1});

    DoubleClickCell(&List(), 1, 1);
    Type(app.Find("编辑框"), "再见");
    QTest::keyClick(app.Find("编辑框"), Qt::Key_Return);
    QTest::keyClick(&List(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "再见");

    Type(app.Find("编辑框4"), "周会");
    app.dialogs.ExpectFiles({app.folder.Path("a")});
    app.ChooseMenuItem("右键", "导出文本");
    EXPECT_EQ(app.dialogs.LastFileRequest().proposedName, "周会");
    EXPECT_EQ(ReadTextFile(app.folder.Path("a.txt")), "你好再见");
    app.dialogs.ExpectFiles({app.folder.Path("a")});
    app.ChooseMenuItem("右键", "字幕文件");
    // The second entry runs from the first row's time to its own, both moved by 100 ms: 10 and 20
    // seconds become 10,100 and 20,100.
    EXPECT_TRUE(ReadTextFile(app.folder.Path("a.srt"))->contains("00:00:10,100 --> 00:00:20,100\r\n再见"));
    app.dialogs.ExpectFiles({app.folder.Path("a")});
    app.Click("按钮5");
    ASSERT_TRUE(WaitUntil([&] { return FileExists(app.folder.Path("a.wav")); }));
    EXPECT_EQ(BytesOf(app.folder.Path("a.wav")), BytesOf(Folder() + "/完整录音.wav"));

    // The path is read before the deletion, because afterwards the row that holds it is gone.
    const QString audio = List().CellText(1, 3);
    ASSERT_TRUE(FileExists(audio));
    app.dialogs.ExpectMessage("您确认删除这段录音吗");
    FindMenuItem(app.Window(), "右键", "删除这段录音")->trigger();
    EXPECT_FALSE(FileExists(audio));
    EXPECT_THAT(List().ColumnTexts(1), ElementsAre("你好"));

    app.dialogs.ExpectMessage("您确认清空内容吗");
    app.Click("按钮3");
    EXPECT_EQ(List().RowCount(), 0);
    EXPECT_EQ(app.Text("编辑框7"), "");
    // Clearing empties the window only. The saved text stays, and it holds the words as
    // recognised, without the later edit to 再见.
    EXPECT_TRUE(SavedText(Folder()).startsWith("你好你好"));

    // The clock must have moved first, or the reset below would prove nothing.
    EXPECT_NE(app.Text("透明标签4"), "00:00:00");
    app.dialogs.ExpectMessage("是否将时间进行归零？");
    app.Click("透明标签4");
    EXPECT_EQ(app.Text("透明标签4"), "00:00:00");
}

TEST_F(MeetingTest, TheSettingsWindowLimitsTheIntervalAndStoresEveryChoice) {
    Open("云知声");
    QWidget* settings = OpenSettings();
    QWidget* interval = Find(settings, "编辑框1");
    EXPECT_EQ(settings->width(), 316);
    EXPECT_EQ(TextOf(Find(settings, "组合框1")), "云知声");

    app.dialogs.ExpectMessage("不能＞50秒");
    Type(interval, "60");
    // 60 is above the limit for recognition, and the interval returns to 10 rather than to the
    // limit of 50.
    EXPECT_EQ(app.Text("编辑框2"), "10");
    // Turning recognition off changes the limit: 5000 now becomes 3600. Turning it on again brings
    // back 10, since an hour would be too long for a request.
    Click(Find(settings, "选择框1"));
    app.dialogs.ExpectMessage("建议设置成1小时");
    Type(interval, "5000");
    EXPECT_EQ(app.ini.Read("识别间隔"), "3600");
    EXPECT_FALSE(app.IsTicked("选择框1"));
    Click(Find(settings, "选择框1"));
    EXPECT_EQ(TextOf(interval), "10");

    Click(Find(settings, "选择框2"));
    Click(Find(settings, "选择框5"));
    Click(Find(settings, "单选框2"));
    EXPECT_TRUE(OpenWindow("录制电脑声音提示【设置好后，可关闭该窗口】"));
    EXPECT_EQ(app.desktop.soundSettingsOpened, 1);
    app.Close();

    Open("云知声");
    settings = OpenSettings();
    // It opened at 316 before; the choices stored in the last run are already applied to the
    // window's width when it opens.
    EXPECT_EQ(settings->width(), 446);
    EXPECT_TRUE(app.IsTicked("选择框11"));
    for (const char* box : {"选择框1", "选择框2", "选择框5", "单选框2"}) {
        EXPECT_TRUE(Find<QAbstractButton>(settings, box)->isChecked()) << box;
    }
    EXPECT_FALSE(Find<QCheckBox>(settings, "选择框4")->isChecked());
}

}  // namespace
}  // namespace vormeli::test
