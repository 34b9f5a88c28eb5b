/*
 * Reruns the current test in a child process that may mount file systems, and ties each mount to
 * an object that undoes it. An environment variable tells the two processes apart: the parent sets
 * it for the child, where RunsWithOwnMounts then returns true at once. In the parent it returns
 * false after judging the child's run, and the test should end there, since mounting belongs to
 * the child.
 */
#include "support/own_mounts.h"

#include <gtest/gtest.h>
#include <sys/mount.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <cerrno>
#include <cstring>

#include "platform/source_note.h"
#include "support/child_process.h"

namespace vormeli::test {

namespace {

constexpr const char* kInChild = "VORMELI_TEST_OWN_MOUNTS";

}  // namespace

bool RunsWithOwnMounts() {
    if (qEnvironmentVariableIsSet(kInChild)) {
        return true;
    }
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const QString name = QString("%1.%2").arg(test.test_suite_name(), test.name());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without this the child would start a child in turn.
    environment.insert(kInChild, "1");
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // Root only inside its own user namespace, so that an ordinary user can run it too.
    StartChild(child, "unshare",
               {"--user", "--map-root-user", "--mount", "--propagation", "private", "--",
                QCoreApplication::applicationFilePath(), "--gtest_filter=" + name});
    const bool ended = child.waitForFinished(180'000);
    if (!ended) {
        EndChild(child);
    }
    const QString output = QString::fromUtf8(child.readAll());
    // An exit code of 0 is not enough: googletest also returns it when the filter matches nothing
    // or the test is skipped. The summary line shows that one test did pass.
    EXPECT_TRUE(ended && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 &&
                output.contains("[  PASSED  ] 1 test."))
        << "in a mount namespace of its own:\n"
        << qPrintable(output);
    return false;
}

Mount::~Mount() {
    // Lazily: the program may still hold a file there.
    umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
}

std::unique_ptr<Mount> MountDriveWithoutNotes(const QString& folder) {
    EXPECT_TRUE(QDir().mkpath(folder));
    // ramfs keeps no extended attributes, and needs no device.
    if (mount("vormeli-test", QFile::encodeName(folder).constData(), "ramfs", MS_NOSUID | MS_NODEV,
              "mode=0755") != 0) {
        ADD_FAILURE() << "cannot mount a drive at " << qPrintable(folder) << ": " << std::strerror(errno);
        return nullptr;
    }
    auto drive = std::make_unique<Mount>(folder);
    const QString probe = folder + "/probe";
    EXPECT_TRUE(QFile(probe).open(QIODevice::WriteOnly));
    // Checks the premise of the tests that use this drive: a file can be created, but a note on it
    // is refused.
    EXPECT_FALSE(NoteSource(probe, "a source")) << "the drive keeps notes";
    QFile::remove(probe);
    return drive;
}

}  // namespace vormeli::test
