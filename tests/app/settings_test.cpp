/*
 * Drives the app through its widgets and checks what the settings page leaves in user.ini, on the
 * disk and on the other pages. The fixture holds one App; a test writes the keys and files a start
 * should find, calls Open, and closes and reopens the app to see what lasted. Answers to dialogs
 * are queued before the click that raises them, so the order of the Expect calls is the order in
 * which the dialogs must appear. Failed writes are provoked by a FullDisk that lives as long as
 * its block. The later tests plant files and links to pin down what the clean-ups at start and by
 * button may delete.
 */
#include <QComboBox>
#include <QDir>
#include <QTabWidget>
#include <QTest>
#include <QThread>

#include <thread>

#include "core/code_page.h"
#include "core/output_folders.h"
#include "harness/app.h"
#include "platform/scratch_sweeper.h"
#include "shell/settings/settings_save_notice.h"
#include "support/full_disk.h"

namespace vormeli::test {

namespace {

// Expected where a setting is stored at the moment it is changed. Buttons that save on request
// have failure texts of their own, which the tests spell out.
constexpr const char* kNotSaved = "保存失败！无法写入设置文件 user.ini";

// Takes the App as a parameter, so it also serves as an Opener for the apps that a test creates
// itself. The window is handed back with its second tab, index 1, in front.
QWidget* OpenCustomKeys(App& app) {
    app.ClickToolbar("使用向导");
    app.Click("按钮16");
    app.Click("按钮38");
    QWidget* window = OpenWindow("文稿校对整理使用说明");
    Find<QTabWidget>(window, "高级选择夹1")->setCurrentIndex(1);
    return window;
}

class Settings : public testing::Test {
protected:
    // Whatever the start is to read, keys as well as files, has to be written before this call. It
    // can be called again after app.Close().
    void Open() {
        app.Start();
        app.ClickToolbar("设置");
    }

    // The window opens when the box becomes ticked, so a box that is already ticked is first
    // clicked off: two clicks in that case, one otherwise.
    QWidget* TickToOpen(const QString& box, const QString& title) {
        if (app.IsTicked(box)) {
            app.Click(box);
        }
        app.Click(box);
        QWidget* window = OpenWindow(title);
        // An ASSERT macro needs a function that returns void, so a missing window is reported by
        // throwing, which ends the test before a null pointer is used.
        if (!window) {
            throw std::runtime_error("no window " + title.toStdString());
        }
        return window;
    }

    // Needs the settings page in front. The toolbar must be locked right after the click and free
    // again once the outcome has been shown. A failed ASSERT in here leaves this helper but not
    // the test that called it.
    void ClearCache(const QString& outcome) {
        app.dialogs.ExpectMessage("您确认清理软件缓存吗？");
        app.dialogs.ExpectMessage(outcome);
        app.Click("按钮10");
        EXPECT_FALSE(app.Find("工具条1")->isEnabled());
        ASSERT_TRUE(WaitUntil([&] { return app.dialogs.AllShown(); }));
        EXPECT_TRUE(app.Find("工具条1")->isEnabled());
    }

    // Takes a path relative to the app's folder and is used for folders as well as files. Paths in
    // the home directory go to FileExists directly.
    bool Exists(const QString& relative) const { return FileExists(app.folder.Path(relative)); }

