#include "workflow/live/live_text_backup.h"

#include <utility>

#include "core/files.h"

namespace vormeli {

QString LiveTextBackup::Read() const {
    return ReadTextFile(folders_.Get().tempFolder + kLiveTextBackup).value_or(QString());
}

void LiveTextBackup::BackupLiveText(const QString& text) {
    if (!text.isEmpty()) {
        waiting_ = text;
        WriteWaitingText();
    }
}

void LiveTextBackup::WriteWaitingText() {
    if (waiting_.isEmpty() || workers_.IsBusy()) {
        return;
    }
    workers_.Compute(
        [folder = folders_.Get().tempFolder, text = std::exchange(waiting_, {})](const Job&) {
            return CreateFolder(folder) && WriteTextFile(folder + kLiveTextBackup, text);
        },
        // After a failure the text is still in its box, and the next change tries again.
        [this](bool) { WriteWaitingText(); });
}

}  // namespace vormeli
