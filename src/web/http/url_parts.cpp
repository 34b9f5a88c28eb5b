#include "web/http/url_parts.h"

#include "core/text.h"

namespace vormeli {

namespace {

QString WithoutScheme(const QString& url) {
    for (const QLatin1String scheme : {QLatin1String("http://"), QLatin1String("https://")}) {
        if (url.startsWith(scheme, Qt::CaseInsensitive)) {
            return url.mid(scheme.size());
        }
    }
    return url;
}

}  // namespace

QString GetUrlHost(const QString& url, bool mainDomain, bool keepPort) {
    QString host = WithoutScheme(url).section('/', 0, 0).toLower();
    if (mainDomain) {
        host = host.section('.', -2);
    }
    return keepPort ? host : host.section(':', 0, 0);
}

QString GetUrlDomain(const QString& url, int levels) {
    return GetUrlHost(url).section('.', -levels);
}

int GetUrlPort(const QString& url) {
    const QString host = GetUrlHost(url, false, true);
    if (host.contains(':')) {
        return IntegerValue(host.section(':', -1));
    }
    return url.startsWith("https://", Qt::CaseInsensitive) ? 443 : 80;
}

QString QueryValue(const QString& value) {
    return QString::fromLatin1(value.toUtf8().toPercentEncoding());
}

QString GetUrlPath(const QString& url) {
    return '/' + WithoutScheme(url).section('/', 1);
}

}  // namespace vormeli
