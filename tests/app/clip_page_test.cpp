/*
 * Drives the audio clipping page through its widgets: recordings are dropped on a source list, a
 * span typed into two boxes becomes a clip file and a row, and the clips are joined, saved or
 * deleted. The fixture's helpers each do one user step and wait for its end where it takes time,
 * and the tests then compare the files on disk with slices of the input samples. Expected dialogs
 * are queued before the step that opens them.
 */
#include <QDir>
#include <QTest>

#include "harness/app.h"
#include "support/sound_server.h"
#include "support/test_audio.h"
#include "toolkit/list/list_view.h"

namespace vormeli::test {

namespace {

class ClipTool : public testing::Test {
protected:
    void SetUp() override { Open(); }

    // Runs again when a test restarts the program, because both list pointers have to be looked up
    // anew in the new window.
    void Open() {
        app.Start();
        app.ClickToolbar("音频剪辑");
        sources = app.Find<ListView>("超级列表框10");
        clips = app.Find<ListView>("超级列表框6");
    }

    void AddSource(const QString& path) {
        DropFiles(sources, {path});
        ClickCell(sources, sources->RowCount() - 1);
    }

    // Returns the newest clip's file.
    QString Clip(const QString& start, const QString& end) {
        Type(app.Find("编辑框21"), start);
        Type(app.Find("编辑框20"), end);
        app.Click("按钮13");
        // The button is disabled while a clip is being cut, so its return marks the end of the
        // work, also when the cut failed.
        EXPECT_TRUE(WaitUntil([&] { return app.Find("按钮13")->isEnabled(); }));
        return clips->CellText(clips->RowCount() - 1, 3);
    }

    void Join(const QString& name, const QStringList& messages) {
        ClickCell(clips, 0);
        app.dialogs.ExpectFiles({app.folder.Path(name)});
        for (const QString& message : messages) {
            app.dialogs.ExpectMessage(message);
        }
        app.ChooseMenuItem("剪辑管理", "合成一段");
        ASSERT_TRUE(WaitUntil([&] { return app.dialogs.AllShown(); }));
    }

