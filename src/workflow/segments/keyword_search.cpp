/*
 * Matches each part of a query against each text in copies where only A to Z are lowered, and
 * reports the hits keyword by keyword.
 */
#include "workflow/segments/keyword_search.h"

#include "core/text.h"

namespace vormeli {

namespace {

QString AsciiLower(QString text) {
    for (QChar& character : text) {
        if (character >= u'A' && character <= u'Z') {
            character = character.toLower();
        }
    }
    return text;
}

}  // namespace

QList<KeywordMatch> FindKeywords(const QString& query, const QStringList& texts) {
    QStringList lowered;
    for (const QString& text : texts) {
        lowered << AsciiLower(text);
    }
    QList<KeywordMatch> matches;
    for (const QString& keyword : SplitText(query, "|")) {
        const QString wanted = AsciiLower(keyword);
        for (int row = 0; row < lowered.size(); ++row) {
            // Empty texts never match. A text gives one match per keyword it holds: "a|b" on "AB"
            // in row 0 yields row 0 twice.
            if (!lowered[row].isEmpty() && lowered[row].contains(wanted)) {
                matches << KeywordMatch{row, keyword};
            }
        }
    }
    return matches;
}

}  // namespace vormeli
