#include "platform/update/hand_over.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QFile>

#include <array>
#include <csignal>
#include <optional>
#include <thread>

#include "core/files.h"

namespace vormeli {

namespace {

using namespace std::chrono_literals;

constexpr const char* kLockName = "/update.lock";
constexpr auto kProbation = 1s;
constexpr auto kLongestWait = 60s;

// In a session of its own and without our open files, so that it outlives us and holds nothing of ours.
std::optional<pid_t> Spawn(const QString& program, const QString& folder) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addchdir_np(&files, QFile::encodeName(folder).constData());
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

    QByteArray path = QFile::encodeName(program);
    const std::array<char*, 2> arguments{path.data(), nullptr};
    pid_t child = 0;
    const int error = posix_spawn(&child, arguments[0], &files, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    return error == 0 ? std::optional(child) : std::nullopt;
}

bool PassesProbation(pid_t child, const std::stop_token& abort) {
    for (const QDeadlineTimer end(kProbation); !abort.stop_requested(); std::this_thread::sleep_for(20ms)) {
        if (int status = 0; waitpid(child, &status, WNOHANG) == child) {
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
        if (end.hasExpired()) {
            return true;
        }
    }
    // The user is leaving, and would not expect a new window.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return false;
}

}  // namespace

HandOver::HandOver(const QString& runDirectory)
    : runDirectory_(runDirectory), lock_(runDirectory + kLockName) {}

bool HandOver::StartSuccessor(const QString& program, std::stop_token abort) {
    if (!lock_.tryLock()) {
        return false;
    }
    const std::optional<pid_t> child = Spawn(program, runDirectory_);
    const bool started = child && PassesProbation(*child, abort);
    if (!started) {
        lock_.unlock();
    }
    return started;
}

void WaitForPredecessor(const QString& runDirectory) {
    if (!FileExists(runDirectory + kLockName)) {
        return;
    }
    // Taking the lock also clears one whose owner has died.
    QLockFile lock(runDirectory + kLockName);
    const QDeadlineTimer end(kLongestWait);
    while (!lock.tryLock() && lock.error() == QLockFile::LockFailedError && !end.hasExpired()) {
        std::this_thread::sleep_for(50ms);
    }
}

}  // namespace vormeli
