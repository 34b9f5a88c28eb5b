#include "workflow/segments/span_folder.h"

#include <QFile>

#include "core/files.h"
#include "workspace/lists/segment_text_file.h"

namespace vormeli {

namespace {

// One line for each row. A long recording has more than a value of the record can hold.
constexpr const char* kSpansFile = "/Spans.dat";

QString FolderName(const QString& fileName) {
    const QString name = fileName.section('.', 0, 0);
    return name.isEmpty() ? "未命名" : name;
}

QString SpanText(const std::optional<BlockSpan>& span) {
    return span ? QString::number(span->first) + '-' + QString::number(span->last) : "-";
}

QStringList SpanTexts(const QList<std::optional<BlockSpan>>& spans) {
    QStringList texts;
    for (const std::optional<BlockSpan>& span : spans) {
        texts << SpanText(span);
    }
    return texts;
}

}  // namespace

RecordSubject DescribeSegmentSource(const QString& source) {
    // The spans are not known before the scan, so they are compared row by row when a run starts.
    return DescribeSource(source, "按停顿分段");
}

SpanFolder::SpanFolder(const QString& tempFolder, const RecordSubject& subject)
    : path_(tempFolder + '/' + FolderName(subject.sourceName)), record_(path_, subject) {}

QString SpanFolder::AudioFile(int row) const {
    return path_ + '/' + QString::number(row) + ".wav";
}

QString SpanFolder::TextFile(int row) const {
    return SegmentTextFile(AudioFile(row));
}

bool SpanFolder::Adopt(const QList<std::optional<BlockSpan>>& spans) const {
    if (!CreateFolder(path_)) {
        return false;
    }
    const QStringList current = SpanTexts(spans);
    const bool sameSource = record_.Matches();
    // A record from before spans were noted is taken at its word.
    const QStringList saved =
        ReadTextFile(path_ + kSpansFile).value_or(QString()).split("\r\n", Qt::SkipEmptyParts);
    for (int row = 0; row < current.size(); ++row) {
        const bool fits = sameSource && (saved.isEmpty() || saved.value(row) == current[row]);
        if (!fits && !SaveText(row, std::nullopt)) {
            return false;
        }
    }
    return WriteTextFile(path_ + kSpansFile, current.join('\n')) && (sameSource || SaveProgress(0, 0));
}

bool SpanFolder::NoteSpan(int row, BlockSpan span) const {
    if (!SaveText(row, std::nullopt)) {
        return false;
    }
    QStringList spans =
        ReadTextFile(path_ + kSpansFile).value_or(QString()).split("\r\n", Qt::SkipEmptyParts);
    while (spans.size() <= row) {
        spans << SpanText(std::nullopt);
    }
    spans[row] = SpanText(span);
    return WriteTextFile(path_ + kSpansFile, spans.join('\n'));
}

QMap<int, QString> SpanFolder::SavedTexts(int lastRow, const std::stop_token& abort) const {
    QMap<int, QString> texts;
    for (int row = 0; row <= lastRow && !abort.stop_requested(); ++row) {
        if (const std::optional<QString> text = ReadTextFile(TextFile(row))) {
            texts.insert(row, *text);
        }
    }
    return texts;
}

bool SpanFolder::SaveText(int row, const std::optional<QString>& text) const {
    const QString file = TextFile(row);
    return text ? WriteTextFile(file, *text) : !FileExists(file) || QFile::remove(file);
}

bool SpanFolder::SaveProgress(int lastRow, int percent) const {
    return record_.Write({{ResumeRecord::kLastPiece, QString::number(lastRow)},
                          {ResumeRecord::kPercent, QString::number(percent)}});
}

}  // namespace vormeli