    App app;
};

TEST_F(Settings, EachBoxWritesItsKeyAndIsRestored) {
    // The stored word does not follow the tick: 选择框28 starts ticked and writes 国外 when cleared,
    // while 选择框18 starts clear and writes 关闭 when ticked. Hence the table gives the word after the
    // first click, the word after the second and the state at the start.
    const struct {
        const char *box, *key, *changed, *changedBack;
        bool startsTicked;
    } boxes[]{
        {"选择框3", "转码立即识别", "关闭", "开启", true},
        {"选择框9", "超级识别", "开启", "关闭", false},
        {"选择框13", "顶边", "假", "真", false},
        {"选择框14", "提示音", "开启", "关闭", false},
        {"选择框18", "新手教程", "关闭", "开启", false},
        {"选择框22", "自动转换", "关闭", "开启", false},
        {"选择框23", "更新提示", "关闭", "开启", false},
        {"选择框28", "网络类型", "国外", "国内", true},
        {"选择框29", "缓存清理", "开启", "关闭", false},
        {"选择框12", "是否创建快捷方式", "开启", "关闭", false},
    };
    const QString shortcut = QDir::homePath() + "/Desktop/Vormeli.desktop";
    Open();
    for (const auto& setting : boxes) {
        EXPECT_EQ(app.IsTicked(setting.box), setting.startsTicked) << setting.box;
        app.Click(setting.box);
        EXPECT_EQ(app.ini.Read(setting.key), setting.changed) << setting.box;
    }
    EXPECT_TRUE(BytesOf(shortcut).contains("Icon=" + app.folder.Path("Vormeli.svg").toUtf8()));
    // Deleted while its key still reads 开启, so that the file found after the restart can only have
    // been made by that start.
    EXPECT_TRUE(QFile::remove(shortcut));

    app.Close();
    Open();
    // The same widgets are checked twice: here after a start from the stored keys, and at the end
    // right after the clicks back, with no restart in between.
    EXPECT_EQ(app.Find("高级选择夹1")->y(), 0);
    EXPECT_GT(app.Find("工具条1")->y(), 600);
    EXPECT_TRUE(app.Find("按钮28")->isHidden());
    EXPECT_TRUE(FileExists(shortcut));
    // The start that made the shortcut has also set the key to 关闭, yet the loop below still finds
    // the box ticked. The tick can therefore not be derived from this key alone.
    EXPECT_EQ(app.ini.Read("是否创建快捷方式"), "关闭");
    for (const auto& setting : boxes) {
        EXPECT_NE(app.IsTicked(setting.box), setting.startsTicked) << setting.box;
        app.Click(setting.box);
        EXPECT_EQ(app.ini.Read(setting.key), setting.changedBack) << setting.box;
    }
    EXPECT_EQ(app.Find("高级选择夹1")->y(), 72);
    EXPECT_FALSE(app.Find("按钮28")->isHidden());
    EXPECT_FALSE(FileExists(shortcut));
}

TEST_F(Settings, TheNetworkTypeMovesTheEnginesAndNothingElse) {
    // Leaves the app on the recording page, so the test has to return to the settings page before
    // its next click there.
    const auto recordingEngines = [&] {
        app.ClickToolbar("会议录音");
        app.Click("按钮1");
        QWidget* settings = OpenWindow("录音设置");
        auto* engines = Find<QComboBox>(settings, "组合框1");
        engines->showPopup();
        QStringList items;
        for (int i = 0; i < engines->count(); ++i) {
            items << engines->itemText(i);
        }
        engines->hidePopup();
        settings->close();
        return items;
    };
    // Folds visibility and position into one number, -1 for hidden. isHidden looks at the widget's
    // own flag and not at its parents, so this works while another page is in front.
    const auto tops = [&](const QStringList& radios) {
        QList<int> shown;
        for (const QString& radio : radios) {
            shown << (app.Find(radio)->isHidden() ? -1 : app.Find(radio)->y());
        }
        return shown;
    };
    const QStringList radios{"单选框11", "单选框9", "单选框4", "单选框3", "单选框1",
                             "单选框10", "单选框5", "单选框7", "单选框6"};
    const QStringList pictures{"图片框33", "图片框34", "图片框35"};
    app.Start();
    app.ClickToolbar("录音转文字");
    // This engine is offered for both network types, at 65 in one layout and at 38 in the other,
    // so the choice must outlast both moves.
    app.Click("单选框4");
    app.ClickToolbar("设置");
    app.Click("选择框28");
    EXPECT_EQ(tops(radios), QList<int>({27, 46, 65, 84, 103, 20, 48, 77, 103}));
    EXPECT_EQ(tops(pictures), QList<int>({-1, -1, -1}));
    EXPECT_EQ(recordingEngines(), QStringList({"捷通华声", "云知声", "百度语音", "谷歌语音", "IBM语音识别"}));

    app.ClickToolbar("设置");
    app.Click("选择框28");
    // 单选框11, 单选框9 and 单选框10 are gone. The three left of the first group move to 38, 65 and 93, and
    // the pictures appear at exactly those heights.
    EXPECT_EQ(tops(radios), QList<int>({-1, -1, 38, 65, 93, -1, 24, 61, 103}));
    EXPECT_EQ(tops(pictures), QList<int>({38, 65, 93}));
    EXPECT_EQ(recordingEngines(), QStringList({"捷通华声", "云知声", "百度语音"}));
    EXPECT_TRUE(app.IsTicked("单选框4"));
    EXPECT_EQ(app.ini.Read("网络类型"), "国内");
}

TEST_F(Settings, TheProxyIsConfirmedOnlyOnceItIsStored) {
    const QString title = "IP 代理(仅支持HTTP）";
    // Stored before the start, so the box comes up ticked and TickToOpen has to clear it first.
    app.ini.Write("代理设置", "127.0.0.1:8080");
    Open();
    EXPECT_TRUE(app.IsTicked("选择框24"));
    QWidget* window = TickToOpen("选择框24", title);
    Type(Find(window, "编辑框1"), "127.0.0.2");
    Type(Find(window, "编辑框2"), "3128");
    {
        const FullDisk full(4);
        app.dialogs.ExpectMessage("保存失败");
        Click(Find(window, "按钮1"));
    }
    // The test never writes this key. That it still reads back shows that the failed save has not
    // cost the file its other contents.
    EXPECT_EQ(app.ini.Read("更新提示"), "假");
    app.dialogs.ExpectMessage("保存完毕！");
    Click(Find(window, "按钮1"));
    EXPECT_EQ(app.ini.Read("代理设置"), "127.0.0.2:3128");
    EXPECT_FALSE(OpenWindow(title));

    app.dialogs.ExpectMessage("保存完毕！");
    // Confirmed with nothing typed, the reopened window stores an empty value, so the former
    // address has not been carried over into its boxes.
    Click(Find(TickToOpen("选择框24", title), "按钮1"));
    EXPECT_EQ(app.ini.Read("代理设置"), "");

    app.Close();
    // A bare colon is an address with neither host nor port and must count as no proxy.
    app.ini.Write("代理设置", ":");
    Open();
    EXPECT_FALSE(app.IsTicked("选择框24"));
}

TEST_F(Settings, EachSettingThatCannotBeStoredSaysSoOnce) {
    using Opener = std::function<QWidget*(App&)>;
    const auto page = [](const char* caption) -> Opener {
        return [caption](App& app) {
            app.ClickToolbar(caption);
            return app.Window();
        };
    };
    const Opener news = [](App& app) {
        app.ClickToolbar("设置");
        app.Click("图片框4");
        return OpenWindow("官网公告");
    };
    const Opener recording = [](App& app) {
        app.ClickToolbar("会议录音");
        app.Click("按钮1");
        return OpenWindow("录音设置");
    };
    // The key merely labels a failure, as the check compares the whole file. A change must store
    // once: a row that stored in two separate steps would not fit the single message expected.
    const struct {
        const char* key;
        Opener open;
        std::function<void(QWidget*)> change;
    } settings[]{
        {"提示音", page("设置"), [](QWidget* window) { Click(Find(window, "选择框14")); }},
        {"默认引擎", page("录音转文字"), [](QWidget* window) { Click(Find(window, "单选框4")); }},
        {"批量记忆0", page("批量转换"), [](QWidget* window) { Click(Find(window, "选择框32")); }},
        {"录音识别间隔", page("速录听打"), [](QWidget* window) { Type(Find(window, "编辑框15"), "20"); }},
        {"自动下一段", page("速录听打"),
         [](QWidget* window) { ChooseMenuItem(window, "列表操作", "连续播放[ALT+U]"); }},
        {"性别", page("文字转语音"), [](QWidget* window) { ChooseItem(Find(window, "组合框1"), "外语"); }},
        {"进入延迟", page("文字转语音"), [](QWidget* window) { Type(Find(window, "编辑框17"), "3"); }},
        {"播放自定义键代码", OpenCustomKeys,
         [](QWidget* window) { QTest::keyClick(Find(window, "编辑框2"), Qt::Key_P); }},
        {"更新提示", news, [](QWidget* window) { Click(Find(window, "选择框1")); }},
        {"语音转文字", recording, [](QWidget* window) { Click(Find(window, "选择框1")); }},
    };
    for (const auto& setting : settings) {
        SCOPED_TRACE(setting.key);
        App fresh;
        fresh.Start();
        QWidget* window = setting.open(fresh);
        ASSERT_TRUE(window);
        // Taken after the window is open, so that anything stored by the start or by opening the
        // page does not count as a difference.
        const QByteArray before = BytesOf(fresh.folder.Path("user.ini"));
        {
            const FullDisk full(4);
            fresh.dialogs.ExpectMessage(kNotSaved);
            setting.change(window);
            // There is no waiting here: the message has to come within the user's action itself.
            EXPECT_TRUE(fresh.dialogs.AllShown());
        }
        EXPECT_EQ(BytesOf(fresh.folder.Path("user.ini")), before);
    }
}

// A box that stores every key would otherwise answer each with a message.
TEST_F(Settings, ABoxThatCannotStoreWhatIsTypedSaysSoOnceUntilAWriteSucceeds) {
    Open();
    app.ClickToolbar("批量转换");
    app.Click("按钮51");
    QWidget* window = OpenWindow("监控关键词设定（关键词用“|”隔开）");
    ASSERT_TRUE(window);
    // As for a user, events flow between two keys.
    const auto typeKeys = [box = Find(window, "编辑框1")](const QString& keys) {
        for (const QChar key : keys) {
            QTest::keyClicks(box, key);
            QCoreApplication::processEvents();
        }
    };
    {
        const FullDisk full(4);
        // Eleven keys are typed and eleven writes fail, but one message is expected.
        app.dialogs.ExpectMessage(kNotSaved);
        typeKeys("deal|refund");
        // The button answers for itself.
        app.dialogs.ExpectMessage("应用失败！无法写入设置文件 user.ini");
        Click(Find(window, "按钮1"));
    }
    typeKeys("|late");
    // The box stores its whole text with each key, so the part typed while the disk was full
    // arrives with the next successful write.
    EXPECT_EQ(app.ini.Read("监控关键词"), "deal|refund|late");
    {
        const FullDisk full(4);
        // Expected again because the writes of "|late" succeeded in between.
        app.dialogs.ExpectMessage(kNotSaved);
        typeKeys("|x");
    }
    window->close();

    // Another setting is another message. A click that stores three keys answers for itself, once, and says
    // nothing of a success.
    window = OpenCustomKeys(app);
    // Lives to the end of the test, so both actions below fail and the key must still be empty
    // when it is read.
    const FullDisk full(4);
    app.dialogs.ExpectMessage(kNotSaved);
    QTest::keyClick(Find(window, "编辑框2"), Qt::Key_P);
    app.dialogs.ExpectMessage(kNotSaved);
    Click(Find(window, "按钮2"));
    EXPECT_EQ(app.ini.Read("播放自定义键代码"), "");
}

TEST_F(Settings, AWriteThatFailsOnAWorkerIsToldOnTheWindowsThread) {
    SettingsSaveNotice notice(app.dialogs);
    // A UserIni obtained from the notice reports its failed writes through that notice. The app
    // itself is not started; its dialogs and folder are enough.
    const UserIni ini = notice.Store(app.folder.Path());
    const QThread* toldOn = nullptr;
    app.dialogs.ExpectMessage(kNotSaved, MessageResult::Ok, [&] { toldOn = QThread::currentThread(); });
    {
        const FullDisk full(4);
        // Joining inside the block keeps the disk full for the whole write. It also blocks this
        // thread meanwhile, so the message can be shown here only later, when WaitUntil lets
        // events flow.
        std::thread([&] { EXPECT_FALSE(ini.Write("提示音", "开启")); }).join();
    }
    ASSERT_TRUE(WaitUntil([&] { return app.dialogs.AllShown(); }));
    EXPECT_EQ(toldOn, QThread::currentThread());
}

TEST_F(Settings, ChosenFoldersCountFromTheNextStartAndAResetAtOnce) {
    const QString title = "修改软件输出文件夹";
    Open();
    QWidget* window = TickToOpen("选择框4", title);
    app.dialogs.ExpectFiles({app.folder.Path("别处/历史")});
    Click(Find(window, "按钮8"));
    app.dialogs.ExpectMessage("更改完毕！");
    Click(Find(window, "按钮6"));
    // Confirming the change does not even create the folder; the running app goes on with the old
    // one.
    EXPECT_FALSE(Exists("别处/历史"));

    app.Close();
    Open();
    app.ClickToolbar("历史");
    app.dialogs.ExpectMessage("您确认重置保存位置吗？");
    Click(Find(TickToOpen("选择框4", title), "按钮7"));
    app.ClickToolbar("历史");

    // The first entry comes from the click before the reset, the second from the click after it,
    // both within one run.
    EXPECT_EQ(app.desktop.opened, QStringList({app.folder.Path("别处/历史"), app.folder.Path("历史记录")}));
    // A reset alone leaves the stored path as it was. 按钮6, which confirmed the change above, is
    // not clicked after it.
    EXPECT_EQ(app.ini.Read("输出路径6"), app.folder.Path("别处/历史"));
}

TEST_F(Settings, AResetTakesTheBackupsAlongAndLeavesNoneBehind) {
    const QString ownBackup = QString("盘") + kProofreadingBackup;
    const QString defaultBackup = QString("Temp") + kProofreadingBackup;
    // The backup is written some time after the typing, so the file is polled; until it exists it
    // counts as empty. Comparing just the end allows for anything the file holds before the words.
    const auto typeAndWait = [&](const QString& words, const QString& backup) {
        app.ClickToolbar("使用向导");
        app.Click("按钮16");
        Type(app.Find("超级编辑框1"), words);
        return WaitUntil(
            [&] { return ReadWholeFile(app.folder.Path(backup)).value_or("").endsWith(words.toUtf8()); });
    };
    // With typing after the reset, the new backup must replace the one in the chosen folder at
    // once. Without it, closing has to remove the old backup from a folder that is no longer in
    // use.
    for (const bool typedAfterReset : {true, false}) {
        app.ini.Write("输出路径1", app.folder.Path("盘"));
        Open();
        ASSERT_TRUE(typeAndWait("old", ownBackup));
        app.ClickToolbar("设置");
        app.dialogs.ExpectMessage("您确认重置保存位置吗？");
        Click(Find(TickToOpen("选择框4", "修改软件输出文件夹"), "按钮7"));
        if (typedAfterReset) {
            ASSERT_TRUE(typeAndWait("new", defaultBackup));
            // Where the next start looks after a crash, if the reset is saved, is the newest text.
            EXPECT_FALSE(Exists(ownBackup));
        }
        app.Close();
        EXPECT_FALSE(Exists(ownBackup) || Exists(defaultBackup)) << typedAfterReset;
        Open();
        // An empty editor shows that the start found no backup to restore in either folder.
        EXPECT_EQ(app.Text("超级编辑框1"), "") << typedAfterReset;
        app.Close();
    }
}

TEST_F(Settings, TheCleanUpAtStartKeepsToItsLimitsAndSparesTexts) {
    // 1048576 * 19 / 10 gives 1992294 bytes, just short of two MiB. The converted sound of this
    // size must stay while 转换缓存 is 1 and go once it is 0.
    const QByteArray large((1 << 20) * 19 / 10, 'x');
    // The checks below go by index: 0 and 1 are the backups in Temp, 2 to 4 are texts among the
    // converted files.
    const QStringList spared{QString("Temp") + kLiveTextBackup, QString("Temp") + kProofreadingBackup,
                             "转换后的文件/a.txt", "转换后的文件/a.srt", "转换后的文件/b.doc"};
    for (const QString& file : spared) {
        app.folder.Write(file, "text");
    }
    app.folder.Write("Temp/a_按长度分割/1.wav", large);
    app.folder.Write("转换后的文件/a.wav", large);
    app.ini.Write({{"缓存清理", "开启"}, {"转换缓存", "1"}});

    Open();
    EXPECT_FALSE(Exists("Temp/a_按长度分割"));
    EXPECT_TRUE(Exists("转换后的文件/a.wav"));
    EXPECT_TRUE(Exists(spared[0]) && Exists(spared[1]));

    QWidget* window = TickToOpen("选择框29", "缓存自动清理");
    Type(Find(window, "编辑框2"), "0");
    // Return in the first box must not confirm the window; in the second box it does.
    QTest::keyClick(Find(window, "编辑框1"), Qt::Key_Return);
    EXPECT_TRUE(OpenWindow("缓存自动清理"));
    app.dialogs.ExpectMessage("设置成功！");
    QTest::keyClick(Find(window, "编辑框2"), Qt::Key_Return);
    app.Close();
    // The meeting's words came back from their backup, and no recording has taken them into its folder yet.
    EXPECT_TRUE(Exists(spared[0]));
    EXPECT_FALSE(Exists(spared[1]));
    Open();
    // Removed by the second start, which reads the new limit. The texts beside it stay even at 0.
    EXPECT_FALSE(Exists("转换后的文件/a.wav"));
    EXPECT_TRUE(Exists(spared[2]) && Exists(spared[3]) && Exists(spared[4]));
}

TEST_F(Settings, TheCleanUpAtStartLeavesRecordingsThatShareItsFolders) {
    for (const char* file : {"盘/旧.wav", "盘/会议/周一/完整录音.wav", "共用/剪辑.wav"}) {
        // All three have the same size, so the two that stay are not spared for being small.
        app.folder.Write(file, QByteArray(1 << 20, 'x'));
    }
    // The folder of 输出路径3 lies inside that of 输出路径1, and 输出路径2 and 输出路径7 name one folder,
    // differing by a trailing slash. Compared as plain strings, those two would look like separate
    // folders.
    app.ini.Write({{"缓存清理", "开启"},
                   {"输出路径1", app.folder.Path("盘")},
                   {"输出路径3", app.folder.Path("盘/会议")},
                   {"输出路径2", app.folder.Path("共用")},
                   {"输出路径7", app.folder.Path("共用/")}});
    Open();

    EXPECT_FALSE(Exists("盘/旧.wav"));
    EXPECT_TRUE(Exists("盘/会议/周一/完整录音.wav"));
    EXPECT_TRUE(Exists("共用/剪辑.wav"));
}

// The other one may be recording a meeting into these folders.
TEST_F(Settings, NeitherCleanUpTouchesTheFoldersWhileAnotherProgramRuns) {
    const QString meeting = "历史记录/会议录音/今天/完整录音.wav";
    app.folder.Write("Temp/1_3.wav", QByteArray(1 << 20, 'x'));
    app.folder.Write(meeting, "x");
    app.ini.Write("缓存清理", "开启");
    {
        // Plays the other program: as long as this object lives, the app has to leave the folders
        // alone. The app is closed inside the block, before the object goes.
        const ScratchSweeper running(app.folder.Path(), PrepareOutputFolders(app.folder.Path()));
        Open();
        EXPECT_TRUE(Exists("Temp/1_3.wav"));
        app.dialogs.ExpectMessage("另一个Vormeli窗口正在运行");
        app.Click("按钮10");
        EXPECT_TRUE(Exists(meeting));
        app.Close();
    }
    Open();
    // The same file disappears on this start, so the other program was what had protected it.
    EXPECT_FALSE(Exists("Temp/1_3.wav"));
    ClearCache("清理完毕！");
    EXPECT_FALSE(Exists(meeting));
}

TEST_F(Settings, ClearingTheCacheIsRefusedWhileAJobRuns) {
    app.folder.Write("转换后的文件/a.wav", "x");
    Open();
    // The job ends only once events flow again.
    const auto startJob = [&] { app.Find<QAbstractButton>("按钮13")->click(); };
    // The job starts while the question is still open, so a check made before asking is not
    // enough; the app has to look again after the answer.
    app.dialogs.ExpectMessage("您确认清理软件缓存吗？", MessageResult::Ok, startJob);
    // The first click brings the question, whose answer starts the job, and then the refusal. The
    // second meets the running job and is refused without a question.
    for (int attempt = 0; attempt < 2; ++attempt) {
        app.dialogs.ExpectMessage("录音或任务尚未结束");
        app.Find<QAbstractButton>("按钮10")->click();
    }
    app.Close();
    EXPECT_TRUE(Exists("转换后的文件/a.wav"));
}

TEST_F(Settings, ClearingTheCacheFollowsNoLinkAndKeepsTheResults) {
    for (const char* file : {"历史记录/会议录音/旧/完整录音.wav", "转换后的文件/a.wav", "转换后的文件/a.txt",
                             "自己的/珍贵.wav"}) {
        app.folder.Write(file, "x");
    }
    Open();
    // Points from the cache into a folder of the user's. The link must go, while the file behind
    // it must stay.
    QFile::link(app.folder.Path("自己的"), app.folder.Path("Temp/链接"));
    app.dialogs.ExpectMessage("您确认清理软件缓存吗？", MessageResult::Cancel);
    app.Click("按钮10");
    EXPECT_TRUE(Exists("转换后的文件/a.wav"));

    ClearCache("清理完毕！");

    // The recording's own folder goes, but the folder that holds all recordings remains.
    EXPECT_FALSE(Exists("历史记录/会议录音/旧") || Exists("转换后的文件/a.wav") || Exists("Temp/链接"));
    EXPECT_TRUE(Exists("历史记录/会议录音") && Exists("转换后的文件/a.txt") && Exists("自己的/珍贵.wav"));
}

// The backups hold words that are in no other file: a crash right after the clean-up must not lose them.
TEST_F(Settings, ClearingTheCacheKeepsTheBackupsOfTheTextsInHand) {
    const QString meeting = QString("Temp") + kLiveTextBackup;
    const QString proofreading = QString("Temp") + kProofreadingBackup;
    // Written before the start, as if left by an earlier run, so that the app takes these words
    // over.
    app.folder.Write(meeting, EncodeGbk(u"上次会议的内容"));
    Open();
    app.ClickToolbar("使用向导");
    app.Click("按钮16");
    Type(app.Find("超级编辑框1"), "校对");
    // Without this wait the clean-up might run before there is a backup to spare.
    ASSERT_TRUE(WaitUntil([&] { return ReadTextFile(app.folder.Path(proofreading)) == "校对"; }));
    app.folder.Write("Temp/旧.wav", "x");
    app.ClickToolbar("设置");

    ClearCache("清理完毕！");

    EXPECT_FALSE(Exists("Temp/旧.wav"));
    EXPECT_EQ(ReadTextFile(app.folder.Path(proofreading)), "校对");
    app.Close();
    Open();
    EXPECT_EQ(app.Text("编辑框7"), "上次会议的内容");
}

TEST_F(Settings, ClearingTheCacheRefusesTheUsersOwnFolders) {
    const QString letter = QDir::homePath() + "/Documents/信.wav";
    ASSERT_TRUE(WriteWholeFile(letter, "x"));
    QFile::link(QDir::homePath(), app.folder.Path("家"));
    // Three roads to folders that must not be emptied: "Temp/.." resolves to the app's own folder,
    // 家 is a link to the home directory, and the last names Documents with a trailing slash.
    app.ini.Write({{"输出路径1", app.folder.Path("Temp/..")},
                   {"输出路径4", app.folder.Path("家")},
                   {"输出路径7", QDir::homePath() + "/Documents/"}});
    Open();

    ClearCache("以下文件夹未能清理");

    EXPECT_TRUE(FileExists(letter));
    // It lies in the folder to which "Temp/.." leads.
    EXPECT_TRUE(Exists("user.ini"));
}

TEST_F(Settings, OnlyALinkWithAnAddressCanBeOpened) {
    // The address contains "=" and ";", so the value must run from the first "=" to the end of the
    // line. 按钮53 has no entry, and its click must add nothing to the opened links.
    app.folder.Write("services.ini", "[links]\n图片框9=https://example.invalid/a?b=c;d\n");
    Open();
    app.Click("图片框9");
    app.Find<QAbstractButton>("按钮53")->click();
    EXPECT_EQ(app.desktop.links, QStringList{"https://example.invalid/a?b=c;d"});
}

}  // namespace

}  // namespace vormeli::test
