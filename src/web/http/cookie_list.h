#pragma once

#include <QString>
#include <QStringList>

namespace vormeli {

// A cookie list is "a=1; b=2".

// The "name=value" of every Set-Cookie line, without attributes.
QStringList SetCookieItems(const QString& rawHeaders);
// The returned cookies, then the sent ones that they do not replace, without those set to "deleted".
// Both lists lose their blanks, and `sent` becomes the result.
QString MergeCookies(QString& sent, QString& returned);

QString GetCookieName(const QString& item);
bool ContainsCookieName(const QStringList& items, const QString& name);
QString RemoveDuplicateItems(const QString& text, const QString& separator);
// Counted from 1; -1 when no item is equal.
int FindTextInArray(const QStringList& items, const QString& text);

}  // namespace vormeli
