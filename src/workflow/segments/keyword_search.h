#pragma once

#include <QList>
#include <QStringList>

namespace vormeli {

struct KeywordMatch {
    int row = 0;
    QString keyword;
};

// For each keyword of "a|b" in turn, the texts that contain it. Only ASCII letters match in either case.
QList<KeywordMatch> FindKeywords(const QString& query, const QStringList& texts);

}  // namespace vormeli
