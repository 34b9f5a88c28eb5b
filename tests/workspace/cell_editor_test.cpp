#include "workspace/lists/cell_editor.h"

#include <QDir>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "core/files.h"
#include "support/gui.h"
#include "support/run_directory.h"
#include "support/testing.h"
#include "workspace/lists/result_columns.h"

namespace vormeli::test {
namespace {

using testing::ElementsAre;

struct EditedList {
    explicit EditedList(const CellEditorOptions& options) : editor(new CellEditor(list, options)) {
        auto* layout = new QHBoxLayout(&window);
        layout->addWidget(list, 1);
        layout->addWidget(elsewhere);
        list->SetRows({{{"a0", "a1"}}, {{"b0", "b1"}}});
        window.resize(500, 200);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window, 60'000));
    }

    void DoubleClick(int row, int column) const { DoubleClickCell(list, row, column); }
    void Retype(const QString& text) const {
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Delete);
        QTest::keyClicks(editor, text);
    }
    void Enter(const QString& text) const {
        Retype(text);
        QTest::keyClick(editor, Qt::Key_Return);
    }

    QWidget window;
    ListView* list = new ListView("列表", QList<ListColumn>(8, {"列", 100}));
    QLineEdit* elsewhere = new QLineEdit;
    CellEditor* editor;
    QSignalSpy commits{editor, &CellEditor::Committed};
};

TEST(CellEditor, EditsTheClickedColumnOfAScrolledListAndMirrorsOnlyTheText) {
    const RunDirectory folder;
    const EditedList page(kSegmentCellEditor);
    page.list->SetCellText(1, SegmentColumn::kAudio, folder.Write("v1.0/2.wav", "RIFF"));
    const QString textFile = folder.Path("v1.0/2.txt");
    page.list->horizontalScrollBar()->setValue(450);

    page.DoubleClick(1, SegmentColumn::kLength);
    page.Enter("3");
    EXPECT_FALSE(FileExists(textFile));

    page.DoubleClick(1, SegmentColumn::kText);
    ASSERT_TRUE(page.editor->hasFocus());
    EXPECT_EQ(page.editor->x(), page.list->viewport()->x() + page.list->columnViewportPosition(6));
    EXPECT_EQ(page.editor->y(), page.list->frameWidth());
    EXPECT_EQ(page.editor->width(), 100);
    page.Enter("new");
    EXPECT_EQ(page.list->CellText(1, SegmentColumn::kText), "new");
    EXPECT_EQ(BytesOf(textFile), "new");
    EXPECT_TRUE(page.list->hasFocus());
    EXPECT_EQ(page.commits.size(), 2);

    page.DoubleClick(1, SegmentColumn::kText);
    page.Enter("");
    EXPECT_EQ(BytesOf(textFile), "");

    const QSignalSpy failures(page.editor, &CellEditor::MirrorFailed);
    ASSERT_TRUE(QFile::remove(textFile) && QDir().mkdir(textFile));
    page.DoubleClick(1, SegmentColumn::kText);
    page.Enter("kept");
    EXPECT_THAT(failures, ElementsAre(QVariantList{textFile}));
}

TEST(CellEditor, AnEditLandsInItsOwnRowOrNowhere) {
    const EditedList page(kSegmentCellEditor);
    page.DoubleClick(1, 0);
    page.list->RemoveRow(0);
    page.list->AppendRow({{"c0"}});
    page.Enter("moved");
    EXPECT_THAT(page.list->ColumnTexts(0), ElementsAre("moved", "c0"));

    page.DoubleClick(0, 0);
    page.list->RemoveRow(0);
    page.Enter("gone");
    EXPECT_THAT(page.list->ColumnTexts(0), ElementsAre("c0"));
    EXPECT_TRUE(page.editor->isHidden());
    EXPECT_EQ(page.commits.size(), 1);
}

TEST(CellEditor, LeavingCommitsATextButNeverEmptiesACell) {
    for (const CellEditorOptions& options : {kSegmentCellEditor, kRecordingCellEditor}) {
        const EditedList page(options);
        page.DoubleClick(0, 1);
        EXPECT_EQ(page.editor->selectedText(), options.selectsAll ? "a1" : "");
        page.Retype("left");
        page.elsewhere->setFocus();
        EXPECT_TRUE(page.editor->isHidden());

        page.DoubleClick(1, 1);
        page.Retype("");
        page.elsewhere->setFocus();
        EXPECT_EQ(page.editor->isVisible(), options.staysOpenWhenEmpty);
        page.list->setFocus();
        EXPECT_TRUE(page.editor->isHidden());

        page.DoubleClick(1, 1);
        page.Retype("given up");
        QTest::keyClick(page.editor, Qt::Key_Escape);
        EXPECT_THAT(page.list->ColumnTexts(1), ElementsAre("left", "b1"));
    }
}

TEST(CellEditor, TheRecordingListsTimeIsNotEditedAndALongTextIsNotCut) {
    const EditedList page(kRecordingCellEditor);
    page.DoubleClick(0, RecordingColumn::kTime);
    EXPECT_TRUE(page.editor->isHidden());

    const QString text = QString(40'000, u'字') + "\r\n尾";
    page.list->SetCellText(0, RecordingColumn::kText, text);
    page.DoubleClick(0, RecordingColumn::kText);
    QTest::keyClick(page.editor, Qt::Key_Enter);
    EXPECT_TRUE(page.list->CellText(0, RecordingColumn::kText) == text);
}

}  // namespace
}  // namespace vormeli::test
