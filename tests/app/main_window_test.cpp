/*
 * Checks page navigation, resizing and program start through the window the user would see. The
 * tests built on App start it, act by clicks, resizing or files put in its folder, and read the
 * outcome from page numbers, titles, control properties and folders. What a start is meant to load
 * must be on disk before Start, so the start-up tests write their files first, or between Close
 * and a second Start. The archive check needs no window and calls RefuseArchiveRun with scripted
 * dialogs.
 */
#include <QDir>

#include "harness/app.h"
#include "shell/run_program.h"

namespace vormeli::test {

TEST(MainWindow, TheToolbarAndTheGuideLeadToTheirPages) {
    App app;
    app.Start();
    EXPECT_EQ(app.CurrentPage(), 0);
    EXPECT_EQ(app.Title(), "Vormeli");

    // The guide stands last so that the loop ends on page 0, where 按钮16 is clicked next. The click
    // that follows would otherwise begin from whichever page came last.
    const std::pair<const char*, int> pages[]{{"会议录音", 1},   {"录音转文字", 2}, {"速录听打", 7},
                                              {"文字转语音", 3}, {"音频剪辑", 8},   {"批量转换", 5},
                                              {"设置", 4},       {"使用向导", 0}};
    for (const auto& [button, page] : pages) {
        app.ClickToolbar(button);
        EXPECT_EQ(app.CurrentPage(), page) << button;
    }
    app.Click("按钮16");
    EXPECT_EQ(app.CurrentPage(), 9);
    app.ClickToolbar("使用向导");
    app.Click("按钮17");
    EXPECT_EQ(app.CurrentPage(), 2);

    app.ClickToolbar("历史");
    EXPECT_EQ(app.desktop.opened, QStringList{app.folder.Path("历史记录")});
    app.ClickToolbar("客服");
    EXPECT_TRUE(app.desktop.links.isEmpty());
    EXPECT_TRUE(OpenWindow("微信扫一扫"));
    // Still the page that 按钮17 led to: neither the history folder nor the contact window changes
    // the page.
    EXPECT_EQ(app.CurrentPage(), 2);
}

TEST(MainWindow, ThePanelsFollowItsSizeOnHiddenPagesToo) {
    App app;
    app.Start();
    for (const QSize size : {QSize(960, 600), QSize(1500, 1000)}) {
        app.Window()->resize(size);
        // The main panel is 15 narrower and 30 lower than the window, so 960 by 600 gives 945 by
        // 570. Waiting for it first means the layout has run before the other controls are read.
        // No toolbar button was clicked, so page 0 is still showing.
        ASSERT_TRUE(WaitUntil([&] { return app.Find("高级选择夹1")->size() == size - QSize(15, 30); }));
        EXPECT_EQ(app.Find("分组框27")->y(), size.height() - 290);
        EXPECT_EQ(app.Find("超级列表框3")->height(), size.height() - 353);
        EXPECT_EQ(app.Find("超级列表框5")->height(), size.height() - 457);
        EXPECT_EQ(app.Find("超级列表框6")->height(), size.height() - 275);
    }
}

TEST(StartUp, SurvivesGarbledFilesAndCreatesEveryFolder) {
    App app;
    QByteArray noise;
    for (int i = 0; i < 5000; ++i) {
        // Gives the same bytes in every run: 0, 138, 25 and so on. As 251 is prime and does not
        // divide 7919, the values 0 to 250 all occur, zero bytes and line breaks among them.
        noise += char(i * 7919 % 251);
    }
    for (const char* file : {"user.ini", "services.ini", "wz.ini", "pl.ini", "jj.ini"}) {
        app.folder.Write(file, noise);
    }
    app.Start();

    EXPECT_EQ(app.Title(), "Vormeli");
    for (const char* folder :
         {"Temp", "转换后的文件", "历史记录/会议录音", "历史记录/文字转语音", "剪辑音频"}) {
        EXPECT_TRUE(IsDirectory(app.folder.Path(folder))) << folder;
    }
}

TEST(StartUp, EveryPageShowsItsDefaultsAndThenItsStoredValues) {
    const struct {
        // "first" is expected without a stored value, "stored" is written between the two runs,
        // and "shown" is expected after the second start. The last two differ where text becomes a
        // state (关闭 gives a width of 379) or where the value is not accepted (60 gives 10).
        const char *key, *control, *property, *first, *stored, *shown;
    } settings[]{
        {"进入延迟", "编辑框17", "text", "0", "3", "3"},
        {"离开延迟", "编辑框22", "text", "0", "4", "4"},
        {"识别间隔", "编辑框2", "text", "10", "15", "15"},
        {"录音识别间隔", "编辑框15", "text", "30", "60", "10"},
        {"批量记忆0", "选择框32", "checked", "false", "开启", "true"},
        {"批量记忆1", "选择框27", "checked", "false", "开启", "true"},
        {"批量记忆2", "选择框15", "checked", "false", "开启", "true"},
        {"批量记忆3", "选择框17", "checked", "false", "开启", "true"},
        {"批量记忆4", "选择框16", "checked", "false", "开启", "true"},
        {"默认引擎", "单选框9", "checked", "false", "google", "true"},
        {"临时目录", "选择框4", "checked", "true", "关闭", "false"},
        {"新手教程", "编辑框8", "width", "283", "关闭", "379"},
        {"性别", "组合框1", "currentIndex", "0", "1", "1"},
        {"声音", "组合框3", "currentIndex", "0", "2", "2"},
        {"百度类型", "组合框4", "currentIndex", "0", "2", "2"},
        {"讲话语速", "滑块条1", "value", "6", "3", "3"},
        {"文件音量", "滑块条2", "value", "9", "4", "4"},
        {"百度语速", "滑块条3", "value", "6", "2", "2"},
        {"百度音调", "滑块条4", "value", "6", "7", "7"},
        {"百度音量", "滑块条5", "value", "8", "5", "5"},
    };
    App app;
    const auto shown = [&](const auto& setting) {
        return app.Find(setting.control)->property(setting.property).toString();
    };
    app.Start();
    app.ClickToolbar("录音转文字");
    for (const auto& setting : settings) {
        EXPECT_EQ(shown(setting), setting.first) << setting.key;
        // What a box shows at start is what it stores.
        if (setting.property == QByteArray("text")) {
            EXPECT_EQ(app.ini.Read(setting.key), setting.first) << setting.key;
        }
    }
    app.Close();
    for (const auto& setting : settings) {
        app.ini.Write(setting.key, setting.stored);
    }
    app.Start();
    app.ClickToolbar("录音转文字");
    for (const auto& setting : settings) {
        EXPECT_EQ(shown(setting), setting.shown) << setting.key;
    }
    // The refused 60 is replaced in the file too, not just in the box.
    EXPECT_EQ(app.ini.Read("录音识别间隔"), "10");
}

TEST(StartUp, RefusesToRunFromAnArchive) {
    ScriptedDialogs dialogs;
    EXPECT_FALSE(RefuseArchiveRun("/opt/Vormeli", dialogs));
    // Two different signs of an archive: an unpacking folder further up the path, and a shortened
    // folder name with a tilde. Either is enough by itself.
    for (const char* folder : {"/tmp/Rar$EX01/Vormeli", "/tmp/VORMEL~1"}) {
        dialogs.ExpectMessage("禁止在压缩包内运行");
        EXPECT_TRUE(RefuseArchiveRun(folder, dialogs));
    }
}

}  // namespace vormeli::test
