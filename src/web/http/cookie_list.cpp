#include "web/http/cookie_list.h"

#include <algorithm>

#include "core/text.h"
#include "web/http/header_text.h"

namespace vormeli {

QStringList SetCookieItems(const QString& rawHeaders) {
    QStringList items;
    for (const QString& line : rawHeaders.split("\r\n")) {
        if (GetHeaderName(line).compare("Set-Cookie", Qt::CaseInsensitive) == 0) {
            items << GetHeaderValue(line).section(';', 0, 0).trimmed();
        }
    }
    return items;
}

QString MergeCookies(QString& sent, QString& returned) {
    QStringList items = returned.remove(' ').split(';', Qt::SkipEmptyParts);
    for (const QString& item : sent.remove(' ').split(';', Qt::SkipEmptyParts)) {
        if (!ContainsCookieName(items, GetCookieName(item))) {
            items << item;
        }
    }
    items.removeIf([](const QString& item) { return item.endsWith("=deleted"); });
    sent = RemoveDuplicateItems(items.join("; "), "; ");
    return sent;
}

QString GetCookieName(const QString& item) {
    return item.section('=', 0, 0).trimmed();
}

bool ContainsCookieName(const QStringList& items, const QString& name) {
    return std::any_of(items.begin(), items.end(),
                       [&](const QString& item) { return GetCookieName(item) == name; });
}

QString RemoveDuplicateItems(const QString& text, const QString& separator) {
    QStringList items = SplitText(text, separator);
    items.removeDuplicates();
    return items.join(separator);
}

int FindTextInArray(const QStringList& items, const QString& text) {
    const qsizetype index = items.indexOf(text);
    return index < 0 ? -1 : int(index) + 1;
}

}  // namespace vormeli
