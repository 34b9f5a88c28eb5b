#include "core/encoding.h"

#include "core/digest.h"
#include "support/testing.h"

namespace vormeli::test {

using namespace Qt::StringLiterals;

TEST(Base64, MatchesRfc4648) {
    const QByteArrayList encoded{"", "Zg==", "Zm8=", "Zm9v", "Zm9vYg==", "Zm9vYmE=", "Zm9vYmFy"};
    for (int size = 0; size < encoded.size(); ++size) {
        EXPECT_EQ(Base64Encode("foobar"_ba.left(size)), encoded[size]);
        EXPECT_EQ(Base64Decode(encoded[size]), "foobar"_ba.left(size));
    }
}

TEST(Base64, DecodesUntidyText) {
    EXPECT_EQ(Base64Decode("Y W\r\nJ\xA1\xA1j+/+/"), "abc\xFB\xFF\xBF");
    EXPECT_EQ(Base64Decode("YQ"), "a\0\0"_ba);
    EXPECT_EQ(Base64Decode("YQ", true), "a");
    EXPECT_EQ(Base64Decode("AAAA", true), "");
    EXPECT_EQ(Base64Decode("YWJjY\n"), "abc");
}

TEST(Hex, TakesEitherCaseAndOddLengths) {
    EXPECT_EQ(HexToBytes("4a4B4"), "\x4A\x4B\x04");
    EXPECT_EQ(ParseHexNumber(""), 0);
    EXPECT_EQ(ParseHexNumber("7FEDCBA9876543210"), 0xFEDCBA9876543210);
}

TEST(Digest, Md5MatchesRfc1321) {
    EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5Hex("abc", true), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(Md5Hex("message digest", false, true), "7cb7938d525a2f31");
    EXPECT_EQ(HashData("abc", QCryptographicHash::Sha1, 16), "");
}

TEST(Digest, Sha1MatchesRfc2202AndRfc3174) {
    EXPECT_EQ(HmacSha1("Hi There", QByteArray(20, '\x0B')).toHex(),
              "b617318655057264e28bc0b6fb378c8ef146be00");
    EXPECT_EQ(HmacSha1("what do ya want for nothing?", "Jefe").toHex(),
              "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
    EXPECT_EQ(
        HmacSha1("Test Using Larger Than Block-Size Key - Hash Key First", QByteArray(80, '\xAA')).toHex(),
        "aa4ae5e15272d00e95705637ce8a3b55ed402112");
    EXPECT_THAT(Sha1Blocks(std::array{0x61626300U}, 24),
                testing::ElementsAre(0xA9993E36, 0x4706816A, 0xBA3E2571, 0x7850C26C, 0x9CD0D89D));
}

TEST(UrlEncode, KeepsOnlyLettersDigitsHyphenAndDot) {
    EXPECT_EQ(UrlEncode("a b_~-.9/%中", true, true), "a%20b%5F%7E-.9%2F%25%E4%B8%AD");
    EXPECT_EQ(UrlEncode("a中"), "%61%D6%D0");
    EXPECT_EQ(UrlEncodeUtf8("A\n"), "%41%0A");
    EXPECT_EQ(UrlEncodeUtf8(""), "");
}

TEST(UnescapeUnicodeText, DecodesEscapesAndRunsNothing) {
    const std::vector<std::pair<const char*, const char*>> cases{{R"(\u4e2d\u6587\/\"\\)", R"(中文/"\)"},
                                                                 {R"(\ud55c\ud83d\ude00)", "한😀"},
                                                                 {R"(\n\t\x41\101\477\v)", "\n\tAA'7v"},
                                                                 {"\ra\r\nb{$}", "a\r\nb\r\n"},
                                                                 {"';run();’", "';run();'"},
                                                                 {"%41 100% %u12 %", "A 100% %u12 %"},
                                                                 {"a\nb", ""},
                                                                 {"a\\", ""}};
    for (const auto& [text, decoded] : cases) {
        EXPECT_EQ(UnescapeUnicodeText(text), decoded) << text;
    }
}

}  // namespace vormeli::test
