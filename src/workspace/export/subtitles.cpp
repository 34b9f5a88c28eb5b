#include "workspace/export/subtitles.h"

#include <QRegularExpression>
#include <QTime>

#include "workspace/lists/result_columns.h"

namespace vormeli {

namespace {

QString Entry(qsizetype number, const QString& start, const QString& end, const QString& text) {
    return QString::number(number) + "\r\n" + start + " --> " + end + "\r\n" + text + "\r\n\r\n";
}

QString ClockTime(qint64 seconds) {
    constexpr int kSecondsPerDay = 86'400;
    const QTime time = QTime(0, 0).addSecs(int(seconds % kSecondsPerDay));
    return QString::asprintf("%d:%d:%d,100", time.hour(), time.minute(), time.second());
}

// Players read what follows the seconds as milliseconds, so ".50" would be 50 of them.
QString SubtitleTime(const QString& listTime) {
    static const QRegularExpression kForm(R"(^\s*(\d+:\d+:\d+)(?:[.,](\d*))?\s*$)");
    const QRegularExpressionMatch match = kForm.match(listTime);
    return match.hasMatch() ? match.captured(1) + ',' + match.captured(2).leftJustified(3, '0', true)
                            : listTime;
}

}  // namespace

QString ClockedSrtEntry(qsizetype number, qint64 startSeconds, qint64 endSeconds, const QString& text) {
    return Entry(number, ClockTime(startSeconds), ClockTime(endSeconds), text);
}

QString ClockedSubtitles(const QStringList& texts, int stepSeconds) {
    QString subtitles;
    for (qsizetype index = 0; index < texts.size(); ++index) {
        subtitles += ClockedSrtEntry(index + 1, index * stepSeconds, (index + 1) * stepSeconds, texts[index]);
    }
    return subtitles;
}

QString ListSrtEntry(qsizetype number, const QString& start, const QString& end, const QString& text) {
    return Entry(number, SubtitleTime(start), SubtitleTime(end), text);
}

QString SegmentSubtitles(const QList<ListRow>& rows) {
    QString subtitles;
    qsizetype number = 0;
    for (const ListRow& row : rows) {
        subtitles +=
            ListSrtEntry(++number, row.texts.value(SegmentColumn::kStart),
                         row.texts.value(SegmentColumn::kEnd), row.texts.value(SegmentColumn::kText));
    }
    return subtitles;
}

}  // namespace vormeli
