/*
 * Pins down the results of the text, random, regex and dictionary helpers with literal inputs and
 * outputs. The cases lean on the edges: missing markers, bounds past the end, full-width digits, a
 * broken pattern. The regex and dictionary objects keep state, so later checks depend on the calls
 * before them.
 */
#include "core/text.h"

#include <QSet>

#include <climits>

#include "core/random.h"
#include "core/regex.h"
#include "core/script_dictionary.h"
#include "support/testing.h"

namespace vormeli::test {

TEST(Text, CutsBetweenMarkers) {
    // #引号 in a marker stands for a double quote, so the opening marker reads "b":" and the value
    // of a is passed over.
    EXPECT_EQ(GetTextBetween(R"({"a":"中","b":"文"})", "#引号b#引号:#引号", "#引号"), "文");
    EXPECT_EQ(GetTextBetween("a]", "[", "]"), "");
    EXPECT_EQ(GetTextBetween("]a[b", "[", "]"), "");
    // The start counts 中 as wider than one QChar: the first bracket has index 1, yet 3 still finds
    // it and 4 does not.
    EXPECT_EQ(GetTextBetween("中[a][b]", "[", "]", 3), "a");
    EXPECT_EQ(GetTextBetween("中[a][b]", "[", "]", 4), "b");
    EXPECT_EQ(GetTextBetween("ab]", "", "]", 2), "ab");
    EXPECT_EQ(GetTextBetween("ab]", "", "]", 9), "");
    EXPECT_EQ(GetTextBetween("[a]", "[", ""), "");
    EXPECT_EQ(GetTextBetween("X1Y", "x", "y", 0, true), "1");
}

TEST(Text, SplitsAndJoins) {
    const QStringList characters = SplitCharactersAndLineBreaks("中😀\r\n\ra");
    // The emoji is two QChars but one character, and CR LF stays one break.
    EXPECT_EQ(characters, (QStringList{"中", "😀", "\r\n", "\r", "a"}));
    // Positions count from 1 and the last one is included: 2 to 99 gives elements 2 to 5.
    EXPECT_EQ(JoinCharacters(characters, 2, 99), "😀\r\n\ra");
    EXPECT_EQ(JoinCharacters(characters, 3, 2), "");
    EXPECT_EQ(JoinCharacters(characters, 7, 9), "");
    EXPECT_EQ(SplitText("|a||b|", "|"), (QStringList{"", "a", "", "b"}));
    EXPECT_EQ(SplitText("", "|"), QStringList());
}

TEST(Text, ReadsAndWritesNumbers) {
    const std::vector<std::pair<QString, int>> integers{
        {"", 0}, {"abc1", 0}, {" +12.9秒", 12}, {"　－３０", -30}, {"99999999999", INT_MAX}};
    for (const auto& [text, value] : integers) {
        EXPECT_EQ(IntegerValue(text), value) << qPrintable(text);
    }
    EXPECT_EQ(NumberValue("１．５MB"), 1.5);
    EXPECT_EQ(NumberValue("-.25"), -0.25);
    // 1.499 rounds to 1.50 and then loses its trailing zero; -0.001 rounds to zero and loses its
    // sign.
    EXPECT_EQ(DecimalText(1.499, 2), "1.5");
    EXPECT_EQ(DecimalText(-0.001, 2), "0");
    EXPECT_EQ(DecimalText(1200, 0), "1200");
    EXPECT_EQ(DecimalText(0.00002, 5), "0.00002");
}

TEST(Random, StaysWithinItsAlphabetAndUsesAllOfIt) {
    const auto alphabet = [](const QString& text) {
        QList<QChar> used = QSet<QChar>(text.begin(), text.end()).values();
        std::sort(used.begin(), used.end());
        return QString(used.data(), used.size());
    };
    EXPECT_EQ(alphabet(RandomDigits(2000, 0)), "0123456789");
    EXPECT_EQ(alphabet(RandomDigits(2000, 1)), "13579");
    EXPECT_EQ(alphabet(RandomDigits(2000, 2)), "02468");
    EXPECT_EQ(alphabet(RandomLetters(2000, 0)), "abcdefghijklmnopqrstuvwxyz");
    EXPECT_THAT(RandomLetters(4, 2).toStdString(), testing::MatchesRegex("[a-z][A-Z][a-z][A-Z]"));
    EXPECT_EQ(RandomBetween(5, 5), 5);
    EXPECT_GE(RandomBetween(7, 0), 7);
}

TEST(Regex, ScansEveryMatchWithItsGroups) {
    RegexScanner scanner;
    ASSERT_TRUE(scanner.Create("Set-Cookie: ?([^=;]*)=([^=;]*);?"));

    EXPECT_EQ(scanner.Execute("中set-cookie: a=1; Path=/\r\nSet-Cookie:b=;\r\n"), 2);
    int position = 0;
    EXPECT_EQ(scanner.GetSubMatchText(1, 2, &position), "1");
    // The captured 1 has index 15 in the string, and the position is one more.
    EXPECT_EQ(position, 16);
    EXPECT_EQ(scanner.GetMatchText(2), "Set-Cookie:b=;");
    EXPECT_EQ(scanner.GetSubMatchCount(), 2);
    EXPECT_EQ(scanner.GetMatchText(0) + scanner.GetMatchText(3) + scanner.GetSubMatchText(1, 3), "");
}

TEST(Regex, ReplacesAndSurvivesAnInvalidPattern) {
    RegexMatcher matcher;
    ASSERT_TRUE(matcher.Execute("#引号(b)(x)?", "a\"Bc\"b", false, true, false, true));
    // Only the first match is replaced. $2 took no part and is empty, $3 has no group and stays,
    // and $10 falls back to group 1 followed by a 0.
    EXPECT_EQ(matcher.Replace("[$1$2|$&|$`|$'|$$|$3|$10]$"), "a[B|\"B|a|c\"b|$|$3|B0]$c\"b");

    EXPECT_FALSE(matcher.Execute("(", "("));
    EXPECT_EQ(matcher.GetMatchCount() + matcher.GetSubMatchCount(), 0);
    EXPECT_EQ(matcher.Replace("x") + matcher.GetPattern(), "");
}

TEST(ScriptDictionary, KeepsTheOrderOfFirstAddition) {
    ScriptDictionary dictionary;
    for (const char* key : {"b", "B", "a", "b"}) {
        dictionary.SetItem(key, QString::number(dictionary.GetCount()));
    }
    // Reading a missing key adds it with an empty value. The second b stores the count 3 but keeps
    // its first place.
    EXPECT_EQ(dictionary.GetItem("new"), "");
    dictionary.Remove("a");
    dictionary.Remove("missing");

    EXPECT_EQ(dictionary.GetKeys(), (QStringList{"b", "B", "new"}));
    EXPECT_EQ(dictionary.GetItems(), (QStringList{"3", "1", ""}));
}

}  // namespace vormeli::test
