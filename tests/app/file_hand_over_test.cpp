#include <QSlider>
#include <QTabWidget>
#include <QTest>

#include "core/code_page.h"
#include "core/files.h"
#include "core/text.h"
#include "file_panel_fixture.h"
#include "harness/document_text.h"
#include "harness/served_app.h"
#include "support/dock.h"
#include "support/recorded_speech.h"
#include "toolkit/list/list_view.h"
#include "workflow/segments/segment_panel.h"
#include "workspace/editor/proof_edit.h"
#include "workspace/lists/result_columns.h"
#include "workspace/lists/segment_text_file.h"

namespace vormeli::test {
namespace {

using testing::ElementsAre;

// What the file panel gives to the other pages, and takes from them.
class FileHandOver : public FilePanelTest {
protected:
    QString Recording(const QString& name, double seconds) const {
        return app.folder.Write(name, WavBytes(kStereo8k, Tone(kStereo8k, seconds)));
    }
    void ShowTab(int tab) const { app.Find<QTabWidget>("高级选择夹3")->setCurrentIndex(tab); }
    void Proofread() {
        // Turning to this tab opens the question, so the answer has to be queued first.
        app.dialogs.ExpectMessage("是否启动[文稿校对]功能？");
        ShowTab(2);
    }
    QString Edited() const { return app.Find<ProofEdit>("超级编辑框1")->PlainText(); }
    ListView* Segments() const { return app.Find<ListView>("超级列表框4"); }
    // The letter of the audio that each row of the segment list names, from this row on.
    QByteArray HeardOnRows(int from = 0) const {
        QByteArray letters;
        for (const QString& audio : Segments()->ColumnTexts(SegmentColumn::kAudio).mid(from)) {
            const QByteArray bytes = BytesOf(audio);
            // The letter is read from the second-last byte of the file. A missing or very short
            // file shows as a question mark, which makes the comparison fail with a readable
            // result.
            letters += bytes.size() < 2 ? '?' : bytes.at(bytes.size() - 2);
        }
        return letters;
    }

    void LoadIntoSegmentPanel(const QString& path) const {
        app.ClickToolbar("速录听打");
        DropFiles(app.Find("编辑框14"), {path});
        const auto* panel = app.Window()->findChild<SegmentPanel*>();
        // Rows can appear while the panel is still at work, so both conditions are needed before
        // the list is read.
        ASSERT_TRUE(WaitUntil([&] { return Segments()->RowCount() > 0 && !panel->IsBusy(); }));
        app.ClickToolbar("录音转文字");
    }

    // The text of the document that the button saves.
    QString Saved(const QString& button) {
        app.dialogs.ExpectFiles({app.folder.Path("saved")});
        app.Click(button);
        const QString path = app.folder.Path("saved.rtf");
        const QString text = DocumentText(path);
        // Removed so that the next save writes a new file and cannot pass on the strength of this
        // one.
        QFile::remove(path);
        return text;
    }

