#include "web/http/cookie_jar.h"

#include "web/http/cookie_list.h"

namespace vormeli {

bool CookieJar::StoreSetCookies(const QString& host, const QString& rawHeaders) {
    store_->Update([&](KeyValueStore& store) {
        for (const QString& item : SetCookieItems(rawHeaders).filter("=")) {
            const QString value = item.section('=', 1);
            if (value.isEmpty() || value == "deleted") {
                store.DeleteKey(host, GetCookieName(item));
            } else {
                store.SetValue(host, GetCookieName(item), value);
            }
        }
    });
    return !rawHeaders.isEmpty();
}

bool CookieJar::ClearHost(const QString& host) {
    return store_->Update([&](KeyValueStore& store) { return store.DeleteKey(host); });
}

QString CookieJar::GetCookieHeader(const QString& host) const {
    return store_->Update([&](const KeyValueStore& store) {
        QStringList items;
        for (const QString& name : store.ListKeys(host)) {
            items << name + '=' + store.GetValue(host, name);
        }
        return items.join("; ");
    });
}

}  // namespace vormeli
