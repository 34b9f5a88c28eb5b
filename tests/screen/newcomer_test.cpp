/*
 * Drives the installed program from outside, as a user would: xdotool moves the pointer and types
 * on a separate X server with a window manager and a small file manager. The places to click are
 * measured beforehand on a copy of the program inside the test process. A recording is dragged in,
 * its text is copied out through the clipboard, and the program must then close normally.
 */
#include <QToolBar>

#include "harness/app.h"
#include "harness/installed_program.h"
#include "support/child_process.h"
#include "support/recorded_speech.h"
#include "support/x_server.h"

namespace vormeli::test {

namespace {

// Where the controls lie in a window of the default size, learnt from a copy of the program in this process.
QHash<QString, QPoint> ControlPlaces() {
    App app;
    app.Start();
    // The places are measured after this click, so the test must click the same button before it
    // uses the others.
    app.ClickToolbar("录音转文字");
    QCoreApplication::processEvents();
    const auto centre = [&](const QWidget* control) {
        return control->mapTo(app.Window(), control->rect().center());
    };
    QHash<QString, QPoint> places{{"录音转文字", centre(app.Find<QToolBar>("工具条1")->widgetForAction(
                                                     app.Find<QAction>("录音转文字")))}};
    for (const char* control : {"编辑框8", "编辑框6"}) {
        places[control] = centre(app.Find(control));
    }
    places["选择框7"] = app.Find("选择框7")->mapTo(app.Window(), QPoint(8, 9));
    return places;
}

// The command is split at spaces, so an argument that contains some needs double quotes, as the
// title below has.
QString Xdotool(const QString& command) {
    return RunTool("xdotool", QProcess::splitCommand(command));
}

QString WaitForWindow(const QString& title) {
    // The search waits until a window matches and prints one id per line; the first is taken. The
    // title is matched from its start.
    return Xdotool("search --sync --onlyvisible --name \"^" + title + '"').section('\n', 0, 0);
}

void PointAt(const QString& window, QPoint at) {
    Xdotool(QString("mousemove --window %1 %2 %3").arg(window).arg(at.x()).arg(at.y()));
}

}  // namespace

TEST(Newcomer, DropsARecordingOnTheInstalledProgramAndReadsItsWords) {
    const QHash<QString, QPoint> places = ControlPlaces();
    const XServer screen;
    QProcess windowManager;
    // Openbox runs the startup command itself, so the word shows that it is up before any window
    // is opened.
    StartChild(windowManager, "openbox", {"--startup", "echo ready"});
    ASSERT_TRUE(WaitUntil([&] { return windowManager.readAllStandardOutput().contains("ready"); }));
    InstalledProgram program;
    program.Start();
    const QString window = WaitForWindow("Vormeli");
    Xdotool("windowmove " + window + " 0 0");
    QProcess fileManager;
    StartChild(fileManager, BuiltFile("file_manager"), {kShortSpeech.Path()});
    const QString icon = WaitForWindow("file manager");
    Xdotool("windowmove " + icon + " 1160 100");
    // Each point lies inside one of the two moved windows, so neither is used before it has been
    // painted.
    ASSERT_TRUE(WaitUntil([&] { return !screen.IsBlackAt({20, 400}) && !screen.IsBlackAt({1210, 170}); }));

    for (const char* control : {"录音转文字", "选择框7"}) {
        PointAt(window, places[control]);
        Xdotool("click 1");
    }
    // The two programs agree on a drop while the pointer moves, so it travels as a hand does.
    PointAt(icon, {50, 50});
    Xdotool("mousedown 1");
    // The pointer covers the last 40 pixels in 21 steps of 0.05 s and stops at the centre of the
    // target.
    for (int offset = -40; offset <= 0; offset += 2) {
        PointAt(window, places["编辑框8"] + QPoint(offset, 0));
        Xdotool("sleep 0.05");
    }
    Xdotool("mouseup 1");
    // The window's title is the only sign from outside that recognition is done.
    ASSERT_TRUE(WaitUntil([&] { return Xdotool("getwindowname " + window) == "Vormeli—识别完成"; }));

    PointAt(window, places["编辑框6"]);
    Xdotool("click 1 key ctrl+a ctrl+c");
    // Started without a file, the helper is asked for the copied text. The program must still be
    // running, as it owns the clipboard.
    EXPECT_TRUE(
        WaitUntil([] { return RunTool(BuiltFile("file_manager"), {}).contains(kShortSpeech.sureWords); }));

    Xdotool("key alt+F4");
    EXPECT_TRUE(program.Process().waitForFinished());
    EXPECT_EQ(program.Process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.Process().exitCode(), 0);
    EndChild(fileManager);
    EndChild(windowManager);
}

}  // namespace vormeli::test
