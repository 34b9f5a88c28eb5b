/*
 * Drives the rich text editor as a user would, with keys, the context menu, the clipboard and drag
 * and drop, besides calling its own methods. The tests hold it to a few promises: a replacement is
 * one undo step, undo and redo lead back to exactly the same text, and formats and pictures
 * survive export and the clipboard. Screen positions are measured from the pixels of the painted
 * widget, so those checks depend on what is really drawn.
 */
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include "support/run_directory.h"
#include "support/testing.h"
#include "workspace/richtext/editor_probe.h"

namespace vormeli::test {

namespace {

using testing::ElementsAre;

// The rows of pixels at which each line of text begins.
QList<int> InkTops(RichTextEdit& editor) {
    const QImage image = editor.viewport()->grab().toImage();
    QList<int> tops;
    bool inkAbove = false;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < image.width(); ++x) {
            ink = ink || qGray(image.pixel(x, y)) < 128;
        }
        // A line begins at a row with dark pixels that follows a row without any, so each run of
        // inked rows counts once.
        if (ink && !inkAbove) {
            tops += y;
        }
        inkAbove = ink;
    }
    return tops;
}

TEST(RichTextEdit, EachReplacementIsOneStepThatUndoTakesBack) {
    const std::pair<std::function<void(RichTextEdit&)>, QString> cases[] = {
        {[](RichTextEdit& e) { e.ReplaceWithText("a\r\nb"); }, "a\nb"},
        {[](RichTextEdit& e) { e.ReplaceWithText({}); }, ""},
        {[](RichTextEdit& e) {
             // The carriage return and the line feed sit in different runs with an empty run
             // between them, and must still make one line break.
             e.ReplaceWithRuns({ColoredRun("a\r", Qt::red), {}, {"\nb"}});
         },
         "a\nb"},
        {[](RichTextEdit& e) { e.ReplaceWithRtf(R"({\rtf1 a\cell b\cell\row c})"); }, "\na\nb\nc"},
    };
    for (const auto& [replace, text] : cases) {
        EditorProbe probe;
        probe.editor.ReplaceWithRtf(BytesOf(SourceFile("tests/fixtures/word_processor.rtf")));
        const QByteArray proofread = probe.editor.Rtf();
        const QSignalSpy changes(&probe.editor, &QTextEdit::textChanged);
        replace(probe.editor);
        EXPECT_EQ(probe.editor.PlainText(), text);
        // A replacement that cleared the text and then inserted the new one as separate edits
        // would signal twice.
        EXPECT_EQ(changes.size(), 1);
        // The file loaded above begins with bold, centred text; none of that may carry over to the
        // replacement.
        EXPECT_FALSE(probe.formatter.IsBold());
        EXPECT_EQ(probe.editor.alignment(), Qt::AlignLeft);

        probe.editor.moveCursor(QTextCursor::End);
        QTest::keyClicks(&probe.editor, "typed");
        probe.editor.Undo();
        // Typing after the replacement is a step of its own, so the first undo takes back only the
        // typed text.
        EXPECT_EQ(probe.editor.PlainText(), text);
        probe.editor.Undo();
        EXPECT_EQ(probe.editor.Rtf(), proofread);
        probe.formatter.Redo();
        EXPECT_EQ(probe.editor.PlainText(), text);
    }
}

