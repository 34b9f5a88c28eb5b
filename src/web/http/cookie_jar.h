#pragma once

#include <QString>

#include <memory>

#include "core/guarded.h"
#include "web/http/key_value_store.h"

namespace vormeli {

// The cookies that each host has set during this run. Any thread may use it, and copies share their cookies.
class CookieJar {
public:
    // A cookie set to nothing or to "deleted" is removed. False when there are no headers.
    bool StoreSetCookies(const QString& host, const QString& rawHeaders);
    bool ClearHost(const QString& host);
    // "a=1; b=2".
    QString GetCookieHeader(const QString& host) const;

private:
    std::shared_ptr<Guarded<KeyValueStore>> store_ = std::make_shared<Guarded<KeyValueStore>>();
};

}  // namespace vormeli
