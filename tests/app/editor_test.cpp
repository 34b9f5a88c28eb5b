/*
 * Drives the proofreading page as a user would: text arrives by typing, import, recovery from a
 * backup or a hand-over from other pages, and is then formatted, marked, searched, compared,
 * printed and exported. The tests read results back from the editor's text and character formats,
 * the status and time labels, the settings file and the files on disk. Editor, player and hotkeys
 * share one page, so several tests check that a key meant for the player leaves the text alone.
 * Dialog answers are queued before the action that asks for them, and slow effects are awaited by
 * polling.
 */
#include <QClipboard>
#include <QProcess>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>

#include "core/code_page.h"
#include "core/files.h"
#include "harness/editor_app.h"
#include "support/full_disk.h"
#include "support/sound_server.h"
#include "support/test_audio.h"
#include "support/testing.h"
#include "toolkit/list/list_view.h"
#include "toolkit/timer.h"

namespace vormeli::test {
namespace {

class EditorTest : public testing::Test, public EditorApp {
protected:
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::AltModifier) const {
        QTest::keyClick(&Editor(), key, modifiers);
    }
    // The tests address the buttons by position: 0 prints, 1 exports, 3 cuts, 5 pastes, 6 undoes,
    // 7 redoes, 10 to 13 switch font effects with italic at 11, 14 and 15 set text and background
    // colour, and 16 opens the spacing window. A new action in between shifts all later numbers.
    QAction* Tool(int index) const { return Find<QToolBar>("工具条2")->actions().at(index); }
    void ClickTool(int index) const { test::Click(Find<QToolBar>("工具条2")->widgetForAction(Tool(index))); }
    QString ColourAt(int position) const { return FormatAt(position).foreground().color().name(); }
    int SizeAt(int position) const {
        // A character without a size of its own takes the editor's, so the format's font is
        // resolved against the editor's font before it is read.
        return qRound(FormatAt(position).font().resolve(Editor().font()).pointSizeF());
    }
    QString Audio() const { return folder.Write("会议.wav", WavBytes(kStereo8k, Tone(kStereo8k, 100.5))); }
    bool BackupBecomes(const QString& text) const {
        // The backup is written some time after an edit, hence the polling, and it holds plain GBK
        // text in spite of its .rtf name.
        return WaitUntil([&] { return ReadWholeFile(BackupPath()) == EncodeGbk(text); });
    }
    void Import(const QByteArray& bytes) {
        // Every import uses the same .doc name, so only the bytes can tell the importer which
        // format it has.
        dialogs.ExpectFiles({folder.Write("文稿.doc", bytes)});
        Menu("导入文稿");
    }