TEST(RichTextEdit, AppendsInTheFormatOfTheEndAndUndoesOnlyUpToTheLimit) {
    EditorProbe probe;
    ASSERT_TRUE(probe.formatter.SetUndoLimit(3));
    probe.editor.ReplaceWithText("a");
    probe.Select("a").SetBold(true);
    // Of these five only four add text. With a limit of 3, undo takes back "4", "3" and "2" and
    // stops at "a1"; had the empty one used up a step, it would stop at "a12".
    for (const char* text : {"1", "2", "", "3", "4"}) {
        probe.editor.Append(ColoredRun(text, Qt::red));
    }
    // The appended text takes its bold from the end of the text before it and its colour from the
    // run.
    EXPECT_TRUE(probe.Select("4").IsBold());
    EXPECT_EQ(probe.formatter.GetTextColor(), QColor(Qt::red));
    // The second round shows that redoing everything neither loses steps nor goes past the limit.
    for (int round = 0; round < 2; ++round) {
        // More key presses than there are steps; the extra ones must do nothing.
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(&probe.editor, Qt::Key_Z, Qt::ControlModifier);
        }
        EXPECT_EQ(probe.editor.PlainText(), "a1");
        EXPECT_FALSE(probe.editor.CanUndo());
        while (probe.formatter.CanRedo()) {
            probe.formatter.Redo();
        }
        EXPECT_EQ(probe.editor.PlainText(), "a1234");
    }
}

TEST(RichTextEdit, TypingIsUndoneAndRedoneByKeysAndMenuAlike) {
    RichTextEdit editor;
    editor.show();
    // Enter and Backspace are typed as \r and \b, so the undo history holds line breaks and
    // deletions as well as letters.
    QTest::keyClicks(&editor, "one\rtwo\b\b 3\r\rfour");
    const QString typed = editor.PlainText();
    for (int round = 0; round < 2; ++round) {
        while (editor.CanUndo()) {
            QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);
        }
        EXPECT_EQ(editor.PlainText(), "");
        QContextMenuEvent click(QContextMenuEvent::Mouse, {5, 5}, {5, 5});
        QApplication::sendEvent(editor.viewport(), &click);
        QWidget* menu = QApplication::activePopupWidget();
        ASSERT_TRUE(menu);
        // Has to be at least the number of steps undone above; triggers beyond the last step have
        // no effect.
        for (int i = 0; i < 20; ++i) {
            menu->findChild<QAction*>("edit-redo")->trigger();
        }
        menu->close();
        EXPECT_EQ(editor.PlainText(), typed);
    }
}

TEST(RichTextEdit, PicturesGetNumberedStoragesAndSurviveExport) {
    EditorProbe probe;
    probe.editor.show();
    QApplication::clipboard()->setImage(Swatch(Qt::red));
    EXPECT_TRUE(probe.editor.canPaste());
    probe.editor.paste();

    const RunDirectory folder;
    Swatch(Qt::green).save(folder.Path("图.bmp"));
    QMimeData dropped;
    dropped.setUrls({QUrl::fromLocalFile(folder.Path("图.bmp"))});
    // The drop is preceded by a drag enter with the same data, as in a real drag.
    QDragEnterEvent enter({200, 100}, Qt::CopyAction, &dropped, Qt::LeftButton, {});
    QDropEvent drop({200, 100}, Qt::CopyAction, &dropped, Qt::LeftButton, {});
    QApplication::sendEvent(probe.editor.viewport(), &enter);
    QApplication::sendEvent(probe.editor.viewport(), &drop);

    probe.editor.moveCursor(QTextCursor::End);
    // An empty image is refused and uses up no number.
    EXPECT_FALSE(probe.formatter.InsertOleObject({}));
    EXPECT_TRUE(probe.formatter.InsertOleObject(Swatch(Qt::yellow)));
    // The yellow picture took number 3. Undo removes the picture but does not free its number, so
    // the next one gets 4.
    probe.editor.Undo();

    QBuffer png;
    Swatch(Qt::blue).save(&png, "png");
    // The clipboard takes ownership of this object, so it is created with new and not deleted
    // here, unlike the dropped data above.
    auto* html = new QMimeData;
    // The first image cannot be loaded and must leave neither a picture nor a gap in the numbers.
    html->setHtml("<img src='missing.png'><img src='data:image/png;base64," + png.data().toBase64() + "'>");
    QApplication::clipboard()->setMimeData(html);
    probe.editor.paste();
    probe.editor.repaint();

    QStringList names;
    for (const QTextImageFormat& format : probe.Pictures()) {
        names += format.name();
    }
    EXPECT_THAT(names, ElementsAre("REOLEStorage1", "REOLEStorage2", "REOLEStorage4"));
    const auto colors = ElementsAre(QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue));
    EditorProbe other;
    other.editor.ReplaceWithRtf(probe.editor.Rtf());
    EXPECT_THAT(other.PictureColors(), colors);

    // The same pictures now travel through the clipboard instead of RTF, replacing those the other
    // editor already holds.
    probe.editor.selectAll();
    probe.editor.cut();
    other.editor.selectAll();
    other.editor.paste();
    EXPECT_THAT(other.PictureColors(), colors);
}

