#include "core/code_page.h"
#include "core/date_time.h"
#include "core/files.h"
#include "core/ini_store.h"
#include "core/process_runner.h"
#include "core/text.h"
#include "support/run_directory.h"
#include "support/testing.h"
#include "toolkit/list/list_view.h"
#include "workspace/export/html_table.h"
#include "workspace/export/list_text.h"
#include "workspace/export/subtitles.h"
#include "workspace/export/transcript.h"

namespace vormeli::test {
namespace {

using testing::ElementsAre;

ListRow Segment(double start, double end, const QString& text) {
    return {{"", "", "", FormatSeconds(start), FormatSeconds(end), "", text}};
}

// The cues as ffmpeg understands them.
QString ReadByFfmpeg(const QString& subtitles) {
    const RunDirectory folder;
    const QString path = folder.Path("字幕.srt");
    EXPECT_TRUE(WriteTextFile(path, subtitles));
    const ProcessResult result =
        ProcessRunner().RunHidden({"-v", "error", "-sub_charenc", "GB18030", "-i", path, "-f", "webvtt", "-"},
                                  folder.Path("Encoder/ffmpeg"));
    EXPECT_TRUE(result.succeeded);
    return WithLf(result.output);
}

// GB18030 lacks GBK's one-byte euro sign: its readers drop the sign, and ffmpeg the whole cue.
TEST(FileText, EveryWriterKeepsTheEuroSignForReadersOfGb18030) {
    const RunDirectory folder;
    const QString text = "价格5€，안녕";
    ListView list("列表", {{"文字"}, {"地址"}});
    list.AppendRow({{text, text}});
    struct Writer {
        const char* file;
        std::function<bool(const QString&)> write;
        std::function<QString(const QString&)> read;
    };
    const Writer writers[]{
        // Texts, ".doc" and ".srt".
        {"文字.txt", [&](const QString& path) { return WriteTextFile(path, text); },
         [](const QString& path) { return ReadTextFile(path).value_or(""); }},
        {"表.xls", [&](const QString& path) { return ExportListViewAsHtmlTable(list, path); },
         [](const QString& path) {
             return ReadTextFile(path).value_or("").section("</td>", 0, 0).section('>', -1);
         }},
        {"列表.dat", [&](const QString& path) { return SaveListViewToFile(list, path); },
         [](const QString& path) {
             ListView read("列表", {{"文字"}, {"地址"}});
             LoadListViewFromFile(read, path);
             return read.CellText(0, 1);
         }},
        {"user.ini", [&](const QString& path) { return WriteUserIni("节", "键", text, path); },
         [](const QString& path) { return ReadUserIni("节", "键", path); }},
    };
    for (const Writer& writer : writers) {
        const QString path = folder.Path(writer.file);
        ASSERT_TRUE(writer.write(path)) << writer.file;
        EXPECT_TRUE(DecodeCharset(BytesOf(path), "GB18030").contains(text)) << writer.file;
        EXPECT_EQ(writer.read(path), text) << writer.file;
    }
    EXPECT_EQ(ReadByFfmpeg(ClockedSubtitles({text}, 5)), "WEBVTT\n\n00:00.100 --> 00:05.100\n" + text + "\n");
}

TEST(Subtitles, ClockedEntriesFollowOneAnother) {
    const QString subtitles = ClockedSubtitles({"你好", "再见"}, 35);
    EXPECT_EQ(subtitles,
              "1\r\n00:00:00,100 --> 00:00:35,100\r\n你好\r\n\r\n"
              "2\r\n00:00:35,100 --> 00:01:10,100\r\n再见\r\n\r\n");
    EXPECT_EQ(ReadByFfmpeg(subtitles),
              "WEBVTT\n\n00:00.100 --> 00:35.100\n你好\n\n00:35.100 --> 01:10.100\n再见\n");
    // Past a day the hours go on counting, so that the cue still ends after it starts.
    EXPECT_EQ(ClockedSrtEntry(9, 86'399, 90'000, ""), "9\r\n23:59:59,100 --> 25:00:00,100\r\n\r\n\r\n");
}

TEST(Subtitles, SegmentTimesAreReadAsTheyWereMeant) {
    const QString subtitles = SegmentSubtitles({Segment(0, 1.5, "你好"),
                                                Segment(2, 3, ""),
                                                Segment(3601.05, 3602, "한"),
                                                // Times typed by hand.
                                                {{"", "", "", "1:0:5.5", " 25:0:0 ", "", "改"}}});
    EXPECT_TRUE(subtitles.startsWith(
        "1\r\n00:00:00,000 --> 00:00:01,500\r\n你好\r\n\r\n2\r\n00:00:02,000 --> 00:00:03,000\r\n\r\n\r\n3"));
    EXPECT_TRUE(subtitles.endsWith("4\r\n01:00:05,500 --> 25:00:00,000\r\n改\r\n\r\n"));
    EXPECT_EQ(ReadByFfmpeg(subtitles),
              "WEBVTT\n\n00:00.000 --> 00:01.500\n你好\n\n01:00:01.050 --> 01:00:02.000\n한\n\n"
              "01:00:05.500 --> 25:00:00.000\n改\n");
}

TEST(HtmlTable, HoldsEveryCellWholeAndEscaped) {
    const RunDirectory folder;
    const QString path = folder.Path("表.xls");
    const QString longText(300, u'长');
    ListView list("列表", {{"文字"}, {"", 0}});
    list.AppendRow({{"<b>&", longText}});
    // What a spreadsheet would run as a formula stays a text.
    list.AppendRow({{" =HYPERLINK(\"http://x\")", "+1"}});
    ASSERT_TRUE(ExportListViewAsHtmlTable(list, path));
    EXPECT_EQ(DecodeGbk(BytesOf(path)),
              "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb18030\">\r\n"
              "<table border=\"1\">\r\n  <tr>\r\n    <th>文字</th>\r\n    <th></th>\r\n  </tr>\r\n"
              "  <tr>\r\n    <td>&lt;b&gt;&amp;</td>\r\n    <td>" +
                  longText +
                  "</td>\r\n  </tr>\r\n"
                  "  <tr>\r\n    <td sdnum=\"2052;0;@\" style=\"mso-number-format:'\\@'\">"
                  " =HYPERLINK(&quot;http://x&quot;)</td>\r\n    <td>+1</td>\r\n  </tr>\r\n</table>\r\n");

    ASSERT_TRUE(ExportListViewAsHtmlTable(list, path, {}, false));
    EXPECT_FALSE(BytesOf(path).contains("<th>"));
    EXPECT_FALSE(ExportListViewAsHtmlTable(ListView("空", {}), path));
}

// A spreadsheet would read these as the numbers 12345, 1.23456789012346E+017, 1.5 and 100000.
TEST(HtmlTable, MarksTheCellsOfTextColumnsAsTexts) {
    const RunDirectory folder;
    const QString path = folder.Path("表.xls");
    ListView list("列表", {{"序号"}, {"识别文字"}});
    const QStringList cells{"0012345", "123456789012345678", "1.50", "1e5"};
    for (const QString& cell : cells) {
        list.AppendRow({{cell, cell}});
    }
    ASSERT_TRUE(ExportListViewAsHtmlTable(list, path, {1}));
    const QString table = ReadTextFile(path).value_or("");
    for (const QString& cell : cells) {
        EXPECT_TRUE(table.contains("<td>" + cell +
                                   "</td>\r\n    <td sdnum=\"2052;0;@\" style=\"mso-number-format:'\\@'\">" +
                                   cell + "</td>"))
            << qPrintable(cell);
    }
}

TEST(ListText, ThreeRowsMakeAParagraph) {
    QList<ListRow> rows;
    for (const QString text : {"a", "b", "c", "d", "", "f", "g"}) {
        rows << ListRow{{"", text, "", "", "", "", text.toUpper()}};
    }
    EXPECT_EQ(RecordingListText(rows), "abc\r\n  df\r\n  g");
    EXPECT_EQ(SegmentListText(rows.first(3)), "  ABC\r\n  ");
}

TEST(Transcript, EachRowHasItsOwnTimeSpeakerAndText) {
    const auto red = [](const char* text) { return TranscriptRun{text, QColor(255, 0, 0)}; };
    const auto black = [](const char* text) { return TranscriptRun{text, QColor(0, 0, 0)}; };
    const QList<ListRow> rows{{{"0:10", "早", "张三"}}, {{"0:20", "", "李四"}}};
    EXPECT_THAT(RecordingTranscript(rows, Speakers::Named),
                ElementsAre(red("\r\n[0:10][张三] "), black("\r\n[早] "), red("\r\n[0:20][李四] "),
                            black("\r\n[] ")));
    EXPECT_EQ(RecordingTranscript(rows, Speakers::Omitted).first(), red("\r\n[0:10] "));
    EXPECT_THAT(SegmentTranscript({Segment(0, 1, ""), Segment(1.5, 2, "好")}),
                ElementsAre(red("\r\n[00:00:01.50] "), black("\r\n[好] ")));
}

}  // namespace
}  // namespace vormeli::test
