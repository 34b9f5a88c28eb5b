#include "platform/desktop/bus.h"

#include <QUuid>

namespace vormeli {

namespace {

QDBusConnection Connect(QDBusConnection::BusType type) {
    // libdbus reads these once for each process, and would go on using a bus that they no longer name.
    const QString address = qEnvironmentVariable(
        type == QDBusConnection::SystemBus ? "DBUS_SYSTEM_BUS_ADDRESS" : "DBUS_SESSION_BUS_ADDRESS");
    const QString name = QUuid::createUuid().toString();
    return address.isEmpty() ? QDBusConnection::connectToBus(type, name)
                             : QDBusConnection::connectToBus(address, name);
}

}  // namespace

Bus::Bus(QDBusConnection::BusType type) : connection_(Connect(type)) {}

}  // namespace vormeli
