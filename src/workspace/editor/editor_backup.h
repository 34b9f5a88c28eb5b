#pragma once

#include <QString>

#include "core/output_folders.h"
#include "core/pace.h"
#include "core/workers.h"

namespace vormeli {

// The editor's plain text in the temp folder, for the start after a crash. Writes run on a worker, one at a
// time; of the texts that arrive meanwhile only the newest is written.
class EditorBackup {
public:
    EditorBackup(const Folders& folders, Pace pace) : folders_(folders), pace_(pace) {}

    QString Read() const;
    // An empty text leaves the last one in the file.
    void Keep(const QString& text);

private:
    void WriteNext();

    const Folders& folders_;
    Pace pace_;
    QString waiting_;
    Workers workers_;
};

}  // namespace vormeli
