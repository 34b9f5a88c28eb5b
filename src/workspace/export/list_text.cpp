/*
 * Joins the text column of list rows into one string, with a break and an indent after every third
 * row.
 */
#include "workspace/export/list_text.h"

#include "workspace/lists/result_columns.h"

namespace vormeli {

namespace {

constexpr int kRowsPerParagraph = 3;

QString JoinIntoParagraphs(const QList<ListRow>& rows, int column) {
    QString text;
    int count = 0;
    for (const ListRow& row : rows) {
        text += row.texts.value(column);
        // Rows a, b, c, d give "abc", a break, two spaces and "d". A row without that column adds
        // nothing but still counts.
        if (++count % kRowsPerParagraph == 0) {
            text += "\r\n  ";
        }
    }
    return text;
}

}  // namespace

QString RecordingListText(const QList<ListRow>& rows) {
    return JoinIntoParagraphs(rows, RecordingColumn::kText);
}

QString SegmentListText(const QList<ListRow>& rows) {
    return "  " + JoinIntoParagraphs(rows, SegmentColumn::kText);
}

}  // namespace vormeli
