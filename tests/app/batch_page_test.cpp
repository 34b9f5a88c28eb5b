/*
 * Drives the lists of the batch page through their menus, buttons and small windows, and compares
 * the rows shown with what the program stores. The queue is kept in "pl.ini", so closing and
 * opening again shows what survives, and a list written there beforehand is taken up as a stored
 * one. Dialogs are answered by expectations, which have to be set before the click that brings the
 * dialog up.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "batch_app.h"

namespace vormeli::test {
namespace {

using testing::ElementsAre;

class BatchLists : public BatchApp {};

TEST_F(BatchLists, FilesAndFoldersBecomeSavedRows) {
    const QString chosen = Recording("chosen.v2.wav", 65);
    // The folder brings in two rows, b.WAV from its subfolder ahead of a.mp3; the hidden folder
    // and the text file add none.
    const QString inner = EncodeAudio(Recording("in/sub/b.WAV", 2), app.folder.Path("in/a.mp3"));
    Recording("in/.hidden/c.wav");
    app.folder.Write("in/notes.txt", "x");
    Open();
    app.dialogs.ExpectFiles({chosen});
    app.Click("按钮21");
    app.dialogs.ExpectFiles({app.folder.Path("in")});
    app.Click("按钮22");
    ASSERT_TRUE(WaitUntil([&] { return Queue()->RowCount() == 3; }));
    // This removes b. Numbers are not given anew: a keeps its 2, and the next file gets the row
    // count, which is 2 as well.
    Choose(1, "删除文件");
    Choose(0, "重要");
    DropFiles(Queue(), {app.folder.Path("gone.mp3")});
    // Lengths arrive after the rows do, so closing has to wait until none is empty in the saved
    // list.
    ASSERT_TRUE(WaitUntil([&] { return !Saved(QueueColumn::kDuration).contains(""); }));
    app.Close();
    Open();

    // 65 seconds at 32,000 bytes each are 2,080,000 bytes, or 1.98 MB when divided by 1,048,576.
    EXPECT_THAT(Queue()->Row(0).texts,
                ElementsAre("0", "chosen.v2", "1.98 MB", "01:05", "/", chosen, "队列中", "重要"));
    EXPECT_THAT(Queue()->Row(1).texts, ElementsAre("2", "a", testing::_, "00:02", "", inner, "队列中", ""));
    EXPECT_THAT(Queue()->Row(2).texts,
                ElementsAre("2", "gone", "0 MB", "00:00", "/", testing::_, "队列中", ""));

    app.dialogs.ExpectMessage("您确认清空内容吗", MessageResult::Cancel);
    app.ChooseMenuItem("批量操作", "清空列表");
    EXPECT_EQ(Queue()->RowCount(), 3);
    app.dialogs.ExpectMessage("您确认清空内容吗");
    app.ChooseMenuItem("批量操作", "清空列表");
    EXPECT_THAT(Saved(0), ElementsAre());
}

TEST_F(BatchLists, AStoredQueueKeepsItsResultsAndLeadsNowhereElse) {
    HearLetters();
    const QString source = Recording("a.wav");
    app.folder.Write("转换后的文件/a.txt", "old");
    const auto row = [](const QString& name, const QString& path, const char* status, int itemValue) {
        return ListRow{.texts = {"0", name, "1 MB", "00:01", "/", path, status}, .itemValue = itemValue};
    };
    // One row for each stored state: done, cut off in the middle of its conversion, without a
    // path, and failed. The name "../b" must not lead out of the result folder, so its text is
    // expected as "b.txt" inside it.
    app.folder.Write(
        "pl.ini", ListViewContentFile::Encode(
                      {row("a", source, QueueStatus::kDone, 0), row("../b", Recording("b.wav"), "转换中", 1),
                       row("c", {}, QueueStatus::kQueued, 0), row("a", Recording("2/a.wav"), "转换失败", 0)},
                      8));
    Open();
    Choose(1, "打开位置");
    DoubleClickCell(Queue(), 3);
    EXPECT_THAT(app.desktop.revealed, ElementsAre(app.folder.Path("b.wav"), app.folder.Path("2/a.wav")));
    // A failed row has no text of its own, so the result folder opens instead.
    Choose(3, "打开文本");
    Choose(0, "播放文件");
    EXPECT_THAT(app.desktop.opened, ElementsAre(app.folder.Path("转换后的文件"), source));

    Choose(0, "队列中");
    RunToTheEnd();
    EXPECT_THAT(Statuses(), ElementsAre("文字识别完成", "文字识别完成", "文件地址为空", "转换失败"));
    // Nothing says that the file is still the one that "a.txt" was made from.
    EXPECT_EQ(Result("a.txt"), "old");
    EXPECT_EQ(Result("a(2).txt"), "A");
    EXPECT_EQ(Result("b.txt"), "  B");
}

TEST_F(BatchLists, MonitoredKeywordsListTheirPieces) {
    cloud.OnRecognition(
        [](const RecognitionRequest& request) { return request.index == 0 ? "b a a" : "c A"; });
    Open();
    app.Click("按钮51");
    QWidget* window = OpenWindow("监控关键词设定（关键词用“|”隔开）");
    ASSERT_TRUE(window);
    // Line breaks are dropped and the bars kept, giving "b|a|c|"; the empty word after the last
    // bar is not counted, hence 3.
    Type(Find(window, "编辑框1"), "\nb|\na\n\nc|");
    EXPECT_EQ(app.ini.Read("监控关键词"), "b|a|c|");
    EXPECT_EQ(TextOf(Find(window, "按钮1")), "立即应用监控词(3)");
    app.dialogs.ExpectMessage("应用完毕！");
    Click(Find(window, "按钮1"));
    DropFiles(Queue(), {Recording("talk.wav", 40)});
    RunToTheEnd();

    app.Click("按钮52");
    EXPECT_THAT(Hits()->ColumnTexts(1), ElementsAre("b", "a", "c"));
    // The first piece holds 855,360 of the 1,280,000 bytes, so the second one starts at 67%. Its
    // "A" is no hit for "a", and the double "a" of the first piece is listed once.
    EXPECT_THAT(Hits()->Row(2).texts, ElementsAre("2", "c", "talk", "67%", "c A", testing::_));
    EXPECT_EQ(app.Text("透明标签43"), "100%");
    for (const QStringList& order : {QStringList{"a", "b", "c"}, QStringList{"c", "b", "a"}}) {
        emit Hits()->HeaderClicked(1);
        EXPECT_EQ(Hits()->ColumnTexts(1), order);
    }

    // The last sorting left c on top, so the clicked hit belongs to the second piece, the last one
    // sent.
    ClickCell(Hits(), 0);
    app.ChooseMenuItem("监控右键", "复制");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "c A");
    app.dialogs.ExpectFiles({app.folder.Path("hit")});
    app.ChooseMenuItem("监控右键", "导出");
    ASSERT_TRUE(WaitUntil([&] { return !app.desktop.revealed.isEmpty(); }));
    EXPECT_EQ(BytesOf(app.folder.Path("hit.wav")), cloud.Recognitions().last().audio);
    app.ChooseMenuItem("监控右键", "删除");
    // The first deletion leaves no row chosen, so the second one must remove nothing.
    app.ChooseMenuItem("监控右键", "删除");
    EXPECT_THAT(Hits()->ColumnTexts(1), ElementsAre("b", "a"));
    app.dialogs.ExpectFiles({app.folder.Path("hits")});
    app.ChooseMenuItem("监控右键", "表格");
    EXPECT_TRUE(BytesOf(app.folder.Path("hits.xls")).contains("b a a"));
    app.dialogs.ExpectMessage("您确认清空列表吗？");
    app.ChooseMenuItem("监控右键", "清空");
    EXPECT_EQ(Hits()->RowCount(), 0);
}

TEST_F(BatchLists, TickingSubtitlesAsksForTheirLength) {
    Open();
    app.Click("选择框27");
    EXPECT_TRUE(app.ini.IsOn("批量记忆1"));
    QWidget* window = OpenWindow("字幕间隔");
    ASSERT_TRUE(window);
    QWidget* box = Find(window, "编辑框1");
    EXPECT_EQ(TextOf(box), "50");
    app.dialogs.ExpectMessage("不能超过50秒");
    Type(box, "51");
    EXPECT_EQ(TextOf(box), "50");
    // Typed key by key, "10" passes through "1". The lower limit can therefore be checked only
    // when the button is clicked, while the upper one is checked at once.
    QMetaObject::invokeMethod(box, "selectAll");
    QTest::keyClicks(box, "10");
    EXPECT_EQ(TextOf(box), "10");
    app.dialogs.ExpectMessage("修改完毕！");
    Click(Find(window, "按钮1"));
    EXPECT_EQ(app.Text("编辑框16"), "10");

    // The first click takes the tick away and the second sets it again, which opens the window
    // anew.
    app.Click("选择框27");
    app.Click("选择框27");
    window = OpenWindow("字幕间隔");
    ASSERT_TRUE(window);
    Type(Find(window, "编辑框1"), "x");
    app.dialogs.ExpectMessage("不能＜5秒");
    app.dialogs.ExpectMessage("修改完毕！");
    Click(Find(window, "按钮1"));
    EXPECT_EQ(app.Text("编辑框16"), "5");
    app.Click("选择框27");
    EXPECT_TRUE(app.ini.IsOff("批量记忆1"));
    EXPECT_FALSE(OpenWindow("字幕间隔"));
}

}  // namespace
}  // namespace vormeli::test
