/*
 * Drives the commands on a list of three recognised segments: exports, the transcript for the
 * editor, copying and clearing, the correction window and the keyword search. Each test starts
 * with the middle row selected, and the keys act on that row or on the whole list. A dialog or
 * message is announced before the key that brings it up. Results are read from the list, the
 * exported files, the clipboard and the files under Temp/talk.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QTextEdit>

#include "core/files.h"
#include "harness/document_text.h"
#include "segment_fixture.h"
#include "workflow/segments/segment_panel.h"

namespace vormeli::test {
namespace {

using testing::ElementsAre;

class RecognizedSegments : public Segments {
protected:
    void SetUp() override {
        Open();
        Load(WriteTalk(3));
        Recognize();
        ClickCell(List(), 1);
    }

    // A file that cannot be read counts as empty, so the comparison fails with a message.
    QString Exported(const QString& file) const { return ReadTextFile(app.folder.Path(file)).value_or(""); }
    // The answer has no extension; the command adds its own, as in out.xls or out.srt.
    void ExpectExport() { app.dialogs.ExpectFiles({app.folder.Path("out")}); }
};

TEST_F(RecognizedSegments, TheListsKeysExportIt) {
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* file;
        // Row 1 spans blocks 121 to 210 of 20 ms each: 121 * 0.02 = 2.42 s and 210 * 0.02 = 4.20
        // s.
        QString part;
    } cases[]{{Qt::Key_F10, {}, "out.xls", R"(mso-number-format:'\@'">)" + Said(2)},
              {Qt::Key_F12, Qt::ShiftModifier, "out.txt", "  " + Said(0) + Said(1) + Said(2) + "\r\n  "},
              {Qt::Key_R, Qt::AltModifier, "out.srt", "00:00:02,420 --> 00:00:04,200\r\n" + Said(1)}};
    for (const auto& each : cases) {
        ExpectExport();
        Press(each.key, each.modifiers);
        EXPECT_EQ(app.dialogs.LastFileRequest().proposedName, "talk");
        EXPECT_TRUE(Exported(each.file).contains(each.part)) << each.file;
    }
    const QString audio = app.folder.Path("Temp/talk/1.wav");
    // Three exports leave four entries. The two skipped here come from the first two keys; before
    // out.srt stands the audio of the selected row.
    EXPECT_THAT(app.desktop.revealed.mid(2), ElementsAre(audio, app.folder.Path("out.srt")));

    ExpectExport();
    Press(Qt::Key_E, Qt::AltModifier);
    // The fifth entry tells that the copy is finished; until then out.wav may be incomplete.
    ASSERT_TRUE(WaitUntil([&] { return app.desktop.revealed.size() == 5; }));
    EXPECT_TRUE(BytesOf(app.folder.Path("out.wav")) == BytesOf(audio));

    // Switches from the list to the running text, which 按钮32 then saves without the paragraph
    // breaks of out.txt.
    app.Click("按钮37");
    app.dialogs.ExpectFiles({app.folder.Path("log")});
    app.Click("按钮32");
    EXPECT_EQ(Exported("log.txt"), Said(0) + Said(1) + Said(2));
}

TEST_F(RecognizedSegments, TheTranscriptGoesToTheEditor) {
    const auto edited = [&] { return app.Find<QTextEdit>("超级编辑框1")->toPlainText(); };
    // Empties the selected row, which the transcript must then leave out together with its time.
    // The remaining rows start at blocks 21 and 221, hence 0.42 s and 4.42 s.
    Press(Qt::Key_Q, Qt::AltModifier);
    const QString transcript = "\n[00:00:00.42] \n[" + Said(0) + "] \n[00:00:04.42] \n[" + Said(2) + "] ";
    ExpectExport();
    Press(Qt::Key_F11);
    EXPECT_EQ(app.dialogs.LastFileRequest().proposedName, "talk");
    EXPECT_EQ(edited(), transcript);
    EXPECT_EQ(DocumentText(app.desktop.revealed.value(0)), transcript);
    app.dialogs.ExpectFiles({app.folder.Path("saved")});
    app.Click("按钮32");
    EXPECT_EQ(DocumentText(app.desktop.revealed.value(1)), transcript);
    EXPECT_EQ(app.CurrentPage(), 7);

    EditCell(1, SegmentColumn::kText, "改过");
    Press(Qt::Key_F9);
    EXPECT_EQ(app.CurrentPage(), 9);
    EXPECT_TRUE(edited().contains("[00:00:02.42] \n[改过] "));
    // Three sentences last 0.4 + 3 * 2 = 6.4 s, shown in whole seconds.
    EXPECT_EQ(app.Text("透明标签59"), "00:06");

    // Without its audio the list stays where it is, and so does the editor's text.
    ASSERT_TRUE(QFile::remove(app.Text("文件地址编辑框")));
    app.ClickToolbar("速录听打");
    // With the row emptied, a transcript built anew would lack 改过. Finding it below shows that F9
    // left the editor alone.
    Press(Qt::Key_Q, Qt::AltModifier);
    Press(Qt::Key_F9);
    EXPECT_EQ(app.CurrentPage(), 9);
    EXPECT_TRUE(edited().contains("改过"));
}

TEST_F(RecognizedSegments, RowsAreCopiedClearedAndBroughtBack) {
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), Said(1));
    Press(Qt::Key_Q, Qt::AltModifier);
    EXPECT_THAT(Texts(), ElementsAre(Said(0), "", Said(2)));
    // The key clears the cell but not the text saved on disk.
    EXPECT_EQ(SavedText("1.txt"), Said(1));
    ExpectExport();
    Choose("导出配置");

    app.dialogs.ExpectMessage("清空后无法恢复", MessageResult::Cancel);
    Press(Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(List()->RowCount(), 3);
    app.dialogs.ExpectMessage("清空后无法恢复");
    Press(Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(List()->RowCount(), 0);
    EXPECT_EQ(app.Text("编辑框23") + app.Text("进度标签显示"), "");

    app.dialogs.ExpectFiles({app.folder.Path("out.dat")});
    Choose("导入配置");
    Recognize();
    EXPECT_THAT(Texts(), ElementsAre(Said(0), Said(1), Said(2)));
    // The exported list had no text in row 1, so after the import that row alone is asked for
    // again.
    EXPECT_THAT(Asked(), ElementsAre(0, 1, 2, 1));
}

TEST_F(RecognizedSegments, ASegmentIsSentToAnotherEngineAndCorrected) {
    EditCell(1, SegmentColumn::kText, "听错了");
    Press(Qt::Key_W, Qt::AltModifier);
    QWidget* window = OpenWindow("速录修正窗口");
    ASSERT_TRUE(window);
    EXPECT_EQ(TextOf(Find(window, "编辑框1")), "听错了");
    const struct {
        const char* radio;
        CloudEngine engine;
        // The span has 89 blocks. A block of 20 ms in 8 kHz stereo has 640 bytes, and half of that
        // goes to Baidu. The 44 bytes are the WAV header, which SinoVoice does not get.
        int bytes;
    } cases[]{{"单选框1", CloudEngine::SinoVoice, 89 * 640},
              {"单选框2", CloudEngine::Unisound, 44 + 89 * 640},
              {"单选框3", CloudEngine::Baidu, 44 + 89 * 320}};
    for (const auto& each : cases) {
        // Replaces the answer of the round before, which has the same text and would end the wait
        // at once.
        Type(Find(window, "编辑框2"), "旧");
        Click(Find(window, each.radio));
        Click(Find(window, "按钮1"));
        ASSERT_TRUE(WaitUntil([&] { return TextOf(Find(window, "编辑框2")) == Said(1); }));
        EXPECT_EQ(cloud.Recognitions().last().engine, each.engine);
        EXPECT_EQ(cloud.Recognitions().last().audio.size(), each.bytes);
    }
    // Selecting another row must not redirect the correction: it still goes to row 1, for which
    // the window was opened.
    ClickCell(List(), 0);
    Click(Find(window, "按钮2"));
    EXPECT_FALSE(OpenWindow("速录修正窗口"));
    EXPECT_THAT(Texts(), ElementsAre(Said(0), Said(1), Said(2)));
    EXPECT_EQ(SavedText("1.txt"), Said(1));
}

TEST_F(RecognizedSegments, ALateCorrectionIsDroppedAndAnEmptyOneIsConfirmed) {
    Choose("重新识别[ALT+W]");
    QWidget* window = OpenWindow("速录修正窗口");
    held = 1;
    Click(Find(window, "按钮1"));
    // Three requests come from the fixture's run; the fourth is the one for the correction.
    ASSERT_TRUE(WaitUntil([&] { return Asked().size() == 4; }));
    ClickCell(List(), 2);
    Choose("重新识别[ALT+W]");
    gate.Open();
    ASSERT_TRUE(WaitUntil([&] { return !app.Window()->findChild<SegmentPanel*>()->IsBusy(); }));
    // The window now belongs to row 2. That the message below calls the new text empty shows that
    // the late answer for row 1 was not entered.
    EXPECT_EQ(TextOf(Find(window, "编辑框1")), Said(2));

    app.dialogs.ExpectMessage("更新内容为空", MessageResult::Cancel);
    Click(Find(window, "按钮2"));
    EXPECT_TRUE(window->isVisible());
    app.dialogs.ExpectMessage("更新内容为空");
    Click(Find(window, "按钮2"));
    EXPECT_THAT(Texts(), ElementsAre(Said(0), Said(1), ""));
}

TEST_F(RecognizedSegments, ACorrectionForARowThatIsGoneIsNotTakenForDone) {
    Choose("重新识别[ALT+W]");
    QWidget* window = OpenWindow("速录修正窗口");
    held = 1;
    gate.Close();
    Click(Find(window, "按钮1"));
    ASSERT_TRUE(WaitUntil([&] { return Asked().size() == 4; }));
    // Scanning again makes new rows. They have the same spans, but the row of the pending
    // correction is no longer among them.
    app.Click("按钮48");
    gate.Open();
    ASSERT_TRUE(WaitUntil([&] { return TextOf(Find(window, "编辑框2")) == Said(1); }));

    app.dialogs.ExpectMessage("这一段已不在列表中");
    Click(Find(window, "按钮2"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(TextOf(Find(window, "编辑框2")), Said(1));
    EXPECT_THAT(Texts(), ElementsAre("", "", ""));
    // The refused correction must also leave the saved text as it was.
    EXPECT_EQ(SavedText("1.txt"), Said(1));
}

TEST_F(RecognizedSegments, KeywordsFindTheirSegmentsUntilTheListIsReplaced) {
    EditCell(0, SegmentColumn::kText, "ABC É");
    Press(Qt::Key_F, Qt::ControlModifier);
    QWidget* window = OpenWindow("关键字检索");
    ASSERT_TRUE(window);
    auto* hits = Find<ListView>(window, "超级列表框1");
    const auto search = [&](const QString& query) {
        Type(Find(window, "编辑框1"), query);
        QTest::keyClick(Find(window, "编辑框1"), Qt::Key_Return);
        return hits->ColumnTexts(3);
    };
    // Case is ignored for abc, which finds ABC, but é does not find É.
    app.dialogs.ExpectMessage("关键字没找到\r\n\r\né");
    EXPECT_THAT(search("é"), ElementsAre());
    // An empty keyword between the bars matches each of the three rows, and is searched once
    // although it stands there twice. The 2 then adds its single hit.
    EXPECT_THAT(search("|2|"), ElementsAre("", "", "", "2"));
    // Hits are grouped by keyword in the order typed, not by row: 句话 finds rows 1 and 2, then abc
    // finds row 0.
    EXPECT_THAT(search("句话|abc"), ElementsAre("句话", "句话", "abc"));
    // An empty query leaves the former hits standing. These are still the three from above, as the
    // keyword 句话 in the next check shows.
    EXPECT_EQ(search("").size(), 3);
    EXPECT_THAT(hits->Row(1).texts, ElementsAre("", "00:00:04.42", Said(2), "句话"));

    DoubleClickCell(hits, 1, 2);
    EXPECT_THAT(app.desktop.opened, ElementsAre(app.folder.Path("Temp/talk/2.wav")));
    app.dialogs.ExpectMessage("复制完毕！");
    QTest::keyClick(hits, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), Said(2));
    ExpectExport();
    ChooseMenuItem(window, "关键右键", "保存表格");
    EXPECT_TRUE(Exported("out.xls").contains(R"(mso-number-format:'\@'">abc</td>)"));
    ExpectExport();
    ChooseMenuItem(window, "关键右键", "导出这段录音");
    EXPECT_TRUE(WaitUntil([&] { return FileExists(app.folder.Path("out.wav")); }));

    Load(WriteTalk(3, "other.wav"));
    Recognize();
    // The hits point to rows that no longer exist, so neither command may do anything. No file
    // dialog is announced for the export.
    DoubleClickCell(hits, 1, 2);
    ChooseMenuItem(window, "关键右键", "导出这段录音");
    EXPECT_EQ(app.desktop.opened.size(), 1);
}

}  // namespace
}  // namespace vormeli::test
