#include "core/regex.h"

#include "core/code_page.h"
#include "core/text.h"

namespace vormeli {

namespace {

QString ExpandReplacement(const QString& replacement, const QString& subject,
                          const QRegularExpressionMatch& match) {
    const int groups = match.regularExpression().captureCount();
    const auto at = [&](qsizetype i) { return i < replacement.size() ? replacement[i] : QChar(); };
    QString text;
    for (qsizetype i = 0; i < replacement.size(); ++i) {
        if (at(i) != u'$') {
            text += at(i);
            continue;
        }
        const QChar sign = at(++i);
        const int oneDigit = sign.digitValue();
        const int twoDigits =
            oneDigit >= 0 && at(i + 1).isDigit() ? oneDigit * 10 + at(i + 1).digitValue() : 0;
        if (sign == u'&') {
            text += match.captured();
        } else if (sign == u'`') {
            text += subject.left(match.capturedStart());
        } else if (sign == u'\'') {
            text += subject.mid(match.capturedEnd());
        } else if (twoDigits >= 1 && twoDigits <= groups) {
            text += match.captured(twoDigits);
            ++i;
        } else if (oneDigit >= 1 && oneDigit <= groups) {
            text += match.captured(oneDigit);
        } else {
            text += u'$';
            i -= sign == u'$' ? 0 : 1;
        }
    }
    return text;
}

}  // namespace

bool RegexScanner::Create(const QString& pattern, bool ignoreCase, bool multiline, bool global) {
    QRegularExpression::PatternOptions options;
    options.setFlag(QRegularExpression::CaseInsensitiveOption, ignoreCase);
    options.setFlag(QRegularExpression::MultilineOption, multiline);
    expression_ = QRegularExpression(pattern, options);
    global_ = global;
    matches_.clear();
    usable_ = expression_.isValid();
    if (!usable_) {
        expression_ = {};
    }
    return usable_;
}

int RegexScanner::Execute(const QString& subject) {
    subject_ = subject;
    matches_ = FindMatches(subject_);
    return GetMatchCount();
}

QString RegexScanner::Replace(const QString& subject, const QString& replacement) const {
    if (!usable_) {
        return {};
    }
    QString text;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : FindMatches(subject)) {
        text += subject.mid(copied, match.capturedStart() - copied) +
                ExpandReplacement(replacement, subject, match);
        copied = match.capturedEnd();
    }
    return text + subject.mid(copied);
}

int RegexScanner::GetSubMatchCount() const {
    return matches_.isEmpty() ? 0 : expression_.captureCount();
}

QString RegexScanner::GetMatchText(int match, int* position) const {
    return GetSubMatchText(match, 0, position);
}

QString RegexScanner::GetSubMatchText(int match, int group, int* position) const {
    if (match < 1 || match > matches_.size()) {
        return {};
    }
    const QRegularExpressionMatch& found = matches_[match - 1];
    if (position) {
        *position = int(GbkLength(subject_.left(std::max<qsizetype>(found.capturedStart(group), 0))));
    }
    return found.captured(group);
}

QList<QRegularExpressionMatch> RegexScanner::FindMatches(const QString& subject) const {
    QList<QRegularExpressionMatch> matches;
    if (usable_) {
        for (auto next = expression_.globalMatch(subject);
             next.hasNext() && (global_ || matches.isEmpty());) {
            matches << next.next();
        }
    }
    return matches;
}

bool RegexMatcher::Execute(const QString& pattern, const QString& subject, bool caseSensitive, bool multiline,
                           bool global, bool quoteMarker) {
    text_ = subject;
    const bool valid =
        Create(quoteMarker ? ExpandQuoteMarker(pattern) : pattern, !caseSensitive, multiline, global);
    RegexScanner::Execute(subject);
    return valid;
}

}  // namespace vormeli
