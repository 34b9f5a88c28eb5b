#include "core/text_backup.h"

#include <QFile>

#include <chrono>
#include <utility>

#include "core/files.h"

namespace vormeli {

namespace {

// Spares the disk while the user types.
constexpr std::chrono::milliseconds kRestAfterWrite(250);

}  // namespace

TextBackup::~TextBackup() {
    // An older text that is still being written must not land last.
    workers_.reset();
    if (!waiting_.isEmpty()) {
        Write(waiting_);
    }
}

QString TextBackup::Read() const {
    return ReadTextFile(folders_.Get().tempFolder + file_).value_or(QString());
}

void TextBackup::Keep(const QString& text) {
    if (!text.isEmpty()) {
        waiting_ = text;
        WriteWaitingText();
    }
}

bool TextBackup::Write(const QString& text) const {
    const QString folder = folders_.Get().tempFolder;
    if (!CreateFolder(folder) || !WriteTextFile(folder + file_, text)) {
        return false;
    }
    // An older copy left in the folder of the start would come back at the next one.
    if (!IsSameFile(writtenTo_, folder)) {
        QFile::remove(writtenTo_ + file_);
        writtenTo_ = folder;
    }
    return true;
}

void TextBackup::WriteWaitingText() {
    if (waiting_.isEmpty() || workers_->IsBusy()) {
        return;
    }
    workers_->StartWorkerThread(
        [this, text = std::exchange(waiting_, {})](const Job& job) {
            // A failure leaves the previous backup whole, and the next change tries again.
            Write(text);
            pace_.Wait(kRestAfterWrite, job.AbortToken());
        },
        [this] { WriteWaitingText(); });
}

}  // namespace vormeli
