#pragma once

#include <QString>

#include <memory>

namespace vormeli::test {

// Some drives keep nothing beside a file's content (vfat, exFAT, some network shares). A test that needs one
// runs once more in a child process with a mount namespace of its own, in which it may mount such a drive
// without touching the machine's.
//
// In the test's own process: runs the test in that child, fails unless it passes there, and returns false.
// In the child: returns true.
bool RunsWithOwnMounts();

class Mount {
public:
    explicit Mount(QString folder) : folder_(std::move(folder)) {}
    Mount(const Mount&) = delete;
    Mount& operator=(const Mount&) = delete;
    ~Mount();

private:
    QString folder_;
};

// In that child: a fresh, empty drive at `folder` that takes no extended attributes, until the result goes.
// Fails the test when it cannot be made.
std::unique_ptr<Mount> MountDriveWithoutNotes(const QString& folder);

}  // namespace vormeli::test
