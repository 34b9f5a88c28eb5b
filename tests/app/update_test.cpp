/*
 * Runs the program's self-update against a local server that offers a version, a program and its
 * signature. The fixture makes its own key pair, configures the public half and signs what it
 * publishes, so a test can spoil one part at a time. A good update ends the old program, starts
 * the new one and leaves a note by which the old file is deleted. After a failure the helpers
 * check that the old program still runs and that folder, settings and shortcut are as before.
 */
#include <sys/wait.h>

#include <QScopeGuard>

#include <csignal>

#include "core/output_folders.h"
#include "harness/served_app.h"
#include "platform/desktop/desktop_shortcut.h"
#include "shell/remote/updater.h"
#include "support/cloud_services.h"
#include "support/full_disk.h"
#include "support/gate.h"
#include "support/sound_server.h"

namespace vormeli::test {

namespace {

constexpr const char* kProgramPath = "//gx/vormeli.exe";
constexpr const char* kSignaturePath = "//gx/vormeli.exe.sig";
constexpr const char* kOutdated = "版本过旧,双击进行自动升级";
constexpr const char* kQuestion = "是否立即升级软件到[2.0]如果遇到升级失败，请您到官网重新下载,谢谢！";
// A shell script as the new program: it creates the empty file ran, which proves that it was
// started.
constexpr const char* kRelease = "#!/bin/sh\n: >ran\n";

// The constructor leaves a complete, valid offer of version 2.0 behind, and tests replace single
// routes of it. The shortcut is removed because it lies outside the run directory and could be
// left from an earlier test.
class Update : public ServedApp {
protected:
    Update() {
        OpenSsl({"genpkey", "-algorithm", "ed25519", "-out", keys_.filePath("key.pem")});
        const QByteArray key =
            OpenSsl({"pkey", "-in", keys_.filePath("key.pem"), "-pubout", "-outform", "DER"});
        // The DER form of an Ed25519 public key is a fixed header followed by the 32 bytes of the
        // key, so the last 32 bytes are the raw key.
        Configure("update_key=" + key.right(32).toBase64());
        Serve("/bb/51.txt", "不允许");
        Serve("/bb/bb.txt", "2.0");
        Publish(kRelease);
        RemoveDesktopShortcut(kShortcutName);
    }

    static QByteArray OpenSsl(const QStringList& arguments) {
        const ProcessResult result = ProcessRunner().RunHidden(arguments, "openssl");
        EXPECT_TRUE(result.succeeded) << result.output.constData();
        return result.output;
    }

    // Ed25519 signs the message itself and not a digest made beforehand, hence -rawin and a file
    // for the whole program.
    QByteArray Sign(const QByteArray& program) const {
        EXPECT_TRUE(WriteWholeFile(keys_.filePath("release"), program));
        return OpenSsl({"pkeyutl", "-sign", "-rawin", "-inkey", keys_.filePath("key.pem"), "-in",
                        keys_.filePath("release")});
    }

    // Sets both routes together, so that the signature fits the program. Tests that need a
    // mismatch set the routes one by one.
    void Publish(const QByteArray& program) {
        server.Route("GET", kProgramPath, {.body = program});
        server.Route("GET", kSignaturePath, {.body = Sign(program)});
    }

    void StartOnSettings() {
        StartAndAwaitSwitches();
        app.ClickToolbar("设置");
    }

    // Messages are announced before the double click that brings them up. The status text must be
    // back at its first wording, which lets a test call this again for the next attempt.
    void ExpectUpdateFails(const QString& reason) {
        app.dialogs.ExpectMessage(kQuestion);
        app.dialogs.ExpectMessage(reason);
        DoubleClick(app.Find("状态条1"));
        AwaitMessages();
        EXPECT_TRUE(app.IsRunning());
        EXPECT_EQ(app.Text("版本状态"), kOutdated);
        ExpectNothingChanged();
    }

    // The filter covers a new program, a partial download and the trace of a started release; only
    // the old program may match it.
    void ExpectNothingChanged() const {
        EXPECT_EQ(QDir(app.folder.Path()).entryList({"Vormeli*", "update*", "ran"}), QStringList{"Vormeli"});
        EXPECT_EQ(BytesOf(oldProgram), "old");
        EXPECT_EQ(app.ini.Read("删除旧版本"), "");
        EXPECT_FALSE(DesktopShortcutStarts(kShortcutName, newProgram));
    }

