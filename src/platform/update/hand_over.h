#pragma once

#include <QLockFile>
#include <QString>

#include <stop_token>

namespace vormeli {

// Passes a run directory from this program to its next version. The successor is started while this program
// can still report a failure, but it touches nothing until this object is gone.
class HandOver {
public:
    explicit HandOver(const QString& runDirectory);

    // Blocks for up to a second: a program that fails at once, for want of a library say, has not started.
    [[nodiscard]] bool StartSuccessor(const QString& program, std::stop_token abort = {});

private:
    QString runDirectory_;
    QLockFile lock_;
};

// The successor's side. Returns at once when no hand-over is under way.
void WaitForPredecessor(const QString& runDirectory);

}  // namespace vormeli
