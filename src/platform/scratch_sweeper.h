#pragma once

#include <QString>

#include "core/output_folders.h"

namespace vormeli {

// Removes the scratch folders that a killed run left in the output folders; being hidden, they would pile up
// unseen. Those of a running program are safe for as long as its own sweeper lives.
class ScratchSweeper {
public:
    ScratchSweeper(const QString& runDirectory, const OutputFolders& folders);
    ~ScratchSweeper();
    ScratchSweeper(const ScratchSweeper&) = delete;
    ScratchSweeper& operator=(const ScratchSweeper&) = delete;

    // No other program ran from the same directory when this one started.
    bool StartedAlone() const { return startedAlone_; }
    // Another program from the same directory runs now.
    bool OthersRunning() const;

private:
    // The run directory, on which every running program holds a shared lock, and a read lock on its first
    // byte that others can ask about without letting go of their own.
    int directory_;
    bool startedAlone_;
};

}  // namespace vormeli
