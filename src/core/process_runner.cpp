#include "core/process_runner.h"

#include <QEventLoop>
#include <QProcess>
#include <QTimer>

namespace vormeli {

using namespace std::chrono_literals;

ProcessResult ProcessRunner::RunHidden(const QStringList& arguments, const QString& program,
                                       std::stop_token abort) const {
    if (arguments.isEmpty() || program.isEmpty() || abort.stop_requested()) {
        return {};
    }
    const std::stop_token closing = closing_.Get().get_token();
    ProcessResult result;
    QEventLoop loop;
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.setStandardInputFile(QProcess::nullDevice());

    QObject::connect(&child, &QProcess::readyRead, &loop, [&] {
        result.output += child.readAll();
        // A tool that starts a daemon hands it the pipe, which then never ends.
        if (result.output.size() < 512 && result.output.contains("daemon not running")) {
            loop.quit();
        }
    });
    QObject::connect(&child, &QProcess::finished, &loop, &QEventLoop::quit);
    // The pipe ends a moment before an exit is seen; only a child that lingers after that is killed.
    QObject::connect(&child, &QProcess::readChannelFinished, &loop,
                     [&] { QTimer::singleShot(1s, &loop, &QEventLoop::quit); });
    QTimer watch;
    watch.callOnTimeout(&loop, [&] {
        if (abort.stop_requested() || closing.stop_requested()) {
            loop.quit();
        }
    });
    watch.start(20ms);

    child.start(program, arguments, QIODevice::ReadOnly);
    if (!child.waitForStarted()) {
        return {};
    }
    if (child.state() != QProcess::NotRunning) {
        loop.exec();
    }
    if (child.state() != QProcess::NotRunning && !child.waitForFinished(1)) {
        child.kill();
        child.waitForFinished();
    }
    result.output += child.readAll();
    result.succeeded = child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
    return result;
}

void ProcessRunner::Close() {
    closing_.Update(
        [](std::stop_source& source) { std::exchange(source, std::stop_source()).request_stop(); });
}

bool ProcessRunner::PingTest(const QString& host) {
    QProcess ping;
    ping.setProgram("ping");
    ping.setArguments({"-c", "3", "--", host});
    ping.setStandardOutputFile(QProcess::nullDevice());
    ping.setStandardErrorFile(QProcess::nullDevice());
    return ping.startDetached();
}

}  // namespace vormeli
