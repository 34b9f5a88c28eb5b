#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>

namespace vormeli {

// Keeps one pattern and runs it over texts. Matches and groups count from 1; one that does not exist is
// empty.
class RegexScanner {
public:
    // False when the pattern is invalid.
    bool Create(const QString& pattern, bool ignoreCase = true, bool multiline = true, bool global = true);
    QString GetPattern() const { return expression_.pattern(); }

    // Returns the number of matches.
    int Execute(const QString& subject);
    // The replacement refers to the match with "$&", "$1", "$`" and "$'".
    QString Replace(const QString& subject, const QString& replacement) const;

    int GetMatchCount() const { return int(matches_.size()); }
    int GetSubMatchCount() const;
    // `position` receives the offset in the subject, in GBK bytes from 0.
    QString GetMatchText(int match, int* position = nullptr) const;
    QString GetSubMatchText(int match, int group, int* position = nullptr) const;

private:
    QList<QRegularExpressionMatch> FindMatches(const QString& subject) const;

    QRegularExpression expression_;
    bool usable_ = false;
    bool global_ = true;
    QString subject_;
    QList<QRegularExpressionMatch> matches_;
};

// Runs one pattern over one text, in a single call.
class RegexMatcher : private RegexScanner {
public:
    // False when the pattern is invalid. With `quoteMarker`, "#引号" in the pattern stands for a double
    // quote.
    bool Execute(const QString& pattern, const QString& subject, bool caseSensitive = false,
                 bool multiline = true, bool global = true, bool quoteMarker = false);
    QString Replace(const QString& replacement) const { return RegexScanner::Replace(text_, replacement); }
    void Nothing() const {}

    using RegexScanner::GetMatchCount;
    using RegexScanner::GetMatchText;
    using RegexScanner::GetPattern;
    using RegexScanner::GetSubMatchCount;
    using RegexScanner::GetSubMatchText;

private:
    QString text_;
};

}  // namespace vormeli
