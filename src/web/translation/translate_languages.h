#pragma once

#include <QString>
#include <QStringList>

namespace vormeli {

// The names that a pair of language boxes shows.
struct TranslateLanguages {
    QString from = "中文";
    QString to = "中文";

    bool operator==(const TranslateLanguages&) const = default;
};

// In the order in which the boxes offer them.
QStringList TranslateLanguageNames();
// The service's code; empty for a name that it does not know.
QString TranslateLanguageCode(const QString& name);
// False for the languages that run their words together, as Chinese does, and for unknown names.
bool WritesWordsApart(const QString& name);

}  // namespace vormeli
