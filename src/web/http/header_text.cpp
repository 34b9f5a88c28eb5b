#include "web/http/header_text.h"

#include <algorithm>

#include "core/code_page.h"

namespace vormeli {

QString GetHeaderName(const QString& line) {
    return line.contains(':') ? line.section(':', 0, 0).trimmed() : QString();
}

QString GetHeaderValue(const QString& line) {
    return line.section(':', 1).trimmed();
}

QByteArrayList HeaderLines(const QString& headers) {
    QByteArrayList lines;
    for (const QString& line : headers.split("\r\n", Qt::SkipEmptyParts)) {
        lines << EncodeGbk(line);
    }
    return lines;
}

QString TextBetweenMarkers(const QString& subject, const QString& left, const QString& right,
                           const MarkerSearch& search) {
    const Qt::CaseSensitivity letterCase = search.ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
    qsizetype begin = -1;
    qsizetype end = -1;
    if (search.backward) {
        end = subject.lastIndexOf(right, search.startPosition - 1, letterCase);
        begin = subject.left(std::max<qsizetype>(end, 0)).lastIndexOf(left, letterCase);
    } else {
        begin = subject.indexOf(left, std::max<qsizetype>(search.startPosition - 1, 0), letterCase);
        end = search.outermost ? subject.lastIndexOf(right, letterCase)
                               : subject.indexOf(right, begin + left.size(), letterCase);
    }
    const qsizetype first = begin + left.size();
    return begin < 0 || end < first ? QString() : subject.mid(first, end - first);
}

}  // namespace vormeli
