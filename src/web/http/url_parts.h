#pragma once

#include <QString>

namespace vormeli {

// In lower case. `mainDomain` keeps its last two labels.
QString GetUrlHost(const QString& url, bool mainDomain = false, bool keepPort = false);
// The last `levels` labels of the host.
QString GetUrlDomain(const QString& url, int levels);
int GetUrlPort(const QString& url);
// With the query; "/" when there is none.
QString GetUrlPath(const QString& url);
// A value as it must stand in a query.
QString QueryValue(const QString& value);

}  // namespace vormeli
