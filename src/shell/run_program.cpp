/*
 * Starts the program and stays in the event loop until the program reports that it has finished.
 * The folder check comes first, so a refused run returns before it waits for a predecessor or
 * builds the program.
 */
#include "shell/run_program.h"

#include <QApplication>

#include "platform/desktop/desktop_shortcut.h"
#include "platform/desktop/system_desktop.h"
#include "platform/desktop/termination_watch.h"
#include "platform/update/hand_over.h"
#include "shell/program.h"
#include "toolkit/screen_dialogs.h"
#include "toolkit/theme.h"

namespace vormeli {

int RunProgram() {
    QApplication::setApplicationName("Vormeli");
    QApplication::setDesktopFileName(kShortcutName);
    // The caption window outlives any other, so the main window alone decides when the program ends.
    QApplication::setQuitOnLastWindowClosed(false);
    ApplyTheme();

    ScreenDialogs dialogs;
    if (RefuseArchiveRun(QApplication::applicationDirPath(), dialogs)) {
        return 0;
    }
    WaitForPredecessor(QApplication::applicationDirPath());
    SystemDesktop desktop;
    Program program({QApplication::applicationFilePath(), dialogs, desktop, Pace()});
    QObject::connect(&program, &Program::Finished, [] { QApplication::exit(0); });
    // The callback refers to the program, so the watch is declared after it and is destroyed
    // before it.
    const TerminationWatch termination([&program] { program.Interrupt(); });
    return QApplication::exec();
}

bool RefuseArchiveRun(const QString& runDirectory, Dialogs& dialogs) {
    // Either character anywhere in the path is enough: "C:/Temp/Rar$EX01" is refused, and so is
    // "C:/ABCDEF~1/app".
    const bool refused = runDirectory.contains('$') || runDirectory.contains('~');
    if (refused) {
        dialogs.Tell("禁止在压缩包内运行，请解压后运行，谢谢！");
    }
    return refused;
}

}  // namespace vormeli
