/*
 * Walks through the rows of the list and recognises those that still need it, one background job
 * at a time. Start notes the rows by id, takes the spans into the temp folder and reloads saved
 * texts. RecognizeSegmentRows then looks for the next row and StartRow sends it off, and the
 * handler of that job calls the walk again until SaveProgressAndFinish ends it. rows_, spans_ and
 * next_ all count rows as they stood at the start, so the present place in the list has to be
 * looked up through the id.
 */
#include "workflow/segments/segment_run.h"

#include <algorithm>
#include <chrono>

#include "audio/levels/span_file.h"
#include "core/code_page.h"
#include "workflow/segments/segment_rows.h"
#include "workspace/lists/result_columns.h"
#include "workspace/lists/segment_text_file.h"

namespace vormeli {

namespace {

constexpr const char* kParagraphBreak = "\r\n  ";

// True before the 4th, 7th and 10th text, when 3, 6 or 9 came before; never before the first.
bool OpensParagraph(int textsBefore) {
    return textsBefore > 0 && textsBefore % 3 == 0;
}

std::chrono::milliseconds WaitBefore(Engine engine) {
    return std::chrono::milliseconds(engine == Engine::Unisound    ? 100
                                     : engine == Engine::SinoVoice ? 300
                                                                   : 0);
}

// Needs both the mark and a text. A failed row lacks the mark and a silent one lacks the text, so
// a later run tries both again.
bool IsRecognized(const ListRow& row) {
    return row.image == kRecognizedImage && !row.texts.value(SegmentColumn::kText).isEmpty();
}

// What the user has typed into the row stays.
ListRow Recognized(ListRow row, const QString& text, const QString& audioFile) {
    if (row.texts[SegmentColumn::kText].isEmpty()) {
        row.texts[SegmentColumn::kText] = text;
    }
    row.texts[SegmentColumn::kAudio] = audioFile;
    row.image = kRecognizedImage;
    return row;
}

}  // namespace

void SegmentRun::Start(const SegmentAudio& audio, const QString& tempFolder, int resumeThrough) {
    task_ = Task{audio, SpanFolder(tempFolder, audio.subject), list_.RowCount()};
    rows_.clear();
    spans_.clear();
    next_ = 0;
    lastRecognized_ = kNoRow;
    stopping_ = false;
    outcome_ = Outcome::Complete;
    for (const ListRow& content : list_.Rows()) {
        const int row = static_cast<int>(rows_.size());
        rows_ << list_.IdOf(row);
        spans_ << SpanOfRow(content);
        lastRecognized_ = IsRecognized(content) ? row : lastRecognized_;
    }
    using Texts = std::optional<QMap<int, QString>>;
    // The job gets copies of the task and the spans, because Abandon may reset task_ while it is
    // still running.
    workers_.Compute(
        [task = *task_, spans = spans_, resumeThrough](const Job& job) -> Texts {
            // A list without spans has nothing to say about an earlier run's texts.
            if (std::ranges::none_of(spans, &std::optional<BlockSpan>::has_value)) {
                return QMap<int, QString>();
            }
            if (!task.folder.Adopt(spans)) {
                return std::nullopt;
            }
            // Keeps the resume point inside the list: a record that reached row 7 in a list of 5
            // rows is read up to row 4.
            return task.folder.SavedTexts(std::min(resumeThrough, task.rowCount - 1), job.AbortToken());
        },
        [this](const Texts& texts) {
            if (texts) {
                ReloadRows(*texts);
                RecognizeSegmentRows();
            } else {
                // No value means that the folder could not take the spans, and the run ends before
                // any row is tried. An empty map is no failure, and the walk starts as usual.
                outcome_ = Outcome::CannotSave;
                Finish();
            }
        });
}

// Finished is not emitted, so the caller has to update its own display.
void SegmentRun::Abandon() {
    workers_.AbandonAll();
    task_.reset();
}

void SegmentRun::ReloadRows(const QMap<int, QString>& texts) {
    constexpr int kLongestWithoutBreak = 9;
    QString log;
    int count = 0;
    for (auto saved = texts.begin(); saved != texts.end(); ++saved) {
        const int index = list_.IndexOf(rows_[saved.key()]);
        const ListRow content = list_.Row(index);
        // A text typed since the load replaces the saved one, so the walk saves it in its place.
        if (!SpanOfRow(content) || !content.texts.value(SegmentColumn::kText).isEmpty()) {
            continue;
        }
        list_.SetRow(index, Recognized(content, *saved, task_->folder.AudioFile(saved.key())));
        lastRecognized_ = std::max(lastRecognized_, saved.key());
        // Counts only texts that were put back. The 4th gets a break if it is longer than 9 in
        // GBK, and a shorter one stays on the line. The log is gathered and sent as one piece.
        if (OpensParagraph(count++) && GbkLength(*saved) > kLongestWithoutBreak) {
            log += kParagraphBreak;
        }
        log += *saved;
    }
    emit TextLogged(log);
}

void SegmentRun::RecognizeSegmentRows() {
    // A stop leaves next_ on the first row not yet handled, so the walk can be taken up again from
    // there. A failed request does not end the loop, but a failed save does.
    for (; next_ < rows_.size() && !stopping_ && outcome_ != Outcome::CannotSave; ++next_) {
        const ListRow content = list_.Row(list_.IndexOf(rows_[next_]));
        const std::optional<BlockSpan> span = SpanOfRow(content);
        if (span && !IsRecognized(content)) {
            emit Progressed(task_->PercentAfter(next_ - 1));
            // The return skips the loop's own increment, so next_ is moved on here; without that
            // the handler would find the same row again if it had failed.
            StartRow(next_++, content, *span);
            return;
        }
    }
    SaveProgressAndFinish();
}

void SegmentRun::StartRow(int row, const ListRow& content, BlockSpan span) {
    const QString typed = content.texts[SegmentColumn::kText];
    // Progress must not fall behind rows that are already done. If row 2 is filled in while row 9
    // has its text, 9 is recorded.
    const int reached = std::max(row, lastRecognized_);
    // Its span was changed by hand since the run began; a resume must know what its text belongs to.
    const bool recut = spans_.value(row) != span;
    workers_.Compute(
        [this, task = *task_, row, span, typed, reached, recut](const Job& job) {
            if (recut && !task.folder.NoteSpan(row, span)) {
                return RowResult{};
            }
            // A typed text is saved too, so that a resumed run does not recognise the row in its place.
            RowResult result = typed.isEmpty() ? RecognizeRow(task, row, span, job.AbortToken())
                                               : RowResult{typed, task.folder.SaveText(row, typed)};
            // Progress is recorded only after the text has been saved, and left alone if that
            // failed.
            result.saved = result.saved && task.folder.SaveProgress(reached, task.PercentAfter(reached));
            return result;
        },
        [this, row, asked = typed.isEmpty()](const RowResult& result) {
            // With neither a save nor a text, the row may have no audio file to name, so it is
            // left untouched. A text that could not be saved is still shown, and the run then
            // ends.
            const bool wasCut = result.saved || result.text.has_value();
            const bool mirrored = !asked || !wasCut || ShowResult(row, result.text);
            if (!result.saved || !mirrored) {
                outcome_ = Outcome::CannotSave;
            } else if (!result.text) {
                outcome_ = Outcome::RequestFailed;
            }
            RecognizeSegmentRows();
        });
}

SegmentRun::RowResult SegmentRun::RecognizeRow(const Task& task, int row, BlockSpan span,
                                               const std::stop_token& abort) const {
    const LevelMap& map = task.audio.levelMap;
    const qint64 start = map.PositionOf(span.first);
    // A last block before the first would give a negative length. With start 800 and last 600 the
    // end becomes 800, and the row is treated as silence.
    const qint64 end = std::max(map.PositionOf(span.last), start);
    const QString file = task.folder.AudioFile(row);
    if (!WriteSpanFile(task.audio.OwnPath(), start, end, file, abort)) {
        return {};
    }
    // Read for each row, so an engine chosen during the run is used from the next row on.
    const RecognitionChoice choice = engineChoice_.Current();
    const RecognitionOptions options{.wait = WaitBefore(choice.engine),
                                     .unconverted = task.audio.prepared.channels == 0};
    // A click at the very end of a recording makes a span without a sample, which is silence.
    const std::optional<QString> text =
        start == end ? QString() : recognizer_.RecognizeFile(file, choice, abort, options);
    // An answer that arrives after the run was abandoned is not written to the folder.
    return {text, !abort.stop_requested() && task.folder.SaveText(row, text)};
}

bool SegmentRun::ShowResult(int row, const std::optional<QString>& answer) {
    const int index = list_.IndexOf(rows_[row]);
    // The row was deleted while its audio was being recognised. There is nothing to show, and that
    // must not count as a failed save.
    if (index == kNoRow) {
        return true;
    }
    // A row that failed still names its audio, so that it can be sent to another engine.
    const QString text = answer.value_or(QString());
    ListRow content = Recognized(list_.Row(index), text, task_->folder.AudioFile(row));
    if (answer) {
        emit TextLogged((OpensParagraph(row) ? kParagraphBreak : "") + text);
    } else {
        content.image = kNoImage;
    }
    list_.SetRow(index, content);
    // The texts differ if the user typed into the row in the meantime. The typed one stays in the
    // list, and it has to replace the answer that the job has already saved.
    return content.texts[SegmentColumn::kText] == text || MirrorSegmentText(content);
}

void SegmentRun::SaveProgressAndFinish() {
    if (next_ > 0) {
        emit Progressed(task_->PercentAfter(next_ - 1));
    }
    const int reached = std::max(next_ - 1, lastRecognized_);
    // Remembered because stopping_ can change while the save runs. If the user has taken the stop
    // back by then, the walk goes on from next_ and the run does not finish.
    const bool stopped = stopping_;
    workers_.Compute(
        [task = *task_, reached, wanted = reached != kNoRow && outcome_ != Outcome::CannotSave](const Job&) {
            // Counts as saved when there is nothing to record: no row was reached, saving has
            // failed before, or the folder's record no longer matches.
            return !wanted || !task.folder.Record().Matches() ||
                   task.folder.SaveProgress(reached, task.PercentAfter(reached));
        },
        [this, stopped](bool saved) {
            outcome_ = saved ? outcome_ : Outcome::CannotSave;
            if (stopped && !stopping_) {
                RecognizeSegmentRows();
            } else {
                Finish();
            }
        });
}

void SegmentRun::Finish() {
    // Cleared before the signal, so that receivers find the run already over when they update
    // their controls.
    task_.reset();
    emit Finished(outcome_);
}

}  // namespace vormeli
