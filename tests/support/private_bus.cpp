/*
 * Runs a dbus-daemon on a socket in a temporary folder and points both bus variables of this
 * process at it. Fake services connect to it by its address, each over a connection of its own,
 * and note every call before answering it.
 */
#include "support/private_bus.h"

#include <gtest/gtest.h>

#include <QUuid>

#include "core/files.h"

namespace vormeli::test {

PrivateBus::PrivateBus() {
    const QString configuration = folder_.filePath("bus.conf");
    EXPECT_TRUE(WriteWholeFile(configuration, "<busconfig><listen>" + Address() + R"(</listen>
        <policy context="default">
            <allow own="*"/><allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/>
        </policy></busconfig>)"));
    daemon_.start("dbus-daemon", {"--nofork", "--print-address", "--config-file=" + configuration});
    // The daemon prints its address once it is listening, so the first output means that clients
    // can connect.
    EXPECT_TRUE(daemon_.waitForReadyRead(60'000)) << daemon_.readAllStandardError().constData();
    qputenv("DBUS_SESSION_BUS_ADDRESS", Address());
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", Address());
}

PrivateBus::~PrivateBus() {
    qputenv("DBUS_SESSION_BUS_ADDRESS", sessionBefore_);
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", systemBefore_);
    daemon_.kill();
    daemon_.waitForFinished();
}

FakeBusService::FakeBusService(const PrivateBus& bus, const QString& name, const QString& path, Answer answer)
    : connection_(QDBusConnection::connectToBus(bus.Address(), QUuid::createUuid().toString())),
      path_(path),
      answer_(std::move(answer)) {
    // The object comes before the name, so whoever sees the name finds the object there.
    EXPECT_TRUE(connection_.registerVirtualObject(path, this));
    EXPECT_TRUE(connection_.registerService(name));
}

FakeBusService::~FakeBusService() {
    connection_.unregisterObject(path_);
    QDBusConnection::disconnectFromBus(connection_.name());
}

bool FakeBusService::handleMessage(const QDBusMessage& call, const QDBusConnection& connection) {
    calls_.Update([&](QList<QDBusMessage>& calls) { calls << call; });
    const QDBusMessage reply = answer_(call);
    if (reply.type() != QDBusMessage::InvalidMessage) {
        connection.send(reply);
    }
    // True even without a reply: on false, Qt would send an error reply itself, and the caller
    // would not be left waiting.
    return true;
}

}  // namespace vormeli::test
