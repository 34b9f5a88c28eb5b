#pragma once

#include <QString>

#include <optional>

#include "core/output_folders.h"
#include "core/pace.h"
#include "core/workers.h"

namespace vormeli {

// A text's copy in the temp folder, for the start after a crash. Writes run on a worker, one at a time, so
// typing never waits for the disk; of the texts that arrive meanwhile only the newest is written.
class TextBackup {
public:
    // `file` begins with a "/".
    TextBackup(const Folders& folders, QString file, Pace pace)
        : folders_(folders), file_(std::move(file)), pace_(pace), writtenTo_(folders.Get().tempFolder) {}
    // The file then holds the latest text.
    ~TextBackup();

    QString Read() const;
    // An empty text leaves the last one in the file.
    void Keep(const QString& text);

private:
    bool Write(const QString& text) const;
    void WriteWaitingText();

    const Folders& folders_;
    QString file_;
    Pace pace_;
    // Where the copy is: the temp folder of the start until a reset of the folders moves it.
    mutable QString writtenTo_;
    QString waiting_;
    std::optional<Workers> workers_{std::in_place};
};

}  // namespace vormeli
