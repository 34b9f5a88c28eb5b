/*
 * Runs the exporter against a real folder, with scripted answers standing in for the user and a
 * recording of what the desktop was asked to reveal. A test queues the answers first, then calls
 * the exporter, then compares the bytes on disk and the revealed paths. Audio is copied in the
 * background, so its results may be checked only after waiting for the copies to end.
 */
#include "workspace/export/exporter.h"

#include "support/recording_desktop.h"
#include "support/run_directory.h"
#include "support/scripted_dialogs.h"
#include "support/testing.h"
#include "toolkit/list/list_view.h"

namespace vormeli::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ExporterTest : public testing::Test {
protected:
    void Choose(const QString& name) { dialogs.ExpectFiles({folder.Path(name)}); }
    // The assertion returns from this helper alone, so after a timeout the test is marked as
    // failed but still runs on.
    void WaitForCopies() const {
        ASSERT_TRUE(WaitUntil([&] { return !exporter.IsCopying(); }));
    }

    RunDirectory folder;
    ScriptedDialogs dialogs;
    RecordingDesktop desktop;
    // Declared after the dialogs and the desktop it is built from, so it is constructed last of
    // the three and destroyed first.
    Exporter exporter{dialogs, desktop};
    ListView list{"列表", {{"甲"}, {"乙"}}};
};

TEST_F(ExporterTest, EveryKindHasItsDialogFilterAndExtension) {
    using enum ExportKind;
    const struct {
        ExportKind kind;
        QString dialog;
        QString filter;
    } cases[] = {
        {Text, "通用对话框4", "文本文件|*.txt"},
        {Table, "通用对话框4", "电子表格|*.xls"},
        {Subtitles, "通用对话框4", "srt字幕文件|*.srt"},
        {Document, "通用对话框4", "丰富文本(rtf)|*.rtf"},
        {BoxDocument, "通用对话框3", "丰富文本(rtf)|*.rtf"},
        {List, "通用对话框4", "配置文件|*.dat"},
        {Audio, "通用对话框4", "录音文件|*.wav"},
    };
    for (const auto& each : cases) {
        // The chosen name already ends in .txt, yet the extension of the filter must still be
        // added: the Text case expects "通用对话框4.txt.txt", the Document case "通用对话框4.txt.rtf".
        const QString name = each.dialog + ".txt";
        Choose(name);
        exporter.ExportText(each.kind, "中\n", "会议");
        EXPECT_EQ(dialogs.LastFileRequest().dialog, each.dialog);
        EXPECT_EQ(dialogs.LastFileRequest().filter, each.filter);
        EXPECT_EQ(dialogs.LastFileRequest().proposedName, "会议");
        const QString target = folder.Path(name + each.filter.right(4));
        // The character is written as its two GBK bytes and the line feed as a carriage return and
        // line feed.
        EXPECT_EQ(BytesOf(target), "\xD6\xD0\r\n");
        // Taking the list out leaves it empty, so each case sees only its own path.
        EXPECT_THAT(std::exchange(desktop.revealed, {}), ElementsAre(target));
    }
}

TEST_F(ExporterTest, RevealsOnlyWhatWasWrittenAndReplacesOnlyWhenAllowed) {
    const QString target = folder.Write("稿.rtf", "old");
    // No path at all is what a cancelled dialog gives; the export must then end without a message.
    dialogs.ExpectFiles({});
    exporter.ExportBytes(ExportKind::Document, "new");

    Choose("稿");
    dialogs.ExpectMessage("稿.rtf", MessageResult::Cancel);
    exporter.ExportBytes(ExportKind::Document, "new");
    EXPECT_EQ(BytesOf(target), "old");

    Choose("missing/表");
    dialogs.ExpectMessage("导出失败");
    exporter.ExportTable(list, {});
    // Covers all three attempts so far: the cancelled dialog, the refused replacement and the
    // folder that does not exist.
    EXPECT_THAT(desktop.revealed, IsEmpty());

    Choose("稿");
    dialogs.ExpectMessage("已存在");
    exporter.ExportBytes(ExportKind::Document, "new");
    EXPECT_EQ(BytesOf(target), "new");
}

TEST_F(ExporterTest, AListComesBackAndAGarbledFileLeavesItAlone) {
    list.SetRows({{{"1", "你好"}}, {{"2", ""}}});
    const QList<ListRow> rows = list.Rows();
    Choose("备份");
    exporter.ExportList(list);
    list.Clear();
    Choose("备份.dat");
    EXPECT_TRUE(exporter.ImportList(list));
    EXPECT_EQ(dialogs.LastFileRequest().kind, FileRequest::Kind::Open);

    folder.Write("坏.dat", QByteArray(100, 'x'));
    // The first file exists but holds no list, the second was never written; both must give the
    // same message.
    for (const char* name : {"坏.dat", "无.dat"}) {
        Choose(name);
        dialogs.ExpectMessage("导入失败");
        EXPECT_FALSE(exporter.ImportList(list));
    }
    EXPECT_EQ(list.Rows(), rows);
}

TEST_F(ExporterTest, CopiesAudioAndNeverHarmsTheSource) {
    // 8 bytes times 400,000 make 3.2 MB, enough that the copy may still be running when the next
    // export begins.
    const QByteArray sound = QByteArray("RIFF0123").repeated(400'000);
    const QString source = folder.Write("录音.wav", sound);
    Choose("副本");
    exporter.ExportExistingAudio(source);
    // The first copy may not be on the disk yet, but its name is taken.
    Choose("副本");
    dialogs.ExpectMessage("已存在", MessageResult::Cancel);
    exporter.ExportAudio(folder.Write("另一段.wav", "other"));
    WaitForCopies();
    // Compared inside EXPECT_TRUE so that a failure does not print megabytes of sound.
    EXPECT_TRUE(BytesOf(folder.Path("副本.wav")) == sound);
    EXPECT_THAT(desktop.revealed, ElementsAre(folder.Path("副本.wav")));

    // With .wav added, this target is the source itself; agreeing to replace it must not empty or
    // truncate it.
    Choose("录音");
    dialogs.ExpectMessage("已存在");
    exporter.ExportAudio(source);
    WaitForCopies();
    EXPECT_TRUE(BytesOf(source) == sound);
}

TEST_F(ExporterTest, MissingAudioIsSkippedOrReported) {
    // No dialog answer is queued for this call, so it must end without asking for a file.
    exporter.ExportExistingAudio(list.SelectedText(1));
    Choose("副本");
    dialogs.ExpectMessage("导出失败");
    exporter.ExportAudio(folder.Path("无.wav"));
    WaitForCopies();
    EXPECT_FALSE(FileExists(folder.Path("副本.wav")));
    EXPECT_THAT(desktop.revealed, IsEmpty());
}

}  // namespace
}  // namespace vormeli::test
