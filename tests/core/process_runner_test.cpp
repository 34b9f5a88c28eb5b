#include "core/process_runner.h"

#include <sys/wait.h>
#include <unistd.h>

#include <QTimer>
#include <QWidget>

#include <future>

#include "core/files.h"
#include "support/run_directory.h"
#include "support/testing.h"

namespace vormeli::test {

namespace {

// Says "$1" and creates the file $1, waits for the file $2, and says "$1" again.
constexpr const char* kMeet =
    R"(cd "$0"; printf "$1"; touch "$1"; until [ -e "$2" ]; do sleep 0.02; done; printf "$1")";

ProcessResult RunScript(const QString& script) {
    return ProcessRunner().RunHidden({"-c", script}, "sh");
}

}  // namespace

TEST(ProcessRunner, PassesArgumentsUntouchedAndGivesNoInput) {
    const ProcessResult echoed = ProcessRunner().RunHidden({"[%s]", "a b", "$(id);\"*", "", "中"}, "printf");
    EXPECT_EQ(echoed.output, "[a b][$(id);\"*][][中]");
    EXPECT_TRUE(echoed.succeeded);

    EXPECT_EQ(RunScript("read answer || printf unanswered").output, "unanswered");
}

TEST(ProcessRunner, CollectsBothChannelsAndTellsFailure) {
    const ProcessResult failed = RunScript("printf a; head -c 300000 /dev/zero >&2; printf b; exit 3");
    EXPECT_EQ(failed.output, 'a' + QByteArray(300'000, '\0') + 'b');
    EXPECT_FALSE(failed.succeeded);

    EXPECT_FALSE(RunScript("kill -9 $$").succeeded);
    EXPECT_FALSE(ProcessRunner().RunHidden({"x"}, "/no/such/program").succeeded);
    EXPECT_FALSE(ProcessRunner().RunHidden({}, "true").succeeded);
}

TEST(ProcessRunner, EndsAChildThatWouldNeverFinish) {
    EXPECT_EQ(RunScript("printf 'daemon not running'; exec sleep 999").output, "daemon not running");
    EXPECT_TRUE(RunScript("printf '%600s daemon not running' x; sleep 0.1").succeeded);
    EXPECT_FALSE(RunScript("exec sleep 999 >&- 2>&-").succeeded);
}

TEST(ProcessRunner, OverlappingRunsKeepTheirOutputsApart) {
    const RunDirectory folder;
    const ProcessRunner runner;
    auto other = std::async(std::launch::async, [&] {
        return runner.RunHidden({"-c", kMeet, folder.Path(), "b", "a"}, "sh");
    });

    EXPECT_EQ(runner.RunHidden({"-c", kMeet, folder.Path(), "a", "b"}, "sh").output, "aa");
    EXPECT_EQ(other.get().output, "bb");
}

TEST(ProcessRunner, TheWindowRepaintsDuringARunOnItsThread) {
    struct Window : QWidget {
        void paintEvent(QPaintEvent*) override {
            if (FileExists(folder.Path("started"))) {
                folder.Write("painted", "");
            }
        }
        RunDirectory folder;
    } window;
    window.show();
    QTimer timer;
    timer.callOnTimeout([&] { window.update(); });
    timer.start(10);

    EXPECT_TRUE(
        ProcessRunner().RunHidden({"-c", kMeet, window.folder.Path(), "started", "painted"}, "sh").succeeded);
}

TEST(ProcessRunner, AChildEndsWhenWeAreKilled) {
    const RunDirectory folder;
    const pid_t victim = fork();
    if (victim == 0) {
        ProcessRunner().RunHidden(
            {"-c", "echo $$ >\"$0\"; kill -9 $PPID; exec sleep 100", folder.Path("pid")}, "sh");
        _exit(1);
    }
    ASSERT_EQ(waitpid(victim, nullptr, 0), victim);
    const QString commandLine = "/proc/" + BytesOf(folder.Path("pid")).trimmed() + "/cmdline";
    EXPECT_TRUE(WaitUntil([&] { return ReadWholeFile(commandLine).value_or("").isEmpty(); }));
}

TEST(ProcessRunner, AbortEndsOneRunAndCloseEndsAll) {
    const RunDirectory folder;
    ProcessRunner runner;
    const auto start = [&](const QString& name, std::stop_token abort) {
        auto run = std::async(std::launch::async, [&, name, abort] {
            return runner.RunHidden({"-c", kMeet, folder.Path(), name, "never"}, "sh", abort);
        });
        EXPECT_TRUE(WaitUntil([&] { return FileExists(folder.Path(name)); }));
        return run;
    };
    std::stop_source abort;
    auto aborted = start("a", abort.get_token());
    auto closed = start("b", {});

    abort.request_stop();
    EXPECT_FALSE(aborted.get().succeeded);
    EXPECT_EQ(closed.wait_for(std::chrono::seconds(0)), std::future_status::timeout);

    runner.Close();
    EXPECT_FALSE(closed.get().succeeded);
    EXPECT_TRUE(runner.RunHidden({"-c", "sleep 0.1"}, "sh").succeeded);
}

}  // namespace vormeli::test