TEST(RichTextEdit, CopiedTextKeepsItsFormatsAndPlainTextTakesThoseItReplaces) {
    EditorProbe probe;
    probe.editor.ReplaceWithRuns({ColoredRun("red", Qt::red), {" plain"}});
    probe.Select("red");
    probe.editor.copy();
    EXPECT_EQ(QApplication::clipboard()->text(), "red");
    probe.Select("ai");
    probe.editor.paste();
    // "ai" in "plain" gives way to "red", which leaves "pl", "red" and "n".
    EXPECT_EQ(probe.editor.PlainText(), "red plredn");
    // The selection covers red letters and a plain one; the colour reported is that of its start.
    EXPECT_EQ(probe.Select("edn").GetTextColor(), QColor(Qt::red));

    QApplication::clipboard()->setText("x");
    // "redn" matches only near the end, and "red" then finds the word at the start, which gives "x
    // plx".
    for (const char* hit : {"redn", "red"}) {
        probe.Select(hit);
        probe.editor.paste();
    }
    EXPECT_EQ(probe.editor.PlainText(), "x plx");
    EXPECT_EQ(probe.Select("x").GetTextColor(), QColor(Qt::red));
}

TEST(RichTextEdit, TheDefaultOffsetMovesTheTextOnScreenAndOpensItsLines) {
    EditorProbe probe;
    // A visible caret would count as ink and spoil the measured rows.
    probe.editor.setCursorWidth(0);
    probe.editor.show();
    probe.editor.ReplaceWithText("H\nH");
    const QList<int> plain = InkTops(probe.editor);
    ASSERT_EQ(plain.size(), 2);
    const auto expectShifts = [&](int first, int second) {
        const QList<int> tops = InkTops(probe.editor);
        ASSERT_EQ(tops.size(), 2);
        // One pixel of tolerance allows for rounding.
        EXPECT_NEAR(tops[0] - plain[0], first, 1);
        EXPECT_NEAR(tops[1] - plain[1], second, 1);
    };

    probe.editor.SetDefaultBaselineOffset(-9);
    // 9 points are 12 pixels at 96 dots per inch. The first line sinks by 12; the second sinks by
    // its own 12 plus the 12 by which the first line grew.
    expectShifts(12, 24);
    // With the text emptied, the letters typed next must still pick up the default offset.
    probe.editor.ReplaceWithText({});
    QTest::keyClicks(&probe.editor, "H\rH");
    expectShifts(12, 24);
    probe.editor.ReplaceWithText("H\nH");
    expectShifts(12, 24);
    probe.editor.SetDefaultBaselineOffset(9);
    // Raised text opens its line at the top, so the first line stays where it was and only the
    // second is pushed down by 12.
    expectShifts(0, 12);
    probe.editor.Undo();
    // The default offset belongs to the undo history along with the text.
    EXPECT_EQ(probe.editor.DefaultBaselineOffset(), -9);

    probe.Select("H").SetBaselineOffset(-6);
    // Drops the selection, whose highlight could be taken for ink.
    probe.editor.moveCursor(QTextCursor::End);
    probe.editor.SetDefaultBaselineOffset(0);
    // The offset set on the first letter outlives the change of the default. The second line has
    // no offset left and moves only because the first line grew.
    expectShifts(6, 6);
}

}  // namespace

}  // namespace vormeli::test
