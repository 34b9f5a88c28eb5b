#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QList>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>

#include "core/guarded.h"

namespace vormeli::test {

// A bus daemon of the test's own, which can start no service. While it lives it is both the session bus and
// the system bus of this process and its children.
class PrivateBus {
public:
    PrivateBus();
    ~PrivateBus();

    QByteArray Address() const { return "unix:path=" + folder_.filePath("bus").toUtf8(); }

private:
    QTemporaryDir folder_;
    QProcess daemon_;
    QByteArray sessionBefore_ = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    QByteArray systemBefore_ = qgetenv("DBUS_SYSTEM_BUS_ADDRESS");
};

// Owns a name on a private bus, notes the calls that it gets and answers them.
class FakeBusService : private QDBusVirtualObject {
public:
    // Runs on the bus's thread. An empty message leaves the call unanswered.
    using Answer = std::function<QDBusMessage(const QDBusMessage& call)>;

    FakeBusService(const PrivateBus& bus, const QString& name, const QString& path, Answer answer);
    ~FakeBusService() override;

    QList<QDBusMessage> Calls() const { return calls_.Get(); }

private:
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& call, const QDBusConnection& connection) override;

    QDBusConnection connection_;
    QString path_;
    Answer answer_;
    Guarded<QList<QDBusMessage>> calls_;
};

}  // namespace vormeli::test
