#include "workspace/editor/editor_backup.h"

#include <chrono>
#include <tuple>
#include <utility>

#include "core/files.h"

namespace vormeli {

namespace {

// Spares the disk while the user types.
constexpr std::chrono::milliseconds kRestAfterWrite(250);

}  // namespace

QString EditorBackup::Read() const {
    return ReadTextFile(folders_.Get().tempFolder + kProofreadingBackup).value_or(QString());
}

void EditorBackup::Keep(const QString& text) {
    if (!text.isEmpty()) {
        waiting_ = text;
        WriteNext();
    }
}

void EditorBackup::WriteNext() {
    if (waiting_.isEmpty() || workers_.IsBusy()) {
        return;
    }
    workers_.StartWorkerThread(
        [text = std::exchange(waiting_, {}), folder = folders_.Get().tempFolder,
         pace = pace_](const Job& job) {
            CreateFolder(folder);
            // A failure leaves the previous backup whole, and the next change tries again.
            std::ignore = WriteTextFile(folder + kProofreadingBackup, text);
            pace.Wait(kRestAfterWrite, job.AbortToken());
        },
        [this] { WriteNext(); });
}

}  // namespace vormeli
