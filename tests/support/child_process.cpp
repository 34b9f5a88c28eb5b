#include "support/child_process.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>

#include <csignal>

namespace vormeli::test {

void StartChild(QProcess& child, const QString& program, const QStringList& arguments) {
    child.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    child.setStandardInputFile(QProcess::nullDevice());
    child.start(program, arguments);
    EXPECT_TRUE(child.waitForStarted()) << "cannot start " << qPrintable(program);
}

void EndChild(QProcess& child) {
    child.kill();
    child.waitForFinished();
}

QString RunTool(const QString& program, const QStringList& arguments) {
    QProcess tool;
    StartChild(tool, program, arguments);
    EXPECT_TRUE(tool.waitForFinished(120'000) && tool.exitStatus() == QProcess::NormalExit &&
                tool.exitCode() == 0)
        << qPrintable(program + ' ' + arguments.join(' ') + ": " + tool.readAllStandardError());
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

}  // namespace vormeli::test
