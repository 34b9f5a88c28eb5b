#pragma once

#include <QObject>
#include <QPointer>

#include <atomic>
#include <memory>

#include "audio/convert/converter.h"
#include "core/output_folders.h"
#include "core/workers.h"
#include "workflow/loading/preprocessing_window.h"
#include "workflow/segments/segment_audio.h"

namespace vormeli {

// Converts a recording for the segment panel and scans its levels, one recording at a time.
class SegmentLoader : public QObject {
    Q_OBJECT

public:
    // The wait window appears over `owner`.
    SegmentLoader(const Converter& converter, const Folders& folders, QWidget* owner)
        : converter_(converter), folders_(folders), owner_(owner) {}

    // With 0 channels the source is used as it is.
    void Load(const QString& source, const RecordSubject& subject, int channels);
    // Nothing more is heard of the load in hand.
    void Abandon();

    bool IsLoading() const { return loading_; }
    // Below 100 until Scanned.
    int LevelScanPercent() const;

signals:
    void Prepared(const vormeli::SegmentAudio& audio);
    void Scanned(const vormeli::LevelMap& levelMap);
    void Failed(const QString& message);

private:
    void StartScan(const SegmentAudio& audio);
    void CloseWaitWindow();
    void Fail(const QString& path);

    const Converter& converter_;
    const Folders& folders_;
    QWidget* owner_;
    QPointer<PreprocessingWindow> waitWindow_;
    bool loading_ = false;
    // Each scan has its own, so one that is winding down cannot move the bar.
    std::shared_ptr<std::atomic<int>> levelScanPercent_;
    Workers workers_;
};

}  // namespace vormeli
