/*
 * Checks the formatter through what can be seen from outside: the values it reports, the RTF that
 * the editor exports, and the pages or pixels it draws. Many tests load the exported RTF back into
 * the same editor before reading the formats, so a format that is set but not written, or written
 * but not read, fails as well. The printing tests need the pdftotext program to read their PDF
 * files.
 */
#include <QPageRanges>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTest>
#include <QTextList>
#include <QTextTable>

#include "support/run_directory.h"
#include "support/testing.h"
#include "workspace/richtext/editor_probe.h"

namespace vormeli::test {

namespace {

using Formatter = RichEditFormatter;

// Each page ends with a form feed.
QString TextOfPdf(const QString& path) {
    QProcess reader;
    reader.start("pdftotext", {"-raw", path, "-"});
    EXPECT_TRUE(reader.waitForFinished(-1));
    // PDF text can come back as compatibility characters, such as the radical U+2F8F in place of
    // 行; this normalization turns them into the ordinary ones so that the comparison holds.
    return QString::fromUtf8(reader.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
}

QString NumberedLines(int count) {
    QStringList lines;
    for (int i = 0; i < count; ++i) {
        lines += "第" + QString::number(i) + "行文字记录";
    }
    return lines.join('\n');
}

TEST(RichEditFormatter, BindsOnceAndConvertsThroughScreenPixels) {
    RichTextEdit first;
    RichTextEdit second;
    Formatter formatter(96);
    // Before an editor is attached, setters and queries answer false and the size is 0.
    EXPECT_FALSE(formatter.SetBold(true) || formatter.IsBold() || formatter.GetFontSize() != 0);
    EXPECT_TRUE(formatter.Attach(first));
    EXPECT_FALSE(formatter.Attach(second));
    EXPECT_TRUE(formatter.SetFontSize(16));
    EXPECT_FALSE(formatter.SetFontSize(0));
    // 16 points are 21.33 pixels at 96 dots per inch, rounded to 21, and 21 pixels of 15 twips are
    // 315 twips, or 15.75 points. The size is still reported as 16.
    EXPECT_EQ(first.fontPointSize() * 20, 315);
    EXPECT_EQ(formatter.GetFontSize(), 16);
    EXPECT_EQ(formatter.PixelsToTwips(100), 1500);
    // 12 points are 20 pixels at 120 dots per inch, and 20 times 15 twips gives 300. The twips per
    // pixel stay at 15, so the result is not the plain 240.
    EXPECT_EQ(Formatter(120).PointsToTwips(12), 300);
}

TEST(RichEditFormatter, EffectsReachOnlyTheSelectionAndSurviveExport) {
    const std::pair<bool (Formatter::*)(bool), bool (Formatter::*)() const> effects[] = {
        {&Formatter::SetBold, &Formatter::IsBold},
        {&Formatter::SetItalic, &Formatter::IsItalic},
        {&Formatter::SetUnderline, &Formatter::IsUnderline},
        {&Formatter::SetStrikeout, &Formatter::IsStrikeout},
        {&Formatter::SetProtected, &Formatter::IsProtected},
    };
    for (const auto& [set, is] : effects) {
        EditorProbe probe;
        probe.editor.ReplaceWithText("abc");
        // The search selects "b" and returns the formatter, on which the setter is then called
        // through its member pointer.
        EXPECT_TRUE((probe.Select("b").*set)(true));
        probe.editor.ReplaceWithRtf(probe.editor.Rtf());
        // The neighbours on both sides must stay untouched, so an effect that leaks over either
        // edge of the selection is caught.
        EXPECT_FALSE((probe.Select("a").*is)() || (probe.Select("c").*is)());
        EXPECT_TRUE((probe.Select("b").*is)());
        (probe.formatter.*set)(false);
        EXPECT_FALSE((probe.formatter.*is)());
    }
}

TEST(RichEditFormatter, ValuesApplyToWhatIsTypedNextAndSurviveExport) {
    for (const int points : {8, 10, 11, 13, 14, 16, 17, 72}) {
        EditorProbe probe;
        probe.editor.ReplaceWithText("a");
        // Nothing is selected here, so the values below have no text to change and must wait for
        // the next key.
        probe.editor.moveCursor(QTextCursor::End);
        probe.formatter.SetFontSize(points);
        probe.formatter.SetFontName("微软雅黑");
        probe.formatter.SetTextColor(QColor(1, 2, 3));
        probe.formatter.SetHighlightColor(QColor(4, 5, 6));
        // Gives raised, level and lowered text across the sizes: 4 for size 8, -4 for size 16 and
        // -60 for size 72.
        probe.formatter.SetBaselineOffset(12 - points);
        QTest::keyClicks(&probe.editor, "b");
        probe.editor.ReplaceWithRtf(probe.editor.Rtf());
        EXPECT_EQ(probe.Select("b").GetFontSize(), points);
        EXPECT_EQ(probe.formatter.GetFontName(), "微软雅黑");
        EXPECT_EQ(probe.formatter.GetTextColor(), QColor(1, 2, 3));
        EXPECT_EQ(probe.formatter.GetHighlightColor(), QColor(4, 5, 6));
        EXPECT_EQ(probe.formatter.GetBaselineOffset(), 12 - points);
        EXPECT_EQ(probe.Select("a").GetTextColor(), QColor(Qt::black));
    }
}

TEST(RichEditFormatter, ATableReplacesTheSelection) {
    for (const int rows : {0, 3}) {
        EditorProbe probe;
        probe.editor.ReplaceWithText("abc");
        // A table without columns must change nothing and keep "b" selected, since the next call
        // has to replace it and a single undo has to bring back "abc".
        probe.Select("b").InsertTable({}, rows);
        probe.formatter.InsertTable({100, 50}, rows);
        EXPECT_EQ(probe.editor.PlainText().remove('\n'), "ac");
        const auto* table = qobject_cast<QTextTable*>(probe.editor.document()->frameAt(2));
        ASSERT_TRUE(table);
        // Asking for zero rows still gives one row.
        EXPECT_EQ(QSize(table->columns(), table->rows()), QSize(2, std::max(rows, 1)));
        // The right edge of the second column: 100 + 50 pixels at 15 twips each.
        EXPECT_TRUE(probe.editor.Rtf().contains("\\cellx2250"));
        probe.editor.Undo();
        EXPECT_EQ(probe.editor.PlainText(), "abc");
    }
}

TEST(RichEditFormatter, NumbersTheSelectedParagraphs) {
    const std::pair<int, QTextListFormat::Style> cases[] = {{0, QTextListFormat::ListDisc},
                                                            {2, QTextListFormat::ListDecimal},
                                                            {4, QTextListFormat::ListUpperAlpha},
                                                            {5, QTextListFormat::ListLowerRoman}};
    for (const auto& [number, style] : cases) {
        EditorProbe probe;
        probe.editor.ReplaceWithText("one\ntwo");
        probe.editor.selectAll();
        EXPECT_TRUE(probe.formatter.SetNumbering(number, 10));
        probe.editor.ReplaceWithRtf(probe.editor.Rtf());
        // The indent of 10 pixels becomes a hanging one of 150 twips, written as a negative first
        // line indent.
        EXPECT_TRUE(probe.editor.Rtf().contains("\\fi-150"));
        const QTextCursor two = probe.CursorOn("two");
        ASSERT_TRUE(two.currentList());
        EXPECT_EQ(two.currentList()->format().style(), style);
        EXPECT_EQ(two.currentList()->count(), 2);
    }
}

TEST(RichEditFormatter, PrintsTheWholeTextOnAsManyPagesAsItTakes) {
    EditorProbe probe;
    const QString text = NumberedLines(1500);
    probe.editor.ReplaceWithText(text);
    const RunDirectory folder;
    QPdfWriter printer(folder.Path("print.pdf"));
    // The result is the position after the last printed character, here the end of the text.
    EXPECT_EQ(probe.formatter.PrintRange(printer), text.size());

    const QString printed = TextOfPdf(folder.Path("print.pdf"));
    EXPECT_GT(printed.count('\f'), 10);
    // Line and page breaks in the PDF depend on the layout, so all white space is dropped before
    // comparing.
    EXPECT_EQ(printed.simplified().remove(' '), QString(text).remove('\n'));

    QPdfWriter some(folder.Path("some.pdf"));
    some.setPageRanges(QPageRanges::fromString("2-3,999"));
    EXPECT_GT(probe.formatter.PrintRange(some), 0);
    // Sections count from 0, so pages 2 and 3 are sections 1 and 2. Page 999 does not exist and
    // adds nothing.
    EXPECT_EQ(TextOfPdf(folder.Path("some.pdf")), printed.section('\f', 1, 2) + '\f');

    // The folder is missing, so the file cannot be opened and printing reports -1.
    QPdfWriter broken(folder.Path("missing/print.pdf"));
    EXPECT_EQ(probe.formatter.PrintRange(broken), -1);
}

TEST(RichEditFormatter, DrawsWhatFitsAndTellsWhereItStopped) {
    EditorProbe probe;
    const QString text = NumberedLines(50);
    probe.editor.ReplaceWithText(text);
    QImage blank(400, 400, QImage::Format_RGB32);
    blank.fill(Qt::white);
    QImage canvas = blank;
    QPainter painter(&canvas);
    // Starts at the third character; -1 as the end means up to the end of the text.
    const int next = probe.formatter.DrawRange(painter, {100, 100, 200, 100}, 2, -1);
    ASSERT_TRUE(next > 2 && next < text.size());
    // These lines are short enough not to wrap, so drawing stops right after a line break and the
    // next call could go on from there.
    EXPECT_EQ(text[next - 1], '\n');
    EXPECT_NE(canvas, blank);
    // Whitens the target rectangle plus 10 pixels on each side; if the canvas is then blank,
    // nothing was drawn further out.
    painter.fillRect(90, 90, 220, 120, Qt::white);
    EXPECT_EQ(canvas, blank);
    EXPECT_EQ(probe.formatter.DrawRange(painter, {0, 0, 200, 100}, 2, 5), 5);
}

}  // namespace

}  // namespace vormeli::test
