#include <QDir>

#include "harness/app.h"
#include "shell/run_program.h"

namespace vormeli::test {

TEST(MainWindow, TheToolbarAndTheGuideLeadToTheirPages) {
    App app;
    app.Start();
    EXPECT_EQ(app.CurrentPage(), 0);
    EXPECT_EQ(app.Title(), "Vormeli");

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
    EXPECT_EQ(app.CurrentPage(), 2);
}

TEST(MainWindow, ThePanelsFollowItsSizeOnHiddenPagesToo) {
    App app;
    app.Start();
    for (const QSize size : {QSize(960, 600), QSize(1500, 1000)}) {
        app.Window()->resize(size);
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

TEST(StartUp, RefusesToRunFromAnArchive) {
    ScriptedDialogs dialogs;
    EXPECT_FALSE(RefuseArchiveRun("/opt/Vormeli", dialogs));
    for (const char* folder : {"/tmp/Rar$EX01/Vormeli", "/tmp/VORMEL~1"}) {
        dialogs.ExpectMessage("禁止在压缩包内运行");
        EXPECT_TRUE(RefuseArchiveRun(folder, dialogs));
    }
}

}  // namespace vormeli::test
