#include "workflow/live/live_text_backup.h"

#include <utility>

#include "core/files.h"

namespace vormeli {

namespace {

bool WriteBackup(const QString& folder, const QString& text) {
    return CreateFolder(folder) && WriteTextFile(folder + kLiveTextBackup, text);
}

}  // namespace

LiveTextBackup::~LiveTextBackup() {
    // An older text that is still being written must not land last.
    workers_.reset();
    if (!waiting_.isEmpty()) {
        WriteBackup(folders_.Get().tempFolder, waiting_);
    }
}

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
    if (waiting_.isEmpty() || workers_->IsBusy()) {
        return;
    }
    workers_->Compute([folder = folders_.Get().tempFolder,
                       text = std::exchange(waiting_, {})](const Job&) { return WriteBackup(folder, text); },
                      // After a failure the text is still in its box, and the next change tries again.
                      [this](bool) { WriteWaitingText(); });
}

}  // namespace vormeli
