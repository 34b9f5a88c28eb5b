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
// A blank where the translation so far, which ends with `before`, and the next one would otherwise run
// into each other: the language writes its words apart, as Chinese does not, and neither side has a blank.
QString TranslationSeparator(QChar before, const QString& next, const QString& language);

}  // namespace vormeli
