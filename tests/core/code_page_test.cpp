#include "core/code_page.h"

#include "support/testing.h"

namespace vormeli::test {

using namespace Qt::StringLiterals;

TEST(CodePage, EveryCharacterSurvivesTheWayIntoAFileAndBack) {
    QStringList lost;
    for (char32_t code = 1; code <= 0x10FFFF; code += code < 0x10000 ? 1 : 61) {
        const QString text = 'a' + QString::fromUcs4(&code, 1) + '0';
        // GB18030 has given two dozen private-use codes away, and iconv drops the invisible language tags.
        const bool exempt =
            QChar::isSurrogate(code) || (code >= 0xE78D && code <= 0xE864) || code >> 7 == 0x1C00;
        if (!exempt && DecodeGbk(EncodeGbk(text)) != text) {
            lost << QString::number(code, 16);
        }
    }
    EXPECT_EQ(lost.join(' '), "");
}

TEST(CodePage, LimitsCountBytesAndNeverSplitACharacter) {
    const QString text = "a中한€b";
    EXPECT_EQ(GbkLength(text), 9);
    const QStringList lefts{"", "a", "a", "a中", "a中", "a中", "a中", "a中한", "a中한€", text, text};
    for (int limit = 0; limit < lefts.size(); ++limit) {
        EXPECT_EQ(LeftGbkBytes(text, limit), lefts[limit]) << limit;
    }
}

TEST(CodePage, FilesHoldTheEuroSignAsReadersOfGb18030KnowIt) {
    const QString text = "€价格5€€，안녕";
    const QByteArray inFiles =
        "\xA2\xE3\xBC\xDB\xB8\xF1"
        "5\xA2\xE3\xA2\xE3\xA3\xAC\x83\x32\xE0\x37\x82\x38\xDA\x30";
    // The speech libraries and the services read code page 936, whose euro sign is the byte 0x80.
    const QByteArray inCodePage936 =
        "\x80\xBC\xDB\xB8\xF1"
        "5\x80\x80\xA3\xAC\x83\x32\xE0\x37\x82\x38\xDA\x30";

    EXPECT_EQ(EncodeGbkFile(text), inFiles);
    EXPECT_EQ(EncodeGbkFile(QString(text).remove(u'€')), QByteArray(inFiles).replace("\xA2\xE3", ""));
    EXPECT_EQ(DecodeCharset(inFiles, "GB18030"), text);
    EXPECT_EQ(EncodeGbk(text), inCodePage936);
    EXPECT_EQ(DecodeGbk(inFiles), text);
    EXPECT_EQ(DecodeGbk(inCodePage936), text);
}

TEST(CodePage, ReadsForeignAndDamagedText) {
    EXPECT_EQ(DecodeForeignText("\xEF\xBB\xBF中文"), "中文");
    EXPECT_EQ(DecodeForeignText("中文"), "中文");
    EXPECT_EQ(DecodeForeignText("\xD6\xD0\xCE\xC4"), "中文");
    EXPECT_EQ(DecodeForeignText("a\xE4\xB8"), "a涓");
    EXPECT_EQ(DecodeGbk("\xFF-\xD6"), "\uFFFD-\uFFFD");
    EXPECT_EQ(DecodeCharset("\xA4\xA4", "big5"), "中");
    EXPECT_EQ(DecodeCharset("Vi\xEAt", "CP1258"), "Viêt");
    EXPECT_EQ(DecodeCharset("\xD6\xD0", "unheard-of"), "中");
    // Pages that call themselves GB2312 use all of GBK.
    EXPECT_EQ(DecodeCharset("\xE9\x46", "GB2312"), "镕");
}

TEST(CodePage, ConversionsEndAtAZeroAndSubstituteWhatTheyCannotHold) {
    EXPECT_EQ(Utf8ToGbk("中文\0more"_ba), "\xD6\xD0\xCE\xC4");
    EXPECT_EQ(Utf8TextToGbk("a\xFF한😀b"), "a???b");
    EXPECT_EQ(GbkToUtf8Text("\xD6\xD0"), "中");
    EXPECT_EQ(GbkToUtf8("abc"), "abc\0"_ba);
    EXPECT_EQ(GbkToUtf8(""), "");
    EXPECT_EQ(GbkToUtf16("ab"), "a\0b\0\0\0"_ba);
    EXPECT_EQ(GbkToUtf16("ab", true), "a\0b\0"_ba);
    EXPECT_EQ(Utf16ToUtf8("a\0b\0"_ba), "ab");
    EXPECT_EQ(Utf16ToGbk("e\0\x01\x03"_ba), "\xA8\xA6");
    EXPECT_EQ(WideToMultiByte(MultiByteToUtf16("\xE9", 1252), kUtf8CodePage), "é");
}

}  // namespace vormeli::test
