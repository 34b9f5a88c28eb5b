#pragma once

#include <QList>
#include <QMap>
#include <QObject>

#include <optional>

#include "core/workers.h"
#include "toolkit/list/list_view.h"
#include "workflow/engine/engine_choice.h"
#include "workflow/engine/recognizer.h"
#include "workflow/segments/segment_audio.h"
#include "workflow/segments/span_folder.h"

namespace vormeli {

// Recognises the rows of the segment list that have no text, one after the other. The walk is on the GUI
// thread, so it sees each row as the user has left it; cutting, asking and saving are done by a worker.
class SegmentRun : public QObject {
    Q_OBJECT

public:
    enum class Outcome { Complete, RequestFailed, CannotSave };

    SegmentRun(ListView& list, const Recognizer& recognizer, const EngineChoice& engineChoice)
        : list_(list), recognizer_(recognizer), engineChoice_(engineChoice) {}

    // The rows up to `resumeThrough` get their saved texts back first; kNoRow for none.
    void Start(const SegmentAudio& audio, const QString& tempFolder, int resumeThrough);
    // A stopping run finishes the row in hand, and can be told to go on until then.
    void SetStopping(bool stopping) { stopping_ = stopping; }
    // Ends the run at once, without Finished.
    void Abandon();

    bool IsActive() const { return task_.has_value(); }
    bool IsStopping() const { return stopping_; }

signals:
    void TextLogged(const QString& text);
    void Progressed(int percent);
    void Finished(vormeli::SegmentRun::Outcome outcome);

private:
    // All that a worker needs.
    struct Task {
        SegmentAudio audio;
        SpanFolder folder;
        int rowCount = 0;

        int PercentAfter(int row) const { return static_cast<int>((row + qint64{1}) * 100 / rowCount); }
    };

    struct RowResult {
        // Nothing after a failed request.
        std::optional<QString> text;
        bool saved = false;
    };

    void ReloadRows(const QMap<int, QString>& texts);
    void RecognizeSegmentRows();
    void StartRow(int row, const ListRow& content, BlockSpan span);
    RowResult RecognizeRow(const Task& task, int row, BlockSpan span, const std::stop_token& abort) const;
    // False when a text that was typed meanwhile could not be saved.
    bool ShowResult(int row, const std::optional<QString>& answer);
    void SaveProgressAndFinish();
    void Finish();

    ListView& list_;
    const Recognizer& recognizer_;
    const EngineChoice& engineChoice_;
    std::optional<Task> task_;
    QList<RowId> rows_;
    // As the rows were cut when the run began.
    QList<std::optional<BlockSpan>> spans_;
    int next_ = 0;
    // The record never falls behind this row, or a stop during a retry would forget the rows after it.
    int lastRecognized_ = kNoRow;
    bool stopping_ = false;
    Outcome outcome_ = Outcome::Complete;
    Workers workers_;
};

}  // namespace vormeli
