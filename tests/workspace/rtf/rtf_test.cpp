#include <QBuffer>
#include <QTextList>
#include <QTextTable>

#include <random>

#include "support/run_directory.h"
#include "support/testing.h"
#include "workspace/richtext/editor_probe.h"
#include "workspace/rtf/rtf_reader.h"

namespace vormeli::test {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

QByteArray WordProcessorFile() {
    return BytesOf(SourceFile("tests/fixtures/word_processor.rtf"));
}

QString TextOf(const QByteArray& rtf) {
    RichTextEdit editor;
    EXPECT_TRUE(editor.ReplaceWithRtf(rtf));
    return editor.PlainText();
}

void ExpectTheLetter(EditorProbe& probe) {
    EXPECT_EQ(
        probe.editor.PlainText(),
        "会议记录\ncafé 한국어 😀 slanted 删除 raised link\nfirst\nsecond\n一、 议程\n甲\n乙\n丙\n\n丁\n图 ");
    EXPECT_TRUE(probe.Select("会议记录").IsBold());
    EXPECT_EQ(probe.formatter.GetFontSize(), 20);
    EXPECT_EQ(probe.formatter.GetFontName(), "宋体");
    EXPECT_EQ(probe.editor.alignment(), Qt::AlignHCenter);
    EXPECT_TRUE(probe.Select("slanted").IsItalic() && probe.formatter.IsUnderline() &&
                !probe.formatter.IsBold());
    EXPECT_EQ(probe.formatter.GetFontName(), "Arial");
    EXPECT_TRUE(probe.Select("删除").IsStrikeout());
    EXPECT_EQ(probe.formatter.GetTextColor(), QColor(Qt::red));
    EXPECT_EQ(probe.formatter.GetHighlightColor(), QColor(0xff, 0xcc, 0x33));
    EXPECT_EQ(probe.Select("raised").GetBaselineOffset(), 4);
    EXPECT_FALSE(probe.formatter.GetHighlightColor().isValid());

    const QTextCursor second = probe.CursorOn("second");
    ASSERT_TRUE(second.currentList());
    EXPECT_EQ(second.currentList()->itemText(second.block()), "2.");
    const QTextCursor last = probe.CursorOn("丁");
    ASSERT_TRUE(last.currentTable());
    EXPECT_EQ(last.currentTable()->cellAt(last), last.currentTable()->cellAt(1, 1));
    ASSERT_THAT(probe.PictureColors(), ElementsAre(QColor(Qt::green)));
    EXPECT_NEAR(probe.Pictures()[0].width(), 96, 1);
}

TEST(Rtf, ReadsWhatAWordProcessorWroteAndWritesItBack) {
    EditorProbe first;
    ASSERT_TRUE(first.editor.ReplaceWithRtf(WordProcessorFile()));
    ExpectTheLetter(first);

    EditorProbe second;
    ASSERT_TRUE(second.editor.ReplaceWithRtf(first.editor.Rtf()));
    ExpectTheLetter(second);
    EXPECT_EQ(second.editor.Rtf(), first.editor.Rtf());
}

TEST(Rtf, WritesGbkBytesAndUnicodeForTheRest) {
    const QString text = "\n 中한😀€{\\}\t1\n\n";
    RichTextEdit editor;
    editor.ReplaceWithText(text);
    const QByteArray rtf = editor.Rtf();
    EXPECT_TRUE(rtf.startsWith(R"({\rtf1\ansi\ansicpg936)"));
    EXPECT_THAT(rtf.toStdString(), HasSubstr(R"(\'d6\'d0\u-10916?\u-10179?\u-8704?\u8364?\{\\\}\tab 1)"));
    EXPECT_EQ(TextOf(rtf), text);
}

TEST(Rtf, ReadsTheTextOfEveryDialect) {
    const std::pair<QByteArray, QString> cases[] = {
        {R"(\ansicpg936 \'d6\'d0\'81\\\'81@)", "中乗丂"},
        {"\\ansicpg936 \xD6\r\n\xD0", "中"},
        {R"(\ansicpg936{\fonttbl\f0\fcharset0 A;\f1\fcharset204 B;\f2\fcharset134 C;}\f0\'e9\f1\'e9\dbch\af2\'d6\'d0)",
         "éй中"},
        {R"({\uc2\u20013\'d6\'d0}\u20013?x{\uc0\u20013 y})", "中中x中y"},
        {R"(a{\*\unknown b{c\bin3 }}}}}{\info{\title d}}{\header e}{\v f}\nonsense7 g)", "ag"},
        {R"({\field{\*\fldinst PAGE}{\fldrslt 3}}\ldblquote\~\line a\
b)",
         "3“\u00A0\na\nb"},
        {R"(\intbl a\nestcell b\nestcell{\*\nesttableprops\nestrow}{\nonesttables\par}c\cell\row\pard d)",
         "\na\tb\t\nc\nd"},
        {R"({\pntext 7.\tab}{\*\pn\pnlvlbody\pnstart7\pndec{\pntxta .}}a\par)", "7. a"},
        {R"(\trowd\cellx900\intbl cut\cell off)", "\ncut\noff\n"},
        {R"(a\u-560?\u-4?\'00\fs99999999999999\cf-5\f77\bin-4 b{\pict\pngblip 0011}} trailer)", "ab"},
    };
    for (const auto& [body, text] : cases) {
        EXPECT_EQ(TextOf("{\\rtf1 " + body + "}"), text) << body.toStdString();
    }
}

TEST(Rtf, ReadsBitmapsBareAndInsideMetafiles) {
    QBuffer file;
    Swatch(Qt::blue).save(&file, "bmp");
    const QByteArray dib = file.data().mid(14);
    const QByteArray record = QByteArray::fromHex("ffff0000430f") + QByteArray(22, 0) + dib;
    EditorProbe probe;
    probe.editor.ReplaceWithRtf("{\\rtf1{\\pict\\dibitmap0\\bin" + QByteArray::number(dib.size()) + ' ' +
                                dib + "}{\\pict\\wmetafile8 " + (QByteArray(18, 0) + record).toHex() + "}}");
    EXPECT_THAT(probe.PictureColors(), ElementsAre(QColor(Qt::blue), QColor(Qt::blue)));
}

TEST(Rtf, RefusesOtherFilesAndStopsWhenAborted) {
    RichTextEdit editor;
    editor.ReplaceWithText("kept");
    for (const char* bytes : {"", "{\\rt", " {\\rtf1 a}", "\xD0\xCF\x11\xE0"}) {
        EXPECT_FALSE(editor.ReplaceWithRtf(bytes));
    }
    EXPECT_EQ(editor.PlainText(), "kept");

    std::stop_source abort;
    abort.request_stop();
    EXPECT_FALSE(ReadRtf("{\\rtf1 a}", abort.get_token()));
}

TEST(Rtf, KeepsTheTextOfFilesBuiltToExhaustIt) {
    const QByteArray bodies[] = {
        QByteArray(1'000'000, '{'),
        QByteArray("\\cellx9").repeated(1000) + QByteArray("\\row").repeated(100'000),
        QByteArray("a\\cell ").repeated(50'000) + "\\row",
        QByteArray("a\\cell\\row\\par ").repeated(5000),
        "{\\*\\pn\\pndec}" + QByteArray("a\\par ").repeated(10'000),
    };
    for (const QByteArray& body : bodies) {
        const QString text = TextOf("{\\rtf1 " + body + " end");
        EXPECT_EQ(text.count('a'), body.count("a\\"));
        EXPECT_TRUE(text.endsWith("end"));
        EXPECT_LT(text.size(), body.size());
    }
}

TEST(Rtf, SurvivesTruncatedAndGarbledFiles) {
    const QByteArray whole = WordProcessorFile();
    std::mt19937 random(1);
    RichTextEdit editor;
    editor.show();
    for (qsizetype length = 5; length < whole.size(); length += 37) {
        QByteArray garbled = whole;
        for (int i = 0; i < 30; ++i) {
            const QByteArray piece =
                i % 3 ? whole.mid(random() % whole.size(), 20) : QByteArray(1, char(random()));
            garbled.replace(5 + random() % (garbled.size() - 5), random() % 8, piece);
        }
        for (const QByteArray& rtf : {whole.left(length), garbled}) {
            editor.ReplaceWithText("before");
            ASSERT_TRUE(editor.ReplaceWithRtf(rtf));
            EXPECT_TRUE(ReadRtf(editor.Rtf()));
            editor.repaint();
            editor.Undo();
            ASSERT_EQ(editor.PlainText(), "before");
            editor.Redo();
        }
    }
}

}  // namespace

}  // namespace vormeli::test
