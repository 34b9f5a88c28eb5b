/*
 * Tests the archive of sounds on the synthesis page: importing, sorting, playing, exporting,
 * deleting and mixing with music. The tests act on rows through the list and its context menu,
 * then look at the files in the sound folder, the paths handed to the desktop and the sound
 * itself. Restart shows which changes were stored. Menu items and mixing work on the selected row,
 * so a cell has to be clicked first.
 */
#include <QHeaderView>
#include <QTest>

#include "app/synthesis_page_fixture.h"
#include "support/sound_server.h"

namespace vormeli::test {
namespace {

using testing::ElementsAre;

class SynthesisArchive : public SynthesisPageFixture {
protected:
    QString Wav(const QString& name, const Samples& samples) const {
        return app.folder.Write(name, WavBytes(kMono8k, samples));
    }

    // Offers the same target, copy.wav, each time; the app appends the extension. An empty
    // replaceQuestion means that no question is expected.
    void Export(const QString& item, const QString& replaceQuestion = {}) {
        // Counted before the export starts, because one more revealed file is the sign that it has
        // finished.
        const qsizetype revealed = app.desktop.revealed.size();
        app.dialogs.ExpectFiles({app.folder.Path("copy.wav")});
        if (!replaceQuestion.isEmpty()) {
            app.dialogs.ExpectMessage(replaceQuestion);
        }
        app.ChooseMenuItem("文字右键", item);
        ASSERT_TRUE(WaitUntil([&] { return app.desktop.revealed.size() > revealed; }));
    }

    // An empty answer stands for a cancelled file dialog. The button for mixing is enabled again
    // once the choice has been dealt with.
    void ChooseMusic(const QStringList& answer) {
        app.dialogs.ExpectFiles(answer);
        DoubleClick(app.Find("编辑框11"));
        ASSERT_TRUE(WaitUntil([&] { return app.Find("按钮31")->isEnabled(); }));
    }
};

TEST_F(SynthesisArchive, ImportsKeepEachOthersFilesAndOnlyDeletingARowDeletesOne) {
    Open();
    // Same name but different lengths, so comparing bytes shows whether one import has overwritten
    // the other.
    Import(Wav("a/问候.wav", Tone(kMono8k, 0.1)));
    Import(Wav("b/问候.wav", Tone(kMono8k, 0.2)));
    EXPECT_THAT(Archive()->ColumnTexts(kVoice), ElementsAre("问候", "问候"));
    const QStringList paths = Archive()->ColumnTexts(kPath);
    EXPECT_EQ(BytesOf(paths[0]), BytesOf(app.folder.Path("a/问候.wav")));
    EXPECT_EQ(BytesOf(paths[1]), BytesOf(app.folder.Path("b/问候.wav")));

    // No row is selected yet, so the brackets in the question are empty.
    app.dialogs.ExpectMessage("您确认删除[],");
    app.ChooseMenuItem("文字右键", "删除声音");
    ClickCell(Archive(), 0);
    for (const MessageResult answer : {MessageResult::Cancel, MessageResult::Ok}) {
        // Checked at the top of each round: in the second it shows that Cancel has kept the file.
        EXPECT_TRUE(FileExists(paths[0]));
        app.dialogs.ExpectMessage("您确认删除[问候],删除后无法恢复", answer);
        app.ChooseMenuItem("文字右键", "删除声音");
    }
    Restart();
    EXPECT_THAT(Archive()->ColumnTexts(kPath), ElementsAre(paths[1]));

    app.dialogs.ExpectMessage("您确认清空列表吗");
    app.ChooseMenuItem("文字右键", "全部删除");
    Restart();
    EXPECT_EQ(Archive()->RowCount(), 0);
    // Emptying the list removes rows, not files. The second import had been given the "(2)", and
    // the first file went with its row.
    EXPECT_THAT(Entries(kSoundFolder), ElementsAre("问候(2).wav"));
}

TEST_F(SynthesisArchive, SortsByTimeAloneAndARowWithoutItsFileKeepsItsName) {
    // A path inside the sound folder for which no file is created; just a row refers to it.
    const QString gone = app.folder.Path(kSoundFolder) + "/gone.wav";
    const QList<ListRow> rows{{.texts = {"", "2024-02-01 10:00:00", "", "乙", gone}},
                              {.texts = {"", "2024-03-01 09:00:00", "", "丙", ""}},
                              {.texts = {"", "2023-12-31 23:00:00", "", "甲", ""}}};
    app.folder.Write("wz.ini", ListViewContentFile::Encode(rows, 5));
    Open();
    const auto orderAfterClick = [&](int column) {
        QHeaderView* header = Archive()->header();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, {header->sectionPosition(column) + 20, 10});
        return Archive()->ColumnTexts(kVoice).join("");
    };
    // A click on the name column changes nothing. The first click on the time column puts March
    // 2024 on top, the second December 2023.
    EXPECT_EQ(orderAfterClick(kVoice), "乙丙甲");
    EXPECT_EQ(orderAfterClick(kTime), "丙乙甲");
    EXPECT_EQ(orderAfterClick(kTime), "甲乙丙");

