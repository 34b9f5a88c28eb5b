#pragma once

#include <QList>
#include <QMap>
#include <QString>

#include <optional>
#include <stop_token>

#include "audio/levels/silence_split.h"
#include "workflow/loading/resume_record.h"

namespace vormeli {

RecordSubject DescribeSegmentSource(const QString& source);

// Where the audio and the text of each row of a recording are kept, with the record from which a later run
// goes on. Rows count from 0. For any thread.
class SpanFolder {
public:
    SpanFolder(const QString& tempFolder, const RecordSubject& subject);

    const ResumeRecord& Record() const { return record_; }
    QString AudioFile(int row) const;

    // Makes this the folder of these rows. Texts that belong to another recording, or to a row that was cut
    // differently, are removed.
    [[nodiscard]] bool Adopt(const QList<std::optional<BlockSpan>>& spans) const;
    // Notes that the row is now cut at this span, which it was not when the folder was adopted. A text that
    // the row had is removed, as it belongs to the span before.
    [[nodiscard]] bool NoteSpan(int row, BlockSpan span) const;
    // Of the rows up to `lastRow`, those that have one.
    QMap<int, QString> SavedTexts(int lastRow, const std::stop_token& abort) const;
    // Without a text, the row is left without a file.
    [[nodiscard]] bool SaveText(int row, const std::optional<QString>& text) const;
    [[nodiscard]] bool SaveProgress(int lastRow, int percent) const;

private:
    QString TextFile(int row) const;

    QString path_;
    ResumeRecord record_;
};

}  // namespace vormeli
