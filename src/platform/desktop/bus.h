#pragma once

#include <QDBusConnection>

namespace vormeli {

// A connection of its own to the session or the system bus. Calls on one that is not there fail at once.
class Bus {
public:
    explicit Bus(QDBusConnection::BusType type);
    Bus(const Bus&) = delete;
    Bus& operator=(const Bus&) = delete;
    ~Bus() { QDBusConnection::disconnectFromBus(connection_.name()); }

    const QDBusConnection* operator->() const { return &connection_; }

private:
    QDBusConnection connection_;
};

}  // namespace vormeli
