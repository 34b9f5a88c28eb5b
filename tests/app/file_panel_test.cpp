/*
 * Drives the file panel as a user would, through its named controls, and checks the audio that
 * goes out, the text that comes back and what stays on disk. Many tests rest on the fixture's
 * lettered recordings: they compare the letters the service was asked for with those on the panel,
 * which shows pieces that were asked for twice, left out or put in the wrong place. Records under
 * Temp carry a run over to the next load, so several tests load one file repeatedly. The last few
 * tests do without the fixture.
 */
#include "workflow/file/file_panel.h"

#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include "core/files.h"
#include "file_panel_fixture.h"
#include "support/cloud_services.h"
#include "support/full_disk.h"
#include "support/recorded_speech.h"
#include "support/sound_server.h"
#include "support/test_audio.h"
#include "workflow/loading/load_texts.h"
#include "workspace/lists/result_columns.h"

namespace vormeli::test {
namespace {

TEST_F(FilePanelTest, ANewcomerIsToldToTickEnglishAndThenReadsTheWords) {
    // The fixture's constructor wrote this file, so it has to go before Start for the program to
    // come up without it.
    QFile::remove(app.folder.Path("services.ini"));
    Start("讯飞");
    Drop({kShortSpeech.Path()});
    Settle();
    EXPECT_EQ(Status(), "识别失败");
    Panel()->ShowTip("A passing tip must not hide it.");
    EXPECT_TRUE(Tip().contains("请勾选“英语”")) << qPrintable(Tip());

    app.Click("选择框7");
    app.Click("按钮7");
    Settle();
    EXPECT_TRUE(Result().contains(kShortSpeech.sureWords, Qt::CaseInsensitive)) << qPrintable(Result());
    EXPECT_EQ(Status(), "识别完成");
    EXPECT_FALSE(Tip().startsWith("识别失败"));
}

struct EngineCase {
    const char* stored;
    CloudEngine service;
    PcmFormat format;
    // Texts expected for 55 seconds of audio; 54 seconds give a single one and end with
    // wholeStatus.
    int pieces;
    const char* wholeStatus;
};

class FilePanelEngineTest : public FilePanelTest, public testing::WithParamInterface<EngineCase> {};

TEST_P(FilePanelEngineTest, SendsTheConvertedAudioByteForByteAndReportsFailure) {
    const EngineCase engine = GetParam();
    // SinoVoice gets bare samples. The requests to the others begin with a 44-byte WAV header,
    // which is cut off before the pieces are joined.
    const qsizetype header = engine.service == CloudEngine::SinoVoice ? 0 : 44;
    cloud.AlwaysHear("字");
    Start(engine.stored);
    // The two lengths lie on either side of the split. In stereo 54 seconds are 1,728,000 bytes,
    // more than two pieces of 855,360, and yet one text is expected; at 55 seconds the audio is
    // cut.
    for (const int seconds : {54, 55}) {
        const qsizetype before = cloud.Recognitions().size();
        const Samples samples = CountingSignal(qsizetype{seconds} * 8000 * engine.format.channels);
        Pick(EncodeAudio(app.folder.Write("in.wav", WavBytes(engine.format, samples)),
                         app.folder.Path(QString("take %1.flac").arg(seconds))));
        Settle();
        QByteArray joined;
        for (const RecognitionRequest& request : cloud.Recognitions().mid(before)) {
            EXPECT_EQ(request.engine, engine.service);
            joined += request.audio.mid(header);
        }
        EXPECT_TRUE(joined == PcmBytes(samples));
        // This box holds the path of the converted WAV file, so the check ties what was sent to
        // what is on disk.
        EXPECT_TRUE(joined == BytesOf(app.Text("编辑框5")).mid(44));
        EXPECT_EQ(app.Text("编辑框12"), QString::number(seconds));
        // Kilobits a second: 8,000 samples of 16 bits make 128 for one channel and 256 for two.
        EXPECT_EQ(app.Text("编辑框13"), QString::number(128 * engine.format.channels));
        EXPECT_EQ(Letters(), QString("字").repeated(seconds < 55 ? 1 : engine.pieces));
        EXPECT_EQ(Status(), seconds < 55 ? engine.wholeStatus : "识别完成");

        cloud.AlwaysHear(std::nullopt);
        app.Click("按钮7");
        Settle();
        EXPECT_EQ(Status(), "识别失败");
        EXPECT_EQ(app.Text("按钮7"), "开始识别");
        // Put back for the second length, whose Pick starts a run by itself.
        cloud.AlwaysHear("字");
    }
}

// Stereo audio of 55 seconds is 1,760,000 bytes: 3 pieces of 855,360, or 9 of the 204,800 that
// 捷通华声 uses. Mono is half of that and makes 2. Cases are named by index because GoogleTest accepts
// only ASCII letters, digits and underscores in such names.
INSTANTIATE_TEST_SUITE_P(
    Cloud, FilePanelEngineTest,
    testing::Values(EngineCase{"百度", CloudEngine::Baidu, kMono8k, 2, "输出识别"},
                    EngineCase{"云知声", CloudEngine::Unisound, kStereo8k, 3, "识别完成"},
                    EngineCase{"捷通华声", CloudEngine::SinoVoice, kStereo8k, 9, "识别完成"},
                    EngineCase{"google", CloudEngine::Google, kMono8k, 2, "识别完成"},
                    EngineCase{"IBM", CloudEngine::Ibm, kStereo8k, 3, "识别完成"}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(FilePanelTest, ALongRunShowsProgressParagraphsAndTranslationAndSilenceIsNoFailure) {
    cloud.OnRecognition([](const RecognitionRequest& request) {
        return QStringList{"一", "", "三"}[request.index];
    });
    cloud.OnTranslation([](const TranslationRequest& request) {
        return request.text == "一" ? CloudServices::Answer(request.to) : std::nullopt;
    });
    Start();
    app.Find<QTabWidget>("高级选择夹3")->setCurrentIndex(1);
    app.Click("选择框10");
    ChooseItem(app.Find("被转语言框1"), "英语");
    const QSignalSpy progress(Panel(), &Page::TaskbarProgressChanged);
    Pick(app.folder.Write("talk.wav", WavBytes(kStereo8k, CountingSignal(60 * kStereoSecond))));
    Settle();

    // Bytes done out of 1,920,000: one piece of 855,360 is 44.55 percent, two are 89.1, and the
    // short third one completes the run.
    EXPECT_EQ(progress, (QList<QVariantList>{{45, 100}, {89, 100}, {100, 100}}));
    EXPECT_EQ(app.Text("按钮6"), "100");
    EXPECT_EQ(app.Text("分组框16"), "识别进度条，预计需要（0.2）分");
    // Two pieces share a paragraph. The empty answer for piece 2 still takes its place, so "三"
    // opens the second paragraph.
    EXPECT_EQ(Result(), "  一\r\n  三");
    // The refused translation of "三" leaves its paragraph indented but empty, and the recognition
    // still counts as complete.
    EXPECT_EQ(app.Text("编辑框1"), "  en\r\n  ");
    EXPECT_EQ(app.Find<QComboBox>("被转语言框")->currentText(), "英语");
    EXPECT_TRUE(Tip().contains("1段文字翻译失败"));
    EXPECT_EQ(Status(), "识别完成");
    EXPECT_EQ(Recorded("talk", "处理文件"), "3");
    EXPECT_EQ(Recorded("talk", "识别方式"), "普通识别");
    // What two full pieces leave of the 1,920,000 bytes, behind a 44-byte header.
    EXPECT_EQ(BytesOf(app.folder.Path("Temp/talk_按长度分割/3.wav")).size(), 44 + 209'280);
    EXPECT_EQ(BytesOf(app.folder.Path("Temp/talk_按长度分割/2.txt")), "");
}

TEST_F(FilePanelTest, TranslatedPiecesKeepTheirWordsApartWhereTheLanguageDoes) {
    cloud.OnTranslation(
        [](const TranslationRequest& request) { return CloudServices::Answer('w' + request.text); });
    Start();
    app.Find<QTabWidget>("高级选择夹3")->setCurrentIndex(1);
    app.Click("选择框10");
    // The same three pieces are joined with a space in English and without one in Japanese; the
    // paragraph break after two pieces stays in both.
    for (const auto& [language, translation] :
         {std::pair{"英语", "  wa wb\r\n  wc"}, std::pair{"日语", "  wawb\r\n  wc"}}) {
        ChooseItem(app.Find("被转语言框1"), language);
        Pick(Lettered(QString(language) + ".wav", "abc"));
        Settle();
        EXPECT_EQ(app.Text("编辑框1"), QString(translation)) << language;
    }
}

TEST_F(FilePanelTest, FailedPiecesAreAskedForAgainAndLandInTheirPlace) {
    Start();
    const QString path = Lettered("talk.wav", "abcdef");
    failing.Set("bcf");
    Pick(path);
    Settle();
    EXPECT_EQ(Status(), "识别失败");
    EXPECT_TRUE(Tip().contains("3段"));

    failing.Set("b");
    // The record stands at 100 percent though three pieces failed: progress counts the pieces
    // dealt with, not those understood.
    PickAndAnswer(path, "[talk]上次识别进度[100%]是否继续识别?");
    Settle();
    // Six requests went out in the first run, so index 6 is where the second begins; the third
    // begins at 6 + 3 = 9.
    EXPECT_EQ(Asked(6), "bcf");
    // With "b" still missing, the texts that exist are paired, so "a" stands beside "c".
    EXPECT_EQ(Result(), "  ac\r\n  de\r\n  f");

    failing.Set({});
    app.dialogs.ExpectMessage("上次识别进度");
    Drop({path});
    Settle();
    EXPECT_EQ(Asked(9), "b");
    EXPECT_EQ(Result(), "abcdef");
    EXPECT_EQ(Status(), "识别完成");
}

struct ResumeCase {
    const char* stored;
    PcmFormat format;
    qsizetype pieceBytes;
    // Enough for a minute.
    const char* letters;
};

class FilePanelResumeTest : public FilePanelTest, public testing::WithParamInterface<ResumeCase> {};

// Each engine cuts its own pieces from its own form of the audio.
TEST_P(FilePanelResumeTest, EveryEngineAsksAgainForExactlyTheFailedPieces) {
    const ResumeCase engine = GetParam();
    Start(engine.stored);
    Samples samples;
    for (const char letter : QByteArray(engine.letters)) {
        samples += Samples(engine.pieceBytes / 2, letter);
    }
    // One second less makes the last piece short without losing it. The shortest case, ten pieces
    // of 204,800 bytes in stereo, still lasts 64 − 1 = 63 seconds and is therefore split.
    samples.resize(samples.size() - qsizetype{8000} * engine.format.channels);
    const QString path = app.folder.Write("talk.wav", WavBytes(engine.format, samples));
    failing.Set("bd");
    Pick(path);
    Settle();
    EXPECT_EQ(Asked(), engine.letters);
    EXPECT_EQ(Status(), "识别失败");

    failing.Set("d");
    PickAndAnswer(path, "上次识别进度");
    Settle();
    const qsizetype count = qstrlen(engine.letters);
    EXPECT_EQ(Asked(count), "bd");
    failing.Set({});
    PickAndAnswer(path, "上次识别进度");
    Settle();
    EXPECT_EQ(Asked(count + 2), "d");
    EXPECT_EQ(Letters(), engine.letters);
    EXPECT_EQ(Status(), "识别完成");
}

INSTANTIATE_TEST_SUITE_P(Cloud, FilePanelResumeTest,
                         testing::Values(ResumeCase{"百度", kMono8k, 855'360, "abcde"},
                                         ResumeCase{"捷通华声", kStereo8k, 204'800, "abcdefghij"},
                                         ResumeCase{"google", kMono8k, 855'360, "abcde"},
                                         ResumeCase{"IBM", kStereo8k, 855'360, "abcde"}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_F(FilePanelTest, AKilledRunResumes) {
    Start();
    const QString path = Lettered("talk.wav", "abcd");
    // The third request stays open, so the copy of Temp catches a run with two pieces finished and
    // one in progress.
    held = 'c';
    Pick(path);
    AwaitRequests(3);
    // What a kill would leave, without anything that closing does.
    const QString temp = app.folder.Path("Temp");
    ASSERT_EQ(QProcess::execute("cp", {"-a", temp, temp + "-killed"}), 0);
    app.Close();
    // Hidden entries are listed too, so a scratch folder that the close left behind would show up
    // here.
    EXPECT_EQ(QDir(temp).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"talk_按长度分割"});
    ASSERT_TRUE(QDir(temp).removeRecursively() && QDir().rename(temp + "-killed", temp));

    // The gate is not opened in this test, so without this the second run would be held at "c" as
    // well.
    held = 0;
    Start();
    // Two pieces of 26.73 seconds out of 86.92 are 61.5 percent, shown as 62.
    PickAndAnswer(path, "[62%]");
    Settle();
    EXPECT_EQ(Asked(3), "cd");
    EXPECT_EQ(Result(), "  ab\r\n  cd");
}

TEST_F(FilePanelTest, ARunRefusesChangesAndAStopKeepsThePieceInHand) {
    Start();
    const QString path = Lettered("talk.wav", "abcd");
    held = 'b';
    Pick(path);
    AwaitRequests(2);
    app.dialogs.ExpectMessage("识别中请勿更改识别引擎！");
    app.Click("单选框1");
    app.dialogs.ExpectMessage("识别中不允许进行内容清空");
    app.Click("按钮6");
    app.dialogs.ExpectMessage(kStillRecognizingMessage);
    DoubleClick(app.Find("编辑框8"));
    app.dialogs.ExpectMessage(kStillRecognizingMessage);
    DropFiles(app.Find("编辑框8"), {path, path});
    // The refusals must have been shown while the run still goes on, before the stop below ends
    // it.
    ASSERT_TRUE(WaitUntil([&] { return app.dialogs.AllShown(); }));

    // The button changes back at once, while "b" is still held. Its text arrives after the gate
    // opens and is still shown and recorded.
    app.Click("按钮7");
    EXPECT_EQ(app.Text("按钮7"), "开始识别");
    gate.Open();
    Settle();
    EXPECT_EQ(Result(), "  ab");
    EXPECT_EQ(Recorded("talk", "处理文件"), "2");
}

TEST_F(FilePanelTest, AQuickStopAndStartLeavesOneRun) {
    Start();
    held = 'b';
    Pick(Lettered("talk.wav", "abcd"));
    AwaitRequests(2);
    // The first click stops the run and the second starts another while the old request for "b" is
    // still open.
    app.Click("按钮7");
    app.Click("按钮7");
    // Two requests of the old run and two of the new one, which begins at "a" again and is held at
    // "b" as well.
    AwaitRequests(4);
    gate.Open();
    Settle();
    // If the first run had lived on, its own "c" and "d" would appear here too.
    EXPECT_EQ(Asked(), "ababcd");
    EXPECT_EQ(Result(), "  ab\r\n  cd");
    EXPECT_EQ(Status(), "识别完成");
}

TEST_F(FilePanelTest, ARecordIsOfferedOnlyForItsOwnSourceAndCut) {
    Start();
    // This name and the next part only after two dots, so a name cut short at the first dot would
    // match the other.
    Pick(Lettered("2024.01.05.wav", "abc"));
    Settle();
    // None of these may ask: another name, the same name and size with other sound, another piece length.
    Pick(Lettered("2024.01.06.wav", "abc"));
    Settle();
    const QString other = Lettered("card/2024.01.06.wav", "xyz");
    Pick(other);
    Settle();
    EXPECT_EQ(Letters(), "xyz");
    app.Click("单选框4");
    Pick(other);
    Settle();
    // The 60.19 seconds of "xyz" are 1,926,080 bytes, which make 10 pieces of 204,800 bytes,
    // against 3 before.
    EXPECT_EQ(Letters().size(), 10);
}

TEST_F(FilePanelTest, ARecordingWithTheLongestNameIsRecognisedAndResumed) {
    Start();
    // 250 bytes, as long as a name may be with room for the extension.
    const QString stem = QString("会议记录").repeated(20) + "0123456789";
    // With _按长度分割 added, the folder name would take 250 + 16 = 266 bytes, above the 255 that
    // common Linux file systems allow. The record needs another name, and one that still tells
    // recordings apart.
    const QString path = Lettered(stem + ".wav", "abc");
    failing.Set("b");
    Pick(path);
    Settle();
    EXPECT_EQ(Letters(), "ac");
    failing.Set({});
    PickAndAnswer(path, "上次识别进度[100%]");
    Settle();
    EXPECT_EQ(Letters(), "abc");
    EXPECT_EQ(Status(), "识别完成");
    // The same name up to its last characters is another recording.
    Pick(Lettered(stem.chopped(1) + "X.wav", "xyz"));
    Settle();
    EXPECT_EQ(Letters(), "xyz");
}

TEST_F(FilePanelTest, OlderRecordsAreOfferedAndALoadForgetsAnAcceptedOne) {
    // A record made by hand: one piece of 30 seconds is done. Its text is a whole word, which the
    // service, answering in single letters, could not have given.
    app.folder.Write("Temp/old_按时长分割/1.txt", "kept");
    WriteUserIni("保存配置", {{"当前进度", "50"}, {"处理文件", "1"}, {"时间间隔", "30"}},
                 app.folder.Path("Temp/old_按时长分割/Record.ini"));
    Start();
    app.Click("选择框8");
    const QString path = Lettered("old.wav", "abc");
    // With this setting switched, a load no longer starts the run, which is why 按钮7 is clicked
    // afterwards, here and in other tests.
    ToggleSetting("选择框3");
    PickAndAnswer(path, "[old]上次识别进度[50%]");
    Settle();
    EXPECT_EQ(app.Text("编辑框16"), "30");
    app.Click("按钮7");
    Settle();
    // Cut at 30 seconds, the pieces no longer match the letters. Piece 2 ends at 60 seconds and
    // piece 3 at 60.19, both within "c", which starts at 53.46.
    EXPECT_EQ(Letters(), "keptcc");
    EXPECT_EQ(cloud.Recognitions().first().audio.size(), 44 + 30 * 32'000);

    PickAndAnswer(path, "[100%]");
    Settle();
    Pick(Lettered("new.wav", "xyz"));
    Settle();
    app.Click("按钮7");
    Settle();
    // Had the accepted 30-second cut been kept, the pieces would end within "y", "z" and "z" and
    // read "yzz".
    EXPECT_EQ(Letters(), "xyz");
}

TEST_F(FilePanelTest, ARunNeverHearsAnotherFileOfTheSameName) {
    Start();
    ToggleSetting("选择框3");
    Pick(Lettered("talk.wav", "abcd"));
    Settle();
    // It has as many letters as talk.wav, so the length gives nothing away and only the sound
    // differs.
    const QByteArray stranger = BytesOf(Lettered("stranger.wav", "wxyz"));
    ASSERT_TRUE(WriteWholeFile(app.Text("编辑框5"), stranger));
    // Holding "b" puts the second overwrite and the removal of the pieces in the middle of the
    // run, with "c" and "d" still to be sent.
    held = 'b';
    app.Click("按钮7");
    AwaitRequests(2);
    ASSERT_TRUE(WriteWholeFile(app.Text("编辑框5"), stranger));
    ASSERT_TRUE(QDir(app.folder.Path("Temp/talk_按长度分割")).removeRecursively());
    gate.Open();
    Settle();
    EXPECT_EQ(Letters(), "abcd");
    EXPECT_EQ(Status(), "识别完成");
}

TEST_F(FilePanelTest, AFileThatCannotBeSplitFailsAndLosesNoSavedText) {
    Start();
    const QString path = Lettered("talk.wav", "abc");
    // Leaves a record with "a" and "b" saved, so that there is text to lose when the split fails.
    failing.Set("c");
    Pick(path);
    Settle();
    ToggleSetting("选择框3");
    PickAndAnswer(path, "上次识别进度");
    Settle();
    {
        // Set up only after the load, so that it is the run's own split that fails and not the
        // conversion.
        const FullDisk disk(100'000);
        app.Click("按钮7");
        Settle();
    }
    EXPECT_EQ(Status(), "识别失败");
    EXPECT_TRUE(Tip().contains("磁盘"));
    EXPECT_EQ(BytesOf(app.folder.Path("Temp/talk_按长度分割/2.txt")), "b");
}

TEST_F(FilePanelTest, OfSeveralDroppedFilesTheLastStaysAndABadOneEmptiesThePanel) {
    Start();
    const QString broken = app.folder.Write("broken.m4a", "no sound");
    app.dialogs.ExpectMessage(kDroppedConversionFailedMessage);
    // The bad file is in the middle, which shows that its failure does not stop the third. The
    // first is converted but not recognised, since a later file takes its place.
    Drop({Lettered("one.wav", "abc"), broken, Lettered("two.wav", "xyz")});
    Settle();
    EXPECT_TRUE(FileExists(app.folder.Path("转换后的文件/one.wav")));
    EXPECT_EQ(app.Text("编辑框8"), "two.wav");
    EXPECT_EQ(Asked(), "xyz");

    // An older conversion of that name must not pass for this one.
    PickAndAnswer(app.folder.Write("one.m4a", "no sound"), kPickedConversionFailedMessage);
    EXPECT_EQ(Tip(), kPhoneRecordingTip);
    Settle();
    EXPECT_EQ(app.Text("编辑框8"), kIdleFileText);
    EXPECT_EQ(app.Text("编辑框5"), "");
    EXPECT_EQ(OpenWindow("文件正在预处理，请稍等"), nullptr);
}

TEST_F(FilePanelTest, AnEngineChangeDropsOnlyAnUnfitFile) {
    Start();
    ToggleSetting("选择框3");
    Pick(kShortSpeech.Path());
    EXPECT_NE(OpenWindow("文件正在预处理，请稍等"), nullptr);
    EXPECT_FALSE(app.Find("按钮7")->isEnabled());
    // Changes the engine while the file is still being prepared. The 128 below means mono audio,
    // whereas 云知声, chosen by Start, takes stereo at 256.
    app.Click("单选框1");
    Settle();
    EXPECT_EQ(app.Text("编辑框13"), "128");
    app.Click("单选框1");
    EXPECT_NE(app.Text("编辑框5"), "");
    app.Click("单选框3");
    EXPECT_EQ(app.Text("编辑框8"), kIdleFileText);
    EXPECT_EQ(app.Text("编辑框5"), "");
}

TEST_F(FilePanelTest, AnUnconvertedFileGoesOutAsItIsUntilTheConvertButtonIsUsed) {
    cloud.AlwaysHear("字");
    Start();
    ToggleSetting("选择框22");
    const QString own = Lettered("my a.wav", "abc");
    const QByteArray ownBytes = BytesOf(own);
    // The MP3 lies beside a WAV file of the same name, so a conversion written next to its source
    // would destroy the user's own recording.
    const QString mp3 = EncodeAudio(own, app.folder.Path("my a.mp3"));
    const QSignalSpy rows(Panel(), &FilePanel::PieceRowAdded);
    Pick(mp3);
    EXPECT_EQ(app.Text("编辑框5"), mp3);
    app.Click("按钮7");
    Settle();
    // An unconverted file is not split, although its 60 seconds are above the 55 at which
    // converted audio is cut.
    ASSERT_EQ(cloud.Recognitions().size(), 1);
    EXPECT_TRUE(cloud.Recognitions().first().audio == BytesOf(mp3));
    // The row's audio is a lasting copy, beside which an edited text does not land among the user's files.
    const QStringList cells = rows.value(0).value(1).toStringList();
    EXPECT_EQ(cells.value(SegmentColumn::kText), "字");
    EXPECT_FALSE(cells.value(SegmentColumn::kAudio).startsWith(app.folder.Path("my a")));
    EXPECT_TRUE(BytesOf(cells.value(SegmentColumn::kAudio)) == BytesOf(mp3));

    app.dialogs.ExpectMessage("您的文件需要进行转换");
    app.dialogs.ExpectMessage("转换成功，是否立即开始识别？");
    app.Click("按钮19");
    Settle();
    EXPECT_EQ(app.Text("编辑框5"), app.folder.Path("转换后的文件/my a.wav"));
    EXPECT_EQ(app.Text("编辑框13"), "256");
    // Once converted, the 60.19 seconds are split into three pieces.
    EXPECT_EQ(Letters(), "字字字");
    EXPECT_TRUE(BytesOf(own) == ownBytes);
}

TEST_F(FilePanelTest, FastModeListsStampsAndRecognisesItsOwnRows) {
    Start();
    app.ClickToolbar("设置");
    app.Click("选择框25");
    app.ClickToolbar("录音转文字");
    app.Click("选择框8");
    failing.Set("c");
    held = 'a';
    const QSignalSpy rows(Panel(), &FilePanel::PieceRowAdded);
    const QSignalSpy texts(Panel(), &FilePanel::PieceTextArrived);
    app.dialogs.ExpectFiles({Lettered("talk.wav", "abcd")});
    // The gate opens from within this message, so the text of "a" cannot come before the split is
    // finished, while other pieces may overtake it; hence the unordered match below.
    app.dialogs.ExpectMessage("切割完成", MessageResult::Ok, [this] { gate.Open(); });
    DoubleClick(app.Find("编辑框8"));
    Settle();

    ASSERT_EQ(rows.size(), 4);
    // Each piece is 26.73 seconds long, whatever the interval says, and the last one is cut short.
    const QStringList second = rows[1][1].toStringList();
    EXPECT_EQ(second.mid(0, SegmentColumn::kAudio), (QStringList{"2", "0：0：53", "", "", "", "", ""}));
    // A folder of the rows' own, beside the one that the next split of this name replaces.
    EXPECT_TRUE(QDir::match(app.folder.Path("Temp/talk_按长度分割-*/2.wav"), second.last()))
        << qPrintable(second.last());
    EXPECT_EQ(rows[3][1].toStringList().at(1), "0：1：26");
    EXPECT_THAT(texts,
                testing::UnorderedElementsAre(QVariantList{rows[0][0], "a"}, QVariantList{rows[1][0], "b"},
                                              QVariantList{rows[3][0], "d"}));
    EXPECT_EQ(Status(), "识别失败");
    // In this mode the texts go to the rows, so the result box stays empty.
    EXPECT_EQ(Letters(), "");
    EXPECT_EQ(app.Text("按钮7"), "停止识别");
}

TEST_F(FilePanelTest, TheResultIsLockedAndCleared) {
    cloud.AlwaysHear("字");
    Start();
    Pick(kShortSpeech.Path());
    Settle();
    app.Click("图片框2");
    EXPECT_FALSE(app.Find("编辑框6")->isEnabled());
    app.dialogs.ExpectMessage("您确认清空内容吗？");
    app.Click("按钮6");
    EXPECT_EQ(Result(), "");
    // The button that clears the text also shows the progress, so it has to return to 0.
    EXPECT_EQ(app.Text("按钮6"), "0");
    // Nothing to save, so no dialog.
    app.Click("按钮9");
}

TEST(FilePanelSoundTest, OnlyASuccessIsAnnounced) {
    // In this order app is destroyed first, and both servers outlive the program that talks to
    // them.
    SoundServer sound;
    CloudServices cloud;
    App app;
    app.folder.Write("services.ini", cloud.ServicesIni());
    app.Start();
    app.ClickToolbar("设置");
    app.Click("选择框14");
    app.ClickToolbar("录音转文字");
    sound.Listen();
    cloud.AlwaysHear(std::nullopt);
    DropFiles(app.Find("编辑框6"), {kShortSpeech.Path()});
    ASSERT_TRUE(WaitUntil([&] { return app.Title().endsWith("—识别失败"); }));
    const qsizetype atFailure = sound.Heard().size();
    // Silence takes time to prove: a sound that starts a little late still falls within these
    // further samples.
    ASSERT_TRUE(WaitUntil([&] { return sound.Heard().size() > atFailure + kStereoSecond; }));
    EXPECT_EQ(Peak(sound.Heard()), 0);

    cloud.AlwaysHear("字");
    app.Click("按钮7");
    EXPECT_TRUE(WaitUntil([&] { return Peak(sound.Heard()) > 0; }));
}

TEST(FilePanelPlayerTest, PlaysTheLoadedFile) {
    SoundServer sound;
    App app;
    app.Start();
    app.ClickToolbar("录音转文字");
    app.dialogs.ExpectFiles({app.folder.Write("a tone.wav", WavBytes(kStereo8k, Tone(kStereo8k, 30)))});
    DoubleClick(app.Find("编辑框8"));
    // The length on the label shows that the file is loaded; before that there is nothing to play.
    ASSERT_TRUE(WaitUntil([&] { return app.Text("透明标签34") == "00:30"; }));
    sound.Listen();
    app.Click("PLAY");
    EXPECT_EQ(app.Text("PLAY"), "暂停");
    EXPECT_TRUE(WaitUntil([&] { return Peak(sound.Heard()) > 1000 && app.Text("透明标签35") != "00:00"; }));
    app.Click("PAUSE");
    // This button ends playback and sets the time back to the start, so the position is lost.
    EXPECT_EQ(app.Text("透明标签35"), "00:00");
}

TEST(PieceTextBoxTest, GapsFollowTheUsersEditsAndEnglishWordsStayApart) {
    PieceTextBox box("结果");
    box.ShowKeptTexts({{1, "one"}, {4, "four"}}, false, true);
    // Moves the kept texts by seven characters, so places remembered as plain numbers would be
    // wrong when the gaps are filled.
    QTextCursor(box.document()).insertText("Title: ");
    // Pieces 2 and 3 belong between the two kept texts, and piece 5 behind them.
    box.AddPiece(2, "two", true);
    box.AddPiece(3, "three", true);
    box.AddPiece(5, "five", true);
    EXPECT_EQ(box.Text(), "Title: one two three four five");
}

}  // namespace
}  // namespace vormeli::test