    // Starts with a file server that has these switches, and returns once they have had their effect.
    void StartServed(const QString& engine, const QString& faults, const QString& engineSwitch) {
        LoopbackServer& server = cloud.Server();
        // The routes and the settings file have to be in place before the start, because the
        // program fetches the switches on its own. The request for the last file is taken as the
        // sign that they have arrived, and the posted events then let them act.
        server.Route("GET", "/bb/Connect.txt", {.body = "ok"});
        server.Route("GET", "/bb/fault.txt", {.body = EncodeGbk(faults)});
        server.Route("GET", "/bb/soft1.txt", {.body = EncodeGbk(engineSwitch)});
        app.folder.Write("services.ini",
                         cloud.ServicesIni() + "\n[server]\nbase=" + Scrambled(server.Url("/")).toUtf8());
        Start(engine);
        ASSERT_TRUE(WaitUntil([&] { return !server.Requests("/video.txt").isEmpty(); }));
        QCoreApplication::sendPostedEvents();
    }
};

TEST_F(FileHandOver, TheTextIsSavedAsOftenAsWantedAndProofreadWithItsAudio) {
    Start();
    app.Find<QAbstractButton>("选择框10")->click();
    Pick(Lettered("a.b.wav", "xyz"));
    Settle();
    EXPECT_EQ(Saved("按钮9"), "  xy\n  z");
    // Only the last extension is cut off, so the inner dot stays in the proposed name.
    EXPECT_EQ(app.dialogs.LastFileRequest().proposedName, "a.b");
    Type(app.Find("编辑框6"), "改过");
    EXPECT_EQ(Saved("按钮9"), "改过");
    ShowTab(1);
    EXPECT_EQ(Saved("按钮26"), "  zh:xzh:y\n  zh:z");
    EXPECT_EQ(app.dialogs.LastFileRequest().proposedName, "a.b英文翻译");
    EXPECT_EQ(app.CurrentPage(), 2);

    Proofread();
    EXPECT_EQ(app.CurrentPage(), 9);
    // The edited text is handed over, not the recognised one. Afterwards the panel is back on its
    // first tab, so the question can be asked again.
    EXPECT_EQ(Edited(), "改过");
    EXPECT_EQ(app.Text("透明标签59"), "01:00");
    EXPECT_EQ(app.Find<QTabWidget>("高级选择夹3")->currentIndex(), 0);
}

TEST_F(FileHandOver, ANamesakeOnTheSegmentPanelIsNeitherPlayedNorProofread) {
    cloud.AlwaysHear("字");
    Start();
    Pick(Recording("monday/talk.wav", 3));
    Settle();
    // Same file name, other folder and length: 00:03 against 00:07 tells which of the two was
    // loaded.
    LoadIntoSegmentPanel(Recording("tuesday/talk.wav", 7));

    app.Click("PLAY");
    EXPECT_EQ(app.Text("透明标签34"), "00:03");
    Proofread();
    EXPECT_EQ(app.Text("透明标签59"), "00:03");
}

TEST_F(FileHandOver, TheWholeTextIsTranslatedOnItsPageInTheLanguagesChosenHere) {
    cloud.AlwaysHear("字");
    Start();
    Pick(Recording("talk.wav", 1));
    Settle();
    ShowTab(1);
    ChooseItem(app.Find("被转语言框1"), "英语");
    app.Click("按钮41");
    EXPECT_EQ(app.CurrentPage(), 6);
    EXPECT_EQ(app.Text("原文"), "  字");
    EXPECT_TRUE(WaitUntil([&] { return app.Text("译文") == "en:  字"; })) << qPrintable(app.Text("译文"));
}

TEST_F(FileHandOver, ItsRowsJoinTheSegmentListAndLeaveThePanelsOwnAlone) {
    Start();
    LoadIntoSegmentPanel(Recording("own.wav", 2));
    const QStringList own = Segments()->Row(0).texts;
    const int first = Segments()->RowCount();
    Pick(Lettered("short.wav", "w"));
    Settle();

    ToggleSetting("选择框25");
    // All three requests go out at once, and the first is answered last.
    Find<QSlider>(OpenWindow("极速模式（使用提示）"), "滑块条1")->setValue(2);
    app.Click("选择框8");
    // The answer for a is held until c has arrived, so rows filled in order of arrival would come
    // out wrong. The texts must still follow the order of the pieces.
    held = 'a';
    PickAndAnswer(Lettered("long.wav", "abc"), "切割完成");
    ASSERT_TRUE(WaitUntil([&] { return Segments()->ColumnTexts(SegmentColumn::kText).contains("c"); }));
    gate.Open();
    Settle();

    EXPECT_EQ(Segments()->Row(0).texts, own);
    // The row of the whole file has no time. The others show where their pieces end in a recording
    // of one minute: 26 s, 53 s and 1:00.
    EXPECT_THAT(Segments()->ColumnTexts(1).mid(first), ElementsAre("", "0：0：26", "0：0：53", "0：1：0"));
    EXPECT_THAT(Segments()->ColumnTexts(SegmentColumn::kText).mid(first), ElementsAre("w", "a", "b", "c"));
    EXPECT_EQ(HeardOnRows(first), "wabc");
    for (const int column : {SegmentColumn::kLastBlock, SegmentColumn::kStart}) {
        EXPECT_THAT(Segments()->ColumnTexts(column).mid(first), testing::Each(QString()));
    }
}

TEST_F(FileHandOver, AWholeFilesRowKeepsTheAudioThatWasSentForTheListsCommands) {
    Start();
    Pick(Lettered("short.wav", "w"));
    Settle();
    const QString prepared = app.Text("编辑框5");
    const QByteArray sent = BytesOf(prepared);
    ASSERT_TRUE(cloud.Recognitions().value(0).audio == sent);
    const QString audio = Segments()->CellText(0, SegmentColumn::kAudio);
    EXPECT_NE(audio, prepared);
    // A namesake takes the place of the prepared file, but not that of the row's audio.
    Pick(Lettered("other/short.wav", "v"));
    Settle();
    // The row has its own copy of the sound, so replacing the prepared file does not touch it. The
    // correction window below must send this copy again.
    EXPECT_TRUE(BytesOf(audio) == sent);

    app.ClickToolbar("速录听打");
    ClickCell(Segments(), 0);
    QTest::keyClick(Segments(), Qt::Key_W, Qt::AltModifier);
    QWidget* window = OpenWindow("速录修正窗口");
    ASSERT_TRUE(window);
    EXPECT_EQ(TextOf(Find(window, "编辑框1")), "w");
    Click(Find(window, "单选框2"));
    Click(Find(window, "按钮1"));
    ASSERT_TRUE(WaitUntil([&] { return TextOf(Find(window, "编辑框2")) == "w"; }));
    EXPECT_TRUE(cloud.Recognitions().last().audio == sent);
    Type(Find(window, "编辑框2"), "改过");
    Click(Find(window, "按钮2"));
    EXPECT_EQ(Segments()->CellText(0, SegmentColumn::kText), "改过");
    EXPECT_EQ(DecodeGbk(BytesOf(SegmentTextFile(audio))), "改过");
    // The corrected text is stored beside the row's audio, and none may appear beside the prepared
    // file, which other recordings of that name share.
    EXPECT_FALSE(FileExists(SegmentTextFile(prepared)));
}

TEST_F(FileHandOver, FastModeRowsKeepTheirOwnPiecesAndEditsWhateverANamesakeDoes) {
    Start();
    ToggleSetting("选择框25");
    PickAndAnswer(Lettered("monday/talk.wav", "abc"), "切割完成");
    Settle();
    // Fast mode leaves the button at its stop caption.
    app.Click("按钮7");
    ToggleSetting("选择框25");
    // With x failing, the second recording of this name breaks off. Its work must leave the pieces
    // of the first one as they are, which the letters abc confirm.
    failing.Set("x");
    const QString tuesday = Lettered("tuesday/talk.wav", "xyz");
    Pick(tuesday);
    Settle();
    ASSERT_EQ(Status(), "识别失败");
    EXPECT_EQ(HeardOnRows(), "abc");

    app.ClickToolbar("速录听打");
    DoubleClickCell(Segments(), 0, SegmentColumn::kText);
    Type(app.Find("列表编辑框"), "改过");
    QTest::keyClick(app.Find("列表编辑框"), Qt::Key_Return);
    EXPECT_EQ(DecodeGbk(BytesOf(SegmentTextFile(Segments()->CellText(0, SegmentColumn::kAudio)))), "改过");
    app.ClickToolbar("录音转文字");
    failing.Set({});
    // The broken-off run is offered for continuation. It must yield its own letters, without the
    // text that was just edited for the recording of the same name.
    PickAndAnswer(tuesday, "上次识别进度");
    Settle();
    EXPECT_EQ(Letters(), "xyz");
    EXPECT_EQ(Status(), "识别完成");

    ToggleSetting("选择框25");
    PickAndAnswer(Lettered("wednesday/talk.wav", "pqr"), "切割完成");
    Settle();
    EXPECT_EQ(HeardOnRows(), "abcpqr");
}

TEST_F(FileHandOver, AMeetingsRecordingIsNamedOnASegmentPanelThatHoldsNone) {
    Start();
    Panel()->RecognizeFullRecording(Recording("完整录音.wav", 1));
    Settle();
    EXPECT_EQ(app.Text("编辑框14"), "完整录音.wav");

    // The row of the first recording has to go, otherwise the panel counts as filled and the wait
    // for new rows would end too early.
    Segments()->Clear();
    LoadIntoSegmentPanel(Recording("own.wav", 2));
    Panel()->RecognizeFullRecording(Recording("电脑录音.wav", 1));
    Settle();
    EXPECT_EQ(app.Text("编辑框14"), "own.wav");
}

TEST_F(FileHandOver, TheCacheIsClearedOnlyBetweenRunsAndTheLoadedFileOutlivesIt) {
    Start();
    held = 'b';
    Pick(Lettered("talk.wav", "abc"));
    // The second request means that a is answered and b is under way, so the stop that follows
    // finds a piece still in hand and the run not yet over.
    AwaitRequests(2);
    // The piece in hand still has to be saved.
    app.Click("按钮7");
    app.ClickToolbar("设置");
    app.dialogs.ExpectMessage("请停止后再清理缓存");
    app.Click("按钮10");
    gate.Open();
    Settle();

    app.dialogs.ExpectMessage("您确认清理软件缓存吗？");
    app.dialogs.ExpectMessage("清理完毕！");
    app.Click("按钮10");
    ASSERT_TRUE(WaitUntil([&] { return app.dialogs.AllShown(); }));
    // The prepared file is gone with the cache, so the next run has to succeed without it.
    ASSERT_FALSE(FileExists(app.Text("编辑框5")));
    app.ClickToolbar("录音转文字");
    app.Click("按钮7");
    Settle();
    EXPECT_EQ(Letters(), "abc");
    EXPECT_EQ(Status(), "识别完成");
}

TEST_F(FileHandOver, ASavedProxyCarriesTheNextRequest) {
    // The configured address refuses connections, so the later success can only come through the
    // proxy. The same local server plays that part, and its host and port are split at the colon.
    app.folder.Write("services.ini",
                     cloud.ServicesIni().replace(cloud.Server().Url().toUtf8(), kRefusingUrl));
    Start();
    Pick(Lettered("talk.wav", "a"));
    Settle();
    EXPECT_EQ(Status(), "识别失败");

    ToggleSetting("选择框24");
    const QWidget* window = OpenWindow("IP 代理(仅支持HTTP）");
    const QString proxy = cloud.Server().HostAndPort();
    Type(Find(window, "编辑框1"), proxy.section(':', 0, 0));
    Type(Find(window, "编辑框2"), proxy.section(':', 1));
    app.dialogs.ExpectMessage("保存完毕！");
    Click(Find(window, "按钮1"));
    app.Click("按钮7");
    Settle();
    EXPECT_EQ(Letters(), "a");
}

TEST_F(FileHandOver, TheTutorialButtonFollowsItsSettingAndTheTipsTurn) {
    app.ini.Write("新手教程", "关闭");
    Start();
    EXPECT_FALSE(app.Find("按钮27")->isVisible());
    EXPECT_EQ(app.Find("编辑框8")->width(), 379);
    ToggleSetting("选择框18");
    EXPECT_TRUE(app.Find("按钮27")->isVisible());
    // The box gives up 96 of its width, from 379 to 283, while the button is shown.
    EXPECT_EQ(app.Find("编辑框8")->width(), 283);

    const QString tip = Tip();
    EXPECT_TRUE(WaitUntil([&] { return Tip() != tip; }));
}

TEST_F(FileHandOver, AnEngineThatTheServerCallsFaultyIsLeftForSinoVoice) {
    StartServed("云知声", "云知声", "0");
    Pick(Lettered("talk.wav", "a"));
    Settle();
    ASSERT_EQ(Letters(), "a");
    EXPECT_EQ(cloud.Recognitions().first().engine, CloudEngine::SinoVoice);
    // The replacement holds for the requests only; the user's stored choice is not overwritten.
    EXPECT_EQ(app.ini.Read("默认引擎"), "云知声");
}

TEST_F(FileHandOver, TheServersSwitchHandsBaiduToTheSpeechLibrary) {
    StartServed("百度", "", "1");
    app.Click("选择框7");
    Pick(kShortSpeech.Path());
    Settle();
    EXPECT_EQ(app.Text("编辑框13"), "256");
    // Only words that the library recognises reliably are looked for, in either case, and the
    // empty request list shows that nothing went to the cloud.
    EXPECT_TRUE(Result().contains(kShortSpeech.sureWords, Qt::CaseInsensitive)) << qPrintable(Result());
    EXPECT_TRUE(cloud.Recognitions().isEmpty());
}

TEST_F(FileHandOver, TheTaskbarFollowsALongRunUntilItsTextIsCleared) {
    // Bus and dock have to exist before the program starts. The dock uses the bus and is therefore
    // declared after it, which also makes it go first.
    const PrivateBus bus;
    Dock dock(bus);
    Start();
    Pick(Lettered("talk.wav", "abc"));
    Settle();
    app.dialogs.ExpectMessage("您确认清空内容吗？");
    app.Click("按钮6");

    // The first number is the share of the recording that is done: pieces ending near 26.6 s and
    // 53.4 s of 60 give 0.44 and 0.89. Clearing the text sets it to 0 and turns the first flag
    // off. Only the end of the list is compared, as other updates may come before.
    const QStringList wanted{"0.44 true false", "0.89 true false", "1 true false", "0 false false"};
    EXPECT_TRUE(WaitUntil([&] { return dock.Updates().join(',').endsWith(wanted.join(',')); }))
        << qPrintable(dock.Updates().join(','));
    // Closed here because bus and dock are destroyed at the end of this body, before the fixture's
    // program would be.
    app.Close();
}

}  // namespace
}  // namespace vormeli::test
