/*
 * Checks the desktop entry byte for byte, and that replacing or removing a shortcut touches just
 * the file at ShortcutPath.
 */
#include "platform/desktop/desktop_shortcut.h"

#include <QDir>

#include "core/files.h"
#include "support/run_directory.h"
#include "support/testing.h"

namespace vormeli::test {

namespace {

QString ShortcutPath() {
    return QDir::homePath() + "/Desktop/Vormeli.desktop";
}

}  // namespace

TEST(DesktopShortcut, NoPathOrArgumentBreaksOutOfItsWord) {
    ASSERT_TRUE(CreateDesktopShortcut("/opt/Vormeli.bin", "/opt/语音 $x`y`\"z\\/100%f/Vormeli",
                                      {.arguments = {"a b", "c\nExec=evil"}, .description = "转文字"}));

    // A dollar sign in Exec gets a backslash for the quoted word, which the file's own escaping
    // doubles; one backslash thus becomes four. Path needs just the second step.
    EXPECT_EQ(BytesOf(ShortcutPath()), R"([Desktop Entry]
Type=Application
Name=Vormeli
Comment=转文字
Exec="/opt/语音 \\$x\\`y\\`\\"z\\\\/100%%f/Vormeli" "a b" "c\nExec=evil"
Path=/opt/语音 $x`y`"z\\/100%f/
Icon=audio-input-microphone
Terminal=false
)");
    EXPECT_TRUE(QFileInfo(ShortcutPath()).isExecutable());
}

TEST(DesktopShortcut, ReplacesAnEarlierOneAndIsRemoved) {
    const RunDirectory folder;
    ASSERT_TRUE(RemoveDesktopShortcut(kShortcutName));
    // A shortcut written through this link would overwrite installed.desktop, so the link itself
    // has to be replaced.
    ASSERT_TRUE(QFile::link(folder.Write("installed.desktop", "kept"), ShortcutPath()));

    EXPECT_TRUE(CreateDesktopShortcut(kShortcutName, "/opt/Vormeli"));
    EXPECT_TRUE(CreateDesktopShortcut("Vormeli.desktop", "/opt/Vormeli2"));
    // A relative program is refused and leaves the earlier shortcut alone.
    EXPECT_FALSE(CreateDesktopShortcut(kShortcutName, "Vormeli3"));
    EXPECT_TRUE(BytesOf(ShortcutPath()).contains("\nExec=\"/opt/Vormeli2\"\n"));
    EXPECT_EQ(BytesOf(folder.Path("installed.desktop")), "kept");

    EXPECT_TRUE(RemoveDesktopShortcut(kShortcutName));
    EXPECT_FALSE(FileExists(ShortcutPath()));
}

}  // namespace vormeli::test
