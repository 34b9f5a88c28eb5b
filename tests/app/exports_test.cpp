/*
 * Starts exports from the controls of several pages, answers the save dialog and reads the
 * resulting file back. Rows are put straight into the lists, so neither recording nor recognition
 * is needed. Tables are checked as HTML text, documents through the program's own RTF reader, and
 * a list file is also imported again. The helpers build on one another, down to the one that waits
 * until the file is revealed.
 */
#include <QFile>
#include <QTabWidget>

#include <functional>

#include "core/files.h"
#include "harness/editor_app.h"
#include "support/testing.h"
#include "toolkit/list/list_view.h"
#include "workspace/richtext/rich_text_edit.h"

namespace vormeli::test {
namespace {

// A table's cell that a spreadsheet must not read as a number.
QString TextCell(const QString& text) {
    // Spreadsheet programs differ in which of the two attributes they obey, so both are needed.
    // The text goes in unescaped; callers pass markup such as &lt; themselves.
    return R"(<td sdnum="2052;0;@" style="mso-number-format:'\@'">)" + text + "</td>";
}

// The cells that follow another in a table's row.
QString Cells(const QStringList& cells) {
    return "\r\n    " + cells.join("\r\n    ");
}

// The pages' exports, from the control that starts one to the file that it leaves.
class ExportsTest : public testing::Test, public EditorApp {
protected:
    void AddRow(const QString& list, const QStringList& texts) const {
        Find<ListView>(list)->AppendRow({.texts = texts});
    }
    // Runs the export and gives the path of the file that it showed.
    QString Export(const QString& extension, const std::function<void()>& start) {
        // The count of files revealed so far gives each export of a test a name of its own. It has
        // no extension, because the export has to append it.
        const QString name = folder.Path(QString::number(desktop.revealed.size()));
        dialogs.ExpectFiles({name});
        start();
        EXPECT_TRUE(dialogs.LastFileRequest().filter.endsWith("|*" + extension));
        EXPECT_TRUE(WaitUntil([&] { return desktop.revealed.endsWith(name + extension); }));
        return name + extension;
    }
    QString ExportedDocument(const std::function<void()>& start) {
        RichTextEdit reader;
        EXPECT_TRUE(reader.ReplaceWithRtf(BytesOf(Export(".rtf", start))));
        return reader.PlainText();
    }
    QString ExportedTable(const QString& menu, const QString& item) {
        // An unreadable file gives an empty string, so the caller's comparison fails instead of
        // the access.
        return ReadTextFile(Export(".xls", [&] { ChooseMenuItem(menu, item); })).value_or(QString());
    }
};

TEST_F(ExportsTest, TheRecordingListGivesEachRowItsOwnSpeaker) {
    Start();
    ClickToolbar("会议录音");
    AddRow("超级列表框1", {"10:00:01", "a<b", "王经理", ""});
    AddRow("超级列表框1", {"10:00:11", "", "李工", ""});
    Click("按钮50");
    ClickCell(Find<ListView>("超级列表框2"), 0);
    Type(Find("编辑框4"), "周会");

    EXPECT_TRUE(
        ExportedTable("右键", "导出表格")
            .contains("<td>10:00:01</td>" + Cells({TextCell("a&lt;b"), TextCell("王经理"), TextCell("")})));
    EXPECT_EQ(dialogs.LastFileRequest().proposedName, "周会");
    // Each row gives a line with time and speaker and a line with the text; empty text still
    // leaves its brackets.
    EXPECT_EQ(ExportedDocument([&] { ChooseMenuItem("右键", "导出文档"); }),
              "\n[10:00:01][王经理] \n[a<b] \n[10:00:11][李工] \n[] ");

    ChooseMenuItem("右键", "文字整理");
    EXPECT_TRUE(Editor().isVisible());
    EXPECT_EQ(Content(), "\n[10:00:01] \n[a<b] \n[10:00:11] \n[] ");
}

TEST_F(ExportsTest, TextBoxesBecomeDocuments) {
    Start();
    ClickToolbar("录音转文字");
    Type(Find("编辑框6"), "原文");
    EXPECT_EQ(ExportedDocument([&] { Click("按钮9"); }), "原文");
    Find<QTabWidget>("高级选择夹3")->setCurrentIndex(1);
    Type(Find("编辑框1"), "café");
    EXPECT_EQ(ExportedDocument([&] { Click("按钮26"); }), "café");
    Find<QTabWidget>("高级选择夹1")->setCurrentIndex(6);
    // Braces and backslashes are control characters in RTF, so they survive only if they are
    // escaped on writing.
    Type(Find("译文"), "한국어 {a}\\\n第二行");
    EXPECT_EQ(ExportedDocument([&] { Click("给我翻4"); }), "한국어 {a}\\\n第二行");
}

TEST_F(ExportsTest, TheMonitoredHitsBecomeATable) {
    Start();
    AddRow("超级列表框7", {"0", "007", "0012", "50%", "1.50", "/a/1e5.wav"});
    // Only values that read back unchanged as numbers stay plain: 0 and 50% do, while 007 would
    // lose its zeros and 1.50 its last digit.
    EXPECT_TRUE(ExportedTable("监控右键", "表格")
                    .contains("<td>0</td>" + Cells({TextCell("007"), TextCell("0012"), "<td>50%</td>",
                                                    TextCell("1.50"), TextCell("/a/1e5.wav")})));
}

TEST_F(ExportsTest, AHugeFileIsNotReadAsAList) {
    Start();
    AddRow("超级列表框4", {"1", "0", "50", "00:00:00.00", "00:00:01.00", "1", "甲", ""});
    const QString path = Export(".dat", [&] { ChooseMenuItem("列表操作", "导出配置"); });
    // Grows the valid list to 100 MiB, so its size is the only reason to refuse it.
    ASSERT_TRUE(QFile::resize(path, 100 << 20));
    dialogs.ExpectFiles({path});
    dialogs.ExpectMessage("导入失败");
    ChooseMenuItem("列表操作", "导入配置");
    EXPECT_EQ(Find<ListView>("超级列表框4")->RowCount(), 1);
}

}  // namespace
}  // namespace vormeli::test
