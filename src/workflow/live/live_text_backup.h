#pragma once

#include <QString>

#include <optional>

#include "core/output_folders.h"
#include "core/workers.h"

namespace vormeli {

// The copy of the live text that outlasts a crash. It is written on a worker, so typing never waits for the
// disk.
class LiveTextBackup {
public:
    explicit LiveTextBackup(const Folders& folders) : folders_(folders) {}
    // The file then holds the latest text.
    ~LiveTextBackup();

    QString Read() const;
    // An empty text leaves the last one in the file.
    void BackupLiveText(const QString& text);

private:
    void WriteWaitingText();

    const Folders& folders_;
    QString waiting_;
    std::optional<Workers> workers_{std::in_place};
};

}  // namespace vormeli