    const Transcript transcript{{"\r\n[00:01] ", Qt::red}, {"\r\n[你好] ", Qt::black}};
};

TEST_F(EditorTest, LoadersAndCancelledExportsAreOneStepThatUndoTakesBack) {
    Open();
    // Each entry replaces the whole text. An empty file list stands for a cancelled dialog, and
    // even then the exported text stays in the editor. One undo must lead back to the typed words
    // each time, which also sets up the next entry.
    const std::vector<std::pair<QString, std::function<void()>>> replacements{
        {" 甲\n乙", [&] { Page().ProofreadText(" 甲\r\n乙", {}); }},
        {"\n[00:01] \n[你好] ", [&] { Page().ProofreadTranscript(transcript, Audio()); }},
        {"译文", [&] { dialogs.ExpectFiles({}), Page().ExportText("译文", {}); }},
        {"\n[00:01] \n[你好] ", [&] { dialogs.ExpectFiles({}), Page().ExportTranscript(transcript); }},
    };
    QTest::keyClicks(&Editor(), "my work");
    for (const auto& [text, replace] : replacements) {
        replace();
        EXPECT_EQ(Content(), text);
        EXPECT_EQ(Text("状态文字"), "文字数量：" + QString::number(text.size()));
        ClickTool(6);
        EXPECT_EQ(Content(), "my work");
    }
    // Redo restores the last transcript with its colours: position 1 is the first bracket in red,
    // and 11 is the first character after the second bracket in black. The audio of 100.5 s from
    // the second entry is still loaded, as undo concerns the text only.
    ClickTool(7);
    EXPECT_EQ(ColourAt(1), "#ff0000");
    EXPECT_EQ(ColourAt(11), "#000000");
    EXPECT_EQ(Text("透明标签59"), "01:40");
    EXPECT_EQ(Text("按钮40"), "播放");

    ClickToolbar("设置");
    const QString slogan = Text("状态文字");
    // With another page in front, a new text must not overwrite what the shared status line shows.
    Page().ProofreadText("unseen", {});
    EXPECT_EQ(Text("状态文字"), slogan);
}

TEST_F(EditorTest, TheBackupOutlivesACrashAFullDiskAndClearingButNotAnExit) {
    Open();
    // The text starts like RTF and holds a Korean syllable, and both must come back exactly as
    // typed. It is cleared before the backup is awaited, so the empty editor must not replace the
    // saved words.
    Type(&Editor(), "{\\rtf1 第一行\n한");
    QTest::keyClicks(&Editor(), "!?");
    Editor().selectAll();
    Press(Qt::Key_Delete, {});
    const QString saved = "{\\rtf1 第一行\r\n한!?";
    ASSERT_TRUE(BackupBecomes(saved));
    {
        // 500 characters exceed the limit of 100 and the four of the next text do not. The first
        // change seen in the file must therefore be the complete short text, with no cut-off
        // attempt in between. The limit ends with this block.
        const FullDisk disk(100);
        Type(&Editor(), QString(500, 'x'));
        Type(&Editor(), "fits");
        EXPECT_TRUE(WaitUntil([&] { return BytesOf(BackupPath()) != EncodeGbk(saved); }));
        EXPECT_EQ(BytesOf(BackupPath()), "fits");
    }
    Close();
    EXPECT_FALSE(FileExists(BackupPath()));

    // A normal exit has just removed the backup, so writing one by hand plays the part of a crash.
    // The recovered text is the starting state and leaves nothing to undo.
    folder.Write("Temp/文稿校对备份.rtf", EncodeGbk(saved));
    Open();
    EXPECT_EQ(Text("超级编辑框1"), saved);
    EXPECT_FALSE(Tool(6)->isEnabled());
}

TEST_F(EditorTest, ImportsTextAndRtfAndRefusesBinaryFiles) {
    Open();
    // The cases cover GBK, UTF-8 with and without a mark, UTF-16 in both byte orders, and RTF that
    // breaks off before its closing braces. The RTF case has to stay last, since the checks after
    // the loop look at its bold text.
    const std::vector<std::pair<QByteArray, QString>> files{
        {EncodeGbk(u"国标\r\n文本"), "国标\n文本"},
        {"\xEF\xBB\xBF带标记", "带标记"},
        {"不带标记", "不带标记"},
        {QByteArray::fromHex("fffe2d4e87650d000a00"), "中文\n"},
        {QByteArray::fromHex("feff4e2d6587"), "中文"},
        {"{\\rtf1{\\b cut off", "cut off"},
    };
    for (const auto& file : files) {
        Import(file.first);
        EXPECT_TRUE(WaitUntil([&] { return Content() == file.second; })) << qPrintable(Content());
    }
    EXPECT_EQ(FormatAt(0).fontWeight(), QFont::Bold);

    Import(QByteArray::fromHex("d0cf11e0a1b11ae10000000000003e000300feff"));
    dialogs.ExpectMessage("不支持这种文件格式");
    ASSERT_TRUE(WaitUntil([&] { return dialogs.AllShown(); }));
    EXPECT_EQ(Content(), "cut off");
}

TEST_F(EditorTest, ExportsProposeTheAudioNameAndTheToolbarOpensTheFile) {
    Open();
    Page().SetFilePanelPath("/a/录音.mp3");
    dialogs.ExpectFiles({folder.Path("one")});
    Page().ExportTranscript(transcript);
    EXPECT_EQ(dialogs.LastFileRequest().proposedName, "录音");
    EXPECT_EQ(BytesOf(folder.Path("one.rtf")), Editor().Rtf());

    Page().SetSegmentPanelPath("/a/速录.wav");
    // The extension is appended even to a name that has it, which gives two.rtf.rtf. The panel
    // whose path was set last supplies the proposed name, and the toolbar opens the file where the
    // other export reveals it.
    dialogs.ExpectFiles({folder.Path("two.rtf")});
    ClickTool(1);
    EXPECT_EQ(dialogs.LastFileRequest().proposedName, "速录");
    EXPECT_EQ(desktop.revealed, QStringList{folder.Path("one.rtf")});
    EXPECT_EQ(desktop.opened, QStringList{folder.Path("two.rtf.rtf")});

    dialogs.ExpectFiles({folder.Path("missing/three")});
    dialogs.ExpectMessage("导出失败");
    ClickTool(1);
    EXPECT_EQ(desktop.opened.size(), 1);
}

TEST_F(EditorTest, PrintsTheWholeText) {
    Open();
    const QString text = "First " + QString("word ").repeated(2500) + "last";
    Page().ProofreadText(text, {});
    dialogs.ExpectPrintToPdf(folder.Path("print.pdf"));
    ClickTool(0);
    QProcess reader;
    reader.start("pdftotext", {"-raw", folder.Path("print.pdf"), "-"});
    ASSERT_TRUE(reader.waitForFinished(-1));
    // Line and page breaks fall where the layout puts them, so all white space is dropped on both
    // sides and only the characters and their order are compared.
    EXPECT_EQ(reader.readAllStandardOutput().simplified().replace(" ", ""), text.toUtf8().replace(" ", ""));
}

TEST_F(EditorTest, MarksLandAtTheEndAndKeysNeedTheirExactModifiers) {
    Open();
    Page().ProofreadText(QString("line\n").repeated(200), Audio());
    Find<QSlider>("进度条11")->setValue(65);
    const std::vector<std::tuple<Qt::Key, Qt::KeyboardModifier, QString, QString, QString>> marks{
        {Qt::Key_1, Qt::AltModifier, "男生A（ALT+1）", "[男生A]", "#0000ff"},
        {Qt::Key_2, Qt::AltModifier, "男生B（ALT+2）", "[男生B]", "#8080ff"},
        {Qt::Key_3, Qt::AltModifier, "女生A（ALT+3）", "[女生A]", "#ff0000"},
        {Qt::Key_4, Qt::AltModifier, "女生B（ALT+4）", "[女生B]", "#800000"},
        {Qt::Key_1, Qt::ControlModifier, "[红色标记]+播放时间（CTRL+1）", "[01:05]", "#ff0000"},
        {Qt::Key_2, Qt::ControlModifier, "[蓝色标记]+播放时间（CTRL+2）", "[01:05]", "#0000ff"},
    };
    for (const auto& [key, modifier, item, text, colour] : marks) {
        const QString before = Content();
        // The selection near the top shows that a mark goes to the end and replaces nothing. The
        // next two presses carry one modifier too many and must do nothing; the exact key and the
        // menu item then add one mark each, so the text grows by exactly two.
        Editor().Select(2, 4);
        Press(key, modifier | Qt::ShiftModifier);
        Press(key, Qt::AltModifier | Qt::ControlModifier);
        Press(key, modifier);
        Menu(item);
        EXPECT_EQ(Content(), before + text + text);
        EXPECT_EQ(ColourAt(int(before.size())), colour);
        EXPECT_EQ(Editor().verticalScrollBar()->value(), Editor().verticalScrollBar()->maximum());
    }

    const QString all = Content();
    Press(Qt::Key_Z);
    Press(Qt::Key_X, Qt::AltModifier | Qt::ShiftModifier);
    // A playing time such as [01:05] is 7 characters long, so 14 are the two marks of the last
    // round.
    EXPECT_EQ(Content(), all.chopped(14));
    Press(Qt::Key_X);
    EXPECT_EQ(Content(), all.chopped(7));
}

TEST_F(EditorTest, ThePlayerAsksOnceThenFollowsButtonsAndKeys) {
    SoundServer server;
    Open(1);
    dialogs.ExpectFiles({});
    Click("按钮40");
    EXPECT_EQ(Text("按钮40"), "播放");

    server.Listen();
    dialogs.ExpectFiles({Audio()});
    Press(Qt::Key_QuoteLeft);
    EXPECT_EQ(Text("按钮40"), "暂停");
    EXPECT_TRUE(WaitUntil([&] { return Peak(server.Heard()) > 0 && Text("透明标签58") != "00:00"; }));
    Click("按钮39");
    EXPECT_EQ(Text("按钮40"), "播放");
    EXPECT_EQ(Text("透明标签58"), "00:00");

    // Each step is 2 s: one click and two keys give 00:06, while the press with Shift adds
    // nothing. One key and one click back leave 00:02.
    Click("按钮42");
    Press(Qt::Key_Right);
    Press(Qt::Key_Right);
    Press(Qt::Key_Right, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(Text("透明标签58"), "00:06");
    Press(Qt::Key_Left);
    Click("按钮43");
    EXPECT_EQ(Text("透明标签58"), "00:02");

    Press(Qt::Key_QuoteLeft);
    EXPECT_EQ(Text("按钮40"), "暂停");
    Press(Qt::Key_QuoteLeft);
    EXPECT_EQ(Text("按钮40"), "播放");
    EXPECT_EQ(Content(), "");

    dialogs.ExpectFiles({folder.Write("other.wav", WavBytes(kStereo8k, Tone(kStereo8k, 70.5)))});
    DoubleClick(Find("画板8"));
    EXPECT_EQ(Text("透明标签59"), "01:10");
    EXPECT_TRUE(Find<Timer>("时钟3")->isActive());

    dialogs.ExpectFiles({Audio()});
    Menu("导入音频");
    EXPECT_EQ(Text("按钮40"), "暂停");
    // A hand-over loads the audio without playing it, whereas a file chosen by the user starts at
    // once.
    Page().ProofreadText("text", Audio());
    EXPECT_EQ(Text("按钮40"), "播放");

    // Another page takes the sound; one key brings this player's file back.
    Press(Qt::Key_QuoteLeft);
    auto* hits = Find<ListView>("超级列表框7");
    hits->AppendRow({.texts = {"", "", "", "", "", folder.Path("other.wav")}});
    hits->SelectRow(0);
    ChooseMenuItem("监控右键", "播放");
    EXPECT_EQ(Text("按钮40"), "播放");
    Press(Qt::Key_QuoteLeft);
    EXPECT_EQ(Text("按钮40") + Text("透明标签59"), "暂停01:40");
    Close();
}

TEST_F(EditorTest, CustomKeysApplyAtOnceSurviveARestartAndCanBeReset) {
    // A stored code that fits no key must leave the built-in one in force, which the press of Left
    // further down shows.
    ini.Write("后退自定义键代码", "9999");
    Open();
    const auto openKeysPage = [&] {
        Click("按钮38");
        QWidget* window = OpenWindow("文稿校对整理使用说明");
        EXPECT_TRUE(window->isModal());
        test::Find<QTabWidget>(window, "高级选择夹1")->setCurrentIndex(1);
        return window;
    };
    Page().ProofreadText({}, Audio());
    QWidget* window = openKeysPage();
    QTest::keyClick(test::Find(window, "编辑框2"), Qt::Key_P);
    // A modifier alone would join every hotkey that it is held for.
    for (const auto& [key, modifier] : {std::pair{Qt::Key_Alt, Qt::AltModifier},
                                        {Qt::Key_Control, Qt::ControlModifier},
                                        {Qt::Key_Shift, Qt::ShiftModifier},
                                        {Qt::Key_Meta, Qt::MetaModifier}}) {
        QTest::keyClick(test::Find(window, "编辑框2"), key, modifier);
        EXPECT_EQ(ini.Read("播放自定义键代码"), "80") << key;
    }
    EXPECT_EQ(TextOf(test::Find(window, "编辑框2")), "p");
    QTest::keyClick(test::Find(window, "编辑框3"), Qt::Key_1);
    // Tab moves on to the next box and must not be taken as the new key, so 49, the code of the
    // digit 1, stays stored.
    QTest::keyClick(test::Find(window, "编辑框3"), Qt::Key_Tab);
    window->close();
    EXPECT_EQ(ini.Read("快进自定义键代码"), "49");
    // Alt+1 now steps forward and still writes its mark. Two presses give 4 s, Right has lost its
    // role, and Left goes back 2 s, which leaves 00:02.
    Press(Qt::Key_1);
    Press(Qt::Key_1);
    Press(Qt::Key_Right);
    Press(Qt::Key_Left);
    EXPECT_EQ(Text("透明标签58"), "00:02");
    EXPECT_EQ(Content(), "[男生A][男生A]");

    Close();
    Open();
    // No audio is loaded after the restart, so a key that plays would ask for a file. The old key
    // comes before any dialog is expected and must stay silent; the stored key then uses up the
    // expected one.
    Press(Qt::Key_QuoteLeft);
    dialogs.ExpectFiles({});
    Press(Qt::Key_P);
    EXPECT_TRUE(dialogs.AllShown());

    Page().ProofreadText({}, Audio());
    window = openKeysPage();
    QTest::keyClick(test::Find(window, "编辑框4"), Qt::Key_F2);
    Find<QSlider>("进度条11")->setValue(10);
    Press(Qt::Key_F2);
    EXPECT_EQ(Text("透明标签58"), "00:08");
    dialogs.ExpectMessage("恢复默认设置成功！");
    test::Click(test::Find(window, "按钮2"));
    EXPECT_EQ(TextOf(test::Find(window, "编辑框2")), "80");
    EXPECT_EQ(ini.Read("播放自定义键代码"), "0");
    window->close();
    // After the reset the built-in key works again and steps from 00:08 to 00:10.
    Press(Qt::Key_Right);
    EXPECT_EQ(Text("透明标签58"), "00:10");
}

TEST_F(EditorTest, TheToolbarFormatsTheSelectionAndFollowsIt) {
    Open();
    EXPECT_EQ(Text("组合框5") + Text("组合框2"), "微软雅黑15");
    EXPECT_FALSE(Tool(3)->isEnabled() || Tool(4)->isEnabled() || Tool(6)->isEnabled() ||
                 Tool(7)->isEnabled());
    Type(&Editor(), "abcdef");
    Editor().Select(2, 4);
    for (int effect = 10; effect <= 13; ++effect) {
        ClickTool(effect);
    }
    // The second click takes italic off again, so the check below sees effects switched one by
    // one.
    ClickTool(11);
    dialogs.ExpectColor(Qt::green);
    ClickTool(14);
    dialogs.ExpectColor(Qt::yellow);
    ClickTool(15);
    ChooseItem(Find("组合框5"), "Noto Sans CJK SC");
    const QFont font = FormatAt(2).font();
    EXPECT_TRUE(font.bold() && !font.italic() && font.underline() && font.strikeOut());
    EXPECT_EQ(ColourAt(3), "#00ff00");
    EXPECT_EQ(FormatAt(3).background().color(), Qt::yellow);

    Editor().Select(0, 1);
    EXPECT_FALSE(Tool(10)->isChecked());
    EXPECT_EQ(Text("组合框5"), "微软雅黑");
    Editor().Select(2, 4);
    EXPECT_TRUE(Tool(10)->isChecked());
    EXPECT_EQ(Text("组合框5"), "Noto Sans CJK SC");
    ClickTool(3);
    Editor().Select(0, 0);
    ClickTool(5);
    EXPECT_EQ(Content(), "cdabef");

    ClickTool(16);
    // The spacing is rounded to whole units and its sign turned: 2.6 becomes -3.
    Type(test::Find(OpenWindow("间距调整"), "编辑框2"), "2.6");
    EXPECT_EQ(Editor().DefaultBaselineOffset(), -3);
}

TEST_F(EditorTest, SizesComeFromTheBoxItsButtonsAndTheMenu) {
    Open();
    Type(&Editor(), "abcdef");
    // The editor starts at a size that the list lacks; a step goes to the entry beside it.
    Editor().Select(0, 0);
    // With the caret at the start and no selection, the button still resizes the text: 15 goes up
    // to 16.
    Click("按钮44");
    EXPECT_EQ(SizeAt(1), 16);
    ClickTool(6);

    Editor().Select(2, 3);
    ChooseItem(Find("组合框2"), "12");
    Menu("放大字体");
    // The menu goes up by a single point, from 12 to 13, and the size box does not follow it.
    EXPECT_EQ(SizeAt(2), 13);
    EXPECT_EQ(Text("组合框2"), "12");
    Menu("大号字体");
    EXPECT_EQ(SizeAt(2), 20);

    Type(Find<QComboBox>("组合框2")->lineEdit(), "48");
    QTest::keyClick(Find("组合框2"), Qt::Key_Return);
    EXPECT_EQ(SizeAt(2), 48);
    ClickTool(6);
    EXPECT_EQ(SizeAt(2), 20);

    Editor().Select(2, 3);
    Click("按钮44");
    // The button's step reaches from the start of the selection to the end of the text: character
    // 1 keeps 15, while 2 and the unselected 5 both get 22.
    EXPECT_EQ((QList{SizeAt(1), SizeAt(2), SizeAt(5)}), (QList{15, 22, 22}));
    for (const auto& [button, end] : {std::pair{"按钮44", 72}, {"按钮45", 8}}) {
        // 17 clicks are enough to run into either end of the size list, where further clicks must
        // change nothing.
        for (int click = 0; click < 17; ++click) {
            Click(button);
        }
        EXPECT_EQ(SizeAt(5), end);
    }

    const auto stepFrom = [&](const QString& start, const char* button) {
        Editor().selectAll();
        Type(Find<QComboBox>("组合框2")->lineEdit(), start);
        QTest::keyClick(Find("组合框2"), Qt::Key_Return);
        Editor().Select(0, 0);
        Click(button);
        return SizeAt(1);
    };
    // Sizes missing from the list go to the nearest entry in the button's direction, so 5 rises to
    // 8 and 100 falls to 72. Stepping up from 14 gives 16, as the list has no 15.
    for (const auto& [start, button, end] :
         {std::tuple{"15", "按钮45", 14}, {"5", "按钮44", 8}, {"100", "按钮45", 72}, {"14", "按钮44", 16}}) {
        EXPECT_EQ(stepFrom(start, button), end) << start << button;
    }
}

TEST_F(EditorTest, TheWheelMagnifiesWithoutChangingTheDocument) {
    Open();
    Type(&Editor(), "plain sized");
    Editor().Select(6, 11);
    Menu("大号字体");
    const QByteArray rtf = Editor().Rtf();
    const int right = Editor().cursorRect().x();
    // Eight notches of 120 units with Ctrl held. Half of the text has a size of its own, so the
    // caret at its end moves far enough only if both halves grow.
    QWheelEvent turn({5, 5}, {5, 5}, {}, {0, 8 * 120}, {}, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Editor().viewport(), &turn);
    EXPECT_GT(Editor().cursorRect().x(), right * 1.8);
    EXPECT_EQ(Editor().Rtf(), rtf);
}

TEST_F(EditorTest, SearchesBothWaysAndReplacesThroughTheClipboard) {
    Open();
    Page().ProofreadText("会议 a\r\n会议会议 A", {});
    Press(Qt::Key_F, Qt::ControlModifier);
    QWidget* window = OpenWindow("内容搜索替换");
    ASSERT_TRUE(window);
    QWidget* wanted = test::Find(window, "编辑框1");
    QWidget* replacement = test::Find(window, "超级编辑框1");

    // Alt+2 searches forwards and Alt+1 backwards, each from where the last search ended. The text
    // holds the word at 0, 5 and 7, a small a at 3 and a capital A at 10. A failed forward search
    // keeps the selection, and a failed backward one collapses it to its start. Case counts, and
    // the blank in "a " is neither trimmed nor matched by the line break.
    const std::vector<std::tuple<QString, Qt::Key, bool, int, int>> searches{
        {"会议", Qt::Key_2, true, 5, 7}, {"会议", Qt::Key_2, true, 7, 9},  {"会议", Qt::Key_2, false, 7, 9},
        {"会议", Qt::Key_1, true, 5, 7}, {"A", Qt::Key_1, false, 5, 5},    {"a ", Qt::Key_1, false, 5, 5},
        {"会议", Qt::Key_1, true, 0, 2}, {"会议", Qt::Key_1, false, 0, 0}, {"", Qt::Key_2, false, 0, 0},
        {"A", Qt::Key_2, true, 10, 11},
    };
    for (const auto& [text, key, found, start, end] : searches) {
        Type(wanted, text);
        QTest::keyClick(wanted, key, Qt::AltModifier);
        EXPECT_EQ(window->windowTitle(), found ? "查找和替换" : "查找和替换 - 找不到文本！");
        EXPECT_EQ(Editor().textCursor().selectionStart(), start) << qPrintable(text);
        EXPECT_EQ(Editor().textCursor().selectionEnd(), end) << qPrintable(text);
    }

    Type(replacement, "  x  ");
    // The key and the button ask for the replacement twice, yet only one x may end up in the text.
    // Its outer blanks are trimmed first, and the clipboard keeps the trimmed word.
    QTest::keyClick(replacement, Qt::Key_3, Qt::AltModifier);
    test::Click(test::Find(window, "替换按钮1"));
    EXPECT_EQ(Content(), "会议 a\n会议会议 x");
    EXPECT_EQ(TextOf(replacement), "x");
    EXPECT_EQ(QApplication::clipboard()->text(), "x");
}

// Characters are compared at equal positions, with no search for a shifted match: "xabc" against
// "abc" differs throughout, so a run of A is followed by a run of B. A line break counts as two
// positions, which is why the last character of the third case lines up again. The two emoji share
// their first UTF-16 unit but must not be split.
TEST_F(EditorTest, ComparesByPositionAsOneUndoStep) {
    Open();
    Type(&Editor(), "my work");
    Menu("文本对比");
    QWidget* window = OpenWindow("文本差异对比");
    QWidget* boxA = test::Find(window, "对比编辑框1");
    // Under each character: equal, from A or from B.
    const std::vector<std::array<QString, 4>> cases{
        {"abcd", "abxd", "abcxd", "==AB="},    {"ab", "abcd", "abcd", "==BB"},
        {"xabc", "abc", "xabcabc", "AAAABBB"}, {"甲\n乙", "甲丙丁乙", "甲\n丙丁乙", "=ABB="},
        {"😀a", "😁a", "😀😁a", "AABB="},
    };
    for (const auto& [a, b, text, kinds] : cases) {
        Type(boxA, a);
        Type(test::Find(window, "对比编辑框2"), b);
        test::Click(test::Find(window, "按钮1"));
        // The second click must not add a second result, as a single undo has to bring the typed
        // words back. The next case waits for those words to change.
        test::Click(test::Find(window, "按钮1"));
        ASSERT_TRUE(WaitUntil([&] { return Content() != "my work"; }));
        ASSERT_EQ(Content(), text);
        for (int i = 0; i < text.size(); ++i) {
            if (text[i] != '\n') {
                EXPECT_EQ(ColourAt(i), kinds[i] == 'A' ? "#0000ff" : kinds[i] == 'B' ? "#ff0000" : "#000000");
                EXPECT_EQ(FormatAt(i).fontStrikeOut(), kinds[i] == 'B');
            }
        }
        ClickTool(6);
        ASSERT_EQ(Content(), "my work");
    }

    dialogs.ExpectFiles({folder.Write("a.txt", "文本")});
    QTest::mouseDClick(static_cast<QTextEdit*>(boxA)->viewport(), Qt::LeftButton);
    // The chosen file's text is added after what the box still holds from the last case.
    EXPECT_TRUE(WaitUntil([&] { return TextOf(boxA) == "😀a文本"; }));
}

}  // namespace
}  // namespace vormeli::test
