#include "workspace/editor/proof_edit.h"

#include <QScrollBar>
#include <QTest>

#include "support/testing.h"

namespace vormeli::test {
namespace {

// A long text is laid out bit by bit, and the scroll bar that it brings changes where its lines break.
TEST(ProofEdit, ALongTranscriptShowsItsEndAndALongTextItsStart) {
    ProofEdit editor(nullptr);
    editor.resize(500, 400);
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    const auto expectCaretShownAt = [&](int position) {
        editor.document()->size();
        QCoreApplication::processEvents();
        EXPECT_EQ(editor.textCursor().position(), position);
        EXPECT_TRUE(editor.viewport()->rect().contains(editor.cursorRect().center()));
        EXPECT_GT(editor.verticalScrollBar()->maximum(), 10'000);
    };
    const QString row = QString("字").repeated(300) + '\n';

    editor.ReplaceWithTranscript(Transcript(100, {row, Qt::black}));
    expectCaretShownAt(100 * int(row.size()));
    editor.ReplaceWithText(row.repeated(120));
    expectCaretShownAt(0);
    editor.ReplaceWithText("字");
    EXPECT_EQ(editor.verticalScrollBar()->maximum(), 0);
}

}  // namespace
}  // namespace vormeli::test
