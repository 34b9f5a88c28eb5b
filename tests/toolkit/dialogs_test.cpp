/*
 * Drives real modal dialogs by queuing an answer before each blocking call, then checks the result
 * and which window owned the box. Window lookup and the memory of the last file name are checked
 * along the way.
 */
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "support/run_directory.h"
#include "support/testing.h"
#include "toolkit/screen_dialogs.h"
#include "toolkit/window_lookup.h"

namespace vormeli::test {

namespace {

template <typename Dialog>
void WhenShown(const std::function<void(Dialog&)>& answer) {
    // The dialog call blocks, so the answer must be queued before it. The timer fires inside the
    // dialog's own event loop, when the dialog is the active modal widget; one of another type
    // makes the cast throw.
    QTimer::singleShot(0, [answer] { answer(dynamic_cast<Dialog&>(*QApplication::activeModalWidget())); });
}

}  // namespace

TEST(ScreenDialogs, ReportsTheButtonAndTakesClosingForCancel) {
    ScreenDialogs dialogs;
    QWidget window;
    window.show();

    WhenShown<QMessageBox>([&](QMessageBox& box) {
        EXPECT_EQ(box.parentWidget(), &window);
        EXPECT_EQ(box.windowTitle(), "友情提醒");
        box.button(QMessageBox::Ok)->click();
    });
    EXPECT_TRUE(dialogs.Confirm("确认？"));
    WhenShown<QMessageBox>([](QMessageBox& box) { box.close(); });
    EXPECT_FALSE(dialogs.Confirm("确认？"));
    WhenShown<QMessageBox>([](QMessageBox& box) { box.button(QMessageBox::No)->click(); });
    EXPECT_EQ(int(dialogs.ShowTimedMessageBox({.text = "?", .buttons = MessageButtons::YesNo})), 6);
}

TEST(ScreenDialogs, TheWindowInFrontOwnsTheBox) {
    QWidget window;
    window.show();
    QWidget tool;
    tool.setWindowTitle("录音设置");
    tool.show();
    tool.activateWindow();
    // Activation arrives as an event, so the box must not be opened before it has taken effect.
    ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == &tool; }));

    WhenShown<QMessageBox>([&](QMessageBox& box) {
        EXPECT_EQ(box.parentWidget(), &tool);
        box.button(QMessageBox::Cancel)->click();
    });
    EXPECT_FALSE(ScreenDialogs().Confirm("确认？"));
    tool.hide();
    // A hidden window no longer matches by title; the search gives up after 30 ms.
    EXPECT_EQ(
        FindProcessWindow(QCoreApplication::applicationPid(), "录音", {}, std::chrono::milliseconds(30)),
        nullptr);
    EXPECT_EQ(FindProcessWindow(QCoreApplication::applicationPid(), {}, "QWidget"), &window);
}

TEST(ScreenDialogs, ShowsAtOnceWithoutAWindowAndTimesOut) {
    // Leaves the box open on purpose, so that only the timeout can end it.
    WhenShown<QMessageBox>([](QMessageBox& box) { EXPECT_EQ(box.parentWidget(), nullptr); });
    EXPECT_EQ(
        int(ScreenDialogs().ShowTimedMessageBox({.text = "…", .timeout = std::chrono::milliseconds(50)})),
        31'999);
}

TEST(ScreenDialogs, ASaveDialogRemembersItsLastName) {
    const RunDirectory folder;
    ScreenDialogs dialogs;
    FileRequest request{FileRequest::Kind::Save, "通用对话框4", "音频|*.mp3;*.wav|所有文件|*.*", {},
                        folder.Path(),           "周会"};
    const auto accept = [](QFileDialog& dialog) {
        EXPECT_EQ(dialog.nameFilters(), QStringList({"音频 (*.mp3 *.wav)", "所有文件 (*)"}));
        // accept is protected in QFileDialog but public in QDialog; being virtual, the call still
        // runs the file dialog's version.
        static_cast<QDialog&>(dialog).accept();
    };

    WhenShown<QFileDialog>(accept);
    EXPECT_EQ(dialogs.ChooseFile(request), folder.Path("周会"));
    // With no folder or name in the request, the same path can only come from what `dialogs` kept,
    // so both calls must use one object.
    request.startFolder = request.proposedName = QString();
    WhenShown<QFileDialog>(accept);
    EXPECT_EQ(dialogs.ChooseFile(request), folder.Path("周会"));
}

}  // namespace vormeli::test
