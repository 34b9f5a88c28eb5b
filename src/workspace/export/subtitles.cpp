/*
 * Builds SRT entries from whole seconds or from the time texts of segment rows. Both ways turn
 * their times into milliseconds, share one formatter for them and end in one routine that lays out
 * the entry. Whole lists are numbered from 1.
 */
#include "workspace/export/subtitles.h"

#include <QRegularExpression>

#include "workspace/lists/result_columns.h"

namespace vormeli {

namespace {

QString Entry(qsizetype number, const QString& start, const QString& end, const QString& text) {
    return QString::number(number) + "\r\n" + start + " --> " + end + "\r\n" + text + "\r\n\r\n";
}

// The form that every subtitle reader takes; the hours go on counting past a day, so that no cue ends before
// it starts.
QString SrtTime(qint64 milliseconds) {
    // 3,661,500 ms gives "01:01:01,500", and 90,000,000 ms gives "25:00:00,000", as the hours have
    // no modulo.
    return QString::asprintf("%02lld:%02lld:%02lld,%03lld", milliseconds / 3'600'000,
                             milliseconds / 60'000 % 60, milliseconds / 1000 % 60, milliseconds % 1000);
}

QString ClockTime(qint64 seconds) {
    // Start and end shift alike, so an entry keeps its length and neighbours still meet without
    // overlapping.
    return SrtTime(seconds * 1000 + 100);
}

// Players read what follows the seconds as milliseconds, so ".50" would be 50 of them.
QString SubtitleTime(const QString& listTime) {
    static const QRegularExpression kForm(R"(^\s*(\d{1,9}):(\d{1,9}):(\d{1,9})(?:[.,](\d*))?\s*$)");
    const QRegularExpressionMatch match = kForm.match(listTime);
    if (!match.hasMatch()) {
        // A time of another form goes into the entry unchanged.
        return listTime;
    }
    const auto number = [&](int group) { return match.captured(group).toLongLong(); };
    const qint64 seconds = (number(1) * 60 + number(2)) * 60 + number(3);
    // The fraction is padded or cut to three digits: "5" gives 500, "1234" gives 123, none gives
    // 0. Minutes and seconds above 59 carry over, so "0:90:00" becomes "01:30:00,000".
    return SrtTime(seconds * 1000 + match.captured(4).leftJustified(3, '0', true).toLongLong());
}

}  // namespace

QString ClockedSrtEntry(qsizetype number, qint64 startSeconds, qint64 endSeconds, const QString& text) {
    return Entry(number, ClockTime(startSeconds), ClockTime(endSeconds), text);
}

QString ClockedSubtitles(const QStringList& texts, int stepSeconds) {
    QString subtitles;
    for (qsizetype index = 0; index < texts.size(); ++index) {
        // With a step of 5, the second text becomes entry 2, from "00:00:05,100" to
        // "00:00:10,100".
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
        // A row without a text still gets an entry and a number.
        subtitles +=
            ListSrtEntry(++number, row.texts.value(SegmentColumn::kStart),
                         row.texts.value(SegmentColumn::kEnd), row.texts.value(SegmentColumn::kText));
    }
    return subtitles;
}

}  // namespace vormeli
