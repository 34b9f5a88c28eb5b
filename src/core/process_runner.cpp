#include "core/process_runner.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QEventLoop>
#include <QProcess>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <array>
#include <csignal>
#include <utility>

namespace vormeli {

using namespace std::chrono_literals;

namespace {

// QProcess does not tell when a running child closes its output, so the pipe is our own.
class OutputPipe {
public:
    OutputPipe() {
        if (pipe2(ends_.data(), O_CLOEXEC) == 0) {
            fcntl(ReadEnd(), F_SETFL, O_NONBLOCK);
        }
    }
    OutputPipe(const OutputPipe&) = delete;
    OutputPipe& operator=(const OutputPipe&) = delete;
    ~OutputPipe() {
        CloseWriteEnd();
        close(ReadEnd());
    }

    bool IsOpen() const { return ReadEnd() >= 0; }
    int ReadEnd() const { return ends_[0]; }
    void CloseWriteEnd() { close(std::exchange(ends_[1], -1)); }

    // For the child, before its program starts.
    void TakeOutput() const {
        dup2(ends_[1], STDOUT_FILENO);
        dup2(ends_[1], STDERR_FILENO);
    }

    // Appends all that the pipe holds now; false once it has ended.
    bool ReadInto(QByteArray& output) const {
        const qsizetype before = output.size();
        const int capacity = std::max(fcntl(ReadEnd(), F_GETPIPE_SZ), 4096);
        output.resize(before + capacity);
        const ssize_t count = read(ReadEnd(), output.data() + before, capacity);
        output.resize(before + std::max<ssize_t>(count, 0));
        return count != 0;
    }

private:
    std::array<int, 2> ends_{-1, -1};
};

}  // namespace

ProcessResult ProcessRunner::RunHidden(const QStringList& arguments, const QString& program,
                                       std::stop_token abort) const {
    if (arguments.isEmpty() || program.isEmpty() || abort.stop_requested()) {
        return {};
    }
    const std::stop_token closing = closing_.Get().get_token();
    OutputPipe pipe;
    if (!pipe.IsOpen()) {
        return {};
    }
    ProcessResult result;
    QEventLoop loop;
    QProcess child;
    child.setStandardInputFile(QProcess::nullDevice());
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.setChildProcessModifier([&pipe] {
        pipe.TakeOutput();
        // When we are killed, nobody is left to want the child's work.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
    });

    QSocketNotifier readable(pipe.ReadEnd(), QSocketNotifier::Read);
    QObject::connect(&readable, &QSocketNotifier::activated, &loop, [&] {
        if (!pipe.ReadInto(result.output)) {
            readable.setEnabled(false);
            // The pipe ends a moment before an exit is seen; only a child that lingers after that is killed.
            QTimer::singleShot(2s, &loop, &QEventLoop::quit);
        }
        // A tool that starts a daemon hands it the pipe, which then never ends.
        if (result.output.size() < 512 && result.output.contains("daemon not running")) {
            loop.quit();
        }
    });
    QObject::connect(&child, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer watch;
    watch.callOnTimeout(&loop, [&] {
        if (abort.stop_requested() || closing.stop_requested()) {
            loop.quit();
        }
    });
    watch.start(20ms);

    child.start(program, arguments, QIODevice::ReadOnly);
    pipe.CloseWriteEnd();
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
    pipe.ReadInto(result.output);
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