    const QString oldProgram = app.folder.Write("Vormeli", "old");
    const QString newProgram = app.folder.Path("Vormeli2.0");

private:
    QTemporaryDir keys_;
};

TEST_F(Update, HandsOverToTheRealProgramWhichThenRemovesTheOldOne) {
    // The script only notes the process id, by which the test ends the program again.
    ASSERT_TRUE(QFile::copy(BuiltFile("Vormeli"), app.folder.Path("real")));
    // exec keeps the process id, so the number noted by the shell is that of the real program. It
    // is written under another name and then renamed, so a reader of pid never finds half a
    // number.
    Publish("#!/bin/sh\necho $$ >id && mv id pid\nexec ./real\n");
    // Set up before the first step that can leave the test early, so the successor does not
    // outlive it. Without a readable number the result is 0 and is skipped, since kill with 0
    // would hit the test's own process group.
    const auto endSuccessor = qScopeGuard([&] {
        if (const pid_t pid = ReadWholeFile(app.folder.Path("pid")).value_or("").trimmed().toInt(); pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    });
    StartOnSettings();
    const QString backup = app.folder.Write(QString("Temp") + kLiveTextBackup, "unsaved words");

    app.dialogs.ExpectMessage(kQuestion);
    DoubleClick(app.Find("状态条1"));
    ASSERT_TRUE(WaitUntil([&] { return !app.IsRunning(); }));
    EXPECT_TRUE(DesktopShortcutStarts(kShortcutName, newProgram));
    EXPECT_EQ(app.ini.Read("最新版本"), "2.0");
    EXPECT_EQ(app.ini.Read("更新提示"), "真");
    EXPECT_EQ(app.ini.Read("删除旧版本"), oldProgram);
    // Counted while the old program has left its loop but is not yet closed: the one request is
    // its own. The successor goes on only after Close, then deletes the old file and empties the
    // entry.
    EXPECT_EQ(server.Requests("/bb/Connect.txt").size(), 1) << "the new program did not wait";

    app.Close();
    EXPECT_TRUE(WaitUntil([&] { return app.ini.Read("删除旧版本").isEmpty(); }));
    EXPECT_FALSE(FileExists(oldProgram));
    EXPECT_TRUE(FileExists(backup));
}

TEST_F(Update, RetriesFromTheStartAndKeepsAnExistingShortcutAlive) {
    server.Route("GET", kProgramPath, [this](const ServedRequest&) {
        // Replies are cut off until the sixth request, which gets the whole program. The saved
        // file must equal the release exactly, so parts of broken attempts may not remain in it.
        const bool last = server.Requests(kProgramPath).size() == 6;
        return Reply{.body = kRelease, .ending = last ? Reply::Ending::Whole : Reply::Ending::CutOff};
    });
    CreateDesktopShortcut(kShortcutName, oldProgram);
    StartOnSettings();
    ClickForMessage(app.Find("按钮25"), kQuestion);
    // A question that is open at that moment does not keep the old program alive.
    QDialog question(app.Window());
    // A modal dialog left open must not block the exit that the update asks for.
    question.setModal(true);
    question.show();

    ASSERT_TRUE(WaitUntil([&] { return !app.IsRunning() && FileExists(app.folder.Path("ran")); }));
    EXPECT_EQ(BytesOf(newProgram), kRelease);
    EXPECT_TRUE(DesktopShortcutStarts(kShortcutName, newProgram));
}

TEST_F(Update, WaitsForARunningMeetingAndItsLastWords) {
    const SoundServer microphone;
    Gate gate;
    CloudServices cloud;
    // The gate is declared before the service, so it still exists when the service and its
    // callback are destroyed.
    cloud.OnRecognition([&](const RecognitionRequest& request) {
        gate.Wait(request.closing);
        return "你好";
    });
    // Adds to the settings file and does not replace it, because the update key stands there too.
    app.folder.Write("services.ini", BytesOf(app.folder.Path("services.ini")) + cloud.ServicesIni());
    StartAndAwaitSwitches();
    app.ClickToolbar("会议录音");
    app.Click("按钮1");
    Click(Find(OpenWindow("录音设置"), "按钮1"));
    app.Click("按钮24");

    app.dialogs.ExpectMessage(kQuestion);
    DoubleClick(app.Find("状态条1"));
    // Also ends when the program has quit, so a wrong exit shows at once and not after the full
    // waiting time.
    ASSERT_TRUE(WaitUntil([&] { return !app.IsRunning() || app.Text("版本状态").contains("录音结束后"); }));
    ASSERT_EQ(app.Text("按钮1"), "停止录音");
    ASSERT_TRUE(WaitUntil([&] { return cloud.Recognitions().size() >= 3; }));
    app.Click("按钮1");
    // Recording has stopped, but the last words are still held at the gate, so the new program may
    // not have started yet.
    EXPECT_FALSE(FileExists(app.folder.Path("ran")));
    gate.Open();

    ASSERT_TRUE(WaitUntil([&] { return !app.IsRunning() && FileExists(app.folder.Path("ran")); }));
    app.Close();
    // Each recognition answers with the same word, so the number of requests gives the full text.
    // A lost last reply would make it shorter.
    const QString words = QString("你好").repeated(cloud.Recognitions().size());
    EXPECT_EQ(ReadTextFile(app.desktop.opened.last() + "/识别文本.txt"), words);
    EXPECT_EQ(ReadTextFile(app.folder.Path("Temp") + kLiveTextBackup), words);
}

TEST_F(Update, NeverRunsWhatIsUnsignedAlteredOrCutOff) {
    // The signature of the good release serves for the altered and the empty program too, which it
    // does not fit. One byte more on a valid signature is refused as well. An incomplete reply or
    // a status of 404 is reported as a failed download, even with the right body.
    const Reply signature{.body = Sign(kRelease)};
    const struct {
        const char* name;
        Reply program;
        Reply signature;
        const char* reason;
    } cases[]{
        {"unsigned", {.body = kRelease}, {.status = 404}, "签名"},
        {"altered", {.body = kRelease + QByteArray("\n")}, signature, "签名"},
        {"long signature", {.body = kRelease}, {.body = signature.body + '\n'}, "签名"},
        {"empty", {}, signature, "签名"},
        {"cut off", {.body = kRelease, .ending = Reply::Ending::CutOff}, signature, "未能完整下载"},
        {"error page", {.body = kRelease, .status = 404}, signature, "未能完整下载"},
    };
    StartOnSettings();
    for (const auto& offered : cases) {
        SCOPED_TRACE(offered.name);
        server.Route("GET", kProgramPath, offered.program);
        server.Route("GET", kSignaturePath, offered.signature);
        ExpectUpdateFails(offered.reason);
    }
}

TEST_F(Update, StaysWhenTheNewProgramCannotBeStartedOrSaved) {
    StartOnSettings();
    {
        // The limit ends with this block, so the settings are read and the later attempts made
        // with room on the disk.
        const FullDisk full(4);
        app.dialogs.ExpectMessage(kQuestion);
        app.dialogs.ExpectMessage("保存失败！无法写入设置文件 user.ini");
        app.dialogs.ExpectMessage("无法保存");
        DoubleClick(app.Find("状态条1"));
        AwaitMessages();
    }
    EXPECT_EQ(app.ini.Read("最新版本"), "");
    ExpectNothingChanged();
    // The first is text without an interpreter line; the second does start but ends at once with
    // 127, the shell's code for a command not found. Both are properly signed, so it is the start
    // that fails.
    for (const char* program : {"no program", "#!/bin/sh\nexit 127\n"}) {
        Publish(program);
        ExpectUpdateFails("无法启动");
    }
    // The limit lies between the small settings file and the program of more than 100,000 bytes,
    // so this time the program is what cannot be saved. The added characters form a shell comment.
    Publish(kRelease + QByteArray(100'000, '#'));
    const FullDisk full(50'000);
    ExpectUpdateFails("无法保存");
}

TEST_F(Update, ShowsProgressStartsNoSecondDownloadAndLeavesNothingAtExit) {
    // The reply stops halfway and stays open, which holds the download at 50% for the checks that
    // follow.
    server.Route("GET", kProgramPath, {.body = QByteArray(50'000, '#'), .ending = Reply::Ending::Stall});
    StartOnSettings();
    ClickForMessage(app.Find("按钮25"), kQuestion);
    ASSERT_TRUE(WaitUntil([&] { return app.Text("版本状态") == "更新中50%|0kb/秒"; }));
    // 449 of 1000 is rounded to 45%. 131584 bytes are 128.5 kilobytes, of which the text shows
    // four characters, 128. with its point.
    EXPECT_EQ(UpdateProgressText(449, 1000, 131584), "更新中45%|128.kb/秒");
    ClickForMessage(app.Find("按钮25"), "正在下载");

    app.Close();
    EXPECT_EQ(server.Requests(kProgramPath).size(), 1);
    ExpectNothingChanged();
}

TEST_F(Update, DownloadsNothingWithoutConsentAFitVersionAndAKey) {
    StartOnSettings();
    ClickForMessage(app.Find("按钮25"), kQuestion, MessageResult::Cancel);
    // The version becomes part of the new file's name, as in Vormeli2.0, so empty text, path
    // separators and a trailing line break are refused before a download.
    for (const char* version : {"", "/../../x", "2\\0", "2.0\r\n"}) {
        Serve("/bb/bb.txt", version);
        ClickForMessage(app.Find("按钮25"), "版本号无效");
    }
    // The target would be the file of the running program itself.
    EXPECT_FALSE(UpdateTarget(app.folder.Write("Vormeli1.5", "running"), "1.5"));
    server.Route("GET", "/bb/bb.txt", {.body = "2.0", .status = 503});
    ClickForMessage(app.Find("按钮25"), "无法连接服务器");

    app.Close();
    // A good version is served again, so the missing key is the only reason left to refuse.
    Serve("/bb/bb.txt", "2.0");
    Configure();
    StartOnSettings();
    ClickForMessage(app.Find("按钮25"), "公钥");
    EXPECT_TRUE(server.Requests(kProgramPath).isEmpty());
    EXPECT_EQ(app.ini.Read("最新版本"), "");
}

TEST_F(Update, TheNewestVersionIsOfferedNothing) {
    // With this answer the same click and double click lead to a message and the notice window,
    // and no upgrade is offered.
    Serve("/bb/51.txt", "允许");
    StartOnSettings();
    ClickForMessage(app.Find("按钮25"), "已是最新版本，无需更新！");
    DoubleClick(app.Find("状态条1"));
    EXPECT_TRUE(WaitUntil([] { return OpenWindow("官网公告"); }));
    EXPECT_TRUE(server.Requests(kProgramPath).isEmpty());
}

TEST_F(Update, DeletesOnlyAnotherFileOfTheRunDirectory) {
    const RunDirectory elsewhere;
    const QString foreign = elsewhere.Write("Vormeli0.9", "foreign");
    // Bears the name of the foreign file. It would be deleted if only the name of the entry were
    // looked at and its folder ignored.
    const QString namesake = app.folder.Write("Vormeli0.9", "older");
    QFile::link(elsewhere.Path(), app.folder.Path("link"));
    // The running program under two spellings, a file elsewhere reached directly, through a link
    // and by a relative path, then a file in a subfolder and a folder. For each one the entry
    // stays in the settings too.
    const QString spared[]{oldProgram,
                           app.folder.Path("./Vormeli"),
                           foreign,
                           app.folder.Path("link/Vormeli0.9"),
                           QDir(app.folder.Path()).relativeFilePath(foreign),
                           app.folder.Write("历史记录/会议.wav", "sound"),
                           app.folder.Path("历史记录")};
    for (const QString& path : spared) {
        app.ini.Write("删除旧版本", path);
        DeleteOldVersion(app.ini, oldProgram);
        EXPECT_TRUE(FileExists(QDir(app.folder.Path()).filePath(path))) << qPrintable(path);
        EXPECT_EQ(app.ini.Read("删除旧版本"), path);
    }
    EXPECT_TRUE(FileExists(namesake));
}

}  // namespace

}  // namespace vormeli::test
