/*
 * Checks how dropped files, key presses and appended text reach the toolkit, using events sent to
 * real widgets and key events built by hand.
 */
#include <QTest>

#include "support/gui.h"
#include "support/testing.h"
#include "toolkit/file_drop_target.h"
#include "toolkit/keys.h"
#include "toolkit/text_box.h"

namespace vormeli::test {

TEST(FileDropTarget, DeliversWholePathsInOrderToTheFirstRoutine) {
    TextBox box("box");
    box.show();
    QStringList seen;
    ASSERT_TRUE(FileDropTarget::Register(&box, [&](const DroppedFile& file) {
        seen << QString("%1/%2 %3 %4").arg(file.index).arg(file.count).arg(file.path, file.extension);
    }));
    // A second routine is refused while the first is registered; FAIL shows up if it is called
    // anyway.
    EXPECT_FALSE(FileDropTarget::Register(&box, [](const DroppedFile&) { FAIL(); }));
    // 80 * 8 + 6 = 646 characters, with spaces, '#' and Chinese text, none of which may be cut or
    // escaped.
    const QString longPath = QString("/很长的目录 #").repeated(80) + "/a.mp3";

    DropFiles(&box, {longPath, "/v1.2/notes", "/plain"});

    // The extension is all that follows the last dot of the whole path, even a dot in a folder
    // name, and the whole path when there is no dot.
    EXPECT_EQ(seen,
              QStringList({"1/3 " + longPath + " mp3", "2/3 /v1.2/notes 2/notes", "3/3 /plain /plain"}));
    EXPECT_EQ(box.Text(), "");
    EXPECT_TRUE(FileDropTarget::Unregister(&box));
    EXPECT_FALSE(FileDropTarget::Unregister(&box));
}

TEST(Keys, MapToVirtualKeyCodes) {
    // The keypad's 1 gives 97, while '!' gives 49, the code of the 1 key that types it. A key
    // without a code gives zeros.
    const struct {
        int key;
        Qt::KeyboardModifiers held;
        Hotkey expected;
    } cases[] = {
        {Qt::Key_X, Qt::AltModifier | Qt::ShiftModifier, {88, 6}},
        {Qt::Key_QuoteLeft, Qt::AltModifier, {192, kAlt}},
        {Qt::Key_Exclam, Qt::ShiftModifier, {49, kShift}},
        {Qt::Key_1, Qt::KeypadModifier | Qt::ControlModifier, {97, kCtrl}},
        {Qt::Key_Enter, Qt::KeypadModifier, {13, 0}},
        {Qt::Key_F12, {}, {123, 0}},
        {Qt::Key_Eacute, {}, {0, 0}},
    };
    for (const auto& [key, held, expected] : cases) {
        EXPECT_EQ(HotkeyOf(QKeyEvent(QEvent::KeyPress, key, held)), expected) << key;
    }
}

TEST(TextBox, AppendingDoesNotDisturbACorrection) {
    TextBox box("box");
    box.SetText("第一句");
    // Puts the cursor where a user would be correcting; typing must continue there after the
    // append.
    box.moveCursor(QTextCursor::Start);

    box.Append("\r\n  第二句");
    QTest::keyClicks(&box, "A");

    EXPECT_EQ(box.Text(), "A第一句\r\n  第二句");
}

}  // namespace vormeli::test