    Import(Wav("gone.wav", Tone(kMono8k, 0.1)));
    // The name is free on the disk but still belongs to a row. Reusing it would make that old row
    // play the new sound.
    EXPECT_NE(LastSound(), gone);
}

TEST_F(SynthesisArchive, OpensAndRevealsOnlyTheSelectedSound) {
    Open();
    Import(Wav("a.wav", Tone(kMono8k, 0.1)));
    Import(Wav("b.wav", Tone(kMono8k, 0.1)));
    // With no row selected, three of these items must do nothing; 声音文件夹 needs no row and opens the
    // folder.
    for (const char* item : {"打开文件", "文件定位", "另存为其他位置", "声音文件夹"}) {
        app.ChooseMenuItem("文字右键", item);
    }
    ClickCell(Archive(), 0);
    app.ChooseMenuItem("文字右键", "打开文件");
    app.ChooseMenuItem("文字右键", "文件定位");
    const QString folder = app.folder.Path(kSoundFolder) + '/';
    EXPECT_THAT(app.desktop.opened, ElementsAre(folder, folder + "a.wav"));
    EXPECT_THAT(app.desktop.revealed, ElementsAre(folder + "a.wav"));
}

TEST_F(SynthesisArchive, ADoubleClickPlaysAndEveryTabsButtonStops) {
    SoundServer speakers;
    Open();
    // Longer than any wait, so that silence can only come from the button.
    Import(Wav("long.wav", Tone(kMono8k, 200)));
    for (const auto& [tab, button] :
         {std::pair("讯飞", "按钮15"), std::pair("百度", "按钮12"), std::pair("腾讯优图", "按钮47")}) {
        ShowTab(tab);
        speakers.Listen();
        DoubleClickCell(Archive(), 0);
        EXPECT_TRUE(WaitUntil([&] { return Peak(speakers.Heard()) > 1000; })) << tab;
        app.Click(button);
        EXPECT_TRUE(WaitUntil([&] {
            const Samples heard = speakers.Heard();
            // The length is tested first because last(4000) needs that many samples. Silence means
            // that all of them are zero.
            return heard.size() > 4000 && Peak(heard.last(4000)) == 0;
        })) << tab;
    }
    app.Close();
}

TEST_F(SynthesisArchive, ConvertingASoundOntoItselfLeavesItAsItIs) {
    const QString mp3 = EncodeAudio(Wav("a.wav", Tone(kMono8k, 0.3)), app.folder.Path("a.mp3"));
    Open();
    Import(mp3);
    ClickCell(Archive(), 0);
    // The answer lacks its ".mp3", which the app adds again, so the target is the very file being
    // converted.
    app.dialogs.ExpectFiles({LastSound().chopped(4)});
    app.dialogs.ExpectMessage("已存在");
    app.ChooseMenuItem("文字右键", "转换为MP3格式");
    ASSERT_TRUE(WaitUntil([&] { return !app.desktop.revealed.isEmpty(); }));
    EXPECT_TRUE(BytesOf(LastSound()) == BytesOf(mp3));
}

TEST_F(SynthesisArchive, ExportsCopyOrConvertAndReportAFailure) {
    Open();
    Import(Wav("voice.wav", Tone(kMono8k, 0.3)));
    ClickCell(Archive(), 0);
    const QString mp3 = app.folder.Path("copy.wav.mp3");
    Export("另存为其他位置");
    // This export copies the bytes unchanged. The next one has the same target, hence the
    // question, and its "ID3" shows that the sound was really encoded.
    EXPECT_EQ(BytesOf(mp3), BytesOf(LastSound()));
    Export("转换为MP3格式", "已存在");
    EXPECT_TRUE(BytesOf(mp3).startsWith("ID3"));
    Export("转换为WAV格式");
    EXPECT_EQ(FormatOfFile(app.folder.Path("copy.wav.wav")), (PcmFormat{16000, 2}));

    QFile::remove(LastSound());
    // Export cannot be used here: it waits for a revealed file, and a failed export reveals none.
    app.dialogs.ExpectFiles({app.folder.Path("other")});
    app.dialogs.ExpectMessage("导出失败");
    app.ChooseMenuItem("文字右键", "另存为其他位置");
    EXPECT_TRUE(WaitUntil([&] { return app.dialogs.AllShown(); }));
}

TEST_F(SynthesisArchive, AMixHasItsLeadInLeadOutAndGain) {
    Open();
    Import(Wav("voice.wav", Tone(kMono8k, 1, 440, 16000)));
    ChooseMusic({Wav("春天.wav", Tone(kMono8k, 9, 1000, 20000))});
    Type(app.Find("编辑框17"), "2");
    Type(app.Find("编辑框22"), "1");
    Restart();
    EXPECT_EQ(app.Text("编辑框11"), "春天");
    const auto mix = [&] {
        // Selects the voice before each mix, since earlier mixes have added rows of their own.
        ClickCell(Archive(), 0);
        Run("按钮31");
        return SamplesOfFile(LastSound(), kMono8k);
    };
    // Measures the middle half of a second, samples 2000 to 6000 of 8000, so that the edges
    // between music and voice do not disturb the peak.
    const auto peakInSecond = [](const Samples& sound, qsizetype second) {
        return Peak(sound.mid(second * 8000 + 2000, 4000));
    };

    const Samples quiet = mix();
    // Two seconds of lead-in, one of voice and one of lead-out make 32000 samples; 800 allows a
    // tenth of a second.
    EXPECT_NEAR(quiet.size(), 4 * 8000, 800);
    // Second 1 is lead-in, so music alone: 20000 becomes 2000 and, halved, about 1000. The voice
    // in second 2 reaches about 8000.
    const int music = peakInSecond(quiet, 1);
    // A tenth of the music at -20 dB, and the mixer halves each of its inputs.
    EXPECT_THAT(music, testing::AllOf(testing::Gt(600), testing::Lt(1100)));
    EXPECT_GT(peakInSecond(quiet, 2), 5 * music);
    EXPECT_NEAR(peakInSecond(quiet, 3), music, 100);
    EXPECT_THAT(Archive()->Row(1).texts.mid(kContent, 2), ElementsAre("[有背景音乐]", "voice"));
    EXPECT_TRUE(LastSound().endsWith("已添加背景音乐.mp3"));

    Slider("滑块条6")->setValue(7);
    // A factor of 3.16 is 10 dB, so this slider position raises the music from -20 to -10 dB.
    EXPECT_NEAR(double(peakInSecond(mix(), 1)) / music, 3.16, 0.3);

    Type(app.Find("编辑框17"), "0");
    Type(app.Find("编辑框22"), "abc");
    // "abc" counts as no lead-out. The nine seconds of music are cut to the one second of voice.
    EXPECT_NEAR(mix().size(), 8000, 800);
    EXPECT_THAT(Entries("Temp"), ElementsAre("bj.wav"));
}

TEST_F(SynthesisArchive, AMixThatCannotBeMadeSaysWhyAndAddsNoRow) {
    Open();
    const auto expectRefusal = [&](const QString& message) {
        app.dialogs.ExpectMessage(message);
        Run("按钮31");
        EXPECT_TRUE(app.dialogs.AllShown()) << qPrintable(message);
    };
    expectRefusal("请在存档区先选择一个需要合成的文件");
    Import(Wav("voice.wav", Tone(kMono8k, 0.3)));
    ClickCell(Archive(), 0);
    // A file that is not music is accepted when chosen; the error comes when it is mixed.
    ChooseMusic({app.folder.Write("broken.mp3", "not music")});
    expectRefusal("背景音乐合成失败");
    Type(app.Find("编辑框17"), "99999999");
    // The broken music is still chosen, yet the delay is what gets refused, so the limit is
    // checked before any mixing.
    expectRefusal("延迟不能超过");
    // Cancelling the dialog removes the music chosen before.
    ChooseMusic({});
    EXPECT_EQ(app.Text("编辑框11"), "双击添加背景音乐");
    expectRefusal("请先添加背景音乐文件,谢谢！");
    EXPECT_EQ(Archive()->RowCount(), 1);
    EXPECT_TRUE(Archive()->isEnabled());
}

}  // namespace
}  // namespace vormeli::test
