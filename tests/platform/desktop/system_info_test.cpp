/*
 * Checks special folders against the home directory, and which parts the version text includes.
 */
#include "platform/desktop/system_info.h"

#include <QDir>

#include "support/testing.h"

namespace vormeli::test {

TEST(SystemInfo, SpecialFoldersEndWithASlashAndUnknownOnesAreEmpty) {
    EXPECT_EQ(GetSpecialFolder(), QDir::homePath() + "/Desktop/");
    EXPECT_EQ(GetSpecialFolder(SpecialFolder(1)), QDir::homePath() + "/Documents/");
    EXPECT_EQ(GetSpecialFolder(SpecialFolder(7)), QDir::homePath() + "/.config/autostart/");
    EXPECT_EQ(GetSpecialFolder(SpecialFolder(13)), "");
}

TEST(SystemInfo, TheVersionTextAddsOnlyWhatIsAskedFor) {
    int first = 0;
    int second = -1;
    const QString name = GetWindowsVersionText(&first, &second);

    EXPECT_FALSE(name.isEmpty());
    // The numbers may be left out by passing null. With a name N and the numbers 6 and 1, the text
    // would begin "N x64 (Build:6.1".
    EXPECT_THAT(
        GetWindowsVersionText(nullptr, nullptr, {.bitness = true, .build = true}).toStdString(),
        testing::StartsWith(QString("%1 x64 (Build:%2.%3").arg(name).arg(first).arg(second).toStdString()));
}

}  // namespace vormeli::test