    App app;
    ListView* sources = nullptr;
    ListView* clips = nullptr;
    const Samples count = CountingSignal(8000 * 8);
    // Members are initialised in the order of their declaration, so app and count have to stay
    // above this one.
    const QString counting = app.folder.Write("数 数.wav", WavBytes(kMono8k, count));
};

TEST_F(ClipTool, AClipHoldsExactlyItsSpanAndAJoinHoldsTheClipsInOrder) {
    AddSource(counting);

    const QString late = Clip(" 00:05", "00:00:07.5 ");
    const QString early = Clip("1", "00:02");
    Join("合", {"合成完毕！"});

    EXPECT_EQ(late, app.folder.Path("剪辑音频/00m05or00m00m07.5.wav"));
    // 5 s to 7.5 s at 8000 samples a second is 20000 samples from sample 40000 on. The join below
    // starts with this later span, because the order of the rows counts and not that of the times.
    EXPECT_TRUE(SamplesOfFile(late) == count.mid(40000, 20000));
    EXPECT_TRUE(SamplesOfFile(app.folder.Path("合.wav")) == count.mid(40000, 20000) + count.mid(8000, 8000));

    app.dialogs.ExpectFiles({app.folder.Path("副本")});
    app.ChooseMenuItem("剪辑管理", "保存音频");
    ASSERT_TRUE(WaitUntil([&] { return !app.desktop.revealed.isEmpty(); }));
    app.dialogs.ExpectMessage("您确认删除该段音频吗？");
    app.ChooseMenuItem("剪辑管理", "删除音频");
    EXPECT_FALSE(FileExists(late));
    EXPECT_EQ(clips->ColumnTexts(3), QStringList{early});
    EXPECT_TRUE(SamplesOfFile(app.folder.Path("副本.wav")) == count.mid(40000, 20000));
}

TEST_F(ClipTool, AClipComesFromTheSelectedSourceAndUnlikeClipsAreNotJoined) {
    AddSource(counting);
    DoubleClickCell(sources, 0);
    const QString first = Clip("00:01", "00:02");
    const Samples tone = Tone(kStereo8k, 3);
    AddSource(app.folder.Write("tone.wav", WavBytes(kStereo8k, tone)));

    const QString second = Clip("00:01", "00:02");
    Join("合", {"不同参数的文件是无法进行合成的"});

    EXPECT_TRUE(SamplesOfFile(first) == count.mid(8000, 8000));
    // Two channels double the numbers: second 1 starts at value 1 * 8000 * 2 = 16000.
    EXPECT_TRUE(SamplesOfFile(second) == tone.mid(16000, 16000));
    EXPECT_FALSE(FileExists(app.folder.Path("合.wav")));
}

TEST_F(ClipTool, AnythingButTwoTimesInOrderFails) {
    AddSource(counting);
    // In turn: no time at all, a reversed span, an empty one, a path and an option in place of a
    // time, and a span past the 8 seconds of sound. Typed times become part of a clip's file name.
    const std::pair<const char*, const char*> spans[]{
        {"双击自动定位", "00:02"}, {"00:03", "00:02"}, {"00:02", "00:02"}, {"../1", "2"}, {"1 -y", "2"},
        {"00:20", "00:30"}};
    for (const auto& [start, end] : spans) {
        app.dialogs.ExpectMessage("剪辑失败");
        Clip(start, end);
    }
    EXPECT_EQ(clips->RowCount(), 0);
    EXPECT_TRUE(QDir(app.folder.Path("剪辑音频")).isEmpty());
}

TEST_F(ClipTool, JoinsMp3ClipsOverAnOlderFileOnlyWhenAllAreThere) {
    AddSource(EncodeAudio(app.folder.Write("tone.wav", WavBytes(kMono8k, Tone(kMono8k, 8))),
                          app.folder.Path("tone.mp3")));
    Clip("0", "2");
    const QString second = Clip("4", "7");
    const QString target = app.folder.Write("合.mp3", "older");

    Join("合", {"已存在", "合成完毕！"});
    // Clips of 2 s and 3 s make 5; MP3 stores whole frames, so the length is only near that.
    EXPECT_NEAR(SamplesOfFile(target).size() / 8000.0, 5, 0.4);
    EXPECT_EQ(app.desktop.revealed, QStringList{target});

    QFile::remove(second);
    Join("缺", {"合成失败"});
    EXPECT_FALSE(FileExists(app.folder.Path("缺.mp3")));
}

TEST_F(ClipTool, Mp3ClipsOfUnlikeRatesAreNotJoined) {
    const QString tone = app.folder.Write("tone.wav", WavBytes(kMono8k, Tone(kMono8k, 4)));
    AddSource(EncodeAudio(tone, app.folder.Path("慢.mp3")));
    Clip("0", "2");
    AddSource(EncodeAudio(tone, app.folder.Path("快.mp3"), {"-ar", "16000"}));
    Clip("0", "2");

    Join("合", {"不同参数的文件是无法进行合成的"});
    EXPECT_FALSE(FileExists(app.folder.Path("合.mp3")));
    EXPECT_TRUE(app.desktop.revealed.isEmpty());
}

TEST_F(ClipTool, SourcesSurviveARestartAndThePlayerFillsTheTimeBoxes) {
    const SoundServer sound;
    AddSource(app.folder.Write("长.wav", WavBytes(kMono8k, Tone(kMono8k, 200))));
    app.Close();
    Open();
    ASSERT_EQ(sources->ColumnTexts(1), QStringList{"长"});

    DoubleClickCell(sources, 0);
    EXPECT_EQ(app.Text("编辑框19"), "03:20");
    EXPECT_EQ(app.Text("按钮14"), "暂停播放");
    // Paused first so that the position stands still: 78 plus one key step of 5 is 83 s, shown as
    // 01:23.
    app.Click("按钮14");
    app.Find<QSlider>("进度条8")->setValue(78);
    QTest::keyClick(sources, Qt::Key_Right, Qt::AltModifier);
    DoubleClick(app.Find("编辑框21"));
    EXPECT_EQ(app.Text("编辑框21"), "01:23");
    Type(app.Find("编辑框20"), "");
    EXPECT_EQ(app.Text("编辑框20"), "00:00:00");

    app.Click("按钮14");
    app.ClickToolbar("设置");
    app.Click("选择框3");
    app.ClickToolbar("录音转文字");
    DropFiles(app.Find("编辑框8"), {counting});
    EXPECT_TRUE(WaitUntil([&] { return app.Text("按钮14") == "开始播放"; }));
    app.Close();
}

}  // namespace

}  // namespace vormeli::test
