/*
 * Makes a recording ready for cutting in two background jobs, one after the other. Load prepares
 * the audio, and its handler starts StartScan, which measures the levels and ends in Scanned.
 * Either job can end in Fail instead. loading_ stays true across both jobs, and Abandon drops
 * whichever one is running.
 */
#include "workflow/segments/segment_loader.h"

#include <QFileInfo>

#include <algorithm>

#include "workflow/loading/load_texts.h"

namespace vormeli {

void SegmentLoader::Load(const QString& source, const RecordSubject& subject, int channels) {
    Abandon();
    loading_ = true;
    if (channels > 0) {
        OpenToolWindow(waitWindow_, owner_);
    }
    // The folders are read at the call, so the job keeps working with the ones that were set when
    // the load began.
    workers_.Compute(
        [this, source, subject, channels, folders = folders_.Get()](const Job& job) {
            const std::stop_token abort = job.AbortToken();
            const std::optional<PreparedAudio> prepared =
                channels > 0 ? PrepareAudio(converter_, source, channels, folders.convertedAudioFolder, abort)
                             : UnconvertedAudio(source);
            if (!prepared) {
                return SegmentAudio();
            }
            return SegmentAudio{
                .prepared = *prepared,
                .pinned = std::make_shared<PinnedAudio>(*prepared, converter_, folders.tempFolder, abort),
                .subject = subject};
        },
        [this, source](const SegmentAudio& audio) {
            CloseWaitWindow();
            if (audio.OwnPath().isEmpty()) {
                Fail(source);
                return;
            }
            StartScan(audio);
            // The scan is started first, so a receiver of Prepared that asks for LevelScanPercent
            // reads the new scan's counter.
            emit Prepared(audio);
        });
}

void SegmentLoader::StartScan(const SegmentAudio& audio) {
    levelScanPercent_ = std::make_shared<std::atomic<int>>(0);
    workers_.Compute(
        [audio, progress = levelScanPercent_](const Job& job) {
            const auto report = [&](int percent) { progress->store(percent, std::memory_order_relaxed); };
            return ScanLevels(audio.OwnPath(), report, job.AbortToken());
        },
        [this, path = audio.prepared.path](const std::optional<LevelMap>& levelMap) {
            if (!levelMap) {
                Fail(path);
                return;
            }
            // Cleared before the signal, so that LevelScanPercent already answers 100 to whoever
            // handles Scanned.
            loading_ = false;
            emit Scanned(*levelMap);
        });
}

void SegmentLoader::Abandon() {
    workers_.AbandonAll();
    loading_ = false;
    CloseWaitWindow();
}

int SegmentLoader::LevelScanPercent() const {
    if (!loading_) {
        return 100;
    }
    // A scan can report 100 while its result is still on its way, so a stored 100 reads as 99
    // until loading_ falls.
    return levelScanPercent_ ? std::min(levelScanPercent_->load(), 99) : 0;
}

void SegmentLoader::CloseWaitWindow() {
    if (waitWindow_) {
        waitWindow_->close();
    }
}

void SegmentLoader::Fail(const QString& path) {
    loading_ = false;
    const QFileInfo file(path);
    emit Failed(file.isFile() && !file.isReadable() ? kFileInUseMessage : kDroppedConversionFailedMessage);
}

}  // namespace vormeli
